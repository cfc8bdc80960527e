/*
 * Synthesises drums, effects and pitched notes sample by sample and adds them to two shared
 * buffers, the dry mix and the send. A voice turns its start time into a frame, shapes an
 * oscillator or noise with an envelope, and hands the samples to put, which pans them and feeds
 * the send. The voices draw from one random generator, so changing the order of calls changes the
 * noise and starting phases of later ones.
 */
#include "audio/Instruments.h"

#include "audio/AudioBuffer.h"
#include "audio/Biquad.h"

#include <cmath>
#include <vector>

namespace assetgen {
namespace {
constexpr double twoPi = 6.283185307179586;

// 8-bit style: hold the value for a few samples and quantise it.
float crush(float value, int levels) { return std::round(value * levels) / levels; }
} // namespace

Instruments::Instruments(AudioBuffer& dry, AudioBuffer& send, std::uint64_t seed)
    : dry_(dry), send_(send), random_(seed), rate_(dry.sampleRate()) {}

void Instruments::put(std::size_t frame, float value, float pan, float sendShare) {
    // The near side stays at full level and only the far side drops: a pan of 0.3 gives left 0.7
    // and right 1.
    const float left = value * (pan <= 0 ? 1.0f : 1.0f - pan);
    const float right = value * (pan >= 0 ? 1.0f : 1.0f + pan);
    dry_.add(frame, left, right);
    if (sendShare > 0) send_.add(frame, left * sendShare, right * sendShare);
}

void Instruments::tone(double t, double dur, double midi, float gain, float pan, const Voicing& voicing) {
    const std::size_t start = dry_.frameAt(t);
    const std::size_t held = static_cast<std::size_t>(dur * rate_);
    const std::size_t total = held + static_cast<std::size_t>(voicing.release * rate_);
    const double hz = Oscillator::midiToHz(midi);
    std::vector<Oscillator> oscillators;
    std::vector<double> increments;
    for (int u = 0; u < voicing.unison; ++u) {
        // Spreads the copies evenly from -1 to 1, so three copies sit at -1, 0 and 1 times
        // detuneCents; a single copy stays in tune and avoids a division by zero.
        const double spread = voicing.unison > 1 ? (u / double(voicing.unison - 1) - 0.5) * 2.0 : 0.0;
        oscillators.emplace_back(random_.unit());
        increments.push_back(hz * std::pow(2.0, spread * voicing.detuneCents / 1200.0) / rate_);
    }
    Oscillator bellPartial(0.0);
    const double bellIncrement = hz * 3.01 / rate_;
    Biquad filter(Biquad::Kind::LowPass, voicing.cutoff + voicing.cutoffSweep, 0.8, rate_);
    // Copies start at random phases and add up roughly by power, so four copies are scaled by 0.5.
    const float unisonGain = 1.0f / std::sqrt(static_cast<float>(voicing.unison));
    const float sendShare = static_cast<float>(voicing.send);
    // Exponential decays run as per-sample factors.
    const double decayFactor = std::exp(-1.0 / (voicing.decay * rate_));
    const double bellFactor = std::exp(-1.0 / (0.15 * rate_));
    double decaying = 1.0;
    double bellLevel = 0.5;
    double releaseFrom = 0.0;
    for (std::size_t i = 0; i < total; ++i) {
        const double s = i / rate_;
        double env;
        if (i < held) {
            if (s < voicing.attack) {
                env = s / voicing.attack;
            } else {
                env = voicing.sustain + (1.0 - voicing.sustain) * decaying;
                decaying *= decayFactor;
            }
            // Remembers the last held level so the release fades from wherever the envelope stood,
            // even when the note ends inside its attack, without a jump.
            releaseFrom = env;
        } else {
            env = releaseFrom * (1.0 - (s - dur) / voicing.release);
        }
        // Retuning the filter only every 32 samples saves work; during the release decaying stands
        // still, so the cutoff does too.
        if ((i & 31) == 0 && voicing.cutoffSweep > 0) {
            filter.set(Biquad::Kind::LowPass, voicing.cutoff + voicing.cutoffSweep * decaying, 0.8, rate_);
        }
        float value = 0.0f;
        for (std::size_t u = 0; u < oscillators.size(); ++u) value += oscillators[u].next(voicing.wave, increments[u]);
        value *= unisonGain;
        if (voicing.bell) {
            value += static_cast<float>(bellLevel) * bellPartial.next(Wave::Sine, bellIncrement);
            bellLevel *= bellFactor;
        }
        put(start + i, filter.process(value) * static_cast<float>(env) * gain, pan, sendShare);
    }
}

void Instruments::kick(double t, float gain, bool chip) {
    const std::size_t start = dry_.frameAt(t);
    const std::size_t total = static_cast<std::size_t>(0.4 * rate_);
    double phase = 0.0;
    for (std::size_t i = 0; i < total; ++i) {
        const double s = i / rate_;
        const double hz = 42.0 + 120.0 * std::exp(-s / 0.035);
        // Accumulating the phase keeps the wave continuous while the pitch falls from 162 toward
        // 42 Hz.
        phase += hz / rate_;
        float value;
        if (chip) {
            const double p = phase - std::floor(phase);
            value = crush(static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p), 8);
        } else {
            value = static_cast<float>(std::sin(twoPi * phase));
            if (s < 0.004) value += 0.3f * random_.noise();
        }
        put(start + i, value * static_cast<float>(std::exp(-s / 0.16)) * gain, 0.0f, 0.02f);
    }
}

