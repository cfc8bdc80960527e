/*
 * Runs the game frame by frame on a clock that moves only when step() advances it. Each step sends
 * the scripted keys that are due, advances the clock, runs one game frame and then looks at the
 * current state: a new PlayState becomes song_, while any other state is kept in leftTo_ and ends
 * the run. The key list is split by clock once, when the first song screen appears. Keys go
 * through the global keyboard, so the destructor releases them there.
 */
#include "play/SongRunner.h"

#include "frame/Conductor.h"
#include "frame/LoadingState.h"
#include "frame/ManifestResources.h"
#include "frame/PlayerSettings.h"
#include "frame/TolvanEngineData.h"
#include "menus/GameOverSubstate.h"
#include "play/Note.h"
#include "play/PlayState.h"

#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Renderer.h"
#include "engine/core/Sprite.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/MediaServices.h"
#include "engine/media/Save.h"
#include "engine/render/GameWindow.h"
#include "engine/render/WindowRecord.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 4> laneKeys{engine::Key::LEFT, engine::Key::DOWN, engine::Key::UP, engine::Key::RIGHT};

} // namespace

SongRunner::SongRunner(double frameRate)
    : frameSeconds_(1.0 / frameRate), clock_(std::make_shared<engine::ManualClock>()) {
    // The lambda captures this and reads onScreenMade only when the game asks for the screen, so
    // the callback may be assigned after construction.
    game_ = std::make_unique<engine::Game>(
        1280, 720,
        [this] {
            auto screen = std::make_shared<PlayState>();
            if (onScreenMade) onScreenMade(*screen);
            return LoadingState::getNextState(screen);
        },
        1, static_cast<int>(frameRate), static_cast<int>(frameRate));
    game_->setClock(clock_);
    engine::MediaServices::install(*game_, {true});
}

SongRunner::~SongRunner() {
    for (int key : laneKeys) engine::Keyboard::global().release(key);
    for (int key : pressed_) engine::Keyboard::global().release(key);
    song_.reset();
    game_.reset();
    // Cleared while the window still exists, so the global does not point at a destroyed renderer;
    // a different renderer made current since then is left alone.
    if (window_ && engine::Renderer::current() == &window_->renderer()) engine::Renderer::setCurrent(nullptr);
    window_.reset();
}

bool SongRunner::openWindow() {
    engine::WindowRecord record;
    record.hidden = true;
    record.title = "song";
    record.width = game_->width();
    record.height = game_->height();
    window_ = engine::GameWindow::open(record, game_->width(), game_->height(), 1);
    if (!window_) return false;
    // As in the game, the frame-rate counter shows only when the player's save asks for it.
    window_->fpsCounter().visible = engine::G::save().data.get("fps").asBool();
    game_->addService(window_);
    return window_ != nullptr;
}

void SongRunner::prepare() {
    ManifestResources::init();
    ManifestResources::preload();
    if (!PlayerSettings::player1) PlayerSettings::init();
    TolvanEngineData::initSave();
}

void SongRunner::send(const KeyEvent& event) {
    // A key code wins over the lane. Lanes outside the range are clamped, so lane 7 presses RIGHT
    // and lane -1 presses LEFT.
    const int key = event.key >= 0 ? event.key : laneKeys[static_cast<std::size_t>(std::clamp(event.lane, 0, 3))];
    if (event.down) {
        engine::Keyboard::global().press(key);
        if (std::find(pressed_.begin(), pressed_.end(), key) == pressed_.end()) pressed_.push_back(key);
    } else {
        engine::Keyboard::global().release(key);
        std::erase(pressed_, key);
    }
}

