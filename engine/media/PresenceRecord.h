#pragma once
// What the chat client shows as the player's activity. Empty optional texts are left out;
// timestamps are whole seconds since the epoch, 0 for none.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct PresenceRecord {
    std::string details;
    std::optional<std::string> state;
    std::string largeImageKey;
    std::string largeImageText;
    std::optional<std::string> smallImageKey;
    std::int32_t startTimestamp = 0;
    std::int32_t endTimestamp = 0;

    bool operator==(const PresenceRecord&) const = default;
};

} // namespace engine
