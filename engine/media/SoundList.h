#pragma once
// The sounds the game keeps alive and updates every frame (vocals, one-shots, loops). Destroyed
// sounds leave the list at the next update; a screen switch clears the ones not marked persist.
#include "engine/media/Sound.h"

#include <memory>
#include <vector>

namespace engine {

class SoundList {
public:
    SoundList() { sounds_.reserve(64); }

    // Adds a sound once; returns it.
    std::shared_ptr<Sound> add(std::shared_ptr<Sound> sound);
    void remove(const std::shared_ptr<Sound>& sound);
    const std::vector<std::shared_ptr<Sound>>& members() const { return sounds_; }
    int length() const { return static_cast<int>(sounds_.size()); }

    // Updates every member (members added meanwhile too) and drops the destroyed ones.
    void update(double elapsed);
    void pauseAll();
    void resumeAll();
    // Destroys and drops the members not marked persist (all of them with force).
    void destroyAll(bool force = false);

private:
    std::vector<std::shared_ptr<Sound>> sounds_;
};

} // namespace engine
