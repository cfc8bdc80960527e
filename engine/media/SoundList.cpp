/*
 * Holds shared references to the sounds and passes frame updates, pauses and clearing on to them.
 * Destroyed sounds are swept out only after the update loop, so its indexes stay valid while
 * callbacks run.
 */
#include "engine/media/SoundList.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sound> SoundList::add(std::shared_ptr<Sound> sound) {
    if (sound && std::find(sounds_.begin(), sounds_.end(), sound) == sounds_.end()) sounds_.push_back(sound);
    return sound;
}

void SoundList::remove(const std::shared_ptr<Sound>& sound) {
    sounds_.erase(std::remove(sounds_.begin(), sounds_.end(), sound), sounds_.end());
}

void SoundList::update(double elapsed) {
    // By index: a completion callback may add sounds.
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        // A copy, not a reference: a callback that adds a sound may reallocate the vector.
        const std::shared_ptr<Sound> sound = sounds_[i];
        sound->update(elapsed);
    }
    sounds_.erase(std::remove_if(sounds_.begin(), sounds_.end(), [](const auto& s) { return !s->exists(); }),
                  sounds_.end());
}

void SoundList::pauseAll() {
    for (const auto& sound : sounds_) sound->pause();
}

void SoundList::resumeAll() {
    for (const auto& sound : sounds_) sound->resume();
}

// Kept sounds stay in order. Destroying a sound does not call its onComplete.
void SoundList::destroyAll(bool force) {
    std::vector<std::shared_ptr<Sound>> kept;
    for (const auto& sound : sounds_) {
        if (sound->persist && !force)
            kept.push_back(sound);
        else
            sound->destroy();
    }
    sounds_.swap(kept);
}

} // namespace engine
