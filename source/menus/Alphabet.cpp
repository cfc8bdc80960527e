/*
 * Lays a string out as letter sprites, in one pass or one character per timer tick. Both ways
 * split _finalText into one-character strings and place each drawable one by the width of
 * lastSprite, with lastWasSpace carrying a pending gap over to it. The typed way keeps its index,
 * cursor and row in members between ticks. Its timer refers to the object without owning it, so
 * the destructor and destroy() both cancel it. The menu glide in update() is separate and moves
 * the group as a whole.
 */
#include "menus/Alphabet.h"

#include "characters/ScriptArgs.h"
#include "frame/Paths.h"
#include "menus/AlphaCharacter.h"

#include "engine/core/G.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Timer.h"
#include "engine/media/SoundFrontEnd.h"

#include <cctype>

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

Alphabet::Alphabet(double x, double y, const std::string& text, bool bold, bool typed)
    : engine::SpriteGroup(x, y), text(text), _finalText(text), widthOfWords(engine::G::width), isBold(bold) {
    // No sprites and no timer for an empty text. A later startTypedText() still works after `text`
    // is set, as it copies that member afresh, whereas addText() reads _finalText.
    if (text.empty()) return;
    if (typed)
        startTypedText();
    else
        addText();
}

Alphabet::~Alphabet() {
    // The callback holds a bare this, so a tick after destruction would use freed memory. The
    // pointer is null when nothing was typed or destroy() ran before.
    if (typing_) typing_->cancel();
}

void Alphabet::doSplitWords() {
    splitWords.clear();
    // One entry per char keeps the indices equal to those of _finalText, which typeStep() uses
    // side by side.
    for (char c : _finalText) splitWords.emplace_back(1, c);
}

void Alphabet::addText() {
    doSplitWords();
    double cursor = 0;
    for (const std::string& c : splitWords) {
        // Only raises the flag; the test below then skips the character itself. Several spaces in
        // a row therefore still make one gap of 40.
        if (c == " " || c == "-") lastWasSpace = true;
        if (!AlphaCharacter::inSet(AlphaCharacter::alphabet, lower(c))) continue;
        // Measured from the letter placed last, so a second call continues after the existing
        // letters. With that letter at x 100, 45 wide and followed by a space, the next one starts
        // at 185.
        if (lastSprite) cursor = lastSprite->x + lastSprite->width;
        if (lastWasSpace) {
            cursor += 40;
            lastWasSpace = false;
        }
        auto letter = std::make_shared<AlphaCharacter>(cursor, 0);
        listOAlphabets.push_back(letter);
        if (isBold)
            letter->createBold(c);
        else
            letter->createLetter(c);
        add(letter);
        lastSprite = letter;
    }
}

void Alphabet::startTypedText() {
    _finalText = text;
    doSplitWords();
    typedIndex_ = 0;
    typedCursor_ = 0;
    typedRow_ = 0;
    // A restart drops the running timer first; two timers would both advance typedIndex_. Letters
    // already made stay in the group.
    if (typing_) typing_->cancel();
    typing_.reset();
    // A timer of 0 loops would run for ever: an empty text types nothing.
    if (splitWords.empty()) return;
    // One loop per entry, so the timer ends by itself after the last character.
    typing_ = engine::Timer::start(
        0.05,
        [this](engine::Timer& timer) {
            typeStep();
            // Sets the wait before the next tick, which gives the typing an uneven rhythm.
            timer.time = engine::G::random().real(0.04, 0.09);
        },
        static_cast<int>(splitWords.size()));
}

