#pragma once
// A small deterministic random source for the painters: the same seed gives the same numbers
// on every run and every machine, so the pictures come out byte for byte the same.
#include <cstdint>

namespace assetgen {

class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // Uniform in [0, 1).
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t state_;
};

} // namespace assetgen
