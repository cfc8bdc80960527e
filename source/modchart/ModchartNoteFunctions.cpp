/*
 * Registers script functions that read and change the notes on the song screen. The readers of a
 * single note share noteGetter, which looks the note up on each call by the index in the first
 * argument, so no note is held between calls. The writers take the new values first and the note
 * index last, and set modifiedByLua before they change the note. A missing receptor, or a missing
 * note in setRenderedNotePos, is thrown as std::runtime_error.
 */
#include "modchart/ModchartNoteFunctions.h"

#include "modchart/LuaCallbacks.h"
#include "modchart/ModchartArgs.h"
#include "modchart/ModchartTargets.h"
#include "play/Note.h"
#include "play/PlayState.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

using engine::Dynamic;
using Args = LuaCallbacks::Args;

namespace {

// A getter of one number or flag of note args[0].
template <class Read>
LuaCallbacks::Function noteGetter(Read read) {
    // read is captured by value because the registered function outlives this call. The result of
    // ModchartTargets::note is dereferenced at once, so this relies on that lookup throwing for a
    // bad index instead of returning null.
    return [read](const Args& a) { return Dynamic(read(*ModchartTargets::note(ModchartArgs(a).whole(0)))); };
}

// The receptor a note belongs to: the player's row for the player's notes, else the opponent's.
double receptorX(const Note& note) {
    // Only the size of noteData picks the lane: -2 and 2 both give lane 2.
    const std::size_t lane = static_cast<std::size_t>(std::abs(note.noteData));
    const auto& row = note.mustPress ? PlayState::playerStrums : PlayState::strumLineNotes;
    // A row that does not exist, a lane past its end and an empty slot all end in the same error
    // instead of a read out of bounds.
    if (!row || lane >= row->members.size() || !row->members[lane])
        throw std::runtime_error("no receptor for lane " + std::to_string(lane));
    return row->members[lane]->x;
}

} // namespace

void ModchartNoteFunctions::add() {
    LuaCallbacks::add("getRenderedNotes", [](const Args&) {
        const auto& notes = ModchartTargets::screen().notes;
        return Dynamic(notes ? static_cast<int>(notes->length()) : 0);
    });
    LuaCallbacks::add("getRenderedNoteX", noteGetter([](const Note& n) { return n.x; }));
    LuaCallbacks::add("getRenderedNoteY", noteGetter([](const Note& n) { return n.y; }));
    LuaCallbacks::add("getRenderedNoteType", noteGetter([](const Note& n) { return n.noteData; }));
    LuaCallbacks::add("isSustain", noteGetter([](const Note& n) { return n.isSustainNote; }));
    LuaCallbacks::add("isParentSustain",
                      noteGetter([](const Note& n) { return n.prevNote && n.prevNote->isSustainNote; }));
    // A note with no predecessor gives its own position, so the offset a script computes from it
    // is 0.
    LuaCallbacks::add("getRenderedNoteParentX",
                      noteGetter([](const Note& n) { return n.prevNote ? n.prevNote->x : n.x; }));
    LuaCallbacks::add("getRenderedNoteParentY",
                      noteGetter([](const Note& n) { return n.prevNote ? n.prevNote->y : n.y; }));
    LuaCallbacks::add("getRenderedNoteHit", noteGetter([](const Note& n) { return n.mustPress; }));
    LuaCallbacks::add("getRenderedNoteCalcX", noteGetter([](const Note& n) { return receptorX(n); }));
    LuaCallbacks::add("anyNotes", [](const Args&) {
        // Counts slots, filled or not, so a list that holds only empty slots still gives true.
        const auto& notes = ModchartTargets::screen().notes;
        return Dynamic(notes && !notes->members.empty());
    });
    LuaCallbacks::add("getRenderedNoteStrumtime", noteGetter([](const Note& n) { return n.strumTime; }));
    LuaCallbacks::add("getRenderedNoteScaleX", noteGetter([](const Note& n) { return n.scale.x; }));
    LuaCallbacks::add("setRenderedNotePos", [](const Args& a) {
        const ModchartArgs args(a);
        const int id = args.whole(2);
        const auto& notes = ModchartTargets::screen().notes;
        // Checked here and not through ModchartTargets::note, so the script gets this function's
        // own message. The sign test comes before the cast to size_t, where -1 would become a huge
        // index.
        if (!notes || id < 0 || id >= static_cast<int>(notes->members.size()) ||
            !notes->members[static_cast<std::size_t>(id)])
            throw std::runtime_error("error! you cannot set a rendered notes position when it doesnt exist! ID: " +
                                     std::to_string(id));
        Note& note = *notes->members[static_cast<std::size_t>(id)];
        note.modifiedByLua = true;
        note.x = args.number(0);
        note.y = args.number(1);
        return Dynamic();
    });
    LuaCallbacks::add("setRenderedNoteAlpha", [](const Args& a) {
        const ModchartArgs args(a);
        auto note = ModchartTargets::note(args.whole(1));
        note->modifiedByLua = true;
        note->alpha = args.number(0);
        return Dynamic();
    });
    LuaCallbacks::add("setRenderedNoteScale", [](const Args& a) {
        const ModchartArgs args(a);
        auto note = ModchartTargets::note(args.whole(1));
        note->modifiedByLua = true;
        // The factor applies to the note's present width and the product is cut: width 112 with
        // 0.7 gives 78.4, so 78.
        note->setGraphicSize(ModchartArgs::cut(note->width * args.number(0)));
        return Dynamic();
    });
    LuaCallbacks::add("setRenderedNoteScale", [](const Args& a) {
        const ModchartArgs args(a);
        // Width and height come first in this form, so the note index is argument 2 and not 1.
        auto note = ModchartTargets::note(args.whole(2));
        note->modifiedByLua = true;
        note->setGraphicSize(args.whole(0), args.whole(1));
        return Dynamic();
    });
    LuaCallbacks::add("getRenderedNoteWidth", noteGetter([](const Note& n) { return n.width; }));
    LuaCallbacks::add("setRenderedNoteAngle", [](const Args& a) {
        const ModchartArgs args(a);
        auto note = ModchartTargets::note(args.whole(1));
        note->modifiedByLua = true;
        note->angle = args.number(0);
        return Dynamic();
    });
}