void Alphabet::typeStep() {
    // splitWords is public and can be rebuilt while the timer runs, so the index is checked on
    // each tick.
    if (typedIndex_ < 0 || typedIndex_ >= static_cast<int>(splitWords.size())) return;
    const std::string s = splitWords[static_cast<std::size_t>(typedIndex_)];
    if (typedIndex_ < static_cast<int>(_finalText.size()) &&
        _finalText[static_cast<std::size_t>(typedIndex_)] == '\n') {
        // The break itself is in none of the drawable sets: it moves the position, draws nothing
        // and uses up one tick.
        yMulti += 1;
        xPosResetted = true;
        typedCursor_ = 0;
        typedRow_ += 1;
    }
    if (s == " ") lastWasSpace = true;

    const bool isNumber = AlphaCharacter::inSet(AlphaCharacter::numbers, s);
    const bool isSymbol = AlphaCharacter::inSet(AlphaCharacter::symbols, s);
    if (AlphaCharacter::inSet(AlphaCharacter::alphabet, lower(s)) || isNumber || isSymbol) {
        // After a line break lastSprite still belongs to the line above, so its width is left out
        // once and the new line starts at 0. Otherwise a last letter 40 wide moves the cursor on
        // by 43.
        if (lastSprite && !xPosResetted) {
            lastSprite->updateHitbox();
            typedCursor_ += lastSprite->width + 3;
        } else {
            xPosResetted = false;
        }
        // A space is itself in the symbol set and gets a sprite, so the 20 falls before that
        // sprite; the next character then follows by the space's width plus 3.
        if (lastWasSpace) {
            typedCursor_ += 20;
            lastWasSpace = false;
        }
        // yMulti starts at 1, so the first line is at 55 and the second at 110. Normal letters
        // lose this y in createLetter(), which works from row instead.
        auto letter = std::make_shared<AlphaCharacter>(typedCursor_, 55 * yMulti);
        listOAlphabets.push_back(letter);
        // Must be set before createLetter(), which reads it to compute y.
        letter->row = typedRow_;
        if (isBold) {
            letter->createBold(s);
        } else {
            if (isNumber)
                letter->createNumber(s);
            else if (isSymbol)
                letter->createSymbol(s);
            else
                letter->createLetter(s);
            // Shifts the sprite but not typedCursor_, so the 90 does not add up from letter to
            // letter.
            letter->x += 90;
        }
        // About four characters in ten make a sound.
        if (engine::G::random().real(0, 100) < 40) engine::G::sound().play(Paths::soundRandom("GF_", 1, 4));
        add(letter);
        lastSprite = letter;
    }
    typedIndex_ += 1;
}

// Each call covers three tenths of the way that is left, fast at first and then slower. Rows are
// 156 apart (1.3 * 120) and step 20 to the right. At a screen height of 720, row 1 belongs at x
// 110, y 501.6; an entry at y 345.6 moves to 392.4 in one call.
void Alphabet::glideToMenuPlace(double targetY, double& x, double& y) {
    const double scaledY = engine::Math::remapToRange(targetY, 0, 1, 0, 1.3);
    y = y + (scaledY * 120 + engine::G::height * 0.48 - y) * 0.3;
    x = x + (targetY * 20 + 90 - x) * 0.3;
}

void Alphabet::update(double elapsed) {
    if (isMenuItem) glideToMenuPlace(targetY, x, y);
    engine::SpriteGroup::update(elapsed);
}

void Alphabet::destroy() {
    if (typing_) {
        // Cancelled before the letters go, so that no tick adds a sprite to a destroyed group.
        typing_->cancel();
        typing_.reset();
    }
    lastSprite.reset();
    listOAlphabets.clear();
    engine::SpriteGroup::destroy();
}

namespace {

// Registered during static initialisation. The factory takes its arguments in the constructor's
// order: x, y, text, bold, typed.
const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    Reflection::declare<Alphabet>("Alphabet")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<Alphabet>(args.number(0), args.number(1), args.text(2), args.flag(3), args.flag(4));
        })
        .field("delay", &Alphabet::delay)
        .field("paused", &Alphabet::paused)
        .field("targetY", &Alphabet::targetY)
        .field("isMenuItem", &Alphabet::isMenuItem)
        .field("text", &Alphabet::text)
        .field("_finalText", &Alphabet::_finalText)
        .field("_curText", &Alphabet::_curText)
        .field("widthOfWords", &Alphabet::widthOfWords)
        .field("yMulti", &Alphabet::yMulti)
        .field("xPosResetted", &Alphabet::xPosResetted)
        .field("lastWasSpace", &Alphabet::lastWasSpace)
        .field("isBold", &Alphabet::isBold)
        .field("personTalking", &Alphabet::personTalking)
        .method("addText",
                [](Alphabet& t, const Reflection::Args&) {
                    t.addText();
                    return Value();
                })
        .method("startTypedText",
                [](Alphabet& t, const Reflection::Args&) {
                    t.startTypedText();
                    return Value();
                })
        .method("doSplitWords",
                [](Alphabet& t, const Reflection::Args&) {
                    t.doSplitWords();
                    return Value();
                })
        .method("update", [](Alphabet& t, const Reflection::Args& a) {
            t.update(ScriptArgs(a).number(0));
            return Value();
        });
    return true;
}();

} // namespace
