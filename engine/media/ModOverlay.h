#pragma once
// The mod overlay: mod folders whose files sit over the game's files. Initialised with a mod root
// and a list of folder names (the game uses "mods" and ["introMod"]); folders that do not exist
// are skipped with a trace. Every path below is a game file path as under the working directory
// (for example "assets/data/introText.txt"):
//
//   <root>/<folder>/<path>          replaces the game's file of that path (or adds a new file);
//   <root>/<folder>/_append/<path>  is added to the end of the game's text file;
//   <root>/<folder>/_merge/<path>   is merged into the game's text file.
//
// Appending and merging apply to text kinds only: .txt, .json, .csv, .tsv and .xml.
//   append: text, CSV and TSV are joined line-wise (a newline is put between when needed); JSON
//           arrays get the mod's elements (or the mod's value) at the end, JSON objects the mod's
//           members; XML gets the mod root's child elements at the end of the game's root.
//   merge:  JSON objects merge member by member (objects recursively, any other value replaced);
//           CSV and TSV rows replace the game's row with the same first cell, other rows are
//           added; XML child elements of the root replace the attributes of the game's element
//           with the same tag and "name" (else "id") attribute, recursively, and are added when
//           none matches; a text file is appended to.
// Folders apply in list order: a later folder's replacement wins; appends and merges stack.
// "_polymod_meta.json" in a folder is its description (title, description, version), traced when
// the folder loads. Lookups never leave the mod folder (no "..", no links pointing out).
#include <string>
#include <vector>

namespace engine {

class ModOverlay {
public:
    struct ModInfo {
        std::string folder;
        std::string title;
        std::string description;
        std::string version;
    };

    // Loads the folders under root; replaces any earlier set.
    static void init(const std::string& root, const std::vector<std::string>& folders);
    // Removes every mod folder.
    static void clear();
    static const std::vector<ModInfo>& mods();

    // The file that stands for a game path: the last mod replacement, else the path itself.
    static std::string replacementFor(const std::string& path);
    // True when some mod supplies the path (replacement, append or merge).
    static bool provides(const std::string& path);
    // The game text of a path with every mod's appends and merges applied to it.
    static std::string applyPatches(const std::string& path, std::string text);
};

} // namespace engine
