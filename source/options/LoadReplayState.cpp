/*
 * Lists the replay files and starts the chosen one. create() reads the folder into actualNames and
 * builds controlsStrings from it in the same order, so curSelected indexes both whenever there are
 * files. changeSelection() reloads the highlighted file for the details, and playSelected() loads
 * it once more, checks it and fills SongContext before switching screens. The week table serves
 * only to find a song's week number.
 */
#include "options/LoadReplayState.h"

#include "frame/CoolUtil.h"
#include "frame/Highscore.h"
#include "frame/LoadingState.h"
#include "frame/Paths.h"
#include "menus/MenuList.h"
#include "options/HelpLine.h"
#include "options/OptionRows.h"
#include "options/OptionsMenu.h"
#include "play/HelperFunctions.h"
#include "play/Replay.h"
#include "play/Song.h"
#include "play/SongContext.h"
#include "play/SongScreen.h"

#include "engine/core/DisplayText.h"
#include "engine/core/G.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/render/Text.h"

#include <algorithm>

namespace {

// 0 is easy and 2 is hard; every other number, even one out of range, reads as normal.
std::string difficultyWord(int songDiff) { return songDiff == 0 ? "EASY" : songDiff == 2 ? "HARD" : "NORMAL"; }

} // namespace

std::vector<std::string> LoadReplayState::replayFiles() {
    const std::string folder = engine::Files::cwd() + "assets/replays/";
    if (!engine::Files::isDirectory(folder)) {
        ZQ_TRACE("the replay folder " + folder + " cannot be listed; no replays are shown");
        return {};
    }
    std::vector<std::string> names = engine::Files::readDirectory(folder);
    // Sorted, so that the order of the rows does not depend on how the folder is read.
    std::sort(names.begin(), names.end());
    std::string listed;
    for (const std::string& name : names) listed += (listed.empty() ? "" : ",") + name;
    ZQ_TRACE("[" + listed + "]");
    return names;
}

std::string LoadReplayState::rowText(const std::string& fileName, int songDiff) {
    // "Freshtime12" with difficulty 2 becomes "Fresh HARD". The first "time" in the name is where
    // it is cut; a name without one is kept whole, because substr() accepts npos as a length.
    return fileName.substr(0, fileName.find("time")) + " " + difficultyWord(songDiff);
}

bool LoadReplayState::safeSongName(const std::string& songName) {
    if (songName.empty() || songName.find("..") != std::string::npos) return false;
    // The length 4 is given so that the zero character is part of the set; without it the string
    // would end before that character.
    return songName.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

void LoadReplayState::create() {
    auto menuBG = OptionRows::backdrop();
    actualNames = replayFiles();

    addWeek({"Bopeebo", "Fresh", "Dadbattle"}, 1, {"dad"});
    addWeek({"Spookeez", "South", "Monster"}, 2, {"spooky"});
    addWeek({"Pico", "Philly", "Blammed"}, 3, {"pico"});
    addWeek({"Satin-Panties", "High", "Milf"}, 4, {"mom"});
    // One character for each song here, unlike the weeks whose single entry serves all three
    // songs.
    addWeek({"Cocoa", "Eggnog", "Winter-Horrorland"}, 5,
            {"parents-christmas", "parents-christmas", "monster-christmas"});
    addWeek({"Senpai", "Roses", "Thorns"}, 6, {"senpai", "senpai", "spirit"});

    for (const std::string& name : actualNames)
        controlsStrings.push_back(rowText(name, Replay::LoadReplay(name)->replay.songDiff));
    // The placeholder gives the list one row to select while actualNames stays empty, so code that
    // indexes actualNames has to check first.
    if (actualNames.empty()) controlsStrings.push_back(noReplays);

    add(menuBG);

    // The list is handed views into controlsStrings, so those strings must stay unchanged in place
    // for as long as it reads them.
    grpControls = std::make_shared<MenuList>(
        controlsStrings.size(), [this](std::size_t i) { return std::string_view(controlsStrings[i]); }, "replay row");
    add(grpControls);

    versionShit =
        HelpLine::text(engine::G::height - 34,
                       "Replay Loader (ESCAPE TO GO BACK)\nNOTICE!!!! Replays are in a beta stage, and they are "
                       "probably not 100% correct. expect misses and other stuff that isn't there!");
    add(versionShit);
    poggerDetails = HelpLine::text(34, "Replay Details - \nnone");
    add(poggerDetails);

    // Needs grpControls and poggerDetails, so it runs after both are made.
    changeSelection(0);
    MusicBeatState::create();
}

void LoadReplayState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    Controls& input = controls();
    if (input.BACK()) engine::G::switchState(std::make_shared<OptionsMenu>());
    if (input.UP_P()) changeSelection(-1);
    if (input.DOWN_P()) changeSelection(1);
    // This test keeps playSelected() from indexing an empty actualNames. A file's row cannot be
    // mistaken for the placeholder, since it ends in a difficulty word.
    if (input.ACCEPT() && controlsStrings[static_cast<std::size_t>(curSelected)] != noReplays) playSelected();
}

