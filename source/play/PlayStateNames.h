#pragma once
// The song screen's by-name surface: registers the class "PlayState" (parent "MusicBeatState")
// with the engine's reflection, with its fields, the hit judgement's fields as its own, the
// song context's statics and the operations scripts and overlays call by name. The screen's
// constructor calls declare(); the first call does the work.
class PlayStateNames {
public:
    static void declare();
};
