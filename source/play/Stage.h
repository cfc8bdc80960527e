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
// only while the song is not paused), beatHit() once per beat (after the base screen's beat
// work, the notes' re-ordering by y and the script's beat) and stepHit() once per step. beatHit
// does the beat choreography every stage shares: the section's tempo change and opponent dance,
// the zoom and icon bops, the speaker and player dances and the song moves; then the stage's
// moving parts take the beat.
//
// What moves on one stage (the train and the city lights, the limo and its car, the lightning,
// the mall's crowds, the dojo's front layer, ...) is that stage's moving parts, a StageParts of
// the class its stage record names (source/stage); partsAs gives them by class. The screen
// answers their fields' names as its own (PlayStateNames).
#include "engine/core/Point.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
} // namespace engine
class StageHost;
class StageParts;
struct StageRecord;

class Stage {
public:
    // Chooses the stage record of a chart's stage id (StageRecords.h): sets curStage (an unknown
    // or empty id gives "stage", "halloween" gives "spooky"), the stage's default camera zoom and
    // its moving parts.
    Stage(StageHost& host, const std::string& stageId);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage name the rest of the screen tests (also stored in PlayState::curStage).
    std::string curStage;
    // World camera zoom of this stage; the screen copies it into its defaultCamZoom.
    double defaultCamZoom = 1.05;
    // The lesson sign, made on every stage and animated only in some songs.
    std::shared_ptr<engine::Sprite> lessons;
    double slowingSpeed = 5; // kept for scripts; nothing reads it
    bool danced = false;     // kept for scripts; nothing reads it

    // Builds the scenery and the singers in drawing order. The camera start point comes back as
    // the opponent's midpoint, moved as the opponent's placement says.
    void buildScene(engine::Point& camStart);

    // Per-frame stage work (the train on "philly").
    void update(double elapsed);
    // The beat choreography of one beat (the screen has already run its base beat work).
    void beatHit();
    // The step work of one step (the screen has already run its own).
    void stepHit();

    // The zoom tween the stage building runs when the opponent is the speaker in story mode.
    void tweenCamIn();

    // The stage's moving parts when they are of class Parts, else null.
    template <class Parts>
    Parts* partsAs() const {
        return dynamic_cast<Parts*>(parts_.get());
    }

    // The lesson sign's animation of a song on a beat: "" for a song without lessons,
    // "inactive" outside its windows.
    static std::string lessonAt(const std::string& song, int beat);

private:
    // Moves the opponent (and the speaker where the opponent takes her place) by the
    // chart's player2 and adjusts the camera start point, which arrives as the opponent's midpoint.
    void placeOpponent(engine::Point& camStart);
    // Moves the singers by stage (the player, the speaker, the opponent); may add the opponent's
    // trail to the screen.
    void placeSingers();
    // Adds what stands in front of every singer.
    void buildFront();

    void danceAndBop();
    void songMoves();

    StageHost& host_;
    const StageRecord* record_;
    std::unique_ptr<StageParts> parts_;
};
