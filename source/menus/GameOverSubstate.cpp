/*
 * Runs the loss sequence from the constructor to either exit. The constructor picks the death
 * character and sound suffix from the chart's player and the character chosen in the select, puts
 * the body where the player stood and starts "firstDeath". update then acts on that animation's
 * progress, first for the camera, then for the music, and reads the two exit inputs. endBullshit
 * chains a timer, a camera fade and the loading of a new song screen.
 */
#include "menus/GameOverSubstate.h"

#include "characters/Boyfriend.h"
#include "characters/CharacterRecords.h"
#include "frame/Conductor.h"
#include "frame/LoadingState.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "menus/FreeplayState.h"
#include "menus/StoryMenuState.h"
#include "play/SongContext.h"
#include "play/SongScreen.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Timer.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"

namespace {

void playSound(const std::string& id) { engine::G::sound().play(id); }

// Before any choice the lookup gets an empty name.
bool crossoverChosen() { return CharacterRecords::isCrossover(CharacterState::selectedChar.value_or("")); }

void stopMusic() {
    if (engine::G::sound().music) engine::G::sound().music->stop();
}

} // namespace

// A chosen crossover player overrides the chart. Otherwise the chart player's own death body is
// used, and "bf" stands in when the player has no record or the record names no body.
std::string GameOverSubstate::deathCharacter(const std::string& player1, bool quillopSelected) {
    if (quillopSelected) return CharacterRecords::crossoverPlayer().name();
    const CharacterRecord* record = CharacterRecords::find(player1);
    return record && !record->deathBody.empty() ? record->deathBody : "bf";
}

GameOverSubstate::GameOverSubstate(double x, double y) : MusicBeatSubstate() {
    const std::string player1 = SongContext::current.SONG ? SongContext::current.SONG->player1 : std::string();
    // Has to come before the loss sound below, whose key ends in this suffix; it stays empty for a
    // player without a record.
    if (const CharacterRecord* record = CharacterRecords::find(player1)) stageSuffix = record->deathSuffix;
    const std::string name = deathCharacter(player1, crossoverChosen());

    // Restarts the song clock, which update later sets from the game-over music.
    Conductor::songPosition = 0;

    bf = std::make_shared<Boyfriend>(x, y, name);
    add(bf);

    const engine::Point mid = bf->getGraphicMidpoint();
    camFollow = std::make_shared<engine::Object>(mid.x, mid.y, 1, 1);
    add(camFollow);

    playSound(Paths::sound("vdz_loss_sfx" + stageSuffix));
    Conductor::changeBPM(100);

    // With the scroll at zero and nothing followed, the screen position passed in is also the
    // world position, so the body appears where the player stood.
    if (const auto& camera = engine::G::camera()) {
        camera->scroll = {0, 0};
        camera->follow(nullptr);
    }

    bf->playAnim("firstDeath");
}

void GameOverSubstate::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);

    if (ready_) {
        if (controls().ACCEPT()) endBullshit();

        if (controls().BACK()) {
            stopMusic();
            if (SongContext::current.isStoryMode)
                engine::G::switchState(std::make_shared<StoryMenuState>());
            else
                engine::G::switchState(std::make_shared<FreeplayState>());
            // The player's own options come back with the end of the replay or the offset run.
            SongContext::current.endRun();
        }
    }
    ready_ = true;

    const std::string current = bf->animation.name();
    const engine::Animation* anim = bf->animation.curAnim();
    // Frames count from 0, so 12 is the 13th. Until then the camera stays where the constructor
    // put it.
    if (current == "firstDeath" && anim && anim->curFrame() == 12)
        if (const auto& camera = engine::G::camera()) camera->follow(camFollow, engine::FollowStyle::LOCKON, 0.01);

    if (current == "firstDeath" && anim && anim->finished) {
        engine::G::sound().playMusic(Paths::music("gameOver"));
        if (crossoverChosen()) playSound(Paths::sound("gameover_quillop"));
    }

    // Ties the song clock to the music's own time, and leaves it alone while nothing plays.
    if (engine::G::sound().music && engine::G::sound().music->playing())
        Conductor::songPosition = engine::G::sound().music->time();
}

void GameOverSubstate::beatHit() { MusicBeatSubstate::beatHit(); }

void GameOverSubstate::endBullshit() {
    // update still reads Accept during the retry, so a second press ends here instead of starting
    // another timer and fade.
    if (isEnding) return;
    isEnding = true;
    bf->playAnim("deathConfirm", true);
    stopMusic();
    // The confirm jingle lives in the music folder but plays once, as a sound.
    playSound(Paths::music("gameOverEnd" + stageSuffix));
    if (crossoverChosen()) playSound(Paths::sound("believe"));
    // The new song starts loading about 2.7 s after the confirmation: 0.7 s of waiting, then the 2
    // s fade. Neither callback captures the overlay, and the camera is looked up only when the
    // timer fires.
    auto timer = engine::Timer::start(0.7, [](engine::Timer&) {
        if (const auto& camera = engine::G::camera())
            camera->fade(0xFF000000, 2, false, [] { LoadingState::loadAndSwitchState(SongScreen::make()); });
    });
    // shared_from_this needs the overlay to be held by a shared_ptr already, so endBullshit cannot
    // be called from the constructor.
    timer->owner = shared_from_this();
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    // Scripts can construct this overlay themselves; a coordinate they leave out is 0.
    Reflection::declare<GameOverSubstate>("GameOverSubstate")
        .factory([](const Reflection::Args& a) {
            return std::make_shared<GameOverSubstate>(a.size() > 0 ? a[0].asFloat() : 0,
                                                      a.size() > 1 ? a[1].asFloat() : 0);
        })
        .field("stageSuffix", &GameOverSubstate::stageSuffix)
        .field("isEnding", &GameOverSubstate::isEnding)
        .method("endBullshit", [](GameOverSubstate& s, const Reflection::Args&) {
            s.endBullshit();
            return engine::Value();
        });
    return true;
}();

} // namespace
