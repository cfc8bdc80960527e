#pragma once
// A small deterministic random generator (splitmix64) for the audio and data recipes:
// the same seed gives the same sequence on every run and every machine.
#include <cstdint>
#include <string>

namespace assetgen {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    // A fixed seed from a text (FNV-1a), so recipes can seed from names.
    static std::uint64_t seedFrom(const std::string& text) {
        std::uint64_t hash = 1469598103934665603ull;
        for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return hash;
    }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1), for noise.
    float noise() { return static_cast<float>(unit() * 2.0 - 1.0); }
    // Uniform integer in [lo, hi].
    int range(int lo, int hi) { return lo + static_cast<int>(unit() * (hi - lo + 1)); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

} // namespace assetgen
