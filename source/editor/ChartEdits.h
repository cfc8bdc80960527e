#pragma once
// The chart editor's changes to a chart record, apart from the screen: making sections, copying,
// clearing and mirroring one, shifting the whole chart in time, and finding, removing and
// re-timing entries. Entries are matched by time and full chart lane (0-7), so an entry of one
// half of the grid never takes the other half's entry at the same time with it, and named by
// their identity (NoteEntry::id) where the screen keeps one.
#include "play/SongData.h"

#include <cstdint>

class ChartEdits {
public:
    // A new section at the song's tempo: length 16 unless given.
    static SectionData newSection(const SongData& song, int lengthInSteps = 16, bool mustHitSection = false,
                                  bool altAnim = true);
    // Appends the editor's default section (the player's, no alternate animation).
    static void addSection(SongData& song, int lengthInSteps = 16);

    // Copies the entries of the section `distance` sections before max(current, distance) into
    // that section, each moved by `distance` lengths of the destination at stepCrochet. Distance
    // 0, or a source or destination that does not exist, changes nothing (false).
    static bool copySection(SongData& song, int current, int distance, double stepCrochet);
    // Empties a section's note list, the entries that cannot be played included.
    static void clearSection(SectionData& section);
    // Moves every entry of a section to the other half of the grid; times and sustains kept.
    static void swapSection(SectionData& section);
    // Moves every entry of the chart by sections, steps and ms at the song's tempo and rebuilds
    // the sections as 16-step blocks of that tempo; sections are added so no entry is lost. The
    // entries that cannot be played go, unchanged, with their section's camera side and
    // animation flags. Returns the total shift in ms.
    static double shiftNotes(SongData& song, int sections, int steps, int ms);

    // Removes the entries of a section at exactly `time` in chart lane `lane`; how many went.
    static int deleteNotes(SectionData& section, double time, int lane);
    // The last entry of a section at `time` in `lane`; null when none.
    static NoteEntry* findNote(SectionData& section, double time, int lane);
    // The entry of the chart with an identity; null when it is no longer in the chart.
    static NoteEntry* findById(SongData& song, std::uint64_t id);
    // A sustain changed by delta ms, never below 0 (a value that is not a number stays).
    static double changedSustain(double sustain, double delta);
};
