/*
 * Turns asset ids into file paths and loads what they name. An id first passes idToPath(), which
 * strips the library prefix and refuses unwanted paths, then the mod overlay, which picks the file
 * to open; an empty path means failure at every step. Libraries and preloaded sounds live in
 * function-level statics shared by the whole process. The library registry is separate from path
 * lookup, so an asset can be loaded without registering its library.
 */
#include "engine/media/Assets.h"

#include "engine/core/Graphic.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/ModOverlay.h"
#include "engine/media/SoundBuffer.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace engine {

namespace {

// Map entries keep their address when others are added, so a pointer from Assets::library() lasts
// until clearLibraries().
std::map<std::string, AssetLibrary>& libraries() {
    static std::map<std::string, AssetLibrary> registry;
    return registry;
}

bool hasExtension(const std::string& path, std::initializer_list<const char*> extensions) {
    const std::string ext = Files::extension(path);
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return ext == e; });
}

bool isKind(const std::string& path, AssetType type) {
    switch (type) {
    case AssetType::Any:
        return true;
    case AssetType::Text:
        return hasExtension(path, {".txt", ".json", ".xml", ".csv", ".tsv", ".lua", ".frag", ".vert"});
    case AssetType::Image:
        return hasExtension(path, {".png"});
    case AssetType::Sound:
    case AssetType::Music:
        return hasExtension(path, {".ogg"});
    case AssetType::Font:
        return hasExtension(path, {".ttf", ".otf"});
    }
    return false;
}

// Owning references that keep preloaded sounds decoded while nothing else uses them.
std::vector<std::shared_ptr<const SoundBuffer>>& preloaded() {
    static std::vector<std::shared_ptr<const SoundBuffer>> sounds;
    return sounds;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes a file system error read as "not a file" instead of throwing.
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

std::string Assets::idToPath(const std::string& id) {
    std::string path = id;
    // Only the text up to the first colon is dropped; any later colon stays in the path.
    if (const auto colon = id.find(':'); colon != std::string::npos) path = id.substr(colon + 1);
    bool refused = path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos;
    // Compares whole segments between slashes: "assets/../x" yields "assets", then "..", and is
    // refused, while "assets/a..b" passes. At the last segment find() gives npos, which min()
    // turns into the path's length.
    for (std::size_t start = 0; !refused && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        refused = path.compare(start, end - start, "..") == 0;
        start = end + 1;
    }
    if (refused) {
        ZQ_TRACE("refused asset id \"" + id + "\"");
        return {};
    }
    return path;
}

std::string Assets::resolvePath(const std::string& id) {
    const std::string path = idToPath(id);
    if (path.empty()) return {};
    const std::string file = ModOverlay::replacementFor(path);
    // The overlay's answer is checked on disk, so callers get either an existing regular file or
    // an empty string.
    return isRegularFile(file) ? file : std::string();
}

bool Assets::exists(const std::string& id, AssetType type) {
    const std::string path = idToPath(id);
    if (path.empty() || !isKind(path, type)) return false;
    // An asset that the overlay provides counts as existing even without a regular file at the
    // replacement path, which matches what getText() accepts.
    return isRegularFile(ModOverlay::replacementFor(path)) || ModOverlay::provides(path);
}

std::string Assets::getText(const std::string& id) {
    const std::string path = idToPath(id);
    if (path.empty()) return {};
    std::string text;
    const bool found = Files::readText(ModOverlay::replacementFor(path), text);
    // A failed read is an error only if the overlay does not provide the path either; otherwise
    // the patches below still produce the text.
    if (!found && !ModOverlay::provides(path)) {
        ZQ_TRACE("missing text asset \"" + id + "\"");
        return {};
    }
    return ModOverlay::applyPatches(path, std::move(text));
}

std::shared_ptr<Graphic> Assets::getGraphic(const std::string& id) {
    const std::string file = resolvePath(id);
    if (file.empty()) {
        ZQ_TRACE("missing image \"" + id + "\"");
        // Callers get a 0 by 0 graphic here rather than a null pointer.
        return Graphic::fromPixels(0, 0, {});
    }
    return Graphic::fromFile(file);
}

bool Assets::hasCachedSound(const std::string& id) {
    const std::string file = resolvePath(id);
    return !file.empty() && SoundBuffer::isCached(file);
}

std::shared_ptr<const SoundBuffer> Assets::getSound(const std::string& id) {
    const std::string file = resolvePath(id);
    if (file.empty()) {
        ZQ_TRACE("missing sound \"" + id + "\"");
        return nullptr;
    }
    return SoundBuffer::load(file);
}

bool Assets::preloadSound(const std::string& id) {
    auto buffer = getSound(id);
    if (!buffer) return false;
    // Each successful call adds a reference, so preloading the same id twice holds it twice until
    // clearSoundCache() drops them all.
    preloaded().push_back(std::move(buffer));
    return true;
}

// Drops only the references held here; a sound someone else still holds stays in memory.
void Assets::clearSoundCache() { preloaded().clear(); }

bool Assets::registerLibrary(const std::string& name) {
    auto library = AssetLibrary::fromManifest("manifest/" + name + ".json");
    // Returning here leaves a library already registered under this name untouched.
    if (!library) return false;
    // The key is the requested name, not the "name" field in the manifest. Registering a name
    // again replaces the contents in place, so pointers from library() then see the new data.
    libraries()[name] = std::move(*library);
    return true;
}

bool Assets::hasLibrary(const std::string& name) { return libraries().count(name) != 0; }

const AssetLibrary* Assets::library(const std::string& name) {
    const auto it = libraries().find(name);
    return it == libraries().end() ? nullptr : &it->second;
}

std::vector<std::string> Assets::libraryNames() {
    std::vector<std::string> names;
    // The map iterates by key, so the names come out sorted.
    for (const auto& entry : libraries()) names.push_back(entry.first);
    return names;
}

void Assets::clearLibraries() { libraries().clear(); }

} // namespace engine
