#pragma once
// The game's sound controls: one-shot sounds, the music track, the managed sound list, the master
// volume and mute with their keys (+ and - change the volume by 0.1, 0 mutes and unmutes; both
// the main row and the keypad), which are kept in the save object under "volume" and "mute".
#include "engine/core/Signal.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundList.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SoundFrontEnd {
public:
    // The current music track; null before the first playMusic.
    std::shared_ptr<Sound> music;
    SoundList list;
    // Whether the volume keys act.
    bool volumeKeysEnabled = true;

    // Plays a sound asset once (added to the list; destroyed when it ends unless told otherwise).
    std::shared_ptr<Sound> play(const std::string& id, float volume = 1, bool looped = false, bool autoDestroy = true,
                                std::function<void()> onComplete = {});
    // Loads a sound asset into the list without playing it.
    std::shared_ptr<Sound> load(const std::string& id, float volume = 1, bool looped = false, bool autoDestroy = false,
                                std::function<void()> onComplete = {});
    // Fires with the asset id of every sound started through play(), and of every track started
    // through playMusic(); lets callers (and tests) see what a screen played.
    Signal<const std::string&> played;
    Signal<const std::string&> musicPlayed;
    // Replaces the music with a streamed track and starts it.
    void playMusic(const std::string& id, float volume = 1, bool looped = true);

    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);
    bool muted() const { return muted_; }
    void setMuted(bool muted);
    // Changes the volume by a step (and unmutes), keeping it in the save.
    void changeVolume(float step);
    void toggleMuted();
    // Reads "volume" and "mute" from the save object.
    void loadSavedPrefs();

    // Pauses and resumes the music and the list (focus lost and regained).
    void pause();
    void resume();
    // Clears the list of its non-persistent sounds (a screen switch); everything with force.
    void destroy(bool force = false);
    // Once a frame after the game update: volume keys, music and list.
    void update(double elapsed);

    static SoundFrontEnd& global();

private:
    void applyMaster();
    void savePrefs();

    float volume_ = 1;
    bool muted_ = false;
};

} // namespace engine
