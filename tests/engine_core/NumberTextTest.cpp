/*
 * Checks the number formatter on plain decimals, rounding noise and tiny values: no case prints an
 * exponent or more than fifteen significant digits, and negative zero loses its sign.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, FollowsTheSharedRule) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {100, "100"},
        {300, "300"},
        {97.12, "97.12"},
        {-1.5, "-1.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {2.5e-5, "0.000025"},
        {-0.0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::numberToText(c.value), c.text) << c.value;
}
