#pragma once
// One falling arrow of a chart: a head note (a plain note or the start of a hold) or one
// sustain piece of a hold. Knows its strum time, lane and side, its link to the note made just
// before it, and the timing flags the lane input reads: canBeHit, tooLate and wasGoodHit,
// recomputed every frame from the song clock. The constructor picks the graphics by the
// chart's note style, places the note in its lane and shapes sustain pieces; where the note is
// drawn over time is up to the song screen.
#include "engine/core/Sprite.h"

#include <memory>
#include <string>

class Note : public engine::Sprite {
public:
    static constexpr double swagWidth = 112; // lane width in pixels
    static constexpr int PURP_NOTE = 0;
    static constexpr int GREEN_NOTE = 2;
    static constexpr int BLUE_NOTE = 1;
    static constexpr int RED_NOTE = 3;

    double strumTime = 0;    // song time in ms at which the note reaches the receptors
    bool mustPress = false;  // the player's note; set by whoever makes the note
    int noteData = 0;        // lane: 0 left, 1 down, 2 up, 3 right
    bool canBeHit = false;   // may be hit now (player notes)
    bool tooLate = false;    // passed its window unhit; never cleared
    bool wasGoodHit = false; // hit, or for an opponent note its time has come
    // The note made just before this one (for a sustain piece: its head or the piece one step
    // earlier); the note itself when it was made without one. Keeps that note alive.
    std::shared_ptr<Note> prevNote;
    bool modifiedByLua = false; // a script places this note itself
    double sustainLength = 0;   // hold length in ms, set on head notes
    bool isSustainNote = false; // a sustain piece
    double noteScore = 1;
    std::string rating = "shit"; // rating of the hit, written by the hit judgement

    // A note at strumTime (ms; negative times give 0) in lane noteData, made after prevNote.
    Note(double strumTime, int noteData, std::shared_ptr<Note> prevNote = nullptr, bool sustainNote = false);
    ~Note() override;

    // The sprite's update, then the timing flags against the song clock.
    void update(double elapsed) override;

private:
    void loadPixelStyle(bool sustainNote);
    void loadNormalStyle();
    void shapeSustainPiece();
};
