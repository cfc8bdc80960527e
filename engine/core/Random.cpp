/*
 * Draws integers, reals and chances from one shared engine, so each draw shifts the results that
 * follow it.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

Random::Random(std::uint64_t seed) : seed_(seed), engine_(seed) {}

void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int Random::integer(int min, int max) {
    if (min > max) std::swap(min, max);
    std::uniform_int_distribution<int> dist(min, max);
    return dist(engine_);
}

double Random::real(double min, double max) {
    // Equal ends return without a draw, so the sequence does not advance.
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    double unit = std::generate_canonical<double, 53>(engine_);
    double value = min + (max - min) * unit;
    // Rounding can lift the sum to max; min replaces it.
    return value < max ? value : min;
}

bool Random::boolean(double chance) { return real(0, 100) < chance; }

} // namespace engine
