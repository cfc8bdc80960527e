/*
 * Turns a cutoff or centre frequency and a q into filter coefficients; only the numerator depends
 * on the kind, and the history that process keeps is left untouched.
 */
#include "audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void Biquad::set(Kind kind, double frequency, double q, double sampleRate) {
    // Keeps the frequency above zero and below half the sample rate.
    const double f = std::clamp(frequency, 10.0, sampleRate * 0.45);
    const double w = 6.283185307179586 * f / sampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
    case Kind::HighPass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
    case Kind::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 lets process leave out that factor.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

} // namespace assetgen
