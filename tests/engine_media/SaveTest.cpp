/*
 * Exercises Save slots, which keep a Dynamic object in a JSON file under a store folder, and the
 * Files writer. A slot is bound by name and path, changed through data and written by flush; tests
 * then open a second Save on the same slot to see what really reached the disk. They cover writes
 * that fail, unreadable files, names that would leave the store, and session overrides that must
 * not be stored. Every SaveTest case gets its own temporary store.
 */
#include "engine/media/Save.h"

#include "TestFiles.h"

#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Json.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using namespace engine;
using testing_media::TempFolder;

namespace {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override { Save::setStoreFolder(store.path()); }
    // The store folder is a static setting, so it must not go on pointing at a temporary folder
    // that ends with the fixture.
    void TearDown() override { Save::setStoreFolder(""); }
    // The second argument of bind becomes the folder and the first the file name, so
    // bind("zemtor", "tamberlow") leads here.
    std::string slotFile() const { return store.file("tamberlow/zemtor.json"); }
    TempFolder store;
};

Dynamic sampleData() {
    Dynamic data = Dynamic::object();
    data.set("nothing", nullptr);
    data.set("downscroll", true);
    data.set("fpsCap", 120);
    data.set("scrollSpeed", 2.0);
    data.set("offset", -12.5);
    data.set("upBind", "W");
    data.set("text", "quote \" slash \\ line\n tab\t é");
    Dynamic scores = Dynamic::object();
    scores.set("Bopeebo-hard", 123456);
    scores.set("week1", 0);
    data.set("songScores", scores);
    Dynamic weeks = Dynamic::array();
    for (bool b : {true, false, true}) weeks.push(b);
    data.set("weekUnlocked", weeks);
    return data;
}

TEST_F(SaveTest, EveryValueTypeRoundTrips) {
    {
        Save save;
        save.bind("zemtor", "tamberlow");
        const Dynamic sample = sampleData();
        // Copies member by member into the slot's own object, so data itself is not replaced.
        for (const Dynamic::Member& m : *sample.objectData()) save.data.set(m.first, m.second);
        ASSERT_TRUE(save.flush());
    }
    Save again;
    EXPECT_TRUE(again.bind("zemtor", "tamberlow"));
    const Dynamic expected = sampleData();
    ASSERT_EQ(again.data.objectData()->size(), expected.objectData()->size());
    for (const Dynamic::Member& m : *expected.objectData()) {
        const Dynamic got = again.data.get(m.first);
        // The type is checked on its own because equality ignores it for numbers: an Int 3 equals
        // a Float 3.0.
        EXPECT_EQ(got.type(), m.second.type()) << m.first;
        EXPECT_TRUE(got == m.second) << m.first << ": " << Json::stringify(got);
    }
    // Reading a missing field also gives null, so only has() can tell that the null was stored.
    EXPECT_TRUE(again.data.has("nothing"));
}

TEST_F(SaveTest, DefaultSlotIsNeverWrittenAndRebindKeepsData) {
    Save save;
    save.data.set("fps", true);
    // Without a bind there is no file to write to: flush reports false and creates nothing, not
    // even the folder.
    EXPECT_FALSE(save.flush());
    EXPECT_FALSE(std::filesystem::exists(store.file("tamberlow")));
    save.bind("zemtor", "tamberlow");
    save.data.set("fps", false);
    // The change to fps has not been flushed, so loading the slot again at this point would lose
    // it.
    save.bind("zemtor", "tamberlow");
    EXPECT_TRUE(save.data.has("fps"));
}

TEST_F(SaveTest, AFlushCutShortLeavesTheOldFileWhole) {
    Save save;
    save.bind("zemtor", "tamberlow");
    save.data.set("offset", 5);
    ASSERT_TRUE(save.flush());
    const std::string before = testing_media::readFile(slotFile());

    // The next write runs out of room half way (a full disk or a crash before the rename).
    save.data.set("autosave", std::string(1 << 20, 'x'));
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // Only the soft limit is lowered, which lets the process raise it again afterwards.
    tight.rlim_cur = 4096;
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that flush can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = save.flush();
    // Limit and signal handler are restored before the checks, so a failing check cannot leave
    // later writes restricted.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(testing_media::readFile(slotFile()), before);
    // No temporary file is left beside it.
    EXPECT_EQ(Files::readDirectory(std::filesystem::path(slotFile()).parent_path().string()),
              std::vector<std::string>{std::filesystem::path(slotFile()).filename().string()});
    Save reread;
    reread.bind("zemtor", "tamberlow");
    EXPECT_EQ(reread.data.get("offset").asInt(), 5);
}

