#include "characters/DialogueBox.h"

#include "characters/DialogueLine.h"
#include "characters/ScriptArgs.h"
#include "frame/Paths.h"
#include "play/HelperFunctions.h"
#include "play/PixelArt.h"
#include "play/SongContext.h"
#include "play/SongRecords.h"

#include "engine/core/DisplayText.h"
#include "engine/core/FrameCollection.h"
#include "engine/core/G.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"
#include "engine/render/TypeText.h"

#include <algorithm>
#include <cmath>

namespace {

// The box style of a song, from its record.
const DialogueBoxStyle& styleOf(const std::string& song) { return SongRecords::of(song).dialogueBox; }

constexpr const char* font = "Pixel Arial 11 Bold";
constexpr double fadeInTick = 0.83;
constexpr int fadeInTicks = 5;
// Both fades split this over five ticks, so one tick adds or removes 0.7 / 5 = 0.14.
constexpr double backgroundAlpha = 0.7;
constexpr double closingTick = 0.2;
constexpr int closingTicks = 5;
// Must outlast the closing ticks, which end at 5 * 0.2 = 1.0; a shorter value would finish the box
// in mid-fade.
constexpr double closingLength = 1.2;

// The constructor stores the result as the key for style lookups, so loading another song later
// doesn't switch an existing box to that song's style.
std::string lowerSongName() {
    return SongContext::current.SONG ? HelperFunctions::toLowerCase(SongContext::current.SONG->song) : std::string();
}

// Width the box and portraits are drawn at: their own width blown up by the pixel zoom, a bit smaller.
double pixelWidth(const engine::Sprite& sprite) { return std::trunc(sprite.width * PixelArt::daPixelZoom * 0.9); }

// Shows the speaker's portrait, playing its entrance when it was hidden, and hides the other.
void showPortrait(engine::Sprite& speaker, engine::Sprite& other) {
    other.visible = false;
    // Only a hidden portrait plays its entrance, so consecutive lines by one speaker don't replay
    // it, while a change of speaker does.
    if (!speaker.visible) {
        speaker.visible = true;
        speaker.animation.play("enter");
    }
}

} // namespace

DialogueBox::DialogueBox(bool, std::vector<std::string> lines) : engine::SpriteGroup(0, 0), song_(lowerSongName()) {
    auto& sound = engine::G::sound();
    const DialogueBoxStyle& style = styleOf(song_);
    if (!style.music.empty()) {
        sound.playMusic(Paths::music(style.music), 0);
        if (sound.music) sound.music->fadeIn(1, 0, 0.8f);
    }

    bgFade = std::make_shared<engine::Sprite>(-200, -200);
    bgFade->makeGraphic(int(engine::G::width * 1.3), int(engine::G::height * 1.3), 0xFFB3DFD8);
    bgFade->scrollFactor.set(0, 0);
    bgFade->alpha = 0;
    add(bgFade);
    // No shared pointer owns the box while its constructor runs, so weak_from_this would be empty
    // here; the timer watches the tint instead and does nothing once that is gone.
    const std::weak_ptr<engine::Sprite> fading = bgFade;
    auto fadeIn = engine::Timer::start(
        fadeInTick,
        [fading](engine::Timer&) {
            if (auto bg = fading.lock())
                bg->alpha = std::min(bg->alpha + backgroundAlpha / fadeInTicks, backgroundAlpha);
        },
        fadeInTicks);
    fadeIn->owner = bgFade;

    // Created before buildStyle, which loads its frames, but added to the group only after the
    // portraits.
    box = std::make_shared<engine::Sprite>(-20, 45);
    buildStyle();

    dialogueList = std::move(lines);
    // Without a style the portraits, the hand and both texts stay null, so code that uses them has
    // to check styled_ first, as update does.
    if (!styled_) return;

    portraitLeft = makePortrait(-20, "weeb/senpaiPortrait", "Senpai Portrait Enter");
    portraitRight = makePortrait(0, "weeb/bfPortrait", "Boyfriend portrait enter");

    box->animation.play("normalOpen");
    box->setGraphicSize(pixelWidth(*box));
    box->updateHitbox();
    add(box);

    // Centring comes after updateHitbox so that it uses the scaled width. It replaces the x of -20
    // given to the box and left portrait; the right portrait keeps its x of 0.
    box->screenCenter(engine::Axes::X);
    portraitLeft->screenCenter(engine::Axes::X);

    handSelect = std::make_shared<engine::Sprite>(engine::G::width * 0.9, engine::G::height * 0.9);
    handSelect->loadGraphic(Paths::image("weeb/pixelUI/hand_textbox"));
    add(handSelect);

    const double fieldWidth = std::trunc(engine::G::width * 0.6);
    // The shadow sits 2 pixels right of and below the typed text. Both need the same font, size
    // and field width, or their lines would wrap differently.
    dropText = std::make_shared<engine::Text>(242, 502, fieldWidth, "", 32);
    dropText->setFont(font);
    dropText->color = 0xFFD89494;
    add(dropText);

    swagDialogue = std::make_shared<engine::TypeText>(240, 500, fieldWidth, "", 32);
    swagDialogue->setFont(font);
    swagDialogue->color = 0xFF3F2021;
    if (auto typing = sound.load(Paths::sound("pixelText"), 0.6f))
        swagDialogue->sounds = {[typing] { typing->play(true); }};
    add(swagDialogue);
}

