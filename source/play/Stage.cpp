#include "play/Stage.h"

#include "play/PlayState.h"

Stage::Stage(PlayState& screen, const std::string& stageId) : screen_(screen)
{
    curStage = stageId == "halloween" ? "spooky" : stageId;
    static const char* const known[] = {"dojo", "spooky", "limo", "mall", "mallEvil", "market",
                                        "nyc", "philly", "school", "schoolEvil", "stage"};
    bool listed = false;
    for (const char* name : known) listed = listed || curStage == name;
    if (!listed) curStage = "stage";
}

Stage::~Stage() = default;

void Stage::buildBack() {}
void Stage::placeOpponent(engine::Point&) {}
void Stage::placeSingers() {}
void Stage::buildBetweenSpeakerAndSingers() {}
void Stage::buildFront() {}
void Stage::update(double) {}
void Stage::beatHit() {}
void Stage::stepHit() {}
void Stage::tweenCamIn() {}
void Stage::declareNames(engine::Reflection::Declaration<PlayState>&) {}
