/*
 * Drives the audio device and the sound controls once per frame. The device advances first, so the
 * sounds then read an up-to-date heard position.
 */
#include "engine/media/SoundService.h"

#include "engine/media/AudioOutput.h"
#include "engine/media/Save.h"
#include "engine/media/SoundFrontEnd.h"

namespace engine {

void SoundService::postUpdate(double elapsed) {
    const Save& save = Save::global();
    const std::string slot = save.isBound() ? save.path() + "/" + save.name() : std::string();
    // boundSlot_ starts empty, so nothing is read until a slot is bound.
    if (slot != boundSlot_) {
        boundSlot_ = slot;
        SoundFrontEnd::global().loadSavedPrefs();
    }
    AudioOutput::device().advance(elapsed);
    SoundFrontEnd::global().update(elapsed);
}

void SoundService::onStateSwitch() { SoundFrontEnd::global().destroy(false); }

} // namespace engine
