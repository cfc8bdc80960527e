#pragma once
// The presence connection that DiscordClient drives: start with an application id and the
// ready, error and disconnected handlers, run pending handler calls, replace the shown
// presence, shut down. The handlers are called only from inside process().
#include "engine/media/PresenceRecord.h"

#include <functional>
#include <string>

class PresenceBackend {
public:
    struct Handlers {
        std::function<void()> onReady;
        std::function<void(int code, const std::string& message)> onError;
        std::function<void(int code, const std::string& message)> onDisconnected;
    };

    virtual ~PresenceBackend() = default;
    // Begins connecting on the backend's own terms and returns at once.
    virtual void start(const std::string& applicationId, Handlers handlers) = 0;
    // Runs the handler calls that are due, on the calling thread.
    virtual void process() = 0;
    // Hands over a new presence to show.
    virtual void presence(const engine::PresenceRecord& record) = 0;
    // Closes the connection; a second call, or one before start, does nothing.
    virtual void shutdown() = 0;
};
