/*
 * Writes the whole set of graphics as a batch of separate jobs and then checks the result.
 * generateGraphics() wraps each character sheet, stage writer and single writer in a closure,
 * hands the list to JobRunner, and afterwards runs OutputCheck over the same root. A non-zero
 * problem count ends in an exception.
 */
#include "Generators.h"
#include "common/JobRunner.h"
#include "graphics/CharacterSheets.h"
#include "graphics/ContactSheet.h"
#include "graphics/DialogueArt.h"
#include "graphics/FontFiles.h"
#include "graphics/HudArt.h"
#include "graphics/IconArt.h"
#include "graphics/LetterSheet.h"
#include "graphics/MenuArt.h"
#include "graphics/MenuCharacterArt.h"
#include "graphics/NoteArt.h"
#include "graphics/OutputCheck.h"
#include "graphics/StageArt.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {
namespace {
using Writer = void (*)(const std::string& root);
} // namespace

void generateGraphics(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const std::string root = options.out;
    std::vector<std::function<void()>> jobs;
    // Heaviest first, so the workers finish together.
    for (const auto& sheet : CharacterSheets::all())
        jobs.emplace_back([sheet, root] { CharacterSheets::write(sheet, root); });
    // Copies the function pointer and root into the closure, since the loop variable is gone by
    // the time the job runs.
    for (const Writer writer : StageArt::writers()) jobs.emplace_back([writer, root] { writer(root); });
    const Writer singles[] = {
        MenuCharacterArt::writeStoryCharacters,
        MenuCharacterArt::writeTitleDancer,
        MenuCharacterArt::writeCharacterSelect,
        MenuCharacterArt::writePauseDancer,
        MenuArt::writeTitle,
        MenuArt::writeBackgrounds,
        MenuArt::writeMainMenu,
        MenuArt::writeGameSelect,
        MenuArt::writeStoryMenu,
        MenuArt::writeAltPause,
        NoteArt::writeAtlas,
        NoteArt::writePixelGrids,
        HudArt::writeSmooth,
        HudArt::writePixel,
        HudArt::writeLessons,
        IconArt::write,
        DialogueArt::write,
        LetterSheet::write,
        FontFiles::write,
    };
    for (const auto writer : singles) jobs.emplace_back([writer, root] { writer(root); });
    if (options.contactSheet)
        jobs.emplace_back([root] { ContactSheet::write(CharacterSheets::all(), root + "/build/contact-sheet.png"); });
    // The list is captured by reference and read by index, so it must stay unchanged until the
    // last job has ended.
    JobRunner::run(jobs.size(), options.jobs, [&](std::size_t i) { jobs[i](); });
    // Looks at the written files, so it has to follow the run.
    const int problems = OutputCheck::run(root);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: graphics written in %.1f s (%d problems)\n", seconds, problems);
    // Thrown after the summary, so time and count are printed on failure too.
    if (problems > 0) throw std::runtime_error(std::to_string(problems) + " problems in the written graphics");
}

} // namespace assetgen
