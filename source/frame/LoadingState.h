#pragma once
// The switch into a song, and a loading screen that can stand in front of one.
// getNextState() makes the week's asset library the current level, stops the music when asked
// and hands back the screen it was given; the caller switches to it. The loading screen shows
// a bumping logo and a dancing character while the song's sounds and the shared and week
// libraries are made ready, then switches to its target once everything is ready and at least
// 1.5 s have passed. Nothing in the game opens the loading screen.
#include "frame/MultiCallback.h"
#include "frame/MusicBeatState.h"

#include "engine/core/Sprite.h"

#include <memory>
#include <string>

class LoadingState : public MusicBeatState {
public:
    // Seconds the screen stays at least, after its 0.5 s fade-in.
    static constexpr double MIN_TIME = 1.0;

    std::shared_ptr<engine::State> target;
    bool stopMusic = false;
    std::shared_ptr<MultiCallback> callbacks; // set once the songs library is ready
    std::shared_ptr<engine::Sprite> logo;
    std::shared_ptr<engine::Sprite> gfDance;
    bool danceLeft = false;

    LoadingState(std::shared_ptr<engine::State> target, bool stopMusic);

    // The instrumental and the vocals of the chart in the song context.
    static std::string getSongPath();
    static std::string getVocalPath();
    // Switches to what getNextState gives.
    static void loadAndSwitchState(std::shared_ptr<engine::State> target, bool stopMusic = false);
    // Sets the current level to "week" + the song context's week, stops the music when asked and
    // returns target itself.
    static std::shared_ptr<engine::State> getNextState(std::shared_ptr<engine::State> target, bool stopMusic = false);
    // Makes the "songs" library ready; false (traced) when it cannot be read.
    static bool initSongsManifest();

    void create() override;
    void checkLoadSong(const std::string& path);
    void checkLibrary(const std::string& library);
    void beatHit() override;
    void update(double elapsed) override;
    void onLoad();
    void destroy() override;

private:
    void onSongsReady();
};
