#include "play/PlayState.h"

#include "play/Replay.h"

std::shared_ptr<SongData> PlayState::SONG;
bool PlayState::isStoryMode = false;
int PlayState::storyDifficulty = 1;
int PlayState::storyWeek = 0;
bool PlayState::loadRep = false;
std::shared_ptr<Replay> PlayState::rep;
bool PlayState::offsetTesting = false;
double PlayState::songOffset = 0;

int PlayState::sicks = 0;
int PlayState::goods = 0;
int PlayState::bads = 0;
int PlayState::shits = 0;
int PlayState::misses = 0;

std::string PlayState::curStage;
double PlayState::daPixelZoom = 6;

bool PlayState::mayStoreScore()
{
    return SONG && SONG->validScore && !loadRep;
}

bool PlayState::onSchoolStage()
{
    return curStage.rfind("school", 0) == 0;
}
