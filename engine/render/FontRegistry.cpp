/*
 * Turns a family name or path into an open SDL_ttf font: resolve picks the file, openFile finds it
 * in the cache or opens it, and open adds the size limits and the fallback. The registry owns the
 * handles, so a pointer from open must not be used after clear.
 */
#include "engine/render/FontRegistry.h"

#include "engine/core/Trace.h"
#include "engine/media/Assets.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine {

FontRegistry& FontRegistry::instance() {
    static FontRegistry registry;
    return registry;
}

FontRegistry::~FontRegistry() { clear(); }

void FontRegistry::registerFont(const std::string& family, const std::string& path) { families_[family] = path; }

std::string FontRegistry::resolve(const std::string& fontOrFamily) const {
    if (fontOrFamily.empty()) return defaultFont_;
    auto found = families_.find(fontOrFamily);
    const std::string& path = found != families_.end() ? found->second : fontOrFamily;
    // Game font ids go through the asset layer (and so the mod overlay); other paths as given.
    if (path.rfind("assets/", 0) == 0 || path.find(':') != std::string::npos) {
        std::string resolved = Assets::resolvePath(path);
        if (!resolved.empty()) return resolved;
    }
    return path;
}

TTF_Font* FontRegistry::openFile(const std::string& path, int size) {
    const auto key = std::make_pair(path, size);
    auto found = open_.find(key);
    if (found != open_.end()) return found->second;
    // SDL_ttf is started by the first font opened. A failed start is not cached, so the next call
    // tries again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        ZQ_TRACE(std::string("font system not available: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) ZQ_TRACE("font not opened: " + path + " (" + TTF_GetError() + ")");
    // A failed file is remembered too, so it is traced once and not retried every frame.
    open_[key] = font;
    return font;
}

TTF_Font* FontRegistry::open(const std::string& fontOrFamily, int size) {
    size = std::clamp(size, 1, 1000);
    TTF_Font* font = openFile(resolve(fontOrFamily), size);
    // The default path goes to openFile as it stands, without resolve, so a family name set as
    // default would not be looked up here.
    return font ? font : openFile(defaultFont_, size);
}

void FontRegistry::clear() {
    // Failed files are held as null and skipped here; emptying the map lets them be tried again.
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
}

} // namespace engine
