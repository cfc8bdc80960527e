#pragma once
// The recipes of every sound effect and menu track (menu feedback, count-down, misses,
// dialogue, game over, stage noises, the menu, pause, game-over and dialogue loops).
#include "audio/AudioBuffer.h"

#include <string>

namespace assetgen {

class SoundEffects {
public:
    static constexpr int sampleRate = 44100;

    // Renders the effect or track of that key; throws std::invalid_argument for a key without a recipe.
    static AudioBuffer render(const std::string& name);
};

} // namespace assetgen
