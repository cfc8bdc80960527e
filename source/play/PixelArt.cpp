/*
 * Holds the pixel scale and looks up the current stage's pixel flag.
 */
#include "play/PixelArt.h"

#include "play/SongContext.h"
#include "play/StageRecords.h"

double PixelArt::daPixelZoom = 6;

bool PixelArt::onSchoolStage() { return StageRecords::pixel(SongContext::current.curStage); }
