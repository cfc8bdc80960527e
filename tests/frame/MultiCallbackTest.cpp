/*
 * Fires a set's callbacks out of order and checks that the final callback runs once none is
 * outstanding, and that a function kept after its set is gone does nothing.
 */
#include "frame/MultiCallback.h"

#include <gtest/gtest.h>

namespace {

TEST(MultiCallbackTest, CountsEachCallbackOnce) {
    int finals = 0;
    auto set = std::make_shared<MultiCallback>([&finals] { ++finals; });
    auto first = set->add();
    auto second = set->add("song:x");
    auto third = set->add("library:shared");
    EXPECT_EQ(set->length, 3);
    // The number is the order of adding, so callbacks that share a text still get distinct names.
    EXPECT_EQ(set->getUnfired(), (std::vector<std::string>{"0:untitled", "1:song:x", "2:library:shared"}));

    third();
    first();
    first(); // a second firing changes nothing
    EXPECT_EQ(finals, 0);
    EXPECT_EQ(set->numRemaining, 1);
    second();
    EXPECT_EQ(finals, 1);
    // Fired names stand in firing order, not in the order of adding.
    EXPECT_EQ(set->getFired(), (std::vector<std::string>{"2:library:shared", "0:untitled", "1:song:x"}));
    EXPECT_TRUE(set->getUnfired().empty());

    // More callbacks after the count reached 0 call the final callback again.
    set->add("late")();
    EXPECT_EQ(finals, 2);
    EXPECT_EQ(set->length, set->numRemaining + static_cast<int>(set->fired.size()));
}

TEST(MultiCallbackTest, FunctionOutlivingItsSetDoesNothing) {
    std::function<void()> dangling;
    {
        auto set = std::make_shared<MultiCallback>([] { FAIL() << "the set is gone"; });
        dangling = set->add("x");
    }
    // The set died with the inner block, so this call must not reach the final callback.
    dangling();
}

} // namespace