void SongRunner::injectKeys() {
    // A key event belongs to the first frame whose clock reaches it: the screen's own clock from
    // its first frame on, the song clock once the count-down runs.
    const double frameMs = frameSeconds_ * 1000;
    // The end of the coming frame, so a key is down when the frame containing its time runs. At
    // 120 frames per second a key at 20 ms misses the ends at 8.3 and 16.7 and goes out before the
    // third frame, which ends at 25.
    const double screenEnd = static_cast<double>(screenFrames_ + 1) * frameMs;
    while (nextScreenKey_ < screenKeys_.size() && screenKeys_[nextScreenKey_].songTime <= screenEnd)
        send(screenKeys_[nextScreenKey_++]);
    // Song keys wait here during a story intro; screen keys have already been sent above.
    if (song_->startingSong && !song_->startedCountdown) return;
    const double songEnd = Conductor::songPosition + frameMs;
    while (nextSongKey_ < songKeys_.size() && songKeys_[nextSongKey_].songTime <= songEnd)
        send(songKeys_[nextSongKey_++]);
}

bool SongRunner::step() {
    if (leftTo_ || (stopAtGameOver && gameOver_)) return false;
    if (song_ && songsPlayed_ == 1) { // scripted keys belong to the first song only
        injectKeys();
        ++screenFrames_;
    }
    clock_->advance(frameSeconds_);
    game_->step();
    const std::shared_ptr<engine::State>& current = game_->state();
    if (auto song = std::dynamic_pointer_cast<PlayState>(current)) {
        if (song != song_) {
            song_ = song;
            if (++songsPlayed_ == 1) {
                const auto byTime = [](const KeyEvent& x, const KeyEvent& y) { return x.songTime < y.songTime; };
                for (const KeyEvent& event : keys) (event.sinceScreenOpened ? screenKeys_ : songKeys_).push_back(event);
                // The stable sort keeps events with equal times in their listed order, so a press
                // and release at the same millisecond are not swapped.
                std::stable_sort(songKeys_.begin(), songKeys_.end(), byTime);
                std::stable_sort(screenKeys_.begin(), screenKeys_.end(), byTime);
            }
        }
        if (onFrame) onFrame(*song_);
        gameOver_ = std::dynamic_pointer_cast<GameOverSubstate>(song_->subState()) != nullptr;
        return !(stopAtGameOver && gameOver_);
    }
    leftTo_ = current;
    return false;
}

void SongRunner::run(long long frameLimit) {
    for (long long i = 0; i < frameLimit && step(); ++i) {}
}

void SongRunner::runUntil(double songTime, long long frameLimit) {
    for (long long i = 0; i < frameLimit && step(); ++i) {
        // Tested after each step, so at least one frame runs even if the time has already passed.
        // The position is ignored while startingSong is set, so a negative songTime does not stop
        // the run before then.
        if (song_ && !song_->startingSong && Conductor::songPosition >= songTime) return;
    }
}

void SongRunner::keepGraphics() const {
    if (!song_) return;
    // Null members and objects that are not sprites fall through the cast. Groups are not
    // descended into, which is why the notes and the strum line get loops of their own.
    auto keep = [](const engine::Basic* object) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(object))
            if (auto graphic = sprite->graphic()) graphic->setPersist(true);
    };
    for (const auto& member : song_->members) keep(member.get());
    if (song_->notes)
        for (const auto& member : song_->notes->members) keep(member.get());
    for (const auto& member : song_->unspawnNotes) keep(member.get());
    if (PlayState::strumLineNotes)
        for (const auto& member : PlayState::strumLineNotes->members) keep(member.get());
}

SongRunner::Summary SongRunner::summary() const {
    Summary s;
    s.frames = game_->frameCount();
    s.songsPlayed = songsPlayed_;
    s.songEnded = leftTo_ != nullptr;
    s.gameOver = gameOver_;
    // These counts are statics of PlayState and are read even with no screen; score, accuracy,
    // health and combo stay 0 until there is one.
    s.misses = PlayState::misses;
    s.sicks = PlayState::sicks;
    s.goods = PlayState::goods;
    s.bads = PlayState::bads;
    s.shits = PlayState::shits;
    s.notesHit = s.sicks + s.goods + s.bads + s.shits;
    if (song_) {
        const HitJudgement& j = song_->judgement;
        s.score = j.songScore;
        s.accuracy = j.accuracy;
        s.health = j.health;
        s.combo = j.combo;
    }
    return s;
}
