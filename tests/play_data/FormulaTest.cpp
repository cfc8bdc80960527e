// The scoring formulas players compare: the timing weight curve, the error function and the
// rounding every displayed number goes through.
#include "play/EtternaFunctions.h"
#include "play/HelperFunctions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One row of the wife3 table: a hit's offset, the time scale it is judged at and the weight
// expected for that pair.
struct WeightCase {
    double offset;
    double timeScale;
    double weight;
};

TEST(Wife3, FollowsTheCurveAtBothTimeScales) {
    // The weight stays at 1 up to 5 times the time scale, so up to 5 at scale 1 and 2.5 at scale
    // 0.5. The rows from 100 to 180 lie on a straight line: 122.5 is 57.5 short of 180, and the
    // weight falls by 2.75 over that stretch. Beyond it the weight holds at -5.5, which scale 0.5
    // has reached by 90.
    const WeightCase cases[] = {
        {0, 1, 1},
        {5, 1, 1},
        {6, 1, 0.9997627464910548},
        {10, 1, 0.9993885063433436},
        {45, 1, 0.7872366202854585},
        {65, 1, 9.999999717180685e-10},
        {100, 1, -1.673913043478261},
        {122.5, 1, -2.75},
        {180, 1, -5.5},
        {200, 1, -5.5},
        {2.5, 0.5, 1},
        {3, 0.5, 0.999812364345964},
        {30, 0.5, 0.6351867110229704},
        {40, 0.5, -0.14467608513588168},
        {90, 0.5, -5.5},
    };
    for (const WeightCase& c : cases)
        EXPECT_DOUBLE_EQ(EtternaFunctions::wife3(c.offset, c.timeScale), c.weight)
            << "offset " << c.offset << " at time scale " << c.timeScale;
}

TEST(Erf, IsOddAndMatchesTheApproximation) {
    const double cases[][2] = {
        {0.5, 0.5205000163047472},
        {1, 0.8427006897475899},
        {2, 0.9953221395812188},
        {0.25, 0.2763262613535272},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EtternaFunctions::erf(c[0]), c[1]) << c[0];
        // The mirrored input must give the exact negative, so a sign lost inside the approximation
        // shows up here.
        EXPECT_DOUBLE_EQ(EtternaFunctions::erf(-c[0]), -c[1]) << -c[0];
    }
    EXPECT_DOUBLE_EQ(EtternaFunctions::a1, 0.254829592);
    EXPECT_DOUBLE_EQ(EtternaFunctions::p, 0.3275911);
}

TEST(TruncateFloat, RoundsHalvesUpAndWrapsAt32Bits) {
    struct Case {
        double x;
        int decimals;
        double result;
    };
    // Halves go towards positive infinity, not away from zero: 0.125 is 12.5 hundredths and
    // becomes 13, while -0.125 is -12.5 and becomes -12. Values such as 97.125 are exact in
    // binary, so these rows really test a tie.
    const Case cases[] = {
        {97.125, 2, 97.13},
        {97.123, 2, 97.12},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.12},
        {3, 2, 3},
        {2.5, 0, 3},
        {-2.5, 0, -2},
        {87.254, 2, 87.25},
        {21474836.47, 2, 21474836.47},  // 2^31 - 1 hundredths: the largest count that fits
        {21474836.48, 2, -21474836.48}, // one more wraps to -2^31
        {4294967296.0, 0, 0},           // 2^32 keeps no low bits
        {-2147483648.0, 0, -2147483648.0},
        {-2147483649.0, 0, 2147483647.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(HelperFunctions::truncateFloat(c.x, c.decimals), c.result)
            << c.x << " to " << c.decimals << " decimals";
}

TEST(TruncateFloat, NonFiniteGivesZero) {
    // Neither NaN nor infinity has a 32-bit integer value, so the result is fixed at 0 for both.
    EXPECT_EQ(HelperFunctions::truncateFloat(std::numeric_limits<double>::quiet_NaN(), 2), 0);
    EXPECT_EQ(HelperFunctions::truncateFloat(std::numeric_limits<double>::infinity(), 2), 0);
}

} // namespace
