// Writes the charts, the text lists, the mod folder and, last, the library manifests.
#include "Generators.h"
#include "audio/AudioKeys.h"
#include "audio/Composer.h"
#include "common/FileOut.h"
#include "common/JobRunner.h"
#include "data/ChartWriter.h"
#include "data/ManifestWriter.h"
#include "data/TextData.h"

#include <cstdio>

namespace assetgen {

// The order matters only at the end: charts, text lists and the mod folder come first, and the
// manifests must follow whatever they are to list.
void generateData(const Options& options) {
    const std::string root = options.out + "/";
    const std::vector<SongInfo>& songs = songCatalog();
    // run returns only after all workers have finished, so capturing root and songs by reference
    // is sound. Each song is composed once and its score serves all three difficulties.
    JobRunner::run(songs.size(), options.jobs, [&](std::size_t i) {
        const Composition score = Composer::compose(songs[i]);
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            FileOut::write(root + chartKey(songs[i], difficulty).path, ChartWriter::chartText(score, difficulty));
        }
    });
    // Each name must be known to TextData::text, which throws otherwise and ends the run before
    // any manifest is written.
    for (const std::string& name : textListNames()) {
        FileOut::write(root + "assets/data/" + name + ".txt", TextData::text(name));
    }
    FileOut::write(
        root + "mods/introMod/_polymod_meta.json",
        "{\n  \"title\": \"Intro Mod\",\n  \"description\": \"Adds a few lines to the title screen's intro.\",\n"
        "  \"author\": \"brannix\",\n  \"api_version\": \"0.1.0\",\n  \"mod_version\": \"1.0.0\",\n"
        "  \"license\": \"CC0\"\n}\n");
    FileOut::write(root + "mods/introMod/_append/assets/data/introText.txt", TextData::modIntroLines());
    // Walks the folders on disk, so files from other generators appear only if they were written
    // earlier.
    ManifestWriter::writeAll(options.out, libraryNames());
    std::printf("assetgen: %zu charts, %zu text lists, %zu manifests\n", songs.size() * 3, textListNames().size(),
                libraryNames().size());
}

} // namespace assetgen
