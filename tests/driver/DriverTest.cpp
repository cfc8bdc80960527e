// Runs the command-line driver on generated songs and checks that its summary agrees with the
// chart and with itself.
#include "engine/media/Json.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The driver is built beside the test programs: <build>/tools/zq-driver.
fs::path driverPath()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "zq-driver";
}

struct DriverRun {
    int exitCode = -1;
    std::string output;      // stdout and stderr
    engine::Dynamic summary; // the JSON of the last line; null when there is none
};

DriverRun runDriver(const std::string& arguments)
{
    const std::string command = "cd '" + std::string(ZQ_SOURCE_DIR) +
                                "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + driverPath().string() +
                                "' " + arguments + " 2>&1";
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::string last;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    const engine::Json::Result parsed = engine::Json::parse(last);
    if (parsed.ok) run.summary = parsed.value;
    return run;
}

// Player notes of a generated chart: the lanes of the side whose section it is.
int playerNotes(const std::string& chartPath)
{
    std::ifstream file(std::string(ZQ_SOURCE_DIR) + "/" + chartPath);
    std::stringstream text;
    text << file.rdbuf();
    const engine::Dynamic song = engine::Json::parse(text.str()).value.get("song");
    int count = 0;
    const engine::Dynamic sections = song.get("notes");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const engine::Dynamic section = sections.at(s);
        const bool mustHit = section.get("mustHitSection").asBool();
        const engine::Dynamic notes = section.get("sectionNotes");
        for (std::size_t n = 0; n < notes.size(); ++n) count += (notes.at(n).at(1).asInt() < 4) == mustHit;
    }
    return count;
}

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(driverPath())) GTEST_FAIL() << "the driver is not built: " << driverPath();
    }
};

TEST_F(DriverTest, BotPlayHitsEveryPlayerNoteAndReportsAConsistentSummary)
{
    const DriverRun run = runDriver("--song Tutorial --botplay --fps 60 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const engine::Dynamic& s = run.summary;
    ASSERT_TRUE(s.isObject()) << run.output;

    const int notes = playerNotes("assets/data/tutorial/tutorial.json");
    ASSERT_GT(notes, 0);
    const engine::Dynamic r = s.get("ratings");
    const int rated = r.get("sick").asInt() + r.get("good").asInt() + r.get("bad").asInt() + r.get("shit").asInt();
    EXPECT_EQ(rated, notes);
    EXPECT_GE(s.get("notesHit").asInt(), notes);
    EXPECT_EQ(s.get("misses").asInt(), 0);
    EXPECT_EQ(s.get("combo").asInt(), rated);
    EXPECT_EQ(s.get("score").asInt(), 350 * r.get("sick").asInt() + 200 * r.get("good").asInt() +
                                          50 * r.get("bad").asInt() - 300 * r.get("shit").asInt());
    EXPECT_GT(s.get("accuracy").asNumber(), 99);
    EXPECT_LE(s.get("accuracy").asNumber(), 100);
    EXPECT_DOUBLE_EQ(s.get("health").asNumber(), 2);
    EXPECT_EQ(s.get("songEnd").asString(), "MainMenuState");
    EXPECT_EQ(s.get("songsPlayed").asInt(), 1);
    EXPECT_GT(s.get("frames").asInt(), 60 * 5);
    EXPECT_GT(s.get("wallTime").asNumber(), 0);
}

TEST_F(DriverTest, AScriptThatMissesEverythingEndsInAGameOverAndBadLinesAreTraced)
{
    const fs::path script = fs::temp_directory_path() / "zq-driver-test-input.txt";
    {
        std::ofstream out(script);
        out << "# one press far from any note, then two lines the driver cannot read\n"
               "50 down left\n60 up left\npress everything\n70 down 9\n";
    }
    const DriverRun run = runDriver("--song Tutorial --input '" + script.string() + "'");
    fs::remove(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("input script line 4 skipped"), std::string::npos);
    EXPECT_NE(run.output.find("input script line 5 skipped"), std::string::npos);
    const engine::Dynamic& s = run.summary;
    EXPECT_EQ(s.get("songEnd").asString(), "GameOverSubstate");
    EXPECT_GT(s.get("misses").asInt(), 0);
    EXPECT_EQ(s.get("notesHit").asInt(), 0);
    EXPECT_LE(s.get("health").asNumber(), 0);
}

TEST_F(DriverTest, WrongArgumentsAndMissingChartsFailWithAReason)
{
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"", 2, "--song is needed"},
        {"--song Tutorial --difficulty extreme", 2, "needs easy, normal or hard"},
        {"--song Tutorial --botplay --input x.txt", 2, "only one of"},
        {"--song Tutorial --screenshot 1000", 2, "needs MS=PATH"},
        {"--song Tutorial --wobble", 2, "unknown option"},
        {"--song 'No Such Song' --botplay", 1, "no readable chart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const DriverRun run = runDriver(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

} // namespace
