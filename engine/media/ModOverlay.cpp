/*
 * Keeps an ordered list of mod folders and answers which file stands for a game path and what a
 * text becomes once patched. init() fills the list; lookups go through findInMod(), which checks
 * that a file really lies inside its mod folder. applyPatches() passes the text from mod to mod,
 * and applyOne() picks a combining routine by extension. Problems are traced and the patch or
 * folder concerned is skipped, leaving the text as it was.
 */
#include "engine/media/ModOverlay.h"

#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Json.h"

#include <pugixml.hpp>

#include <filesystem>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The folder must be canonical, because findInMod() compares it as a string prefix with resolved
// file paths.
struct LoadedMod {
    ModOverlay::ModInfo info;
    fs::path folder; // canonical
};

// loaded() serves the lookups and infos() is the public view; init() and clear() change both
// together, so their entries stay in the same order.
std::vector<LoadedMod>& loaded() {
    static std::vector<LoadedMod> mods;
    return mods;
}

std::vector<ModOverlay::ModInfo>& infos() {
    static std::vector<ModOverlay::ModInfo> list;
    return list;
}

// The file for `path` under `sub` of the mod folder, or empty; never a file outside the folder.
std::string findInMod(const LoadedMod& mod, const std::string& sub, const std::string& path) {
    std::error_code ec;
    const fs::path candidate = mod.folder / sub / path;
    if (!fs::is_regular_file(candidate, ec)) return {};
    // Resolves links and ".." so that the prefix test below sees the file's real location.
    const fs::path real = fs::canonical(candidate, ec);
    if (ec) return {};
    // The trailing slash keeps a folder "modA" from matching a sibling such as "modAB".
    const std::string inside = mod.folder.string() + "/";
    if (real.string().compare(0, inside.size(), inside) != 0) {
        ZQ_TRACE("mod file " + candidate.string() + " points outside its mod folder; ignored");
        return {};
    }
    return candidate.string();
}

// getline drops the newline, and a final newline does not produce an extra empty row.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "a" and "b" give "a\nb"; an empty base gets no leading newline.
std::string joinText(std::string base, const std::string& addition) {
    if (!base.empty() && base.back() != '\n' && !addition.empty()) base += '\n';
    return base + addition;
}

// Replaces rows in place, so the base order is kept: "a,1\nb,2" patched with "b,3\nc,4" gives
// "a,1\nb,3\nc,4\n". Each row in the result ends with a newline, whether or not the base did.
std::string mergeRows(const std::string& base, const std::string& patch, char delimiter) {
    std::vector<std::string> rows = splitLines(base);
    // A row without a delimiter is its own key, since substr then takes the whole row.
    const auto keyOf = [delimiter](const std::string& row) { return row.substr(0, row.find(delimiter)); };
    for (const std::string& row : splitLines(patch)) {
        bool replaced = false;
        for (std::string& existing : rows)
            if (keyOf(existing) == keyOf(row)) {
                existing = row;
                replaced = true;
                break;
            }
        // The added row joins the list being searched, so a later patch row with the same first
        // cell replaces it.
        if (!replaced) rows.push_back(row);
    }
    std::string out;
    for (const std::string& row : rows) out += row + "\n";
    return out;
}

// Both arguments must be objects, because objectData() is dereferenced unchecked; patchJson() and
// the recursion test this first.
void mergeJson(Dynamic& base, const Dynamic& patch) {
    for (const Dynamic::Member& m : *patch.objectData()) {
        Dynamic existing = base.get(m.first);
        if (existing.isObject() && m.second.isObject())
            mergeJson(existing, m.second);
        else
            base.set(m.first, m.second);
    }
}

// Writes to text only after both sides have parsed and could be combined, so a false return leaves
// it unchanged.
bool patchJson(std::string& text, const std::string& patchText, bool merge, const std::string& source) {
    Json::Result base = Json::parse(text);
    const Json::Result patch = Json::parse(patchText);
    if (!base.ok || !patch.ok) {
        ZQ_TRACE("mod file " + source + " not applied: " + (base.ok ? patch.error : base.error));
        return false;
    }
    // Appending sets top-level members whole: {"a":{"x":1}} with {"a":{"y":2}} becomes
    // {"a":{"y":2}}.
    if (base.value.isObject() && patch.value.isObject()) {
        if (merge)
            mergeJson(base.value, patch.value);
        else
            for (const Dynamic::Member& m : *patch.value.objectData()) base.value.set(m.first, m.second);
    } else if (!merge && base.value.isArray()) {
        // An array patch is unpacked, so [1,2] with [3] gives [1,2,3] and not [1,2,[3]]; a lone 3
        // gives the same result.
        if (patch.value.isArray())
            for (const Dynamic& item : *patch.value.arrayData()) base.value.push(item);
        else
            base.value.push(patch.value);
    } else {
        // Reached when an array is to be merged, or when the base is neither an array nor matched
        // by an object patch.
        ZQ_TRACE("mod file " + source + " not applied: the values cannot be combined");
        return false;
    }
    text = Json::stringify(base.value);
    return true;
}

// "name" takes precedence over "id": once the patch element has a name, a failed search ends there
// and its id is not tried. An element with neither attribute has no match.
pugi::xml_node matchingChild(pugi::xml_node parent, pugi::xml_node like) {
    for (const char* key : {"name", "id"}) {
        const pugi::xml_attribute wanted = like.attribute(key);
        if (!wanted) continue;
        for (pugi::xml_node child : parent.children(like.name()))
            if (std::string(child.attribute(key).value()) == wanted.value()) return child;
        return {};
    }
    return {};
}

