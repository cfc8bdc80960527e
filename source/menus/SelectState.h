#pragma once
// The game select that "story mode" opens: four games shown one at a time by their picture and
// title. The base game leads through its notice to the base story menu, the crossover game to
// the crossover story menu; the last two are shown but locked. Back returns to the main menu.
#include "frame/MusicBeatState.h"

#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <memory>
#include <string>
#include <vector>

class Alphabet;

namespace engine {
class Text;
}

class SelectState : public MusicBeatState {
public:
    explicit SelectState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                         std::shared_ptr<engine::TransitionData> transOut = nullptr);

    std::vector<std::string> menuItems = {"VDZ"};
    int curSelected = 0;
    std::shared_ptr<engine::Sprite> remixCharacter;
    std::shared_ptr<engine::Sprite> menuBG;
    // One bold label per game (never visible).
    std::shared_ptr<engine::TypedGroup<Alphabet>> grpMenuShit;
    // A game was chosen: input is ignored from then on.
    bool alreadySelectedShit = false;
    std::vector<std::string> remixNames = {"VELVET DUSK ZEMTOR"};
    std::shared_ptr<engine::Text> txtOptionTitle;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int change = 0);
    // Shows the picture of the game at curSelected.
    void charCheckLmao();
};
