#pragma once
// Comparators for group sorting: a negative result puts a first. ASCENDING / DESCENDING pick
// the direction; order among equal keys is not fixed.
#include "engine/core/Object.h"

#include <memory>

namespace engine {

class Sort {
public:
    static constexpr int ASCENDING = -1;
    static constexpr int DESCENDING = 1;

    // Compares two numbers in the given order: -1, 0 or 1.
    static int byValues(int order, double a, double b) {
        if (a < b) return order;
        if (a > b) return -order;
        return 0;
    }
    // Orders objects by y: group.sort(Sort::byY, Sort::ASCENDING).
    static int byY(int order, const std::shared_ptr<Object>& a, const std::shared_ptr<Object>& b) {
        return byValues(order, a->y, b->y);
    }
};

} // namespace engine
