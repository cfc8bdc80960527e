/*
 * Weighs a hit by its timing offset: wife3 picks one of four pieces of a curve, and erf, a
 * rational approximation, shapes the piece that falls from 1 to 0.
 */
#include "play/EtternaFunctions.h"

#include <cmath>

double EtternaFunctions::a1 = 0.254829592;
double EtternaFunctions::a2 = -0.284496736;
double EtternaFunctions::a3 = 1.421413741;
double EtternaFunctions::a4 = -1.453152027;
double EtternaFunctions::a5 = 1.061405429;
double EtternaFunctions::p = 0.3275911;

double EtternaFunctions::wife3(double o, double ts) {
    const double missWeight = -5.5;
    const double q = std::pow(ts, 0.75);
    const double zero = 65 * q;
    const double dev = 22.7 * q;
    const double limit = 180 * ts;
    if (o <= 5 * ts) return 1;
    if (o <= zero) return erf((zero - o) / dev);
    // At ts 1 an offset of 122.5 gives 57.5 * -5.5 / 115 = -2.75.
    if (o <= limit) return (o - zero) * missWeight / (limit - zero);
    return missWeight;
}

double EtternaFunctions::erf(double x) {
    const double t = 1 / (1 + p * std::fabs(x));
    // The formula fits x >= 0; negative x uses erf(-x) = -erf(x).
    const double y = 1 - (((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t) * std::exp(-x * x);
    return x >= 0 ? y : -y;
}
