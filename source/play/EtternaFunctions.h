#pragma once
// The timing curve of the "Complex" accuracy mode: how much one hit is worth by how far off
// the beat it was, and the error function that curve is built on.

class EtternaFunctions {
public:
    // Coefficients of the rational approximation of the error function used by erf.
    static double a1, a2, a3, a4, a5, p;

    // Accuracy weight of one hit with the timing offset o (ms, not negative) at time scale ts:
    // 1 up to 5 * ts, falling along erf to 0 at 65 * ts^0.75, then linearly to -5.5 at
    // 180 * ts and -5.5 beyond.
    static double wife3(double o, double ts);

    // The error function, to about 1e-7.
    static double erf(double x);
};