void Instruments::snare(double t, float gain, bool chip) {
    const std::size_t start = dry_.frameAt(t);
    const std::size_t total = static_cast<std::size_t>(0.3 * rate_);
    Biquad band(Biquad::Kind::BandPass, 3000, 0.7, rate_);
    float held = 0.0f;
    for (std::size_t i = 0; i < total; ++i) {
        const double s = i / rate_;
        float value;
        if (chip) {
            // Holding each random value for six samples gives the coarse chip noise; the other
            // branch mixes a short 190 Hz body with band-passed noise.
            if (i % 6 == 0) held = random_.noise();
            value = crush(held, 6) * static_cast<float>(std::exp(-s / 0.07));
        } else {
            const float body = static_cast<float>(std::sin(twoPi * 190.0 * s) * std::exp(-s / 0.04));
            value = 0.6f * body + 1.4f * band.process(random_.noise()) * static_cast<float>(std::exp(-s / 0.09));
        }
        put(start + i, value * gain, 0.05f, 0.25f);
    }
}

void Instruments::hat(double t, float gain, bool open, bool chip) {
    const std::size_t start = dry_.frameAt(t);
    const double decay = open ? 0.16 : 0.03;
    // Five decay times bring the level down to about 0.7 percent before the cut: 0.15 s when
    // closed, 0.8 s when open.
    const std::size_t total = static_cast<std::size_t>(decay * 5 * rate_);
    Biquad high(Biquad::Kind::HighPass, 7500, 0.7, rate_);
    float held = 0.0f;
    for (std::size_t i = 0; i < total; ++i) {
        const double s = i / rate_;
        if (!chip || i % 2 == 0) held = random_.noise();
        const float value = chip ? crush(held, 4) * 0.5f : high.process(held);
        put(start + i, value * static_cast<float>(std::exp(-s / decay)) * gain, 0.3f, 0.1f);
    }
}

void Instruments::clap(double t, float gain) {
    // Three bursts start 11 ms apart and last 20, 60 and 100 ms, so they overlap into one clap;
    // equal start and end frequencies keep the band still.
    for (int burst = 0; burst < 3; ++burst)
        noise(t + burst * 0.011, 0.02 + burst * 0.04, 1400, 1400, 1.2, gain, -0.1f, 0.001);
}

void Instruments::crash(double t, float gain) { noise(t, 1.6, 6000, 4000, 0.5, gain, 0.2f, 0.002); }

void Instruments::noise(double t, double dur, double fromHz, double toHz, double q, float gain, float pan,
                        double attack) {
    const std::size_t start = dry_.frameAt(t);
    const std::size_t total = static_cast<std::size_t>(dur * rate_);
    Biquad band(Biquad::Kind::BandPass, fromHz, q, rate_);
    for (std::size_t i = 0; i < total; ++i) {
        const double s = i / rate_;
        const double progress = s / dur;
        // The band moves by equal ratios, not equal steps: from 6000 to 4000 Hz it stands near
        // 4899 halfway. Both frequencies must be above zero.
        if ((i & 31) == 0) band.set(Biquad::Kind::BandPass, fromHz * std::pow(toHz / fromHz, progress), q, rate_);
        // The squared fade nears zero as the burst ends, so it stops without a click.
        const double env = (s < attack ? s / attack : 1.0) * std::pow(1.0 - progress, 2.0);
        put(start + i, band.process(random_.noise()) * static_cast<float>(env) * gain, pan, 0.2f);
    }
}

} // namespace assetgen
