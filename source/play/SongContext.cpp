/*
 * Undoes context state at two scales: reset replaces every member, while endReplay and endRun drop
 * flags and the option layer but keep rep.
 */
#include "play/SongContext.h"

#include "play/Replay.h"
#include "play/ReplayOptions.h"

#include "engine/core/Object.h"

SongContext SongContext::current;

void SongContext::reset() { *this = SongContext(); }

bool SongContext::mayStoreScore() const { return SONG && SONG->validScore && !loadRep; }

void SongContext::endReplay() {
    loadRep = false;
    ReplayOptions::clear();
}

void SongContext::endRun() {
    endReplay();
    offsetTesting = false;
}
