#pragma once
// The options screen: the three option categories as rows of letters; Accept opens a category
// and lists its entries, Accept on an entry presses it, Left and Right change the selected
// entry's value or, on entries without values and on the category list, the global note offset
// (Shift: one step per press for the offset, one per frame for values). The bottom line shows
// the offset or the entry's value, then the description. Back leaves the category, or the
// screen for the main menu. The save is flushed in every update (an unchanged save costs
// nothing); the entries only change it in memory.
#include "frame/MusicBeatState.h"
#include "options/OptionCategory.h"

#include "engine/core/TypedGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Text;
} // namespace engine
class Alphabet;

class OptionsMenu : public MusicBeatState {
public:
    // The screen, set when it is created; the key-binding overlay opens on it.
    static inline OptionsMenu* instance = nullptr;
    // The bottom line of the running screen; dropped with it.
    static inline std::shared_ptr<engine::Text> versionShit;

    int curSelected = 0;
    std::vector<OptionCategory> options;
    // While false the screen reads no input (the key-binding overlay clears it while open).
    bool acceptInput = true;
    std::string currentDescription;
    std::shared_ptr<engine::TypedGroup<Alphabet>> grpControls;
    OptionCategory* currentSelectedCat = nullptr;
    std::shared_ptr<engine::Sprite> blackBorder;
    bool isCat = false;

    OptionsMenu();
    ~OptionsMenu() override;
    void create() override;
    void update(double elapsed) override;
    void destroy() override;
    void changeSelection(int change = 0);

    // "Offset (Left, Right, Shift for slow): <offset> - Description - <description>".
    std::string offsetLine() const;
    // The selected entry's value, then the description.
    std::string valueLine() const;

private:
    // The entry under the cursor of the open category; null on the category list.
    Option* selectedEntry() const;
    // The row texts of the category list.
    std::vector<std::string> categoryNames() const;
};
