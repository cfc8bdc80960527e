/*
 * Keeps one byte of flags per button and changes it only in update() and reset(), while press(),
 * release() and releaseAll() just add to a queue. The counts behind the any...() queries are
 * rebuilt after each change of the flags.
 */
#include "engine/media/ButtonStates.h"

namespace engine {

ButtonStates::ButtonStates(int codeCount) : flags_(static_cast<std::size_t>(codeCount), 0) { queue_.reserve(32); }

void ButtonStates::press(int code) {
    if (code >= 0 && code < static_cast<int>(flags_.size())) queue_.emplace_back(code, true);
}

void ButtonStates::release(int code) {
    if (code >= 0 && code < static_cast<int>(flags_.size())) queue_.emplace_back(code, false);
}

void ButtonStates::update() {
    // Clears both just-changed bits and keeps Down, so a button held since an earlier frame reads
    // as pressed but not just pressed.
    for (std::uint8_t& f : flags_) f &= Down;
    for (const auto& [code, down] : queue_) {
        // No range check is needed, because only codes within range are ever queued.
        std::uint8_t& f = flags_[code];
        // A repeated press of a held button changes nothing, so key repeat does not count as a new
        // press. A tap within one frame goes from 0 to Down|JustDown (3), then to JustDown|JustUp
        // (6).
        if (down && !(f & Down))
            f |= Down | JustDown;
        else if (!down && (f & Down))
            f = static_cast<std::uint8_t>((f & ~Down) | JustUp);
    }
    queue_.clear();
    recount();
}

void ButtonStates::releaseAll() {
    for (std::size_t code = 0; code < flags_.size(); ++code)
        if (flags_[code] & Down) queue_.emplace_back(static_cast<int>(code), false);
}

void ButtonStates::reset() {
    for (std::uint8_t& f : flags_) f = 0;
    queue_.clear();
    recount();
}

std::vector<int> ButtonStates::held() const {
    std::vector<int> codes;
    for (std::size_t code = 0; code < flags_.size(); ++code)
        if (flags_[code] & Down) codes.push_back(static_cast<int>(code));
    return codes;
}

void ButtonStates::recount() {
    count_[0] = count_[1] = count_[2] = 0;
    for (std::uint8_t f : flags_) {
        count_[0] += (f & Down) != 0;
        count_[1] += (f & JustDown) != 0;
        count_[2] += (f & JustUp) != 0;
    }
}

} // namespace engine
