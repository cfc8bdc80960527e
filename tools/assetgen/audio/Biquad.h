#pragma once
// A second-order filter section (direct form I) with the usual low-pass, high-pass and
// constant-peak band-pass designs; the voices' formants and the instruments' tone shaping use it.
namespace assetgen {

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad() = default;
    Biquad(Kind kind, double frequency, double q, double sampleRate) { set(kind, frequency, q, sampleRate); }

    // Redesigns the filter, keeping its state (so sweeps do not click).
    void set(Kind kind, double frequency, double q, double sampleRate);
    float process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

} // namespace assetgen
