/*
 * Maps a progress value t, normally 0 to 1, to an eased value that starts at 0 and ends at 1. In
 * general the In curves start slowly, the Out curves mirror them, and the InOut curves join two
 * half-size pieces at t = 0.5. The back and elastic families leave the 0 to 1 range on the way.
 * The functions keep no state, and byName() turns a curve's name into a pointer to one of them.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace engine {

namespace {
constexpr double PI = std::numbers::pi;
constexpr double PI2 = PI / 2;
// The angular frequency for elasticInOut, whose period is 0.45 instead of ELASTIC_PERIOD.
constexpr double EL = 2 * PI / 0.45;
// B1, B2 and B4 are the times where bounceOut changes arc; B3, B5 and B6 are the low points of the
// later arcs.
constexpr double B1 = 1 / 2.75;
constexpr double B2 = 2 / 2.75;
constexpr double B3 = 1.5 / 2.75;
constexpr double B4 = 2.5 / 2.75;
constexpr double B5 = 2.25 / 2.75;
constexpr double B6 = 2.625 / 2.75;
constexpr double ELASTIC_AMPLITUDE = 1;
constexpr double ELASTIC_PERIOD = 0.4;
// Sets the overshoot: with this value backIn dips to about -0.1 near t = 0.42.
constexpr double BACK = 1.70158;
} // namespace

double Ease::linear(double t) { return t; }
double Ease::quadIn(double t) { return t * t; }
double Ease::quadOut(double t) { return -t * (t - 2); }
double Ease::quadInOut(double t) {
    if (t <= 0.5) return t * t * 2;
    double u = t - 1;
    return 1 - u * u * 2;
}
double Ease::cubeIn(double t) { return t * t * t; }
double Ease::cubeOut(double t) {
    double u = t - 1;
    return 1 + u * u * u;
}
double Ease::cubeInOut(double t) {
    if (t <= 0.5) return t * t * t * 4;
    double u = t - 1;
    return 1 + u * u * u * 4;
}
double Ease::quartIn(double t) { return t * t * t * t; }
double Ease::quartOut(double t) {
    double u = t - 1;
    return 1 - u * u * u * u;
}
double Ease::quartInOut(double t) {
    if (t <= 0.5) return t * t * t * t * 8;
    // Maps the second half onto -1 to 0: t = 0.75 becomes -0.5 and gives 0.96875.
    t = t * 2 - 2;
    return (1 - t * t * t * t) / 2 + 0.5;
}
double Ease::quintIn(double t) { return t * t * t * t * t; }
double Ease::quintOut(double t) {
    double u = t - 1;
    return u * u * u * u * u + 1;
}
double Ease::quintInOut(double t) {
    t *= 2;
    if (t < 1) return (t * t * t * t * t) / 2;
    t -= 2;
    return (t * t * t * t * t + 2) / 2;
}
double Ease::sineIn(double t) { return -std::cos(PI2 * t) + 1; }
double Ease::sineOut(double t) { return std::sin(PI2 * t); }
double Ease::sineInOut(double t) { return -std::cos(PI * t) / 2 + 0.5; }
// The circle curves need t within 0 to 1; well outside it the square root's argument goes negative
// and the result is NaN.
double Ease::circIn(double t) { return -(std::sqrt(1 - t * t) - 1); }
double Ease::circOut(double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
double Ease::circInOut(double t) {
    return t <= 0.5 ? (std::sqrt(1 - t * t * 4) - 1) / -2 : (std::sqrt(1 - (t * 2 - 2) * (t * 2 - 2)) + 1) / 2;
}
// The power never reaches 0: at t = 0 it would be 2^-10, about 0.001, so the end is pinned.
double Ease::expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double Ease::expoOut(double t) { return t >= 1 ? 1 : -std::pow(2, -10 * t) + 1; }
double Ease::expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 10 * (t * 2 - 1)) / 2 : (-std::pow(2, -10 * (t * 2 - 1)) + 2) / 2;
}
double Ease::backIn(double t) { return t * t * ((BACK + 1) * t - BACK); }
double Ease::backOut(double t) {
    double u = t - 1;
    return 1 - u * u * (-(BACK + 1) * u - BACK);
}
double Ease::backInOut(double t) {
    // The larger constant makes up for the halving below, so the dip is still about -0.1.
    constexpr double S = BACK * 1.525;
    t *= 2;
    if (t < 1) return t * t * ((S + 1) * t - S) / 2;
    t -= 2;
    return (t * t * ((S + 1) * t + S) + 2) / 2;
}
double Ease::bounceIn(double t) { return 1 - bounceOut(1 - t); }
double Ease::bounceOut(double t) {
    // 7.5625 is 2.75 squared, so the first arc reaches 1 at t = B1. Each later arc starts and ends
    // at 1 and sinks to 0.75, 0.9375 and then 0.984375.
    if (t < B1) return 7.5625 * t * t;
    if (t < B2) return 7.5625 * (t - B3) * (t - B3) + 0.75;
    if (t < B4) return 7.5625 * (t - B5) * (t - B5) + 0.9375;
    return 7.5625 * (t - B6) * (t - B6) + 0.984375;
}
double Ease::bounceInOut(double t) { return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2; }
double Ease::elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // With an amplitude of 1 the arcsine is PI / 2, so s is a quarter period, 0.1. That phase
    // makes the wave meet the end value at t = 1.
    double s = ELASTIC_PERIOD / (2 * PI) * std::asin(1 / ELASTIC_AMPLITUDE);
    t -= 1;
    return -(ELASTIC_AMPLITUDE * std::pow(2, 10 * t) * std::sin((t - s) * (2 * PI) / ELASTIC_PERIOD));
}
double Ease::elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double s = ELASTIC_PERIOD / (2 * PI) * std::asin(1 / ELASTIC_AMPLITUDE);
    return ELASTIC_AMPLITUDE * std::pow(2, -10 * t) * std::sin((t - s) * (2 * PI) / ELASTIC_PERIOD) + 1;
}
double Ease::elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double u = t - 0.5;
    if (t < 0.5) return -0.5 * (std::pow(2, 10 * u) * std::sin((u - (ELASTIC_PERIOD / 4)) * EL));
    return std::pow(2, -10 * u) * std::sin((u - (ELASTIC_PERIOD / 4)) * EL) * 0.5 + 1;
}
// Stretches the first half of the InOut curve over the full range: at t = 1 it gives 2 * 0.5 = 1.
// The Out version does the same with the second half.
double Ease::smoothStepIn(double t) { return 2 * smoothStepInOut(t / 2); }
double Ease::smoothStepOut(double t) { return 2 * smoothStepInOut(t / 2 + 0.5) - 1; }
double Ease::smoothStepInOut(double t) { return t * t * (t * -2 + 3); }
double Ease::smootherStepIn(double t) { return 2 * smootherStepInOut(t / 2); }
double Ease::smootherStepOut(double t) { return 2 * smootherStepInOut(t / 2 + 0.5) - 1; }
double Ease::smootherStepInOut(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Compares names exactly, case included, and returns null for an unknown one, so the result must
// be checked before it is called.
EaseFunction Ease::byName(std::string_view name) {
    static const std::pair<const char*, EaseFunction> table[] = {
        {"linear", linear},
        {"quadIn", quadIn},
        {"quadOut", quadOut},
        {"quadInOut", quadInOut},
        {"cubeIn", cubeIn},
        {"cubeOut", cubeOut},
        {"cubeInOut", cubeInOut},
        {"quartIn", quartIn},
        {"quartOut", quartOut},
        {"quartInOut", quartInOut},
        {"quintIn", quintIn},
        {"quintOut", quintOut},
        {"quintInOut", quintInOut},
        {"sineIn", sineIn},
        {"sineOut", sineOut},
        {"sineInOut", sineInOut},
        {"circIn", circIn},
        {"circOut", circOut},
        {"circInOut", circInOut},
        {"expoIn", expoIn},
        {"expoOut", expoOut},
        {"expoInOut", expoInOut},
        {"backIn", backIn},
        {"backOut", backOut},
        {"backInOut", backInOut},
        {"bounceIn", bounceIn},
        {"bounceOut", bounceOut},
        {"bounceInOut", bounceInOut},
        {"elasticIn", elasticIn},
        {"elasticOut", elasticOut},
        {"elasticInOut", elasticInOut},
        {"smoothStepIn", smoothStepIn},
        {"smoothStepOut", smoothStepOut},
        {"smoothStepInOut", smoothStepInOut},
        {"smootherStepIn", smootherStepIn},
        {"smootherStepOut", smootherStepOut},
        {"smootherStepInOut", smootherStepInOut},
    };
    for (const auto& [n, fn] : table)
        if (name == n) return fn;
    return nullptr;
}

} // namespace engine