void mergeXml(pugi::xml_node base, pugi::xml_node patch) {
    for (pugi::xml_node child : patch.children()) {
        // Text and other non-element nodes get an empty target and are therefore appended.
        pugi::xml_node target = child.type() == pugi::node_element ? matchingChild(base, child) : pugi::xml_node();
        if (!target) {
            // The node belongs to the patch document, so it has to be copied into the base
            // document.
            base.append_copy(child);
            continue;
        }
        for (pugi::xml_attribute a : child.attributes()) {
            // A missing attribute comes back as an empty handle, which tests false and leads to
            // append_attribute().
            pugi::xml_attribute existing = target.attribute(a.name());
            (existing ? existing : target.append_attribute(a.name())).set_value(a.value());
        }
        mergeXml(target, child);
    }
}

bool patchXml(std::string& text, const std::string& patchText, bool merge, const std::string& source) {
    pugi::xml_document base, patch;
    const pugi::xml_parse_result a = base.load_string(text.c_str());
    const pugi::xml_parse_result b = patch.load_string(patchText.c_str());
    // Both documents need a root element, since the children of one root are combined into the
    // other; text is not touched before this test passes.
    if (!a || !b || !base.document_element() || !patch.document_element()) {
        ZQ_TRACE("mod file " + source + " not applied: " + (a ? b.description() : a.description()));
        return false;
    }
    if (merge)
        mergeXml(base.document_element(), patch.document_element());
    else
        for (pugi::xml_node child : patch.document_element().children()) base.document_element().append_copy(child);
    std::ostringstream out;
    base.save(out, "\t", pugi::format_default);
    text = out.str();
    return true;
}

// The format follows the game path's extension. Plain text, and CSV or TSV when appending, end in
// the simple join.
void applyOne(std::string& text, const std::string& path, const std::string& source, bool merge) {
    std::string patch;
    if (!Files::readText(source, patch)) {
        ZQ_TRACE("mod file " + source + " could not be read");
        return;
    }
    const std::string ext = Files::extension(path);
    if (ext == ".json")
        patchJson(text, patch, merge, source);
    else if (ext == ".xml")
        patchXml(text, patch, merge, source);
    else if (merge && (ext == ".csv" || ext == ".tsv"))
        text = mergeRows(text, patch, ext == ".csv" ? ',' : '\t');
    else
        text = joinText(std::move(text), patch);
}

bool isTextKind(const std::string& path) {
    const std::string ext = Files::extension(path);
    return ext == ".txt" || ext == ".json" || ext == ".csv" || ext == ".tsv" || ext == ".xml";
}

} // namespace

void ModOverlay::init(const std::string& root, const std::vector<std::string>& folders) {
    // Empties the old set first, so calling init() again does not stack folders.
    clear();
    for (const std::string& name : folders) {
        std::error_code ec;
        // A name must be a single folder directly under root, so separators and the dot names are
        // refused.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
            ZQ_TRACE("refused mod folder \"" + name + "\"");
            continue;
        }
        const fs::path folder = fs::canonical(fs::path(root) / name, ec);
        if (ec || !fs::is_directory(folder, ec)) {
            ZQ_TRACE("mod folder " + root + "/" + name + " not found");
            continue;
        }
        // The folder name stands in as title until the metadata supplies one, so a mod without a
        // readable description still loads.
        LoadedMod mod{{name, name, "", ""}, folder};
        std::string metaText;
        if (Files::readText((folder / "_polymod_meta.json").string(), metaText)) {
            const Json::Result meta = Json::parse(metaText);
            if (meta.ok && meta.value.isObject()) {
                mod.info.title = meta.value.get("title").asString(name);
                mod.info.description = meta.value.get("description").asString("");
                // "mod_version" is preferred, then "version", then an empty text.
                mod.info.version = meta.value.get("mod_version").asString(meta.value.get("version").asString(""));
            } else {
                ZQ_TRACE("mod " + name + ": _polymod_meta.json unreadable (" + meta.error + ")");
            }
        }
        ZQ_TRACE("loaded mod " + mod.info.title + (mod.info.version.empty() ? "" : " " + mod.info.version));
        loaded().push_back(mod);
        infos().push_back(mod.info);
    }
}

void ModOverlay::clear() {
    loaded().clear();
    infos().clear();
}

// The reference is to the live list, whose contents change with the next init() or clear().
const std::vector<ModOverlay::ModInfo>& ModOverlay::mods() { return infos(); }

std::string ModOverlay::replacementFor(const std::string& path) {
    // Searches backwards so that the last listed mod wins: with folders A and B both holding the
    // file, B's is returned.
    for (auto it = loaded().rbegin(); it != loaded().rend(); ++it)
        if (std::string file = findInMod(*it, "", path); !file.empty()) return file;
    return path;
}

bool ModOverlay::provides(const std::string& path) {
    for (const LoadedMod& mod : loaded())
        for (const char* sub : {"", "_append", "_merge"})
            if (!findInMod(mod, sub, path).empty()) return true;
    return false;
}

std::string ModOverlay::applyPatches(const std::string& path, std::string text) {
    if (loaded().empty() || !isTextKind(path)) return text;
    // Within one mod the append comes before the merge, and the result is the input for the next
    // mod, so list order affects the outcome.
    for (const LoadedMod& mod : loaded()) {
        if (std::string file = findInMod(mod, "_append", path); !file.empty()) applyOne(text, path, file, false);
        if (std::string file = findInMod(mod, "_merge", path); !file.empty()) applyOne(text, path, file, true);
    }
    return text;
}

} // namespace engine
