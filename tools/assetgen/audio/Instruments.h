#pragma once
// The band: drum voices and pitched tones (bass, pads, plucks, bells) rendered straight
// into a stereo mix, each with a share sent to the room (the send buffer).
#include "audio/Oscillator.h"
#include "audio/SeededRandom.h"

namespace assetgen {

class AudioBuffer;

// How a pitched tone is voiced: wave, unison, envelope and filter.
struct ToneSpec {
    Wave wave = Wave::Saw;
    int unison = 1;           // detuned copies
    double detuneCents = 0;
    double attack = 0.005;    // seconds
    double decay = 0.2;
    double sustain = 0.7;     // level after the decay
    double release = 0.08;
    double cutoff = 4000;     // low-pass, Hz
    double cutoffSweep = 0;   // extra cutoff at the onset, falling with the decay
    double send = 0.2;        // share sent to the room
    bool bell = false;        // adds a bright inharmonic partial (mallets, bells)
};

class Instruments {
public:
    Instruments(AudioBuffer& dry, AudioBuffer& send, std::uint64_t seed);

    // A pitched note at time t (s) held for dur (s) then released; pan -1 left .. 1 right.
    void tone(double t, double dur, double midi, float gain, float pan, const ToneSpec& spec);
    void kick(double t, float gain, bool chip);
    void snare(double t, float gain, bool chip);
    void hat(double t, float gain, bool open, bool chip);
    void clap(double t, float gain);
    void crash(double t, float gain);
    // A noise burst through a band-pass, for effects (whooshes, rumbles, clicks).
    void noise(double t, double dur, double fromHz, double toHz, double q, float gain, float pan, double attack);

private:
    // Adds one sample of a drum or effect at frame i with the send share.
    void put(std::size_t frame, float value, float pan, float sendShare);

    AudioBuffer& dry_;
    AudioBuffer& send_;
    SeededRandom random_;
    double rate_;
};

} // namespace assetgen
