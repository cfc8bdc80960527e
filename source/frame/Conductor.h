#pragma once
// The process-wide song clock: the tempo and its beat and step lengths, the song position the
// playing screen advances, the tempo changes of the current chart and the hit-window size taken
// from the "frames" option. Statics only; every screen reads it through the beat-driven bases.
#include "frame/BpmChange.h"

#include <string>
#include <vector>

class Conductor {
public:
    static inline double bpm = 100;            // beats per minute; written only by changeBPM
    static inline double crochet = 600;        // ms per beat
    static inline double stepCrochet = 150;    // ms per step (a quarter beat)
    static inline double songPosition = 0;     // current song time in ms
    static inline double lastSongPos = 0;      // previous position, kept by the song screen
    static inline double offset = 0;           // a song offset slot, read by name only
    static inline int safeFrames = 10;         // hit window in frames of a 60 fps clock
    static inline double safeZoneOffset = 166; // hit window in ms: floor(safeFrames / 60 * 1000)
    static inline double timeScale = 1;        // safeZoneOffset / 166, the rating window factor
    static inline std::vector<BpmChange> bpmChangeMap;
    // The fastest tempo a chart may ask for; anything faster is a broken chart.
    static constexpr double maxBpm = 1000;

    // Takes the safe frames from the save key "frames" and derives the window size and scale; a
    // value not above 0 counts as the default (traced once).
    static void recalculateTimings();
    // The same from a given number of safe frames.
    static void setSafeFrames(int frames);

    // Rebuilds bpmChangeMap from a chart record: any type with `bpm` and a `notes` sequence of
    // sections carrying `changeBPM`, `bpm` and `lengthInSteps`.
    template <class Chart>
    static void mapBPMChanges(const Chart& song) {
        TempoWalk walk(static_cast<double>(song.bpm));
        for (const auto& section : song.notes)
            walk.section(static_cast<bool>(section.changeBPM), static_cast<double>(section.bpm),
                         static_cast<int>(section.lengthInSteps));
        setBpmChangeMap(walk.takeChanges());
    }

    // Sets the tempo and the beat and step lengths that follow from it.
    static void changeBPM(double newBpm);

    // The step at a song position by the tempo map: counted from the last change at or before
    // the position (strictly before when strictlyPast is set), with the current stepCrochet.
    static int stepAt(double position, bool strictlyPast);

    // The beat of a step: floor(step / 4), so step -1 is beat -1.
    static int beatOfStep(int step) { return step >= 0 ? step / 4 : -((-step + 3) / 4); }

    // The tempo map as text for traces: "[{stepTime: 32, songTime: 4800, bpm: 200}]".
    static std::string mapText();

private:
    // Walks a chart's sections in order, timing each at the tempo that holds inside it.
    class TempoWalk {
    public:
        explicit TempoWalk(double chartBpm) : bpm_(chartBpm) {}
        void section(bool changesBpm, double sectionBpm, int lengthInSteps);
        std::vector<BpmChange> takeChanges() { return std::move(changes_); }

    private:
        double bpm_;
        int steps_ = 0;
        double time_ = 0;
        std::vector<BpmChange> changes_;
    };

    // Replaces the tempo map and traces it.
    static void setBpmChangeMap(std::vector<BpmChange> changes);
};
