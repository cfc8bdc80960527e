#include "play/SongContext.h"

#include "play/Replay.h"

#include "engine/core/Object.h"

SongContext SongContext::current;

void SongContext::reset() { *this = SongContext(); }
