/*
 * Builds the pixel school from six scenery rows in drawing order, sizes them relative to the sky,
 * and adds the girls in front. On each beat the girls dance if distractions are on.
 */
#include "characters/SchoolParts.h"

#include "characters/BackgroundGirls.h"
#include "characters/StageScenery.h"
#include "play/PixelArt.h"
#include "play/SongContext.h"
#include "play/SongRecords.h"

#include <cmath>
#include <vector>

void SchoolParts::build(StageScenery& scenery) {
    auto sky = scenery.nextPiece();
    auto school = scenery.nextPiece();
    auto street = scenery.nextPiece();
    auto treesBack = scenery.nextPiece();
    auto trees = scenery.nextPiece();
    std::vector<int> treeFrames(19);
    for (int i = 0; i < 19; ++i) treeFrames[static_cast<std::size_t>(i)] = i;
    trees->animation.add("treeLoop", treeFrames, 12);
    trees->animation.play("treeLoop");
    auto petals = scenery.nextPiece();
    petals->animation.addByPrefix("leaves", "PETALS ALL", 24, true);
    petals->animation.play("leaves");
    for (const auto& piece : {sky, school, street, treesBack, trees, petals}) scenery.add(piece);

    // Taken before any fitting, because fitWidth changes the sky's own width. A sky 100 px wide
    // gives 600, with the front trees at 840 and the back trees at 480.
    const double w = std::trunc(6 * sky->width);
    for (const auto& piece : {sky, school, street, petals}) StageScenery::fitWidth(*piece, w);
    StageScenery::fitWidth(*trees, w * 1.4);
    StageScenery::fitWidth(*treesBack, w * 0.8);

    bgGirls = std::make_shared<BackgroundGirls>(-100, 190);
    bgGirls->scrollFactor = {0.9, 0.9};
    // The stage can be built with no song set, so the pointer is tested first.
    const std::string song = SongContext::current.SONG ? SongContext::current.SONG->song : "";
    if (SongRecords::of(song).scaredGirls && distractions()) bgGirls->getScared();
    StageScenery::fitWidth(*bgGirls, bgGirls->width * PixelArt::daPixelZoom);
    if (distractions()) scenery.add(bgGirls);
}

void SchoolParts::beat(StageHost&) {
    if (distractions() && bgGirls) bgGirls->dance();
}
