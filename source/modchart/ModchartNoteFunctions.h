#pragma once
// The script functions over the rendered notes (the song screen's `notes`, by index): counting
// them, reading their place, lane, side, timing, size and hold links, and moving, fading,
// resizing or turning one, which marks it as placed by the script (modifiedByLua), so the song
// screen stops placing it. An index that holds no note is a script error.

class ModchartNoteFunctions {
public:
    // Registers the nineteen note functions in their order (setRenderedNoteScale twice: the
    // one-factor form first, replaced at once by the width-and-height form).
    static void add();
};
