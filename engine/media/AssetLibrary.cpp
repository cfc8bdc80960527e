/*
 * Turns a manifest into a library with a normalized root path and a sorted file list, which
 * lists() then searches. A manifest that cannot be read or lacks a required field yields no
 * library at all.
 */
#include "engine/media/AssetLibrary.h"

#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Json.h"

#include <algorithm>

namespace engine {

std::optional<AssetLibrary> AssetLibrary::fromManifest(const std::string& manifestPath) {
    std::string text;
    if (!Files::readText(manifestPath, text)) {
        ZQ_TRACE("missing asset manifest " + manifestPath);
        return std::nullopt;
    }
    const Json::Result parsed = Json::parse(text);
    const Dynamic& root = parsed.value;
    // The type checks come first so that the loop below can dereference arrayData(), which is null
    // for anything but an array.
    if (!parsed.ok || !root.get("name").isString() || !root.get("rootPath").isString() ||
        !root.get("assets").isArray()) {
        ZQ_TRACE("unreadable asset manifest " + manifestPath + (parsed.ok ? "" : ": " + parsed.error));
        return std::nullopt;
    }
    AssetLibrary library;
    library.name = root.get("name").asString();
    library.rootPath = root.get("rootPath").asString();
    // "assets/week1" becomes "assets/week1/"; an empty root stays empty, since a lone "/" would
    // make it absolute.
    if (!library.rootPath.empty() && library.rootPath.back() != '/') library.rootPath += '/';
    for (const Dynamic& item : *root.get("assets").arrayData())
        if (item.isString()) library.assets.push_back(item.asString());
    // lists() uses a binary search, which needs this order; code that changes assets later must
    // keep it sorted.
    std::sort(library.assets.begin(), library.assets.end());
    return library;
}

bool AssetLibrary::lists(const std::string& relativePath) const {
    return std::binary_search(assets.begin(), assets.end(), relativePath);
}

} // namespace engine
