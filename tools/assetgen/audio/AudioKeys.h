#pragma once
// Every sound, music, song, chart and text file the audio and data generators write, as the
// game names them (asset ids) and as files under the repository root. The generators walk
// these lists and the asset tests check each entry. Header-only so the tests can use it.
#include "SongCatalog.h"

#include <string>
#include <vector>

namespace assetgen {

enum class KeyKind { Sound, Music, Text, Chart };

struct AssetKey {
    std::string id;   // as the game loads it, e.g. "songs:assets/songs/fresh/Inst.ogg"
    std::string path; // the file under the repository root, e.g. "assets/songs/fresh/Inst.ogg"
    KeyKind kind;
};

// A sound effect or menu track: its key, its folder ("sounds" or "music") and its library ("" = preload).
struct EffectKey {
    const char* name;
    const char* folder;
    const char* library;
};

inline const std::vector<EffectKey>& effectKeys() {
    static const std::vector<EffectKey> keys = {
        {"scrollMenu", "sounds", ""},
        {"confirmMenu", "sounds", ""},
        {"cancelMenu", "sounds", ""},
        {"GF_1", "sounds", ""},
        {"GF_2", "sounds", ""},
        {"GF_3", "sounds", ""},
        {"GF_4", "sounds", ""},
        {"clickText", "sounds", ""},
        {"pixelText", "sounds", ""},
        {"ANGRY_TEXT_BOX", "sounds", ""},
        {"vdz_loss_sfx", "sounds", ""},
        {"vdz_loss_sfx-pixel", "sounds", ""},
        {"gameover_quillop", "sounds", ""},
        {"believe", "sounds", ""},
        {"missnote1", "sounds", ""},
        {"missnote2", "sounds", ""},
        {"missnote3", "sounds", ""},
        {"quillop_miss1", "sounds", ""},
        {"quillop_miss2", "sounds", ""},
        {"intro3", "sounds", ""},
        {"intro2", "sounds", ""},
        {"intro1", "sounds", ""},
        {"introGo", "sounds", ""},
        {"intro3-pixel", "sounds", ""},
        {"intro2-pixel", "sounds", ""},
        {"intro1-pixel", "sounds", ""},
        {"introGo-pixel", "sounds", ""},
        {"ANGRY", "sounds", ""},
        {"Lights_Turn_On", "sounds", ""},
        {"Lights_Shut_off", "sounds", ""},
        {"Senpai_Dies", "sounds", ""},
        {"SNAP", "sounds", ""},
        {"thunder_1", "sounds", "week2"},
        {"thunder_2", "sounds", "week2"},
        {"train_passes", "sounds", "week3"},
        {"carPass0", "sounds", "week4"},
        {"carPass1", "sounds", "week4"},
        {"freakyMenu", "music", ""},
        {"breakfast", "music", ""},
        {"gameOver", "music", ""},
        {"gameOverEnd", "music", ""},
        {"gameOverEnd-pixel", "music", ""},
        {"Lunchbox", "music", ""},
        {"LunchboxScary", "music", ""},
    };
    return keys;
}

inline AssetKey libraryKey(const std::string& library, const std::string& file, KeyKind kind) {
    if (library.empty()) return {"assets/" + file, "assets/" + file, kind};
    return {library + ":assets/" + library + "/" + file, "assets/" + library + "/" + file, kind};
}

// The song audio files of one song: Inst, Voices, Voicesp (the take with the crossover
// character singing the player's part, loaded whenever that character is chosen) and the
// tutorial's Instp.
inline std::vector<std::string> songAudioFiles(const SongInfo& song) {
    std::vector<std::string> files = {"Inst.ogg", "Voices.ogg", "Voicesp.ogg"};
    if (std::string(song.name) == "Tutorial") files.emplace_back("Instp.ogg");
    return files;
}

// Every ogg file: effects, menu music and song audio.
inline std::vector<AssetKey> audioKeys() {
    std::vector<AssetKey> keys;
    for (const EffectKey& effect : effectKeys()) {
        keys.push_back(libraryKey(effect.library, std::string(effect.folder) + "/" + effect.name + ".ogg",
                                  std::string(effect.folder) == "music" ? KeyKind::Music : KeyKind::Sound));
    }
    for (const SongInfo& song : songCatalog()) {
        for (const std::string& file : songAudioFiles(song)) {
            keys.push_back(libraryKey("songs", songFolder(song.name) + "/" + file, KeyKind::Music));
        }
    }
    return keys;
}

// The text lists the game and the chart editor read from the data folder.
inline const std::vector<std::string>& textListNames() {
    static const std::vector<std::string> names = {
        "introText",
        "freeplaySonglist",
        "senpai/senpaiDialogue",
        "roses/rosesDialogue",
        "thorns/thornsDialogue",
        "characterList",
        "gfVersionList",
        "stageList",
        "noteStyleList",
    };
    return names;
}

// The chart file of a song at a difficulty (0 easy, 1 normal, 2 hard).
inline AssetKey chartKey(const SongInfo& song, int difficulty) {
    const std::string folder = songFolder(song.name);
    return libraryKey("", "data/" + folder + "/" + folder + difficultySuffixes()[difficulty] + ".json", KeyKind::Chart);
}

// Every data file: text lists and charts.
inline std::vector<AssetKey> dataKeys() {
    std::vector<AssetKey> keys;
    for (const std::string& name : textListNames())
        keys.push_back(libraryKey("", "data/" + name + ".txt", KeyKind::Text));
    for (const SongInfo& song : songCatalog()) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) keys.push_back(chartKey(song, difficulty));
    }
    return keys;
}

// The asset libraries that get a manifest.
inline const std::vector<std::string>& libraryNames() {
    static const std::vector<std::string> names = {
        "default", "songs", "shared", "tutorial", "week1", "week2", "week3", "week4", "week5", "week6",
    };
    return names;
}

} // namespace assetgen
