#pragma once
// The main menu, the hub: four entries from one atlas over a background that the camera eases
// along. "story mode" opens the game select, "freeplay" the notice before free play, "donate"
// the donation page (the menu stays), "options" the options menu; Back returns to the title and
// holding Left or Right opens the credits screen. Coming from the title the entries slide in
// from below. It also owns the version texts the update check and the song screen read.
#include "frame/MusicBeatState.h"

#include "engine/core/Object.h"
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <memory>
#include <string>
#include <vector>

class MainMenuState : public MusicBeatState {
public:
    // Non-empty for a nightly build (never in this one).
    static inline const std::string nightly = "";
    static inline const std::string tolvanEngineVer = "1.5.1" + nightly;
    static inline const std::string gameVer = "0.2.7.1 | Press Right or Left for credits screen |";
    // The next menu slides its entries in; the title sets it when it is confirmed.
    static inline bool firstStart = true;
    // Set once a slide-in has ended; the highlight works from then on.
    static inline bool finishedFunnyMove = false;

    explicit MainMenuState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                           std::shared_ptr<engine::TransitionData> transOut = nullptr);

    int curSelected = 0;
    std::shared_ptr<engine::TypedGroup<engine::Sprite>> menuItems;
    const std::vector<std::string> optionShit = {"story mode", "freeplay", "donate", "options"};
    std::shared_ptr<engine::Sprite> magenta;
    std::shared_ptr<engine::Object> camFollow;
    // An entry other than "donate" was chosen: input is ignored from then on.
    bool selectedSomethin = false;

    void create() override;
    void update(double elapsed) override;
    void changeItem(int change = 0);
    void goToState();

    // Where entry i stands once it has slid in.
    static double entryY(int i) { return 60 + 160.0 * i; }
};
