#pragma once
// Builds asset ids from a key, a kind and an optional library: a given library is used as it
// is; otherwise the current level's library when the asset exists there, then "shared" when it
// exists there, else the preload folder "assets/". Also forms the song audio paths.
#include "engine/media/Assets.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class FrameCollection;
}

class Paths {
public:
    using Library = std::optional<std::string>;
    // Answers whether an asset of a kind exists under an id; the engine's asset test by default.
    using ExistsTest = std::function<bool(const std::string& id, engine::AssetType type)>;

    static inline const std::string SOUND_EXT = "ogg";
    // Lower-case library name of the level being played ("week" + number); unset until the first song.
    static inline Library currentLevel;

    // Sets currentLevel to the name in lower case.
    static void setCurrentLevel(const std::string& name);
    // Replaces the existence test (tests use fake library contents); an empty one restores the engine's.
    static void setExistsTest(ExistsTest test);

    static std::string getPath(const std::string& file, engine::AssetType type, const Library& library = std::nullopt);
    // "preload" and "default" are the preload folder; any other library is used as given.
    static std::string getLibraryPath(const std::string& file, const std::string& library = "preload");
    static std::string getLibraryPathForce(const std::string& file, const std::string& library);
    static std::string getPreloadPath(const std::string& file);

    static std::string file(const std::string& file, engine::AssetType type = engine::AssetType::Text,
                            const Library& library = std::nullopt);
    static std::string lua(const std::string& key, const Library& library = std::nullopt);
    static std::string luaImage(const std::string& key, const Library& library = std::nullopt);
    static std::string txt(const std::string& key, const Library& library = std::nullopt);
    static std::string xml(const std::string& key, const Library& library = std::nullopt);
    // "data/" + key + ".json" with every space of the key turned into "-" (case kept).
    static std::string json(const std::string& key, const Library& library = std::nullopt);
    static std::string sound(const std::string& key, const Library& library = std::nullopt);
    // sound() of the key followed by a random number from min to max inclusive (the shared generator).
    static std::string soundRandom(const std::string& key, int min, int max, const Library& library = std::nullopt);
    static std::string music(const std::string& key, const Library& library = std::nullopt);
    // The song's vocals; the crossover character "quillop" has a vocal file of its own.
    static std::string voices(const std::string& song, std::string_view character = {});
    static std::string inst(const std::string& song);
    static std::string image(const std::string& key, const Library& library = std::nullopt);
    static std::string font(const std::string& key);
    // The frames of "images/" + key + ".png" described by the sparrow XML "images/" + key + ".xml".
    static std::shared_ptr<const engine::FrameCollection> getSparrowAtlas(const std::string& key,
                                                                          const Library& library = std::nullopt);
    // The same with the packer text "images/" + key + ".txt".
    static std::shared_ptr<const engine::FrameCollection> getPackerAtlas(const std::string& key,
                                                                         const Library& library = std::nullopt);

    // The song folder name: spaces turned into "-", then lower case.
    static std::string songFolder(const std::string& song);
};
