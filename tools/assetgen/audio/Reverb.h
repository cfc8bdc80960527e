#pragma once
// A small stereo room (parallel combs into series all-passes) that turns a send buffer
// into a wet signal added to the mix.
#include <vector>

namespace assetgen {

class AudioBuffer;

class Reverb {
public:
    // Size scales the delay lengths (1 = a medium room); decay is the comb feedback (0..0.95).
    Reverb(int sampleRate, double size, double decay);
    // Adds the reverberated send (any channel count; summed to mono in) to out, scaled by wet.
    void apply(const AudioBuffer& send, AudioBuffer& out, float wet);

private:
    struct Line {
        std::vector<float> buffer;
        std::size_t index = 0;
        float damp = 0.0f;
    };
    float comb(Line& line, float input);
    static float allpass(Line& line, float input);

    double decay_;
    std::vector<Line> combs_[2];
    std::vector<Line> allpasses_[2];
};

} // namespace assetgen
