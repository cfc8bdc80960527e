/*
 * Most helpers add a folder and extension to the key and hand the result to getPath, which picks
 * the library. Song audio and fonts skip that search and have fixed locations. Nothing here loads
 * a file except the two atlas methods, which pass the ids they build to the asset system. The
 * results depend on two pieces of shared state, currentLevel and the existence test, so the same
 * key can give another id after either changes.
 */
#include "frame/Paths.h"

#include "characters/CharacterRecords.h"
#include "play/HelperFunctions.h"

#include "engine/core/FrameCollection.h"
#include "engine/core/G.h"

#include <algorithm>

namespace {

Paths::ExistsTest& existsTest() {
    // Starts as an empty function, which assetExists takes to mean the engine's own test.
    static Paths::ExistsTest test;
    return test;
}

bool assetExists(const std::string& id, engine::AssetType type) {
    const Paths::ExistsTest& test = existsTest();
    return test ? test(id, type) : engine::Assets::exists(id, type);
}

std::string spacesToDashes(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '-');
    return text;
}

} // namespace

// Stays in force until the next call. Lower case matters because the name becomes the library
// prefix of ids, and the declared libraries are all lower case.
void Paths::setCurrentLevel(const std::string& name) { currentLevel = HelperFunctions::toLowerCase(name); }

void Paths::setExistsTest(ExistsTest test) { existsTest() = std::move(test); }

std::string Paths::getPath(const std::string& file, engine::AssetType type, const Library& library) {
    // An explicit library is not tested for the asset, and there is no fallback to another one.
    if (library) return getLibraryPath(file, *library);
    if (currentLevel) {
        // With level "week6", "images/logo.png" is tried as "week6:assets/week6/images/logo.png",
        // then as "shared:assets/shared/images/logo.png", and ends as "assets/images/logo.png".
        // Before a level is set, "shared" is not tried at all.
        std::string levelPath = getLibraryPathForce(file, *currentLevel);
        if (assetExists(levelPath, type)) return levelPath;
        levelPath = getLibraryPathForce(file, "shared");
        if (assetExists(levelPath, type)) return levelPath;
    }
    // Returned without a test, so the id may name an asset that does not exist; callers that care
    // must check.
    return getPreloadPath(file);
}

std::string Paths::getLibraryPath(const std::string& file, const std::string& library) {
    // These two names yield ids without a "library:" prefix.
    if (library == "preload" || library == "default") return getPreloadPath(file);
    return getLibraryPathForce(file, library);
}

std::string Paths::getLibraryPathForce(const std::string& file, const std::string& library) {
    // The library name appears twice: before the colon to select the library, and after it as the
    // folder.
    return library + ":assets/" + library + "/" + file;
}

std::string Paths::getPreloadPath(const std::string& file) { return "assets/" + file; }

std::string Paths::file(const std::string& file, engine::AssetType type, const Library& library) {
    return getPath(file, type, library);
}

std::string Paths::lua(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".lua", engine::AssetType::Text, library);
}

std::string Paths::luaImage(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".png", engine::AssetType::Image, library);
}

std::string Paths::txt(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".txt", engine::AssetType::Text, library);
}

std::string Paths::xml(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".xml", engine::AssetType::Text, library);
}

std::string Paths::json(const std::string& key, const Library& library) {
    // Only spaces change: "My Song" becomes "data/My-Song.json". Song audio folders are lowercased
    // as well, so the two spellings can differ.
    return getPath("data/" + spacesToDashes(key) + ".json", engine::AssetType::Text, library);
}

std::string Paths::sound(const std::string& key, const Library& library) {
    return getPath("sounds/" + key + "." + SOUND_EXT, engine::AssetType::Sound, library);
}

std::string Paths::soundRandom(const std::string& key, int min, int max, const Library& library) {
    // Every call draws anew, so keep the returned id if the same sound is needed again. Key "miss"
    // with 1 to 3 may give "sounds/miss2.ogg".
    return sound(key + std::to_string(engine::G::random().integer(min, max)), library);
}

std::string Paths::music(const std::string& key, const Library& library) {
    return getPath("music/" + key + "." + SOUND_EXT, engine::AssetType::Music, library);
}

// The "songs" library is written into the id, so the current level has no influence. "My Song"
// gives "songs:assets/songs/my-song/Voices.ogg", or "Voicesp.ogg" in that folder for a crossover
// character.
std::string Paths::voices(const std::string& song, std::string_view character) {
    const char* name = CharacterRecords::isCrossover(std::string(character)) ? "/Voicesp." : "/Voices.";
    return "songs:assets/songs/" + songFolder(song) + name + SOUND_EXT;
}

std::string Paths::inst(const std::string& song) {
    return "songs:assets/songs/" + songFolder(song) + "/Inst." + SOUND_EXT;
}

std::string Paths::image(const std::string& key, const Library& library) {
    return getPath("images/" + key + ".png", engine::AssetType::Image, library);
}

// The key must carry its own extension, since none is added.
std::string Paths::font(const std::string& key) { return "assets/fonts/" + key; }

std::string Paths::songFolder(const std::string& song) { return HelperFunctions::toLowerCase(spacesToDashes(song)); }

std::shared_ptr<const engine::FrameCollection> Paths::getSparrowAtlas(const std::string& key, const Library& library) {
    // The description and the image are searched for separately, each by its own asset kind.
    // Without a library, one may come from the level and the other from "shared", so an override
    // should supply both.
    const std::string description = file("images/" + key + ".xml", engine::AssetType::Text, library);
    return engine::FrameCollection::fromSparrow(engine::Assets::getGraphic(image(key, library)),
                                                engine::Assets::getText(description), description);
}

std::shared_ptr<const engine::FrameCollection> Paths::getPackerAtlas(const std::string& key, const Library& library) {
    // The lookup is the same as for the sparrow atlas, but the text goes to a different parser.
    const std::string description = file("images/" + key + ".txt", engine::AssetType::Text, library);
    return engine::FrameCollection::fromSpriteSheetPacker(engine::Assets::getGraphic(image(key, library)),
                                                          engine::Assets::getText(description), description);
}
