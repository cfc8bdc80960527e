#pragma once
// The game's asset access: ids to files (through the mod overlay), existence checks by kind,
// whole-text reads and the shared image cache. Ids are "assets/<file>" or
// "<library>:assets/<library>/<file>"; the library prefix is dropped to find the file, so
// "week1:assets/week1/images/x.png" is the file assets/week1/images/x.png under the working
// directory. A missing or refused asset is traced and gives a fallback, never an exit.
#include <memory>
#include <string>

namespace engine {

class Graphic;

enum class AssetType { Any, Text, Image, Sound, Music, Font };

class Assets {
public:
    // True when the id names a readable file of the given kind (by extension; Any takes all).
    static bool exists(const std::string& id, AssetType type = AssetType::Any);
    // The whole text of the asset with mod appends and merges applied; empty and a trace when missing.
    static std::string getText(const std::string& id);
    // The cached image for the id; an empty graphic and a trace when missing or unreadable.
    static std::shared_ptr<Graphic> getGraphic(const std::string& id);
    // The file path on disk after the mod overlay; empty when the id is refused or missing.
    static std::string resolvePath(const std::string& id);
    // The file path an id maps to before the overlay ("lib:assets/lib/x" -> "assets/lib/x");
    // empty (with a trace) for an id that would leave the asset roots.
    static std::string idToPath(const std::string& id);
    // Forgets every cached image (the next getGraphic reloads from disk).
    static void clearCache();
};

} // namespace engine
