/*
 * Reveals a growing prefix of finalText_. start() arms typing, update() turns elapsed time into
 * whole characters and hands the longer prefix to setText(), and complete() ends typing from
 * update(), skip() or start(). shown_ is a byte offset that moves by whole UTF-8 sequences, so
 * valid text is not cut inside a character.
 */
#include "engine/render/TypeText.h"

#include "engine/core/G.h"

#include <algorithm>

namespace engine {
namespace {

// Byte length of the UTF-8 sequence starting at text[i] (1 for stray bytes).
size_t codePointLength(const std::string& text, size_t i) {
    // A lead byte of 0xE2 shifted right by 4 is 0xE, so 3 bytes; a sequence cut short by the
    // text's end is clamped to what is left.
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return std::min(length, text.size() - i);
}

} // namespace

TypeText::TypeText(double x, double y, double fieldWidth, const std::string& text, int size, bool embeddedFont)
    : Text(x, y, fieldWidth, "", size, embeddedFont), finalText_(text) {}

void TypeText::resetText(const std::string& text) {
    finalText_ = text;
    shown_ = 0;
    timer_ = 0;
    typing_ = false;
    paused = false;
    setText("");
}

void TypeText::start(double newDelay, bool forceRestart, std::function<void()> onComplete) {
    if (newDelay >= 0) delay = newDelay;
    if (onComplete) completeCallback = std::move(onComplete);
    if (forceRestart) {
        shown_ = 0;
        setText("");
    }
    timer_ = 0;
    paused = false;
    typing_ = true;
    // An empty or already fully shown text completes inside this call, callback included.
    if (shown_ >= finalText_.size()) complete();
}

void TypeText::skip() {
    if (!typing_) return;
    shown_ = finalText_.size();
    setText(finalText_);
    complete();
}

void TypeText::complete() {
    typing_ = false;
    if (completeCallback) {
        // The callback may start another text; call a copy.
        auto callback = completeCallback;
        callback();
    }
}

void TypeText::update(double elapsed) {
    if (typing_ && !paused) {
        timer_ += elapsed;
        const size_t before = shown_;
        // Time left over is kept: with delay 0.05, a 0.12 s frame types two characters and leaves
        // 0.02. A delay of 0 or less types all the rest at once.
        while (shown_ < finalText_.size() && (delay <= 0 || timer_ >= delay)) {
            if (delay > 0) timer_ -= delay;
            shown_ += codePointLength(finalText_, shown_);
        }
        if (shown_ != before) {
            setText(finalText_.substr(0, shown_));
            // Several characters typed in one frame still make one sound.
            if (!sounds.empty()) sounds[size_t(G::random().integer(0, int(sounds.size()) - 1))]();
        }
        if (shown_ >= finalText_.size()) complete();
    }
    Text::update(elapsed);
}

} // namespace engine
