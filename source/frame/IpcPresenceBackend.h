#pragma once
// The presence backend the game runs with: the engine's client for the chat client's local
// connection, which connects and reconnects on a thread of its own.
#include "frame/PresenceBackend.h"

#include "engine/media/PresenceClient.h"

class IpcPresenceBackend : public PresenceBackend {
public:
    void start(const std::string& applicationId, Handlers handlers) override;
    void process() override;
    void presence(const engine::PresenceRecord& record) override;
    void shutdown() override;

private:
    engine::PresenceClient client_;
};
