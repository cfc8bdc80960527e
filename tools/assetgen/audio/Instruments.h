#pragma once
// The band: drum voices and pitched tones (bass, pads, plucks, bells) rendered straight
// into a stereo mix, each with a share sent to the room (the send buffer).
#include "audio/Oscillator.h"
#include "audio/SeededRandom.h"

namespace assetgen {

class AudioBuffer;

// How a pitched tone is voiced: wave, unison, envelope and filter.
struct Voicing {
    Voicing(Wave wave, double decay, double sustain, double release, double cutoff, double send = 0.2,
            bool bell = false)
        : wave(wave), decay(decay), sustain(sustain), release(release), cutoff(cutoff), send(send), bell(bell) {}
    Voicing& withUnison(int copies, double cents) {
        unison = copies;
        detuneCents = cents;
        return *this;
    }
    Voicing& withAttack(double seconds) {
        attack = seconds;
        return *this;
    }
    Voicing& withSweep(double hz) {
        cutoffSweep = hz;
        return *this;
    }

    Wave wave;
    double decay;   // seconds for the level to fall from the peak toward the sustain
    double sustain; // level after the decay
    double release; // seconds
    double cutoff;  // low-pass, Hz
    double send;    // share sent to the room
    bool bell;      // adds a bright inharmonic partial (mallets, bells)
    int unison = 1; // detuned copies
    double detuneCents = 0;
    double attack = 0.005;  // seconds
    double cutoffSweep = 0; // extra cutoff at the onset, falling with the decay
};

class Instruments {
public:
    Instruments(AudioBuffer& dry, AudioBuffer& send, std::uint64_t seed);

    // A pitched note at time t (s) held for dur (s) then released; pan -1 left .. 1 right.
    void tone(double t, double dur, double midi, float gain, float pan, const Voicing& voicing);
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
