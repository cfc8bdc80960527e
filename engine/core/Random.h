#pragma once
// A seedable random source: inclusive integers, floats in [min, max), percent chances and picks.
// G::random() is the shared one; tests seed it to make draws repeatable.
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}());

    // Restarts the sequence from a seed.
    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // A whole number in [min, max], both ends included (the ends may come in either order).
    int integer(int min = 0, int max = 2147483647);
    // A number in [min, max).
    double real(double min = 0, double max = 1);
    // True with the given chance in percent: a draw in [0, 100) below chance.
    bool boolean(double chance = 50);
    // A uniformly chosen element; an empty list gives a default value.
    template <class T>
    T pick(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(integer(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::uint64_t seed_;
    std::mt19937_64 engine_;
};

} // namespace engine
