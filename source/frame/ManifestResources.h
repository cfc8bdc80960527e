#pragma once
// The asset libraries the game declares at start-up, each described by
// rootPath + "manifest/" + name + ".json", and the preloader that registers them.
#include <map>
#include <string>
#include <utility>
#include <vector>

class ManifestResources {
public:
    // Every library, in registration order.
    static inline const std::vector<std::string> libraryNames = {"songs", "shared", "tutorial", "week1", "week2",
                                                                 "week3", "week4",  "week5",    "week6", "default"};

    // Libraries already registered when init runs.
    static inline std::vector<std::string> preloadLibraries;
    // Libraries the preloader must load.
    static inline std::vector<std::string> preloadLibraryNames;
    // The folder manifest paths are formed against.
    static inline std::string rootPath;
    // Library name to manifest path.
    static inline std::map<std::string, std::string> libraryPaths;

    // The game's fonts by family name, registered with the font registry by init.
    static inline const std::vector<std::pair<std::string, std::string>> fonts = {
        {"Pixel Arial 11 Bold", "assets/fonts/pixel.ttf"},
        {"VCR OSD Mono", "assets/fonts/vcr.ttf"},
    };

    // Fills the statics and the manifest paths and registers the fonts; reads no file.
    static void init();
    // Registers every library still to load; one that cannot be read is traced and skipped,
    // so its assets fall back to the preload folder. Returns how many were registered.
    static int preload();
};
