/*
 * Start-up runs in two steps: init sorts the library names by whether the asset system already has
 * them, then preload works through the missing ones. preload reads only the list init leaves
 * behind, so calling it first registers nothing.
 */
#include "frame/ManifestResources.h"

#include "engine/core/Trace.h"
#include "engine/media/Assets.h"
#include "engine/render/FontRegistry.h"

void ManifestResources::init() {
    preloadLibraries.clear();
    preloadLibraryNames.clear();
    // With this root "week1" maps to "./manifest/week1.json". The lists above are emptied first so
    // that a repeated init adds no name twice.
    rootPath = "./";
    libraryPaths.clear();
    for (const auto& [family, file] : fonts) engine::FontRegistry::instance().registerFont(family, file);
    for (const std::string& name : libraryNames) {
        libraryPaths[name] = rootPath + "manifest/" + name + ".json";
        if (engine::Assets::hasLibrary(name)) {
            preloadLibraries.push_back(name);
        } else {
            preloadLibraryNames.push_back(name);
        }
    }
}

int ManifestResources::preload() {
    int registered = 0;
    for (const std::string& name : preloadLibraryNames) {
        if (engine::Assets::registerLibrary(name)) {
            ++registered;
        } else {
            ZQ_TRACE("library \"" + name + "\" could not be loaded; its assets are looked up in the preload folder");
        }
    }
    return registered;
}
