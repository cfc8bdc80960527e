#pragma once
// The song context: what the menus set before they switch to a new song screen (the chart,
// story or free play, the week and difficulty, the replay and offset-test flags), what a story
// week carries from one song to the next (the playlist, the week's score so far, the camera
// target) and the running song's stage id and rating counters. One object holds all of it and
// reset() puts all of it back to a fresh start. The song screen's statics of the same names
// (PlayState::SONG, PlayState::isStoryMode, ...) refer to these members, so the by-name registry
// answers them as the screen's; code that needs only the context reads it here.
#include "play/SongData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class Replay;

class SongContext {
public:
    std::shared_ptr<SongData> SONG;                // the chart to play; null until a menu sets one
    bool isStoryMode = false;                      // a story week is being played
    int storyDifficulty = 1;                       // 0 easy, 1 normal, 2 hard
    int storyWeek = 0;                             // the week being played (0 is the tutorial)
    std::vector<std::string> storyPlaylist;        // songs of the week still to play, current first
    int campaignScore = 0;                         // score of the week so far
    bool loadRep = false;                          // a replay is being played back (until a menu clears it)
    std::shared_ptr<Replay> rep;                   // the replay played back, or the one being recorded
    bool offsetTesting = false;                    // an offset-measuring run
    double songOffset = 0;                         // extra ms added to every note time (pause overlay)
    std::shared_ptr<engine::Object> prevCamFollow; // camera target handed to the week's next song

    // Rating counters of the running song, reset by the set-up.
    int sicks = 0;
    int goods = 0;
    int bads = 0;
    int shits = 0;
    int misses = 0;

    std::string curStage; // stage id of the running song

    // Every member back to the value it starts with.
    void reset();

    // Whether the finished run's score may go into the score table: the chart must be one the
    // reader marked valid, and a replay played back never counts (its hits are automatic, and
    // the song end turns bot play off before it saves). The song end asks this before saving.
    bool mayStoreScore() const;
    // Ends a replay's playback: loadRep off and the replay's settings lifted. Every road out of
    // a replay (the song end, the overlays' ways back to the menus) calls it.
    void endReplay();
    // Ends what this run laid over the player's own play: a replay (endReplay) and an
    // offset-measuring run, which without it would make the next song measure offsets too. Every
    // road out to the menus calls it; a restart or a retry goes on with the same run, and the
    // song end measures before it ends the offset run itself.
    void endRun();

    // The game's one song context.
    static SongContext current;
};