// All checks come before the first write to SongContext, so a refusal leaves the context as it
// was. The song name is checked before it is used to look for a chart.
bool LoadReplayState::playSelected() {
    const std::string& name = actualNames[static_cast<std::size_t>(curSelected)];
    ZQ_TRACE("loading " + name);
    std::shared_ptr<Replay> rep = Replay::LoadReplay(name);
    if (!rep->loaded) {
        ZQ_TRACE(name + " is not a replay that can be played back");
        return false;
    }
    const ReplayData& record = rep->replay;
    if (!safeSongName(record.songName)) {
        ZQ_TRACE("the replay " + name + " names the song \"" + record.songName + "\", which cannot be a chart");
        return false;
    }
    // The lower-case name serves both as the chart's folder and as the base of its file name.
    const std::string song = HelperFunctions::toLowerCase(record.songName);
    auto chart = Song::loadFromJson(Highscore::formatSong(song, record.songDiff), song);
    if (!chart) {
        ZQ_TRACE("the replay " + name + " is of \"" + record.songName + "\", which has no chart of that difficulty");
        return false;
    }
    // Moving rep hands over the pointer, not the replay itself, so record still refers to a live
    // object in the lines below.
    SongContext::current.rep = std::move(rep);
    SongContext::current.loadRep = true;
    SongContext::current.SONG = std::move(chart);
    SongContext::current.isStoryMode = false;
    SongContext::current.storyDifficulty = record.songDiff;
    SongContext::current.storyWeek = getWeekNumbFromSong(record.songName);
    engine::G::switchState(LoadingState::getNextState(SongScreen::make(), false));
    return true;
}

void LoadReplayState::changeSelection(int change) {
    OptionRows::step(curSelected, change, grpControls->length());

    // With no file there is nothing to read: the details are those of a new record.
    const bool hasFile = static_cast<std::size_t>(curSelected) < actualNames.size();
    // With an empty folder curSelected is 0 and so is the size of actualNames, so hasFile is false
    // and no name is read.
    const std::string file = hasFile ? actualNames[static_cast<std::size_t>(curSelected)] : std::string();
    const std::shared_ptr<Replay> rep = hasFile ? Replay::LoadReplay(file) : std::make_shared<Replay>("");
    using engine::DisplayText;
    poggerDetails->setText(
        "Replay Details - \nDate Created: " +
        DisplayText::cut(rep->replay.timestamp, "the date of the replay " + file) +
        "\nSong: " + DisplayText::cut(rep->replay.songName, "the song name of the replay " + file) +
        "\nReplay Version: " + (rep->replay.replayGameVer != Replay::version ? "OUTDATED" : "Latest"));

    grpControls->select(curSelected);
}

// The loop runs to the end rather than stopping at a match, which is why the last entry wins.
// "MILF" finds "Milf" and gives 4.
int LoadReplayState::getWeekNumbFromSong(const std::string& songName) const {
    const std::string wanted = HelperFunctions::toLowerCase(songName);
    int week = 0;
    for (const SongMetadata& song : songs)
        if (HelperFunctions::toLowerCase(song.songName) == wanted) week = song.week;
    return week;
}

// Song i takes character i, and songs beyond the end of the list take the last one: {"dad"} serves
// all three songs of week 1. An empty list gives "bf".
void LoadReplayState::addWeek(const std::vector<std::string>& weekSongs, int weekNum,
                              const std::vector<std::string>& characters) {
    for (std::size_t i = 0; i < weekSongs.size(); ++i)
        addSong(weekSongs[i], weekNum, characters.empty() ? "bf" : characters[std::min(i, characters.size() - 1)]);
}

void LoadReplayState::addSong(const std::string& songName, int weekNum, const std::string& songCharacter) {
    songs.emplace_back(songName, weekNum, songCharacter);
}
