#pragma once
// The first screen of the run. Its creation finishes start-up (startUp()): the mod overlay, the
// replay folder (rid of the temporary files a crash left in it), the players, the game's save
// slot with its option defaults, the score table, the week unlocks and rich presence, whose
// application id is a save key. These steps run again each time a title screen is created. One second later the intro starts: on the first visit a
// beat-driven run of credit rows over the menu music (102 BPM) that ends on beat 16, or on
// Enter, with the title picture; on later visits the title at once. Enter (or a gamepad's
// Start) on the title confirms, and 2 s later the update check picks the next screen.
#include "frame/MusicBeatState.h"

#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <memory>
#include <string>
#include <vector>

class Alphabet;

class TitleState : public MusicBeatState {
public:
    explicit TitleState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                        std::shared_ptr<engine::TransitionData> transOut = nullptr);

    // Set by the end of the first intro; never cleared. Later visits skip the intro.
    static inline bool initialized = false;

    std::shared_ptr<engine::Sprite> blackScreen;
    // The cover and every intro row; removed with the intro.
    std::shared_ptr<engine::Group> credGroup;
    // The rows shown now (never added to the screen itself).
    std::shared_ptr<engine::TypedGroup<Alphabet>> textGroup;
    std::shared_ptr<engine::Sprite> ngSpr;
    // The pieces of this visit's random intro line.
    std::vector<std::string> curWacky;
    std::shared_ptr<engine::Sprite> logoBl;
    std::shared_ptr<engine::Sprite> gfDance;
    bool danceLeft = false;
    std::shared_ptr<engine::Sprite> titleText;
    bool transitioning = false;
    bool skippedIntro = false;

    void create() override;
    // The start-up steps above; whatever plays the game without this screen first (the headless
    // driver) runs them the same way. create runs the base creation between the two parts.
    static void startUp();
    // The mod overlay, the replay folder and the players, on the save object as it is (the
    // framework's default one on the first creation).
    static void startUpBeforeSave();
    // The game's save slot with its option defaults, the scores, rich presence, the week unlocks.
    static void bindGameSave();

    void update(double elapsed) override;
    void beatHit() override;

    void startIntro();
    void skipIntro();
    void createCoolText(const std::vector<std::string>& lines);
    void addMoreText(const std::string& text);
    void deleteCoolText();
    // The intro text file's lines, each split at "--"; one built-in line of two empty pieces
    // (with a trace) when the file is missing or empty.
    static std::vector<std::vector<std::string>> getIntroTextShit();
    // The same for a text: lines at "\n", pieces at "--", nothing trimmed; an empty text (what a
    // missing file reads as) gives the built-in line.
    static std::vector<std::vector<std::string>> parseIntroText(const std::string& text);

    // The default transitions the first intro installs: in, then out.
    static std::shared_ptr<engine::TransitionData> defaultTransitionIn();
    static std::shared_ptr<engine::TransitionData> defaultTransitionOut();
};