void DialogueBox::buildStyle() {
    const DialogueBoxStyle& style = styleOf(song_);
    if (style.sheet.empty()) return;
    styled_ = true;

    if (!style.openSound.empty()) engine::G::sound().play(Paths::sound(style.openSound));
    box->setFrames(Paths::getSparrowAtlas(style.sheet));
    // Must not loop: update waits for this animation to finish before it starts the first line.
    box->animation.addByPrefix("normalOpen", style.prefix, 24, false);
    box->animation.addByIndices("normal", style.prefix, {style.normalCell}, "", 24);

    if (style.spiritFace) {
        auto face = std::make_shared<engine::Sprite>(320, 170);
        face->loadGraphic(Paths::image("weeb/spiritFaceForward"));
        face->setGraphicSize(std::trunc(face->width * 6));
        add(face);
    }
}

std::shared_ptr<engine::Sprite> DialogueBox::makePortrait(double x, const std::string& sheet,
                                                          const std::string& prefix) {
    auto portrait = std::make_shared<engine::Sprite>(x, 40);
    portrait->setFrames(Paths::getSparrowAtlas(sheet));
    portrait->animation.addByPrefix("enter", prefix, 24, false);
    portrait->setGraphicSize(pixelWidth(*portrait));
    portrait->updateHitbox();
    portrait->scrollFactor.set(0, 0);
    add(portrait);
    // Starts hidden so that the first showPortrait call for this speaker plays the entrance.
    portrait->visible = false;
    return portrait;
}

void DialogueBox::update(double elapsed) {
    if (!styled_) {
        // Nothing to show for this song: hand straight back so the song can start.
        ZQ_TRACE("no dialogue style for \"" + song_ + "\"; skipping the dialogue");
        // This waits for update because finishThing can only be assigned after the constructor has
        // returned.
        finish();
        return;
    }

    const DialogueBoxStyle& style = styleOf(song_);
    // Despite the flag's name, the typed text turns white here; the portrait and the shadow turn
    // black.
    if (style.darkText) {
        portraitLeft->color = engine::Color::BLACK;
        swagDialogue->color = engine::Color::WHITE;
        dropText->color = engine::Color::BLACK;
    }
    if (dropText->text() != swagDialogue->text()) dropText->setText(swagDialogue->text());

    const engine::Animation* opening = box->animation.curAnim();
    // Playing "normal" changes the current animation's name, so this branch doesn't run again on
    // later updates.
    if (opening && opening->name == "normalOpen" && opening->finished) {
        box->animation.play("normal");
        dialogueOpened = true;
    }

    if (dialogueOpened && !dialogueStarted) {
        startDialogue();
        dialogueStarted = true;
    }

    // Presses before the first line starts are ignored. A press while a line is still typing skips
    // straight to the next one, and during the closing it only makes the click sound.
    if (engine::G::keys().justPressed(engine::Key::ANY) && dialogueStarted) {
        engine::G::sound().play(Paths::sound("clickText"), 0.8f);
        advance();
    }

    // Senpai is too cross to show his face: after any line has started, so it never draws.
    if (style.hideOpponent) portraitLeft->visible = false;

    engine::SpriteGroup::update(elapsed);
}

