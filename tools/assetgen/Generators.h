#pragma once
// The asset generator's parts: each writes its share of the tree under the output root.
// Every generator is deterministic: the same bytes on every run.
#include <string>

namespace assetgen {

struct Options {
    std::string out;           // the repository root: assets/, manifest/ and mods/ are written below it
    int jobs = 8;              // worker threads a generator may use
    bool contactSheet = false; // also write a contact sheet of every character's animations
};

// Images, atlases and fonts.
void generateGraphics(const Options& options);
// Music, songs, sound effects.
void generateAudio(const Options& options);
// Charts, text lists, dialogues, manifests and the mod folder (after the other two, so manifests list every file).
void generateData(const Options& options);

} // namespace assetgen
