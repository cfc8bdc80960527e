/*
 * Prepares a song's assets behind an animated screen and switches to the target once a set of
 * named callbacks has completed. create() builds the sprites and makes the songs library ready,
 * then onSongsReady() adds one callback for the intro time and others for the sounds and libraries
 * it checks. Those checks finish within the call itself, so in practice the intro timer completes
 * the set and triggers onLoad(). The static switch functions take a shorter way: they set the
 * level, stop the music if asked and go to the target directly.
 */
#include "frame/LoadingState.h"

#include "frame/ManifestResources.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/SongContext.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/media/Assets.h"
#include "engine/media/SoundFrontEnd.h"

namespace {

const char* const songsLibrary = "songs";

// Without a chart the name is empty, so the path functions can be called at any time without a
// null access.
std::string songName() { return SongContext::current.SONG ? SongContext::current.SONG->song : std::string(); }

void stopPlayingMusic() {
    if (auto& music = engine::G::sound().music) music->stop();
}

} // namespace

LoadingState::LoadingState(std::shared_ptr<engine::State> target, bool stopMusic)
    : target(std::move(target)), stopMusic(stopMusic) {}

std::string LoadingState::getSongPath() { return Paths::inst(songName()); }

std::string LoadingState::getVocalPath() {
    return Paths::voices(songName(), CharacterState::selectedChar.value_or(""));
}

void LoadingState::loadAndSwitchState(std::shared_ptr<engine::State> target, bool stopMusic) {
    engine::G::switchState(getNextState(std::move(target), stopMusic));
}

std::shared_ptr<engine::State> LoadingState::getNextState(std::shared_ptr<engine::State> target, bool stopMusic) {
    // The level follows the song context, so storyWeek must be set before this call; 3 gives
    // "week3".
    Paths::setCurrentLevel("week" + std::to_string(SongContext::current.storyWeek));
    if (stopMusic) stopPlayingMusic();
    return target;
}

bool LoadingState::initSongsManifest() {
    // A library registered earlier is accepted at once, so repeated calls do no further work.
    // Otherwise it must be listed in the manifest before registration is tried, and each failure
    // has its own trace.
    if (engine::Assets::hasLibrary(songsLibrary)) return true;
    const std::string quoted = std::string("\"") + songsLibrary + "\"";
    if (!ManifestResources::libraryPaths.count(songsLibrary)) {
        ZQ_TRACE("There is no asset library with an ID of " + quoted);
        return false;
    }
    if (!engine::Assets::registerLibrary(songsLibrary)) {
        ZQ_TRACE("Cannot open library " + quoted);
        return false;
    }
    return true;
}

void LoadingState::create() {
    logo = std::make_shared<engine::Sprite>(-150, -100);
    logo->setFrames(Paths::getSparrowAtlas("logoBumpin"));
    logo->antialiasing = true;
    logo->animation.addByPrefix("bump", "logo bumpin", 24);
    logo->animation.play("bump");
    logo->updateHitbox();

    // Placed relative to the game size: at a width of 1280 the left edge is at 512.
    gfDance = std::make_shared<engine::Sprite>(engine::G::width * 0.4, engine::G::height * 0.07);
    gfDance->setFrames(Paths::getSparrowAtlas("gfDanceTitle"));
    // The two index lists share out frames 0 to 30 without overlap: 16 frames here, starting with
    // 30, and 15 in "danceRight". beatHit() alternates between them.
    gfDance->animation.addByIndices("danceLeft", "gfDance", {30, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "",
                                    24, false);
    gfDance->animation.addByIndices("danceRight", "gfDance",
                                    {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, "", 24, false);
    gfDance->antialiasing = true;
    add(gfDance);
    add(logo);

    // Without the songs library the screen stays, bumping to the beat, and never switches.
    if (initSongsManifest()) onSongsReady();
}

void LoadingState::onSongsReady() {
    // The screen owns the callback set, so a strong pointer in its closure would form a cycle and
    // keep the screen alive. The screen must itself be held by a shared_ptr for shared_from_this()
    // to work.
    std::weak_ptr<LoadingState> self = std::static_pointer_cast<LoadingState>(shared_from_this());
    callbacks = std::make_shared<MultiCallback>([self] {
        if (auto screen = self.lock()) screen->onLoad();
    });
    // Added first, so nothing completes the set before the intro time has passed.
    const std::function<void()> introComplete = callbacks->add("introComplete");
    const SongContext& song = SongContext::current;
    checkLoadSong(getSongPath());
    // The chart is tested first because needsVoices can be read only when there is one.
    if (song.SONG && song.SONG->needsVoices) checkLoadSong(getVocalPath());
    checkLibrary("shared");
    // Week 2 checks "week2", while week 0 checks "tutorial".
    checkLibrary(song.storyWeek > 0 ? "week" + std::to_string(song.storyWeek) : std::string("tutorial"));

    if (const auto& camera = engine::G::camera()) camera->fade(camera->bgColor, 0.5, true);
    // The wait is 0.5 + 1.0 = 1.5 s, which covers the fade and the minimum time after it.
    auto timer = engine::Timer::start(0.5 + MIN_TIME, [introComplete](engine::Timer&) { introComplete(); });
    timer->owner = weak_from_this();
}

void LoadingState::checkLoadSong(const std::string& path) {
    // Songs are streamed when they play; getting one ready is making sure it is there.
    const std::function<void()> done = callbacks->add("song:" + path);
    // Missing audio is traced but still counts as done, so it cannot hold the screen back.
    if (!engine::Assets::exists(path, engine::AssetType::Sound)) ZQ_TRACE("no song audio at \"" + path + "\"");
    done();
}

void LoadingState::checkLibrary(const std::string& library) {
    const bool registered = engine::Assets::hasLibrary(library);
    ZQ_TRACE(registered ? "true" : "false");
    // Returning before a callback is added matters here: one that is added and never called would
    // keep the set from completing.
    if (registered) return;
    if (!ManifestResources::libraryPaths.count(library)) {
        // Its assets fall back to the shared library and the preload folder.
        ZQ_TRACE("Missing library: " + library);
        return;
    }
    const std::function<void()> done = callbacks->add("library:" + library);
    engine::Assets::registerLibrary(library);
    done();
}

void LoadingState::beatHit() {
    MusicBeatState::beatHit();
    logo->animation.play("bump");
    // The flag flips before it is read, so the first beat sets it to true and plays "danceRight",
    // and the second plays "danceLeft".
    danceLeft = !danceLeft;
    gfDance->animation.play(danceLeft ? "danceRight" : "danceLeft");
}

void LoadingState::update(double elapsed) { MusicBeatState::update(elapsed); }

void LoadingState::onLoad() {
    if (stopMusic) stopPlayingMusic();
    engine::G::switchState(target);
}

void LoadingState::destroy() {
    MusicBeatState::destroy();
    callbacks.reset();
}
