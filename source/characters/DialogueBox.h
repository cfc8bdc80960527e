#pragma once
// The pixel-art conversation overlay before the school week's songs: a tinted background that
// fades in, a speech box that opens, a portrait for each speaker, a pointing hand and a typed
// line with a drop shadow. It shows the ":speaker:text" lines one at a time, moves on at any
// key press, and after the last line fades out and calls finishThing.
//
// The song loaded on the song screen picks the style its record gives (SongRecords.h); for a
// song without one the box is built empty and, once updated, finishes at once.
#include "engine/core/SpriteGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
class TypeText;
} // namespace engine

class DialogueBox : public engine::SpriteGroup {
public:
    // talkingRight is accepted for the callers and changes nothing.
    DialogueBox(bool talkingRight, std::vector<std::string> dialogueList);

    std::shared_ptr<engine::Sprite> box;
    // Speaker of the current line.
    std::string curCharacter;
    // The lines still to show; element 0 is the current one.
    std::vector<std::string> dialogueList;
    std::shared_ptr<engine::TypeText> swagDialogue;
    std::shared_ptr<engine::Text> dropText;
    // Runs once when the box has faded out.
    std::function<void()> finishThing;
    std::shared_ptr<engine::Sprite> portraitLeft;
    std::shared_ptr<engine::Sprite> portraitRight;
    std::shared_ptr<engine::Sprite> handSelect;
    std::shared_ptr<engine::Sprite> bgFade;
    // The opening animation has finished.
    bool dialogueOpened = false;
    // The first line has been started.
    bool dialogueStarted = false;
    // The closing sequence is running.
    bool isEnding = false;

    void update(double elapsed) override;
    // Starts typing line 0 and shows its speaker's portrait.
    void startDialogue();
    // Takes the speaker off line 0, leaving only the text to show.
    void cleanDialog();

    // The style's song, lower case ("" when none is loaded).
    const std::string& song() const { return song_; }
    // Whether the song has a style (and so the box has its parts).
    bool styled() const { return styled_; }

private:
    void buildStyle();
    std::shared_ptr<engine::Sprite> makePortrait(double x, const std::string& sheet, const std::string& prefix);
    void advance();
    void beginClosing();
    void finish();

    std::string song_;
    bool styled_ = false;
};
