#pragma once
// The option schema of the save object: initSave() gives every missing option its default,
// brings the frame-rate cap into range and applies the options that take effect at start
// (hit window, key bindings, watermarks, frame-rate cap and counter).
class TolvanEngineData {
public:
    // Call right after the save object is bound, with player 1 created. Never flushes.
    static void initSave();

    // The lowest and highest frame-rate cap kept at start; others become defaultFpsCap.
    static constexpr int minFpsCap = 60;
    static constexpr int maxFpsCap = 290;
    static constexpr int defaultFpsCap = 120;
    // The safe frames of the hit window ("frames") by default.
    static constexpr int defaultFrames = 10;
};
