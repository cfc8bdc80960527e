#pragma once
// The character select before a song: the two playable characters side by side on a stage
// that scrolls to the selected one, the background tinted with its colour. Accept stores the
// choice in selectedChar and starts the song whose context the opener set (the menu music
// stopped); Back returns to the screen stateReturn makes, or to the main menu when none is set.
// Moving and accepting wait for the 1 s camera glide; Back does not.
#include "frame/MusicBeatState.h"

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SelectSprite;

namespace engine {
class Text;
}

class CharacterState : public MusicBeatState {
public:
    // Makes the screen Back returns to.
    using ScreenFactory = std::function<std::shared_ptr<engine::State>()>;

    // Nothing sets it; starting the song is the same either way.
    static inline bool storyMode = false;
    // The chosen player ("bf" or "quillop"); none until the select screen has run.
    static inline std::optional<std::string> selectedChar;
    // Set by the screen that opens the select (a new screen of its own class); unset, Back
    // goes to a new main menu.
    static inline ScreenFactory stateReturn;

    // True when the chosen player is that character (never before a choice).
    static bool selectedIs(const std::string& name) { return selectedChar && *selectedChar == name; }

    explicit CharacterState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                            std::shared_ptr<engine::TransitionData> transOut = nullptr);

    const std::vector<std::string> menuItems = {"BOYFRIEND", "QUILLOP"};
    int curSelected = 0;
    // Moving and accepting are allowed (false while the camera glides).
    bool canSelect = true;
    std::shared_ptr<engine::Text> txtDescription;
    std::shared_ptr<engine::TypedGroup<SelectSprite>> boyfriends;
    std::shared_ptr<engine::Sprite> menuBG;
    const std::vector<std::string> selectedCharPriv = {"bf", "quillop"};
    std::shared_ptr<engine::Object> camFollow;
    const engine::ColorValue bf1Color = 0xFF2CADDB;
    const engine::ColorValue bf2Color = 0xFFF2C12E;
    const engine::ColorValue bf3Color = 0xFFD60600;
    // A character was accepted: input stops.
    bool alreadySelectedShit = false;
    bool canSelectLeft = true;
    bool canSelectRight = true;
    std::shared_ptr<engine::Text> txtOptionTitle;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int change = 0);
    // Tints the background toward the selected entry's colour.
    void charCheckLmao();

private:
    void accept();
    // What every frame sets before reading input: the camera centred on camFollow and the
    // top-right text right-aligned. Also done at the end of create, so the first frame drawn
    // (under the fade-in, when update does not run yet) shows it.
    void layOut();
};
