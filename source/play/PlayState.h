#pragma once
// The screen that plays one song. For now this holds the song context: the statics the menus
// set before a song starts and that the notes, the ratings, the hit judgement and the replays
// read while it runs. The screen itself (its base class, instance fields and operations) and
// the rest of the context (storyPlaylist, campaignScore, instance, the scene handles) are added
// to this same class. The hit judgement lives in HitJudgement, which the screen owns and serves
// through HitJudgementHost; its fields (health, combo, songScore, accuracy, saveNotes, ...) are
// the screen's judgement fields.
#include "play/SongData.h"

#include <memory>
#include <string>

class Replay;

class PlayState {
public:
    // --- Song context, set by the menus before they switch to a new song screen ---
    static std::shared_ptr<SongData> SONG; // the chart to play; null until a menu sets one
    static bool isStoryMode;               // a story week is being played
    static int storyDifficulty;            // 0 easy, 1 normal, 2 hard
    static int storyWeek;                  // the week being played (0 is the tutorial)
    static bool loadRep;                   // a replay is being played back (until a menu clears it)
    static std::shared_ptr<Replay> rep;    // the replay played back, or the one being recorded
    static bool offsetTesting;             // an offset-measuring run
    static double songOffset;              // extra ms added to every note time (pause overlay)

    // --- Rating counters of the running song, reset by the set-up ---
    static int sicks;
    static int goods;
    static int bads;
    static int shits;
    static int misses;

    // --- Stage context ---
    static std::string curStage;    // stage id of the running song
    // True on the pixel-art school stages (stage ids starting with "school").
    static bool onSchoolStage();
    static double daPixelZoom;      // scale of pixel-art sprites (6); never changed by the game

    // Whether the finished run's score may go into the score table: the chart must be one the
    // reader marked valid, and a replay played back never counts (its hits are automatic, and
    // the song end turns bot play off before it saves). The song end asks this before saving.
    static bool mayStoreScore();
};
