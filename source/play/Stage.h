#pragma once
// The scenery of one song's stage and everything that moves on it. The song screen makes one
// Stage from the chart's stage id during its set-up and calls it at fixed points:
//
//   Stage stage(screen, PlayState::SONG->stage);   // resolves curStage and defaultCamZoom
//   stage.buildBack();                             // scenery behind the singers, added to the screen
//   ... the screen makes gf, dad and boyfriend (PlayState's statics), then:
//   stage.placeOpponent(camStart);                 // moves by the chart's player2 (reads SONG)
//   stage.placeSingers();                          // moves by curStage, trails, the car
//   ... the screen adds gf, then
//   stage.buildBetweenSpeakerAndSingers();         // the limo on "limo"
//   ... the screen adds dad and boyfriend, then
//   stage.buildFront();                            // the lesson sign, in front of the singers
//
// While the song runs the screen calls update(elapsed) once per frame (after its own camera
// and input work, only while the song is not paused) and beatHit() once per beat (after the
// base screen's beat work); stepHit() once per step. beatHit does the whole beat choreography:
// note re-ordering by y, the script beat, the section's tempo change and opponent dance, the
// zoom and icon bops, the speaker and player dances, the song moves and the stage effects.
//
// The stage objects and the effect state (halloweenBG, phillyTrain, trainMoving, fastCar, ...)
// are members here; the screen answers their names through declareNames(), which the screen's
// by-name registration calls once.
#include "engine/core/Point.h"
#include "engine/core/Reflection.h"

#include <memory>
#include <string>

class PlayState;

class Stage {
public:
    // Chooses the stage for a chart's stage id: sets curStage (an unknown or empty id gives
    // "stage", "halloween" gives "spooky") and the stage's default camera zoom.
    Stage(PlayState& screen, const std::string& stageId);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage name the rest of the screen tests (also stored in PlayState::curStage).
    std::string curStage;
    // World camera zoom of this stage; the screen copies it into its defaultCamZoom.
    double defaultCamZoom = 1.05;

    // Adds the scenery that stands behind every singer.
    void buildBack();
    // Moves the opponent (PlayState::dad, and gf where the opponent takes her place) by the
    // chart's player2 and adjusts the camera start point, which arrives as dad's midpoint.
    void placeOpponent(engine::Point& camStart);
    // Moves the singers by stage (PlayState::boyfriend, gf, dad); may add objects (a trail,
    // the passing car) to the screen.
    void placeSingers();
    // Adds what stands in front of the speaker and behind the opponent and the player.
    void buildBetweenSpeakerAndSingers();
    // Adds what stands in front of every singer.
    void buildFront();

    // Per-frame stage work (the train on "philly").
    void update(double elapsed);
    // The beat choreography of one beat (the screen has already run its base beat work).
    void beatHit();
    // Per-step stage work.
    void stepHit();

    // The zoom tween the stage building runs when the opponent is the speaker in story mode.
    void tweenCamIn();

    // Registers the stage's by-name members on the song screen's class.
    static void declareNames(engine::Reflection::Declaration<PlayState>& declaration);

private:
    PlayState& screen_;
};
