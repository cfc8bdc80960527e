#pragma once
// Runs the sound side of every frame after the screens updated: the null device's clock moves by
// the frame's elapsed time, then fades, completions, the volume keys and the sound list update.
// At a screen switch the list drops its non-persistent sounds. When a different save slot gets
// bound, the saved volume and mute are taken from it.
#include "engine/core/GameService.h"

#include <string>

namespace engine {

class SoundService : public GameService {
public:
    void postUpdate(double elapsed) override;
    void onStateSwitch() override;

private:
    std::string boundSlot_;
};

} // namespace engine
