/*
 * Forwards each presence call straight to the engine client it owns, moving the three handlers
 * into the client's own set in the order ready, error, disconnected.
 */
#include "frame/IpcPresenceBackend.h"

void IpcPresenceBackend::start(const std::string& applicationId, Handlers handlers) {
    client_.initialize(applicationId,
                       {std::move(handlers.onReady), std::move(handlers.onError), std::move(handlers.onDisconnected)});
}

void IpcPresenceBackend::process() { client_.runCallbacks(); }

void IpcPresenceBackend::presence(const engine::PresenceRecord& record) { client_.updatePresence(record); }

void IpcPresenceBackend::shutdown() { client_.shutdown(); }
