#pragma once
// What the chat client shows as the player's activity: two text lines, the large and small
// images and the start and end times in whole seconds since the epoch (0 for none).
#include <cstdint>
#include <optional>
#include <string>

struct PresenceRecord {
    std::string details;                      // the first line
    std::optional<std::string> state;         // the second line
    std::string largeImageKey;
    std::string largeImageText;
    std::optional<std::string> smallImageKey;
    std::int32_t startTimestamp = 0;
    std::int32_t endTimestamp = 0;

    bool operator==(const PresenceRecord&) const = default;
};
