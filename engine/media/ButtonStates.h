#pragma once
// Per-frame state of a set of numbered buttons (keys, mouse buttons, gamepad buttons): held, went
// down this frame, went up this frame. Presses and releases are queued and take effect at the
// next update(), so an input that arrives between frames is seen for exactly one frame, and a
// tap that goes down and up between two frames still counts as just pressed and just released.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class ButtonStates {
public:
    explicit ButtonStates(int codeCount);

    // Queue a change; codes outside the range are ignored.
    void press(int code);
    void release(int code);
    // Starts a frame: clears the just-changed flags, then applies the queued changes in order.
    void update();
    // Releases everything at once (focus lost, device gone); the releases show at the next update.
    void releaseAll();
    // Forgets every state and queued change.
    void reset();

    bool pressed(int code) const { return has(code, Down); }
    bool justPressed(int code) const { return has(code, JustDown); }
    bool justReleased(int code) const { return has(code, JustUp); }
    bool anyPressed() const { return count_[0] > 0; }
    bool anyJustPressed() const { return count_[1] > 0; }
    bool anyJustReleased() const { return count_[2] > 0; }
    // The held codes in ascending order.
    std::vector<int> held() const;

private:
    enum Flag : std::uint8_t { Down = 1, JustDown = 2, JustUp = 4 };
    bool has(int code, Flag flag) const {
        return code >= 0 && code < static_cast<int>(flags_.size()) && (flags_[code] & flag);
    }
    void recount();

    std::vector<std::uint8_t> flags_;
    std::vector<std::pair<int, bool>> queue_;
    int count_[3] = {0, 0, 0};
};

} // namespace engine
