#pragma once
// Rich presence: shows the player's activity (menu, song, score) in the chat client. One
// background thread per process starts the presence backend and runs its callbacks every 2 s;
// initialize() starts it the first time only, shutdown() stops and joins it. The screens change
// the shown presence from the main thread. Presence stays off while the application id setting
// is empty (its default) or no backend is installed. The player sets the id in the save (key
// "clientID", the chat application's id in decimal digits); start-up reads it once the save is
// bound and starts the presence then.
#include "frame/PresenceBackend.h"

#include "engine/media/PresenceRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class DiscordClient {
public:
    // The chat client's application id; empty leaves presence off.
    static void setApplicationId(const std::string& id);
    static std::string applicationId();
    // The save key holding the application id.
    static constexpr const char* clientIdKey = "clientID";
    // Takes the application id from the bound save (an empty or missing key leaves it empty; a
    // value that is not a text of decimal digits is traced and ignored), then initialize().
    static void initializeFromSave();
    // The connection to drive; null leaves presence off.
    static void setBackend(std::shared_ptr<PresenceBackend> backend);

    // Starts the presence thread unless it is already running.
    static void initialize();
    // Stops and joins the presence thread, then shuts the backend down; safe to repeat.
    static void shutdown();
    // True while the presence thread runs.
    static bool running();

    // Replaces the shown presence. startNow stamps the start time now; timeLeft is the time in ms
    // until the end.
    static void changePresence(const std::string& details, const std::optional<std::string>& state,
                               const std::optional<std::string>& smallImageKey = std::nullopt,
                               std::optional<bool> startNow = std::nullopt,
                               std::optional<double> timeLeft = std::nullopt);
    // The record changePresence sends at the moment nowMs (ms since the epoch).
    static engine::PresenceRecord presenceRecord(const std::string& details, const std::optional<std::string>& state,
                                                 const std::optional<std::string>& smallImageKey,
                                                 std::optional<bool> startNow, std::optional<double> timeLeft,
                                                 std::int64_t nowMs);

    // Backend handlers, called on the presence thread.
    static void onReady();
    static void onError(int code, const std::string& message);
    static void onDisconnected(int code, const std::string& message);

private:
    static void presenceLoop();
};
