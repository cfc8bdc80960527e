// Rating windows, default-window score points, letter ranks and the HUD score line.
#include "play/Ratings.h"

#include "TestSupport.h"
#include "play/ConvertScore.h"

#include <gtest/gtest.h>

namespace {

struct RatingCase {
    int safeFrames;
    double offset;
    const char* rating;
};

TEST(Ratings, EveryWindowBoundary) {
    FreshSong song;
    // Limits belong to the better rating: 45 is still a sick. They shrink with the window, so five
    // frames (83 ms of 166) halve them to 22.5, 45, 67.5 and 83. The sign of the offset makes no
    // difference.
    const RatingCase cases[] = {
        {10, 0, "sick"},
        {10, 45, "sick"},
        {10, 45.01, "good"},
        {10, 90, "good"},
        {10, 90.01, "bad"},
        {10, 135, "bad"},
        {10, 135.01, "shit"},
        {10, 166, "shit"},
        {10, 166.01, "miss"},
        {10, -100, "bad"},
        {10, -45, "sick"},
        {10, -166.01, "miss"},
        {5, 22.5, "sick"},
        {5, 30, "good"},
        {5, 45, "good"},
        {5, 50, "bad"},
        {5, 67.5, "bad"},
        {5, 80, "shit"},
        {5, 83, "shit"},
        {5, 84, "miss"},
        // 14 frames: the window is 233 ms, although 166 * (233 / 166) falls just short of it.
        {14, 233, "shit"},
        {14, 233.01, "miss"},
    };
    for (const RatingCase& c : cases) {
        Conductor::setSafeFrames(c.safeFrames);
        EXPECT_EQ(Ratings::CalculateRating(c.offset), c.rating)
            << c.offset << " ms at " << c.safeFrames << " safe frames";
    }
}

TEST(Ratings, ConvertScoreUsesTheDefaultWindowsWhateverTheSetting) {
    FreshSong song;
    // Under this setting 45 ms would rate as a good, yet it earns the 350 points of a sick. At 167
    // ms the hit is a miss in the default windows and gives 0.
    Conductor::setSafeFrames(5);
    const std::pair<double, int> cases[] = {{45, 350}, {45.5, 200}, {90, 200}, {135, 0}, {166, -300}, {167, 0}};
    for (const auto& [offset, points] : cases) EXPECT_EQ(ConvertScore::convertScore(offset), points) << offset;
}

TEST(Ratings, BotPlayAlwaysRatesGood) {
    FreshSong song;
    FreshSong::setOption("botplay", true);
    for (double offset : {0.0, 100.0, 500.0}) {
        EXPECT_EQ(Ratings::CalculateRating(offset), "good");
        EXPECT_EQ(ConvertScore::convertScore(offset), 200);
    }
    EXPECT_EQ(Ratings::GenerateLetterRank(97), "BotPlay");
    // An accuracy of 0 is answered before bot play is looked at.
    EXPECT_EQ(Ratings::GenerateLetterRank(0), "N/A");
}

TEST(Ratings, LetterRankLadderAndComboLabels) {
    struct Case {
        double accuracy;
        int misses, goods, bads, shits;
        const char* rank;
    };
    // Each limit belongs to the higher rank: 99.955 is AAAA and 99.9549 is AAA:. The label comes
    // from the counters alone: goods give GFC, bads or shits FC, one to nine misses SDCB, ten or
    // more Clear. An accuracy of exactly 0 means N/A whatever the counters say, while -5 falls
    // through to D.
    const Case cases[] = {
        {100, 0, 0, 0, 0, "(MFC) AAAAA"},
        {99.9935, 0, 1, 0, 0, "(GFC) AAAAA"},
        {99.9934, 0, 0, 1, 0, "(FC) AAAA:"},
        {99.98, 0, 0, 0, 1, "(FC) AAAA:"},
        {99.99, 1, 0, 0, 0, "(SDCB) AAAA:"},
        {99.97, 0, 0, 0, 0, "(MFC) AAAA."},
        {99.955, 0, 0, 0, 0, "(MFC) AAAA"},
        {99.9549, 0, 0, 0, 0, "(MFC) AAA:"},
        {99.8, 0, 0, 0, 0, "(MFC) AAA."},
        {99.7, 0, 0, 0, 0, "(MFC) AAA"},
        {99.69, 0, 0, 0, 0, "(MFC) AA:"},
        {96.5, 0, 0, 0, 0, "(MFC) AA."},
        {93, 0, 0, 0, 0, "(MFC) AA"},
        {90, 0, 0, 0, 0, "(MFC) A:"},
        {85, 0, 0, 0, 0, "(MFC) A."},
        {80, 0, 0, 0, 0, "(MFC) A"},
        {79.99, 9, 0, 0, 0, "(SDCB) B"},
        {60, 10, 0, 0, 0, "(Clear) C"},
        {59.99, 12, 0, 0, 0, "(Clear) D"},
        {0, 0, 0, 0, 0, "N/A"},
        {0, 3, 2, 1, 1, "N/A"},
        {-5, 0, 0, 0, 0, "(MFC) D"},
    };
    FreshSong song;
    for (const Case& c : cases) {
        // The counters are static, so each row overwrites all four and inherits nothing from the
        // one before.
        PlayState::misses = c.misses;
        PlayState::goods = c.goods;
        PlayState::bads = c.bads;
        PlayState::shits = c.shits;
        EXPECT_EQ(Ratings::GenerateLetterRank(c.accuracy), c.rank) << c.accuracy << " with " << c.misses << " misses";
    }
}

TEST(Ratings, HudScoreLine) {
    struct Case {
        int safeFrames;
        bool npsDisplay;
        bool botplay;
        const char* line;
    };
    // The second score appears in brackets when the safe frames differ from the usual ten. Bot
    // play drops everything but the NPS part, so with that switched off the line is empty.
    const Case cases[] = {
        {10, false, false, "Score:51200 | Combo Breaks:3 | Accuracy:97.12 % | (SDCB) AA."},
        {5, false, false, "Score:51200 (53000) | Combo Breaks:3 | Accuracy:97.12 % | (SDCB) AA."},
        {10, true, false, "NPS: 4 (Max 9) | Score:51200 | Combo Breaks:3 | Accuracy:97.12 % | (SDCB) AA."},
        {10, true, true, "NPS: 4 (Max 9)"},
        {10, false, true, ""},
    };
    for (const Case& c : cases) {
        // Comes first in the pass, as options, safe frames and misses are set on top of the state
        // it prepares.
        FreshSong song;
        Conductor::setSafeFrames(c.safeFrames);
        FreshSong::setOption("npsDisplay", c.npsDisplay);
        FreshSong::setOption("botplay", c.botplay);
        PlayState::misses = 3;
        EXPECT_EQ(Ratings::CalculateRanking(51200, 53000, 4, 9, 97.123), c.line);
    }
    // Clears the three misses left by the loop, so the label becomes MFC. Accuracy is printed
    // without padding zeros: 100 and 98.5.
    FreshSong song;
    EXPECT_EQ(Ratings::CalculateRanking(0, 0, 0, 0, 100), "Score:0 | Combo Breaks:0 | Accuracy:100 % | (MFC) AAAAA");
    EXPECT_EQ(Ratings::CalculateRanking(10, 0, 0, 0, 98.5), "Score:10 | Combo Breaks:0 | Accuracy:98.5 % | (MFC) AA.");
}

} // namespace