// Screens flush every frame: a flush that would write the bytes already on disk writes nothing,
// while any change is written at once.
TEST_F(SaveTest, AnUnchangedSlotIsNotWrittenAgain) {
    {
        Save save;
        save.bind("zemtor", "tamberlow");
        save.data.set("offset", 5);
        ASSERT_TRUE(save.flush());
        EXPECT_EQ(save.writeCount(), 1);
        const auto writtenAt = std::filesystem::last_write_time(slotFile());
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(save.flush());
        EXPECT_EQ(save.writeCount(), 1);
        // The count comes from Save itself, so the file's own time is compared as a second
        // witness.
        EXPECT_EQ(std::filesystem::last_write_time(slotFile()), writtenAt);

        save.data.set("offset", 5.5);
        ASSERT_TRUE(save.flush());
        EXPECT_EQ(save.writeCount(), 2);
        // 5 was stored before, but the file now holds 5.5. The comparison is with the latest
        // contents, so going back counts as a change and makes the third write.
        save.data.set("offset", 5);
        ASSERT_TRUE(save.flush());
        EXPECT_EQ(save.writeCount(), 3);
        EXPECT_EQ(Json::parse(testing_media::readFile(slotFile())).value.get("offset").asNumber(), 5);
    }
    // A slot read from its file and flushed unchanged leaves the file alone; a change is written.
    Save reread;
    ASSERT_TRUE(reread.bind("zemtor", "tamberlow"));
    ASSERT_TRUE(reread.flush());
    // Each Save counts its own writes, and this one has read the file but not written it.
    EXPECT_EQ(reread.writeCount(), 0);
    reread.data.set("fps", true);
    ASSERT_TRUE(reread.flush());
    EXPECT_EQ(reread.writeCount(), 1);
    EXPECT_TRUE(Json::parse(testing_media::readFile(slotFile())).value.get("fps").asBool());
}

TEST_F(SaveTest, UnreadableFileIsMovedAsideAndDefaultsLoad) {
    // A file nested far too deep, or with text that is not UTF-8, is as unreadable as a cut one.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // The second text is valid JSON, but its top level is an array, and a slot needs an object.
    for (const std::string& broken :
         {std::string("{\"offset\": 5"), std::string("[1, 2]"), std::string("\x01\x02 not json"),
          "{\"a\":" + deep + "}", std::string("{\"name\":\"\xff\"}")}) {
        testing_media::writeFile(slotFile(), broken);
        std::vector<std::string> lines;
        setTraceHook([&](const std::string& line) { lines.push_back(line); });
        Save save;
        EXPECT_FALSE(save.bind("zemtor", "tamberlow"));
        // The hook refers to the local lines, which end with this turn of the loop, so it is
        // removed here.
        setTraceHook({});
        EXPECT_TRUE(save.data.isObject());
        EXPECT_EQ(save.data.objectData()->size(), 0u);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("could not be read"), std::string::npos);
        // The slot's name must be free again, with the old text kept under another name, so
        // nothing the player had is destroyed.
        EXPECT_FALSE(std::filesystem::exists(slotFile()));
        int asideWithText = 0;
        // The name after the prefix is not fixed, so the folder is searched. The contents must
        // equal the broken text byte for byte.
        for (const auto& name : Files::readDirectory(store.file("tamberlow")))
            if (name.find("zemtor.json.unreadable-") == 0 &&
                testing_media::readFile(store.file("tamberlow/" + name)) == broken)
                ++asideWithText;
        EXPECT_EQ(asideWithText, 1) << broken.substr(0, 40);
        // bind returned false because nothing was loaded, yet the slot is bound and can be
        // written.
        EXPECT_TRUE(save.flush());
        // Clears the folder so that the next broken text is again the single file set aside.
        std::filesystem::remove_all(store.file("tamberlow"));
    }
}

