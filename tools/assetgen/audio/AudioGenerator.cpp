// Writes every sound effect, menu track and song audio file of the game.
#include "Generators.h"
#include "audio/AudioKeys.h"
#include "audio/Composer.h"
#include "audio/OggWriter.h"
#include "audio/SongRenderer.h"
#include "audio/SoundEffects.h"
#include "common/JobRunner.h"

#include <cstdio>
#include <string>
#include <vector>

namespace assetgen {
namespace {

struct AudioJob {
    const SongInfo* song = nullptr; // null for an effect
    std::string file;               // song file name, or the effect's key
    std::string path;               // output file under the root
};

AudioBuffer renderSongFile(const SongInfo& song, const std::string& file) {
    const Composition score = Composer::compose(song);
    const SongRenderer renderer(score);
    if (file == "Inst.ogg") return renderer.instrumental(false);
    if (file == "Instp.ogg") return renderer.instrumental(true);
    return renderer.vocals(file == "Voicesp.ogg");
}

} // namespace

void generateAudio(const Options& options) {
    const std::string root = options.out + "/";
    std::vector<AudioJob> jobs;
    // The long song files first, so the short effects fill the gaps at the end.
    for (const SongInfo& song : songCatalog()) {
        for (const std::string& file : songAudioFiles(song)) {
            jobs.push_back({&song, file, root + "assets/songs/" + songFolder(song.name) + "/" + file});
        }
    }
    for (const EffectKey& effect : effectKeys()) {
        const AssetKey key =
            libraryKey(effect.library, std::string(effect.folder) + "/" + effect.name + ".ogg", KeyKind::Sound);
        jobs.push_back({nullptr, effect.name, root + key.path});
    }
    JobRunner::run(jobs.size(), options.jobs, [&](std::size_t i) {
        const AudioJob& job = jobs[i];
        const AudioBuffer audio = job.song ? renderSongFile(*job.song, job.file) : SoundEffects::render(job.file);
        OggWriter::write(audio, job.path);
    });
    std::printf("assetgen: %zu audio files\n", jobs.size());
}

} // namespace assetgen
