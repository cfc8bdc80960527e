#pragma once
// The base of every screen: turns the song position into the current step and beat each frame
// and calls stepHit on each new step (and beatHit on every fourth), applies the saved frame-rate
// cap, cycles the frame-rate counter through the rainbow colours when that option is on, gives
// player 1's input set and opens web pages.
#include "frame/Controls.h"

#include "engine/render/TransitionableState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class MusicBeatState : public engine::TransitionableState {
public:
    // Transition data for coming in and going out; none keeps the screen defaults.
    explicit MusicBeatState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                            std::shared_ptr<engine::TransitionData> transOut = nullptr);

    double lastBeat = 0;
    double lastStep = 0;
    int curStep = 0;
    int curBeat = 0;

    // Player 1's input set.
    Controls& controls() const;

    // Rainbow colours of the frame-rate counter, in cycle order.
    static constexpr std::array<std::uint32_t, 7> array = {0xFF9400D3, 0xFF4B0082, 0xFF0000FF, 0xFF00FF00,
                                                           0xFFFFFF00, 0xFFFF7F00, 0xFFFF0000};
    // The next rainbow colour, shared by every screen.
    static inline int currentColor = 0;
    // Updates since the last colour change.
    int skippedFrames = 0;

    void create() override;
    void update(double elapsed) override;
    void updateCurStep();
    void updateBeat();
    // Calls beatHit on a step that is a multiple of 4.
    virtual void stepHit();
    virtual void beatHit();

    // Opens the address in the web browser, with "http://" in front unless it starts with
    // "http://" or "https://".
    void fancyOpenURL(const std::string& address);
};
