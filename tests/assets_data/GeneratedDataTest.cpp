// The generated text lists, mod folder and library manifests.
#include "characters/CharacterRecords.h"
#include "tools/assetgen/audio/AudioKeys.h"

#include "engine/media/Assets.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Binary mode keeps the bytes as they are on disk. A missing file gives an empty string, which
// linesOf turns into no lines and the JSON parser reports as an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final newline adds no extra line, so "a\nb\n" gives two. A blank line in the middle is kept as
// an empty string and fails the format checks that use this.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GeneratedData, TextListsHoldWhatTheirReadersSplit) {
    for (const assetgen::AssetKey& key : assetgen::dataKeys()) {
        SCOPED_TRACE(key.id);
        EXPECT_TRUE(engine::Assets::exists(key.id, engine::AssetType::Text));
        EXPECT_FALSE(engine::Assets::getText(key.id).empty());
    }
    for (const std::string& line : linesOf(readFile("assets/data/introText.txt"))) {
        EXPECT_NE(line.find("--"), std::string::npos) << line;
    }
    for (const char* dialogue : {"senpai/senpaiDialogue", "roses/rosesDialogue", "thorns/thornsDialogue"}) {
        for (const std::string& line : linesOf(readFile(std::string("assets/data/") + dialogue + ".txt"))) {
            // rfind with position 0 can only match at the start, so this asks for a speaker prefix
            // at the head of the line.
            EXPECT_TRUE(line.rfind(":dad:", 0) == 0 || line.rfind(":bf:", 0) == 0) << line;
        }
    }
    // Every week's songs are reachable from free play, with the week their library belongs to.
    const std::vector<std::string> rows = linesOf(readFile("assets/data/freeplaySonglist.txt"));
    const std::set<std::string> listed(rows.begin(), rows.end());
    // The row count is compared on the vector, since the set would hide a repeated row. Together
    // with the lookups below, each of which needs an exact name:icon:week row, it also leaves no
    // room for extra rows.
    EXPECT_EQ(rows.size(), assetgen::songCatalog().size());
    for (const assetgen::SongInfo& song : assetgen::songCatalog()) {
        EXPECT_TRUE(listed.count(std::string(song.name) + ":" + song.icon + ":" + std::to_string(song.week)))
            << song.name;
    }
    // The chart editor's character lists hold every character with a sheet once, but the
    // game-over bodies, which no chart names.
    std::set<std::string> deathBodies, pickable;
    // The game-over bodies are gathered in a pass of their own, because a body's record may come
    // before the record that names it.
    for (const CharacterRecord& r : CharacterRecords::all())
        if (!r.deathBody.empty()) deathBodies.insert(r.deathBody);
    for (const CharacterRecord& r : CharacterRecords::all())
        if (r.hasEntry() && !deathBodies.count(r.name())) pickable.insert(r.name());
    const std::vector<std::string> characters = linesOf(readFile("assets/data/characterList.txt"));
    EXPECT_EQ(std::set<std::string>(characters.begin(), characters.end()), pickable);
    // The set comparison above can't see a name listed twice; the count can.
    EXPECT_EQ(characters.size(), pickable.size());
}

TEST(GeneratedData, ModFolderDescribesItselfAndAppendsIntroLines) {
    rapidjson::Document meta;
    meta.Parse(readFile("mods/introMod/_polymod_meta.json").c_str());
    // Must stop here on a parse error, because HasMember may only be called on an object.
    ASSERT_FALSE(meta.HasParseError());
    EXPECT_TRUE(meta.HasMember("title") && meta["title"].IsString());
    for (const std::string& line : linesOf(readFile("mods/introMod/_append/assets/data/introText.txt"))) {
        EXPECT_NE(line.find("--"), std::string::npos) << line;
    }
}

TEST(GeneratedData, ManifestsListEveryFileOfTheirLibraryAndNothingElse) {
    std::map<std::string, std::set<std::string>> listed; // library -> file paths under the repository root
    for (const std::string& library : assetgen::libraryNames()) {
        SCOPED_TRACE(library);
        rapidjson::Document manifest;
        manifest.Parse(readFile("manifest/" + library + ".json").c_str());
        ASSERT_FALSE(manifest.HasParseError());
        ASSERT_TRUE(manifest.IsObject() && manifest["assets"].IsArray());
        EXPECT_EQ(std::string(manifest["name"].GetString()), library);
        const std::string root = manifest["rootPath"].GetString();
        // For example, library "shared" must have the root "assets/shared/".
        EXPECT_EQ(root, library == "default" ? "assets/" : "assets/" + library + "/");
        std::string previous;
        for (const auto& entry : manifest["assets"].GetArray()) {
            const std::string file = entry.GetString();
            // Strictly less, so a repeated entry fails as well as one out of order. previous
            // starts empty, which means an empty file name fails too.
            EXPECT_LT(previous, file) << "sorted";
            previous = file;
            EXPECT_TRUE(std::filesystem::is_regular_file(root + file)) << file;
            listed[library].insert(root + file);
        }
    }
    std::vector<assetgen::AssetKey> keys = assetgen::audioKeys();
    for (const assetgen::AssetKey& key : assetgen::dataKeys()) keys.push_back(key);
    for (const assetgen::AssetKey& key : keys) {
        // The part of an id before the colon is its library, so "songs:..." belongs to "songs"; an
        // id without a colon belongs to "default".
        const std::size_t colon = key.id.find(':');
        const std::string library = colon == std::string::npos ? "default" : key.id.substr(0, colon);
        // Indexing a library that has no manifest creates an empty set, so the key is reported as
        // missing.
        EXPECT_TRUE(listed[library].count(key.path)) << key.id << " missing from manifest " << library;
    }
}

} // namespace
