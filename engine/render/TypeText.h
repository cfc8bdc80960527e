#pragma once
// A text that types itself out one character (UTF-8 code point) at a time: `delay` seconds
// per character, one of `sounds` played for each typed character, and a completion callback
// when the whole text shows. text() is the part shown so far.
#include "engine/render/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class TypeText : public Text {
public:
    // `text` is the text to type; nothing shows until start().
    TypeText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int size = 8,
             bool embeddedFont = true);

    // Seconds per character.
    double delay = 0.05;
    // Typing sounds; one of them (picked at random when there are several) plays in each
    // frame that types a character. Each entry plays its sound, for example [sound] { sound->play(true); }.
    std::vector<std::function<void()>> sounds;
    // Called once the whole text shows.
    std::function<void()> completeCallback;
    // Typing holds while true.
    bool paused = false;

    // A new text to type: the shown text empties and typing stops until start().
    void resetText(const std::string& text);
    // Starts typing; a delay below 0 keeps the current one. forceRestart types again from the
    // first character. The callback, when given, replaces completeCallback.
    void start(double delay = -1, bool forceRestart = false, std::function<void()> onComplete = {});
    // Shows the whole text at once (and completes).
    void skip();
    bool typing() const { return typing_; }
    // The whole text being typed.
    const std::string& finalText() const { return finalText_; }

    void update(double elapsed) override;

private:
    void complete();

    std::string finalText_;
    size_t shown_ = 0; // bytes of finalText_ shown
    double timer_ = 0;
    bool typing_ = false;
};

} // namespace engine