TEST_F(SaveTest, SlotNamesCannotLeaveTheStore) {
    Save save;
    // A parent step in the name, one as the path, an empty name, and a separator inside the path:
    // each must be refused before it becomes part of a file path.
    for (auto [name, path] : {std::pair{"../x", "tamberlow"}, {"zemtor", ".."}, {"", "p"}, {"a", "b/c"}})
        EXPECT_FALSE(save.bind(name, path)) << name << " " << path;
    EXPECT_FALSE(save.isBound());
}

TEST(FileWrites, OnlyARegularFileOrANewNameIsReplaced) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zq-file-writes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    const auto isFifo = [](const std::filesystem::path& p) {
        struct stat s {};
        // lstat looks at the entry itself, so a link that leads to a pipe does not count as a
        // pipe.
        return lstat(p.c_str(), &s) == 0 && S_ISFIFO(s.st_mode);
    };
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "pipe", dir / "link-to-pipe");
    setTraceHook([](const std::string&) {});
    // Opening a pipe for writing can block until someone reads it, and a rename over one would
    // replace it. The writer must refuse all three entries and leave them as they are.
    for (const char* name : {"pipe", "link-to-pipe", "folder"}) {
        EXPECT_FALSE(Files::writeText((dir / name).string(), "text")) << name;
    }
    setTraceHook({});
    EXPECT_TRUE(isFifo(dir / "pipe"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link-to-pipe"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));

    // A pipe where the old writer put its temporary file neither blocks nor is replaced.
    ASSERT_EQ(mkfifo((dir / "new.json.tmp").c_str(), 0600), 0);
    EXPECT_TRUE(Files::writeText((dir / "new.json").string(), "{}"));
    EXPECT_EQ(testing_media::readFile((dir / "new.json").string()), "{}");
    // Still a pipe, so the writer neither used nor removed the entry at that name.
    EXPECT_TRUE(isFifo(dir / "new.json.tmp"));
    // An existing file is replaced and keeps its permissions.
    std::filesystem::permissions(dir / "new.json",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(Files::writeText((dir / "new.json").string(), "[]"));
    EXPECT_EQ(testing_media::readFile((dir / "new.json").string()), "[]");
    // Replacing a file by a new one would normally give it fresh permissions, so the owner-only
    // mode has to be carried over.
    EXPECT_EQ(std::filesystem::status(dir / "new.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The five are pipe, link-to-pipe, folder, new.json and new.json.tmp. A sixth would be a
    // temporary file left by the writer.
    EXPECT_EQ(Files::readDirectory(dir.string()).size(), 5u);
    std::filesystem::remove_all(dir);
}

} // namespace

TEST_F(SaveTest, SessionOverridesAreReadButNeverStoredUnlessTheGameChangesThem) {
    {
        // Puts real values on disk first, downscroll false and frames 10, so the overrides have
        // something to hide.
        Save save;
        save.bind("zemtor", "tamberlow");
        save.data.set("downscroll", false);
        save.data.set("frames", 10);
        ASSERT_TRUE(save.flush());
    }
    Save save;
    save.bind("zemtor", "tamberlow");
    save.overrideField("downscroll", true);
    save.overrideField("frames", 5);
    // This field has no stored value, so the flush has to leave it out altogether.
    save.overrideField("ghost", false);
    save.overrideField("frames", 7); // a second override keeps the stored value of the first
    EXPECT_TRUE(save.data.get("downscroll").asBool());
    EXPECT_EQ(save.data.get("frames").asInt(), 7);
    save.data.set("offset", 20);    // the game's own writes are stored
    save.data.set("downscroll", 1); // and so is a field the game changed after its override
    // What goes to disk differs from what data shows: frames is written as 10 while the session
    // reads 7, and downscroll is written as 1 because its value no longer equals the override.
    ASSERT_TRUE(save.flush());
    EXPECT_EQ(save.data.get("frames").asInt(), 7) << "the session still reads its override";

    // A fresh Save knows nothing of the overrides, so it shows just what the file holds.
    Save stored;
    stored.bind("zemtor", "tamberlow");
    EXPECT_EQ(stored.data.get("frames").asInt(), 10);
    EXPECT_FALSE(stored.data.has("ghost"));
    EXPECT_EQ(stored.data.get("offset").asInt(), 20);
    EXPECT_EQ(stored.data.get("downscroll").asInt(), 1);
}
