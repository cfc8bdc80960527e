#pragma once
// The replay list: one row per entry of the replay folder (the file name up to "time" and the
// difficulty), the details of the highlighted replay at the top, and Accept plays the
// highlighted replay back on a new song screen. Back returns to a new options screen.
//
// Only a whole replay record whose song has a chart is played: a file that is not a replay
// (unreadable, not JSON, missing members or members of the wrong type) keeps its row but Accept
// does nothing, a song name that could leave the chart folders is refused, and a folder that is
// missing or cannot be listed shows "No Replays...". Every refusal is traced.
//
// Texts from the files are shown cut to the bound of outside texts (the rows, and the date and
// song name in the details), and only the rows near the screen are built (MenuList), so a
// folder of any size opens at once.
#include "frame/MusicBeatState.h"
#include "menus/SongMetadata.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}
class MenuList;

class LoadReplayState : public MusicBeatState {
public:
    static inline const std::string noReplays = "No Replays...";

    int curSelected = 0;
    std::vector<SongMetadata> songs;
    std::vector<std::string> controlsStrings;
    std::vector<std::string> actualNames;
    std::shared_ptr<MenuList> grpControls;
    std::shared_ptr<engine::Text> versionShit;
    std::shared_ptr<engine::Text> poggerDetails;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int change = 0);
    // The week of the last table entry named song, in any case; 0 when none is.
    int getWeekNumbFromSong(const std::string& songName) const;
    void addWeek(const std::vector<std::string>& weekSongs, int weekNum, const std::vector<std::string>& characters);
    void addSong(const std::string& songName, int weekNum, const std::string& songCharacter);

    // The replay folder's entry names in character order; empty (traced) when it cannot be listed.
    static std::vector<std::string> replayFiles();
    // The row text of a replay file: its name up to "time", a blank and the difficulty.
    static std::string rowText(const std::string& fileName, int songDiff);
    // True when a replay's song name can stand in a chart path without leaving the chart folders.
    static bool safeSongName(const std::string& songName);

    // Sets the song context for the highlighted replay and switches to the song screen; false
    // (traced, nothing changed) when it cannot be played.
    bool playSelected();
};
