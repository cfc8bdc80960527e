#pragma once
// The game's asset access: ids to files (through the mod overlay), existence checks by kind,
// whole-text reads, images from the shared cache, and the registry of asset libraries.
// Ids are "assets/<file>" or "<library>:assets/<library>/<file>"; the library prefix is dropped
// to find the file, so "week1:assets/week1/images/x.png" is the file assets/week1/images/x.png
// under the working directory. An id with a ".." segment, an absolute path, a backslash or a NUL
// is refused with a trace. A missing or refused asset is traced and gives a fallback (an empty
// text, an empty graphic), never an exit.
#include "engine/media/AssetLibrary.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Graphic;
class SoundBuffer;

enum class AssetType { Any, Text, Image, Sound, Music, Font };

class Assets {
public:
    // True when the id names an existing file of the given kind (by extension; Any takes all):
    // Text .txt .json .xml .csv .tsv .lua .frag .vert; Image .png; Sound and Music .ogg;
    // Font .ttf .otf.
    static bool exists(const std::string& id, AssetType type = AssetType::Any);
    // The whole text of the asset with mod appends and merges applied; empty and a trace when missing.
    static std::string getText(const std::string& id);
    // The cached image for the id; an empty graphic and a trace when missing or unreadable.
    static std::shared_ptr<Graphic> getGraphic(const std::string& id);
    // The file path on disk after the mod overlay; empty when the id is refused or missing.
    static std::string resolvePath(const std::string& id);
    // The game path an id maps to before the overlay ("lib:assets/lib/x" -> "assets/lib/x");
    // empty (with a trace) for an id that would leave the asset roots.
    static std::string idToPath(const std::string& id);

    // The decoded samples of a sound asset, shared while anyone holds them; null (traced) when
    // missing or undecodable.
    static std::shared_ptr<const SoundBuffer> getSound(const std::string& id);
    // True while the decoded samples of a sound asset are held.
    static bool hasCachedSound(const std::string& id);
    // Decodes a sound asset now and holds it until clearSoundCache(); false (traced) when missing.
    static bool preloadSound(const std::string& id);
    static void clearSoundCache();

    // Loads "manifest/<name>.json" into the registry; false (traced) when it cannot be read.
    static bool registerLibrary(const std::string& name);
    static bool hasLibrary(const std::string& name);
    // The registered library; null when there is none of that name.
    static const AssetLibrary* library(const std::string& name);
    static std::vector<std::string> libraryNames();
    // Forgets the libraries.
    static void clearLibraries();
};

} // namespace engine
