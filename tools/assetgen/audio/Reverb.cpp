/*
 * Adds a room sound to the mix: each frame of the send is summed to mono and run, per side,
 * through four parallel combs and then two all-passes in series. The delay lines keep their
 * contents between calls to apply, so a second call starts with the ring of the first.
 */
#include "audio/Reverb.h"

#include "audio/AudioBuffer.h"

namespace assetgen {
namespace {
constexpr int combLengths[4] = {1116, 1188, 1277, 1356};
constexpr int allpassLengths[2] = {556, 441};
constexpr int stereoSpread = 23;
} // namespace

Reverb::Reverb(int sampleRate, double size, double decay) : decay_(decay) {
    const double scale = size * sampleRate / 44100.0;
    for (int side = 0; side < 2; ++side) {
        for (int length : combLengths) {
            Line line;
            // Lengths are given for 44100 Hz; at 48000 and size 1, 1116 becomes 1215. The extra
            // sample keeps the buffer from being empty, and the second side's longer delays make
            // the two sides differ.
            line.buffer.assign(static_cast<std::size_t>((length + side * stereoSpread) * scale) + 1, 0.0f);
            combs_[side].push_back(line);
        }
        for (int length : allpassLengths) {
            Line line;
            line.buffer.assign(static_cast<std::size_t>((length + side * stereoSpread) * scale) + 1, 0.0f);
            allpasses_[side].push_back(line);
        }
    }
}

float Reverb::comb(Line& line, float input) {
    const float out = line.buffer[line.index];
    // Smoothing the fed-back sample makes high tones die away sooner than low ones.
    line.damp = out * 0.7f + line.damp * 0.3f;
    line.buffer[line.index] = input + line.damp * static_cast<float>(decay_);
    if (++line.index == line.buffer.size()) line.index = 0;
    return out;
}

float Reverb::allpass(Line& line, float input) {
    const float delayed = line.buffer[line.index];
    line.buffer[line.index] = input + delayed * 0.5f;
    if (++line.index == line.buffer.size()) line.index = 0;
    return delayed - input;
}

void Reverb::apply(const AudioBuffer& send, AudioBuffer& out, float wet) {
    const std::size_t frames = out.frames() < send.frames() ? out.frames() : send.frames();
    for (std::size_t i = 0; i < frames; ++i) {
        float in = 0.0f;
        for (int c = 0; c < send.channels(); ++c) in += send.sample(i, c);
        in *= 0.015f;
        float side[2];
        for (int s = 0; s < 2; ++s) {
            float sum = 0.0f;
            for (Line& line : combs_[s]) sum += comb(line, in);
            for (Line& line : allpasses_[s]) sum = allpass(line, sum);
            side[s] = sum * wet;
        }
        out.add(i, side[0], side[1]);
    }
}

} // namespace assetgen
