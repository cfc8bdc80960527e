#pragma once
// The moving parts of one stage: what its builder makes beyond the plain rows of its record, and
// what moves on it from frame to frame, beat to beat and step to step. The stage (play/Stage)
// makes the class its record names (StageRecord::parts) and calls it at fixed points:
//
//   build               the scenery behind the singers, before they are made
//   buildBehindSpeaker  after the singers are made and placed, before the speaker is added
//   buildBeforeSingers  after the speaker, before the opponent and the player
//   update              once per frame, while the song is not paused
//   beat                once per beat, after the choreography every stage shares
//   step                once per step, after the screen's own step work
//
// A stage of plain scenery uses this class itself: it adds every row of its record as it stands
// and moves nothing. The parts' fields and effects answer by name as the song screen's own
// (PlayStateNames); the host is handed to each call, so parts of a kind can also be made on
// their own, with every field at its initial value.
class StageHost;
class StageScenery;

class StageParts {
public:
    StageParts() = default;
    virtual ~StageParts() = default;
    StageParts(const StageParts&) = delete;
    StageParts& operator=(const StageParts&) = delete;

    virtual void build(StageScenery& scenery);
    virtual void buildBehindSpeaker(StageScenery&) {}
    virtual void buildBeforeSingers(StageScenery&) {}
    virtual void update(StageHost&, double) {}
    virtual void beat(StageHost&) {}
    virtual void step(StageHost&) {}

    // The save key "distractions" switches every background animation and stage effect on or
    // off; it is read where it is needed, so a change applies at once.
    static bool distractions();
};
