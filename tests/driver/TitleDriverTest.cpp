// The driver's title mode: the game started as the binary starts it, played by key scripts at
// times since the start; each summary names the screen the run ended on.
#include "TitleRun.h"

#include <gtest/gtest.h>

namespace {

TEST(TitleDriverTest, WithoutKeysTheRunStaysOnTheTitle)
{
    const TitleRun run = runFromTitle("", "--until 500");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.screen(), "TitleState") << run.output;
    EXPECT_EQ(run.road(), "TitleState");
    EXPECT_EQ(run.summary.get("subState").asString(), "none");
    EXPECT_DOUBLE_EQ(run.summary.get("time").asNumber(), 500);
    EXPECT_EQ(run.summary.get("frames").asInt(), 60);
}

TEST(TitleDriverTest, UnreadableScriptLinesAreTracedAndSkipped)
{
    const TitleRun run = runFromTitle("# a comment\n100 down enter\nsoon down enter\n200 sideways enter\n300 down nokey\n",
                                      "--until 400");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("key script line 3 skipped"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("key script line 4 skipped"), std::string::npos);
    EXPECT_NE(run.output.find("key script line 5 skipped"), std::string::npos);
    EXPECT_EQ(run.output.find("key script line 2 skipped"), std::string::npos);
}

} // namespace
