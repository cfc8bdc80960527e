#pragma once
// A sound as the game uses it: load an asset, play, pause, resume, stop, read and set its time
// (ms), length, volume, looping, fades and a callback when it completes. Short sounds are decoded
// once and shared; music, and any sound longer than 10 s, is streamed from the file. A missing
// or undecodable file gives a silent sound of length 0, with a trace.
// `time` is the position the listener hears now (see AudioDevice), which never moves backwards
// while the sound plays on; a looping sound wraps to 0 at its end and calls onComplete each time.
// update() runs fades and completion; the sound list runs it every frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Voice;

class Sound {
public:
    Sound() = default;
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads an asset id (see Assets); `stream` decodes while playing even when short (music).
    // Replaces any earlier sound of this object.
    Sound& loadEmbedded(const std::string& id, bool looped = false, bool autoDestroy = false,
                        std::function<void()> onComplete = {}, bool stream = false);

    // The length in ms of the sound asset at id as its file states it; 0 when it cannot be read.
    static double lengthOf(const std::string& id);

    // Starts at startTime ms; a playing sound only restarts with forceRestart, a paused one resumes.
    void play(bool forceRestart = false, double startTime = 0);
    void pause();
    void resume();
    // Stops and rewinds to 0.
    void stop();

    // The heard position in ms (0..length).
    double time() const;
    // False while the sound has been started or resumed and the listener has not yet heard it
    // from there (a sound card plays what it is given a buffer or two later); true otherwise,
    // also for a stopped, paused, silent or finished sound.
    bool startHeard() const;
    // Moves to a position in ms (also while paused or stopped).
    void setTime(double ms);
    double length() const { return lengthMs_; }
    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);

    // Raises the volume from `from` to `to` over `duration` seconds, starting the sound if needed.
    void fadeIn(double duration, float from = 0, float to = 1, std::function<void()> onDone = {});
    // Lowers the volume to `to` over `duration` seconds.
    void fadeOut(double duration, float to = 0, std::function<void()> onDone = {});

    // Runs fades and reports completion; called once a frame with the elapsed seconds.
    void update(double elapsed);
    // Stops for good and lets go of the samples; the sound lists drop destroyed sounds.
    void destroy();
    bool exists() const { return exists_; }

    bool looped = false;
    // Destroyed when it completes (one-shots).
    bool autoDestroy = false;
    // Survives the clearing of the sound list at a screen switch (the music does).
    bool persist = false;
    std::function<void()> onComplete;

private:
    struct Fade {
        double duration = 0, elapsed = 0;
        float from = 0, to = 0;
        std::function<void()> onDone;
        bool active = false;
    };
    void startAt(double ms, bool running);
    double heardMs() const;
    void complete();

    std::shared_ptr<Voice> voice_;
    std::uint64_t generation_ = 0;
    double rate_ = 1;
    double lengthMs_ = 0;
    double positionMs_ = 0;      // where it starts, stands or was paused
    mutable double floorMs_ = 0; // the heard position never goes below this while playing
    double loopsDone_ = 0;
    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    bool exists_ = true;
    Fade fade_;
};

} // namespace engine
