#pragma once
// The scenery of one song's stage and everything that moves on it. The song screen makes one
// Stage from the chart's stage id during its set-up and calls it at fixed points:
//
//   Stage stage(screen, PlayState::SONG->stage);   // resolves curStage and defaultCamZoom
//   stage.buildScene(camStart);                    // the scenery and the singers
//
// buildScene adds the scenery behind the singers, makes the speaker, the opponent and the player
// and hands them to the screen (StageHost::singersMade), moves them by the chart's player2 and by
// the stage, and adds them with what stands between and in front of them. The stage reaches the
// screen only through StageHost, so its tests build and play it on the screen's own code.
//
// While the song runs the screen calls update(elapsed) once per frame (from its own update,
// only while the song is not paused) and beatHit() once per beat (after the base screen's beat
// work, the notes' re-ordering by y and the script's beat). beatHit does the beat choreography:
// the section's tempo change and opponent dance, the zoom and icon bops, the speaker and player
// dances, the song moves and the stage effects.
//
// The stage objects and the effect state (halloweenBG, phillyTrain, trainMoving, fastCar, ...)
// are members here; the screen answers their names as its own (PlayStateNames). The save key "distractions" switches every background
// animation and stage effect on or off; it is read where it is needed, so a change applies at once.
#include "engine/core/Point.h"
#include "engine/core/TypedGroup.h"

#include <memory>
#include <string>

namespace engine {
class Backdrop;
class Sound;
class Sprite;
class Timer;
} // namespace engine
class BackgroundDancer;
class BackgroundGirls;
class StageHost;
struct StageRecord;

class Stage {
public:
    // Chooses the stage record of a chart's stage id (StageRecords.h): sets curStage (an unknown
    // or empty id gives "stage", "halloween" gives "spooky") and the stage's default camera zoom.
    Stage(StageHost& host, const std::string& stageId);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage name the rest of the screen tests (also stored in PlayState::curStage).
    std::string curStage;
    // World camera zoom of this stage; the screen copies it into its defaultCamZoom.
    double defaultCamZoom = 1.05;

    // --- Stage objects; null on stages without them (the lesson sign exists on every stage) ---
    std::shared_ptr<engine::Sprite> halloweenBG;
    std::shared_ptr<engine::TypedGroup<engine::Sprite>> phillyCityLights;
    std::shared_ptr<engine::Sprite> phillyTrain;
    std::shared_ptr<engine::Sound> trainSound;
    std::shared_ptr<engine::Backdrop> nycBuildings;
    std::shared_ptr<engine::Sprite> limo;
    std::shared_ptr<engine::TypedGroup<BackgroundDancer>> grpLimoDancers; // only with distractions
    std::shared_ptr<engine::Sprite> fastCar;
    std::shared_ptr<engine::Sprite> upperBoppers;
    std::shared_ptr<engine::Sprite> bottomBoppers;
    std::shared_ptr<engine::Sprite> santa;
    std::shared_ptr<BackgroundGirls> bgGirls;
    std::shared_ptr<engine::Sprite> dojoFront;
    std::shared_ptr<engine::Sprite> lessons;

    // --- Effect state ---
    bool halloweenLevel = false; // set on the haunted-house stage; nothing reads it
    bool isHalloween = false;    // lightning may strike
    bool fastCarCanDrive = true;
    bool trainMoving = false;
    double trainFrameTiming = 0; // seconds gathered toward the next train step
    int trainCars = 8;           // cars still to pass in this train pass
    bool trainFinishing = false;
    int trainCooldown = 0;      // beats counted since the last train
    bool startedMoving = false; // the train has reached the stage
    int lightningStrikeBeat = 0;
    int lightningOffset = 8; // beats that must pass after a strike
    int curLight = 0;        // index of the city light shown
    double slowingSpeed = 5; // kept for scripts; nothing reads it
    bool danced = false;     // kept for scripts; nothing reads it

    // Builds the scenery and the singers in drawing order. The camera start point comes back as
    // the opponent's midpoint, moved as the opponent's placement says.
    void buildScene(engine::Point& camStart);

    // Per-frame stage work (the train on "philly").
    void update(double elapsed);
    // The beat choreography of one beat (the screen has already run its base beat work).
    void beatHit();

    // The zoom tween the stage building runs when the opponent is the speaker in story mode.
    void tweenCamIn();

    // --- Stage effects (also reachable by name) ---
    void fastCarDrive();
    void resetFastCar();
    void trainStart();
    // One step of a train pass (the per-frame update runs it every 1/24 s while the train moves).
    void updateTrainPos();
    void trainReset();
    void lightningStrikeShit();

    // The lesson sign's animation of a song on a beat: "" for a song without lessons,
    // "inactive" outside its windows.
    static std::string lessonAt(const std::string& song, int beat);
    // The dojo front layer's animation on a step of a song with onion moves ("" leaves it as it is).
    static std::string dojoFrontAt(const std::string& song, int step, int beat);

private:
    // Adds the scenery that stands behind every singer.
    void buildBack();
    // Moves the opponent (and the speaker where the opponent takes her place) by the
    // chart's player2 and adjusts the camera start point, which arrives as the opponent's midpoint.
    void placeOpponent(engine::Point& camStart);
    // Moves the singers by stage (the player, the speaker, the opponent); may add objects (a trail,
    // the passing car) to the screen.
    void placeSingers();
    // Adds what stands in front of the speaker and behind the opponent and the player.
    void buildBetweenSpeakerAndSingers();
    // Adds what stands in front of every singer.
    void buildFront();

    using Builder = void (Stage::*)();
    static Builder builderOf(const std::string& stageName);

    bool distractions() const;
    void addToScreen(const std::shared_ptr<engine::Basic>& object);

    // The next scenery row of the record as a sprite (its key extended by keySuffix).
    std::shared_ptr<engine::Sprite> nextPiece(const std::string& keySuffix = "");
    void buildPlain();
    void buildDojo();
    void buildSpooky();
    void buildLimo();
    void buildMall();
    void buildNyc();
    void buildPhilly();
    void buildSchool();
    void buildSchoolEvil();

    void danceAndBop();
    void songMoves();
    void stageWork();
    void phillyBeat();
    void showRandomLight();

    StageHost& host_;
    const StageRecord* record_;
    std::size_t nextRow_ = 0;
    Builder build_ = nullptr;
    std::shared_ptr<engine::Timer> carTimer_;
};
