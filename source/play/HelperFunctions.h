#pragma once
// Small helpers shared by the song screen, the HUD and the options: rounding a value to a
// given count of decimals the way every displayed number of the game is rounded, and the
// lower-casing of song names.
#include <string>

class HelperFunctions {
public:
    // x rounded to n decimals: floor(x * 10^n + 0.5) / 10^n, halves going up. The rounded
    // count is held as a 32-bit signed integer, so a count outside that range keeps only its
    // low 32 bits; a value that is not finite gives 0.
    static double truncateFloat(double x, int n);

    // The text with ASCII capitals made small (other bytes, UTF-8 included, unchanged).
    static std::string toLowerCase(std::string text);
};
