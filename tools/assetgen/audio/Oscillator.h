#pragma once
// A phase-accumulating oscillator with band-limited (polyBLEP) saw and pulse shapes,
// plus triangle and sine; frequencies are given per sample as a phase increment.
#include <cmath>

namespace assetgen {

enum class Wave { Saw, Square, Pulse25, Triangle, Sine };

class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}

    // One sample of the wave at the given increment (frequency / sample rate), then advance.
    float next(Wave wave, double increment) {
        const double t = phase_;
        float value = 0.0f;
        switch (wave) {
        case Wave::Saw:
            value = static_cast<float>(2.0 * t - 1.0 - blep(t, increment));
            break;
        case Wave::Square:
            value = pulse(t, increment, 0.5);
            break;
        case Wave::Pulse25:
            value = pulse(t, increment, 0.25);
            break;
        case Wave::Triangle:
            value = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
            break;
        case Wave::Sine:
            value = static_cast<float>(std::sin(6.283185307179586 * t));
            break;
        }
        phase_ += increment;
        phase_ -= std::floor(phase_);
        return value;
    }
    static double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

private:
    static double blep(double t, double dt) {
        if (dt <= 0.0) return 0.0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    static float pulse(double t, double dt, double width) {
        double v = t < width ? 1.0 : -1.0;
        v += blep(t, dt);
        double shifted = t + 1.0 - width;
        shifted -= std::floor(shifted);
        v -= blep(shifted, dt);
        return static_cast<float>(v);
    }

    double phase_;
};

} // namespace assetgen
