#include "Generators.h"

#include "common/JobRunner.h"
#include "graphics/CharacterSheets.h"
#include "graphics/ContactSheet.h"
#include "graphics/HudArt.h"
#include "graphics/NoteArt.h"
#include "graphics/StageArt.h"

#include <chrono>
#include <cstdio>

namespace assetgen {

void generateGraphics(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<JobRunner::Job> jobs;
    for (const auto& sheet : CharacterSheets::all())
        jobs.push_back({sheet.path, [sheet, root = options.out] { CharacterSheets::write(sheet, root); }});
    const std::string root = options.out;
    for (auto& [name, writer] : StageArt::writers()) jobs.push_back({name, [writer, root] { writer(root); }});
    jobs.push_back({"notes", [root] { NoteArt::writeAtlas(root); NoteArt::writePixelGrids(root); }});
    jobs.push_back({"hud", [root] { HudArt::writeSmooth(root); HudArt::writePixel(root); HudArt::writeLessons(root); }});
    if (options.contactSheet)
        jobs.push_back({"contact sheet", [root = options.out] {
                            ContactSheet::write(CharacterSheets::all(), root + "/build/contact-sheet.png");
                        }});
    JobRunner::runAll(jobs, options.jobs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: graphics written in %.1f s\n", seconds);
}

} // namespace assetgen
