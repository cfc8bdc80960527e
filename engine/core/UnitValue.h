#pragma once
// A number kept within 0..1 by every assignment (a sprite's alpha): `alpha -= 0.1` stops at 0.
// raw() reaches the stored number directly, unclamped, for tweens and by-name writes.
#include <algorithm>

namespace engine {

class UnitValue {
public:
    UnitValue(double v = 0) : v_(clamp(v)) {}
    UnitValue& operator=(double v) {
        v_ = clamp(v);
        return *this;
    }
    operator double() const { return v_; }
    UnitValue& operator+=(double d) { return *this = v_ + d; }
    UnitValue& operator-=(double d) { return *this = v_ - d; }
    UnitValue& operator*=(double d) { return *this = v_ * d; }
    UnitValue& operator/=(double d) { return *this = v_ / d; }
    double* raw() { return &v_; }

private:
    // NaN stays out: it becomes 0.
    static double clamp(double v) { return v > 0 ? std::min(v, 1.0) : 0.0; }
    double v_;
};

} // namespace engine
