#pragma once
// Free play: every song of the free-play list as a letter-text row with its character's icon,
// the stored best score of the selected song at the selected difficulty, and the selected
// song's instrumental as a preview. Accept fills the song context for a song outside story mode
// and opens the character select, whose Back returns to a fresh free-play screen; Back goes to
// the main menu.
//
// The list file holds one "name:character:week" line per song, and every line is an entry: a
// missing character shows the first icon, a missing or unreadable week is 0, an empty line is a
// song named "". A missing list gives an empty screen on which Accept does nothing. A song whose
// chart cannot be read is traced on Accept and the screen stays as it was; a missing
// instrumental plays silence. The rows show the names cut to the bound of outside texts, and
// only the rows near the screen are built (MenuList), so a list of any length opens at once.
#include "frame/MusicBeatState.h"
#include "menus/SongMetadata.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}
class MenuList;

class FreeplayState : public MusicBeatState {
public:
    FreeplayState();

    std::vector<SongMetadata> songs;
    int curSelected = 0;
    int curDifficulty = 1;
    std::shared_ptr<engine::Text> scoreText;
    std::shared_ptr<engine::Text> diffText;
    int lerpScore = 0;
    int intendedScore = 0;
    // One row per song, each with its character's icon (see MenuList).
    std::shared_ptr<MenuList> grpSongs;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int change = 0);
    void changeDiff(int change = 0);
    void addSong(const std::string& songName, int weekNum, const std::string& songCharacter);
    // Adds each song of a week; a one-entry character list gives every song that character,
    // otherwise the characters go with the songs in order. No list means ["dad"].
    void addWeek(const std::vector<std::string>& weekSongs, int weekNum,
                 const std::vector<std::string>* songCharacters = nullptr);

    // One entry per line of the list file, in order: the line's fields before, between and after
    // its first two ':' are the name, the character and the week; a missing field is "" (week
    // 0), and a week that does not read as a whole number is 0.
    static std::vector<SongMetadata> parseList(const std::vector<std::string>& lines);
    // The displayed score after one frame's step towards the stored one.
    static int stepScore(int shown, int stored);

private:
    void startSong();
};