void DialogueBox::advance() {
    if (dialogueList.size() <= 1) {
        if (!isEnding) beginClosing();
        return;
    }
    dialogueList.erase(dialogueList.begin());
    startDialogue();
}

// Callers check isEnding first, because a second run would start another pair of timers and double
// the fade.
void DialogueBox::beginClosing() {
    isEnding = true;
    auto& sound = engine::G::sound();
    // Music is faded only if this song's style names some; otherwise whatever is playing is left
    // alone.
    if (!styleOf(song_).music.empty() && sound.music) sound.music->fadeOut(2.2, 0);

    const std::weak_ptr<engine::Basic> self = weak_from_this();
    auto fadeOut = engine::Timer::start(
        closingTick,
        [self](engine::Timer&) {
            auto me = std::static_pointer_cast<DialogueBox>(self.lock());
            if (!me) return;
            me->box->alpha -= 1.0 / closingTicks;
            me->bgFade->alpha -= backgroundAlpha / closingTicks;
            me->portraitLeft->visible = false;
            me->portraitRight->visible = false;
            me->swagDialogue->alpha -= 1.0 / closingTicks;
            me->dropText->alpha = me->swagDialogue->alpha;
        },
        closingTicks);
    fadeOut->owner = self;

    auto done = engine::Timer::start(closingLength, [self](engine::Timer&) {
        // The locked pointer keeps the box alive until finish returns, even if finishThing drops
        // the last other reference to it.
        if (auto me = std::static_pointer_cast<DialogueBox>(self.lock())) me->finish();
    });
    done->owner = self;
}

void DialogueBox::finish() {
    if (finishThing)
        finishThing();
    else
        ZQ_TRACE("dialogue finished with nothing to hand back to");
    kill();
}

void DialogueBox::cleanDialog() {
    if (dialogueList.empty()) return;
    const DialogueLine line = DialogueLine::parse(dialogueList.front());
    // A line without a speaker keeps the previous one, so the same portrait stays up.
    if (line.speaker) curCharacter = *line.speaker;
    dialogueList.front() = line.text;
}

void DialogueBox::startDialogue() {
    if (dialogueList.empty()) {
        // A dialogue file without lines: close as if the last line were read.
        if (!isEnding) beginClosing();
        return;
    }
    cleanDialog();
    swagDialogue->resetText(engine::DisplayText::cut(dialogueList.front(), "the dialogue line"));
    swagDialogue->start(0.04, true);

    // The speaker must match exactly, as parsing doesn't trim it; any other name leaves both
    // portraits as they are.
    if (curCharacter == "dad")
        showPortrait(*portraitLeft, *portraitRight);
    else if (curCharacter == "bf")
        showPortrait(*portraitRight, *portraitLeft);
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    Reflection::declare<DialogueBox>("DialogueBox")
        .factory([](const Reflection::Args& a) {
            // Lines cannot travel as one value: a box made by name takes each further argument as a line.
            std::vector<std::string> lines;
            // Arguments (false, ":dad:Hi", ":bf:Yo") give two lines; with no argument past the
            // flag the list is empty, and startDialogue then goes straight to closing.
            for (std::size_t i = 1; i < a.size(); ++i) lines.push_back(a[i].asString());
            return std::make_shared<DialogueBox>(ScriptArgs(a).flag(0), std::move(lines));
        })
        .field("curCharacter", &DialogueBox::curCharacter)
        .field("dialogueOpened", &DialogueBox::dialogueOpened)
        .field("dialogueStarted", &DialogueBox::dialogueStarted)
        .field("isEnding", &DialogueBox::isEnding)
        .method("update",
                [](DialogueBox& d, const Reflection::Args& a) {
                    d.update(ScriptArgs(a).number(0));
                    return Value();
                })
        .method("startDialogue",
                [](DialogueBox& d, const Reflection::Args&) {
                    d.startDialogue();
                    return Value();
                })
        .method("cleanDialog", [](DialogueBox& d, const Reflection::Args&) {
            d.cleanDialog();
            return Value();
        });
    return true;
}();

} // namespace
