/*
 * Ties the managed sounds, the separate music track and the master volume together. Volume and
 * mute meet in the mixer's master gain, apart from each sound's own volume. The music is not put
 * in the list, so pausing, updating and clearing handle it on its own.
 */
#include "engine/media/SoundFrontEnd.h"

#include "engine/media/AudioOutput.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Save.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Sound> SoundFrontEnd::load(const std::string& id, float volume, bool looped, bool autoDestroy,
                                           std::function<void()> onComplete) {
    auto sound = std::make_shared<Sound>();
    sound->loadEmbedded(id, looped, autoDestroy, std::move(onComplete));
    sound->setVolume(volume);
    return list.add(sound);
}

std::shared_ptr<Sound> SoundFrontEnd::play(const std::string& id, float volume, bool looped, bool autoDestroy,
                                           std::function<void()> onComplete) {
    auto sound = load(id, volume, looped, autoDestroy, std::move(onComplete));
    sound->play();
    // Dispatched for a missing asset too, since its silent sound is returned like any other.
    played.dispatch(id);
    return sound;
}

void SoundFrontEnd::playMusic(const std::string& id, float volume, bool looped) {
    // Destroyed rather than just released, so the old track ends even if someone else still holds
    // it.
    if (music) music->destroy();
    music = std::make_shared<Sound>();
    music->loadEmbedded(id, looped, false, {}, true);
    music->persist = true;
    music->setVolume(volume);
    music->play();
    musicPlayed.dispatch(id);
}

void SoundFrontEnd::setVolume(float volume) {
    // A value that is not finite becomes full volume here, whereas Sound::setVolume() turns it
    // into silence.
    volume_ = std::clamp(std::isfinite(volume) ? volume : 1.0f, 0.0f, 1.0f);
    applyMaster();
}

void SoundFrontEnd::setMuted(bool muted) {
    muted_ = muted;
    applyMaster();
}

// Muting leaves volume_ alone, so unmuting brings back the earlier level.
void SoundFrontEnd::applyMaster() { AudioOutput::mixer().masterGain = muted_ ? 0.0f : volume_; }

void SoundFrontEnd::changeVolume(float step) {
    muted_ = false;
    // Rounding to tenths keeps repeated steps from drifting: 0.72 plus 0.1 gives 0.8. Mute is
    // cleared first so that the gain set here is audible.
    setVolume(std::round((volume_ + step) * 10) / 10);
    savePrefs();
}

void SoundFrontEnd::toggleMuted() {
    setMuted(!muted_);
    savePrefs();
}

void SoundFrontEnd::savePrefs() {
    Save& save = Save::global();
    save.data.set("volume", static_cast<double>(volume_));
    save.data.set("mute", muted_);
    save.flush();
}

// A missing value or one of another type leaves the current setting. The setters used do not save,
// so reading never writes the save back.
void SoundFrontEnd::loadSavedPrefs() {
    const Save& save = Save::global();
    const Dynamic storedVolume = save.data.get("volume");
    if (storedVolume.isNumber()) setVolume(static_cast<float>(storedVolume.asNumber()));
    const Dynamic storedMute = save.data.get("mute");
    if (storedMute.isBool()) setMuted(storedMute.asBool());
}

void SoundFrontEnd::pause() {
    if (music) music->pause();
    list.pauseAll();
}

// Wakes every paused sound, including one that was paused on its own before pause().
void SoundFrontEnd::resume() {
    if (music) music->resume();
    list.resumeAll();
}

void SoundFrontEnd::destroy(bool force) {
    list.destroyAll(force);
    if (force && music) {
        music->destroy();
        music.reset();
    }
}

// Keys are handled first, so a new master gain is set before the sounds update.
void SoundFrontEnd::update(double elapsed) {
    if (volumeKeysEnabled) {
        const Keyboard& keys = Keyboard::global();
        if (keys.justPressed(Key::PLUS) || keys.justPressed(Key::NUMPADPLUS)) changeVolume(0.1f);
        if (keys.justPressed(Key::MINUS) || keys.justPressed(Key::NUMPADMINUS)) changeVolume(-0.1f);
        if (keys.justPressed(Key::ZERO) || keys.justPressed(Key::NUMPADZERO)) toggleMuted();
    }
    if (music) music->update(elapsed);
    list.update(elapsed);
}

SoundFrontEnd& SoundFrontEnd::global() {
    static SoundFrontEnd sound;
    return sound;
}

} // namespace engine
