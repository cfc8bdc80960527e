// The checks the screens' own layouts break: placements, texts and cameras the art cannot
// change. Each entry says why; the fit tests print the ones they meet on every run.
#include "ScreenFit.h"

namespace screenfit {

namespace {

// Reason shared by the main menu's version line and the pause overlay's offset line. On a 720 px
// high view the line starts at y 702 and needs 19 + 2 px, so it ends at 723, 3 px below the edge.
const char* const kBottomLine =
    "the screen sets this 16 px line 18 px above the bottom edge (y = height - 18); a 16 px line takes 19 px and "
    "its text field 2 px more, so its descenders and outline reach below the view";

const char* const kListBelow =
    "the list places the row two below the selection 156 px under the selected one (y 658), over the texts the "
    "screen keeps along the bottom edge";

// Reason shared by the count-down and opponent's-turn entries, which cover the first frame of the
// death alone.
const char* const kDeathInTheSongsView =
    "the overlay keeps the song's view until the death's 12th frame, and at the count-down and in the opponent's "
    "turn that view shows the player low at its right edge; the death is framed for the view the overlay's camera "
    "eases onto, where the room below the idle frame's feet puts its middle, and for the song's view of the "
    "player's turn, not for those";

} // namespace

// A key joins the name a test passes to open(), the moment, the object and the kind of misfit. Two
// objects joined by " + " stand for an overlap, one alone for a cut, and "*" stands for text that
// varies. The free-play icon entry names "first row*", so a cut icon with the last row selected
// would not fall under it. Renaming a moment or an object in a fit test means changing its key
// here too.
const std::vector<KnownMisfit>& layoutsOwnMisfits() {
    // The reasons carry the sums, to be redone when a layout changes. The score box: 890 + 448 =
    // 1338, which is 58 past 1280. The free-play icon: 658 - 30 + 150 = 778, past the bottom at
    // 720. The replay help text: it starts at 686 and takes 38, ending at 724. The chart grid: 310
    // + 640 = 950.
    static const std::vector<KnownMisfit> list = {
        {"main-menu/*/text \"0.2.7.1 | Press Right or Left fo...\"/cut", kBottomLine},
        {"options/*/text \"*\"/cut",
         "the bottom line at (5, height - 18): the 16 px line reaches below the view (see the main menu's version "
         "line), and the offset or value with the entry's description is wider than the screen for the longer "
         "descriptions"},
        {"key-bindings/*/text \"Offset (Left, Right, Shift for s...\"/cut",
         "the options screen's bottom line under the overlay (see the options)"},
        {"options/*/letters \"*\" + text \"*\"/overlap", kListBelow},
        {"options/*/letters \"*\" + plain */overlap",
         "the list places the row two below the selection at y 658, over the half-black band the screen puts under "
         "its bottom line at y 702"},
        {"pause/*/text \"Additive Offset (Left, Right)*\"/cut", kBottomLine},
        {"pause/*/text \"Additive Offset (Left, Right)*\" + text \"Score:*\"/overlap",
         "the overlay's offset line at (5, height - 18) and the song's score line at the health bar's y + 50 (698) "
         "share the bottom of the HUD camera; the score line shows through the overlay's 60 % black"},
        {"pause/*/letters \"Exit to menu\" + text \"*\"/overlap", kListBelow},
        {"free-play/*/plain 448x66/cut",
         "the score box is 0.35 of the screen's width (448 px) from x 890, 58 px past the right edge"},
        {"free-play/first row*/iconGrid #3/cut",
         "the icon of the row two below the selection (y 658) stands 30 px above its row and is 150 px tall"},
        {"replay-list/*/text \"Replay Loader (ESCAPE TO GO BACK...\"/cut",
         "the help text's two 16 px lines start 34 px above the bottom edge (height - 34) and take 38 px with their "
         "text field"},
        {"replay-list/*/letters \"replay-*\"/cut",
         "a row shows the replay file's name up to its time stamp and the difficulty: the names of the longer songs "
         "run past the right edge"},
        {"replay-list/*/letters \"replay-*\" + text \"*\"/overlap",
         "the list's rows two above and two below the selection (y 34 and 658) lie over the details text at (5, 34) "
         "and the help text at height - 34"},
        {"hud/*beat zoom/*/cut",
         "the HUD camera's beat zoom (3 % about the view's centre) moves what the screen puts at its edges (the "
         "texts at the health bar's y + 50 and x 4, the icons on a downscroll bar at y 50, the downscroll song "
         "position bar at y 693) up to 11 px past them"},
        {"chart-editor/*/grid 320x640/cut",
         "the camera follows the strum line (y 50 at the section's start) to the view's centre, so the 640 px grid "
         "starts 310 px down the view"},
        {"chart-editor/*/plain 2x1/cut", "the lane divider runs down the grid (see the grid)"},
        {"game-over/*/countdown*/first frame/*/cut", kDeathInTheSongsView},
        {"game-over/*/opponent*/first frame/*/cut", kDeathInTheSongsView},
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return list;
}

} // namespace screenfit
