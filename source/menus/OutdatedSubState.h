#pragma once
// The credits screen: thanks, two keys that open the creators' pages (Enter the first, Up the
// second), the crossover character's ownership notice, and Back to the main menu. Its
// background drifts through four colours every 2 s while the logo rocks and pulses. The update
// check opens it for a newer engine version until it has been left once in the run.
#include "frame/MusicBeatState.h"

#include <string>
#include <vector>

class OutdatedSubState : public MusicBeatState {
public:
    explicit OutdatedSubState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                              std::shared_ptr<engine::TransitionData> transOut = nullptr);

    // Set once Back has left this screen; the update check then always goes to the main menu.
    static inline bool leftState = false;
    // The published version and change notes, as the update check read them (not shown).
    static inline std::string needVer = "IDFK LOL";
    static inline std::string currChanges = "dk";

    std::vector<std::string> bgColors = {"#314d7f", "#4e7093", "#70526e", "#594465"};
    // Index of the next background colour.
    int colorRotation = 1;

    void create() override;
    void update(double elapsed) override;

    // The screen's message, with the names of the settings.
    static std::string message();
};
