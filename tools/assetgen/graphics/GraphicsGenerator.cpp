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

namespace assetgen {

void generateGraphics(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const std::string root = options.out;
    std::vector<JobRunner::Job> jobs;
    // Heaviest first, so the workers finish together.
    for (const auto& sheet : CharacterSheets::all())
        jobs.push_back({sheet.path, [sheet, root] { CharacterSheets::write(sheet, root); }});
    for (auto& [name, writer] : StageArt::writers()) jobs.push_back({name, [writer, root] { writer(root); }});
    const std::pair<const char*, void (*)(const std::string&)> singles[] = {
        {"story characters", MenuCharacterArt::writeStoryCharacters},
        {"title dancer", MenuCharacterArt::writeTitleDancer},
        {"character select", MenuCharacterArt::writeCharacterSelect},
        {"pause dancer", MenuCharacterArt::writePauseDancer},
        {"title", MenuArt::writeTitle},
        {"menu backgrounds", MenuArt::writeBackgrounds},
        {"main menu", MenuArt::writeMainMenu},
        {"game select", MenuArt::writeGameSelect},
        {"story menu", MenuArt::writeStoryMenu},
        {"alternate pause", MenuArt::writeAltPause},
        {"notes", NoteArt::writeAtlas},
        {"pixel notes", NoteArt::writePixelGrids},
        {"hud", HudArt::writeSmooth},
        {"pixel hud", HudArt::writePixel},
        {"lessons", HudArt::writeLessons},
        {"icons", IconArt::write},
        {"dialogue", DialogueArt::write},
        {"alphabet", LetterSheet::write},
        {"fonts", FontFiles::write},
    };
    for (const auto& [name, writer] : singles) jobs.push_back({name, [writer, root] { writer(root); }});
    if (options.contactSheet)
        jobs.push_back({"contact sheet", [root] {
                            ContactSheet::write(CharacterSheets::all(), root + "/build/contact-sheet.png");
                        }});
    JobRunner::runAll(jobs, options.jobs);
    const int problems = OutputCheck::run(root);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: graphics written in %.1f s (%d problems)\n", seconds, problems);
}

} // namespace assetgen
