/*
 * Offers a two-way choice held in the single flag replaySelect. create builds the picture and both
 * buttons and then calls changeThing, which flips the flag and repaints the buttons; update calls
 * it again for each sideways press and lets Accept act on the flag.
 */
#include "menus/GitarooPause.h"

#include "frame/Paths.h"
#include "menus/MainMenuState.h"
#include "play/SongContext.h"
#include "play/SongScreen.h"

#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"

namespace {

// A button whose one animation holds its blue look (frame 0) and its yellow look (frame 1).
std::shared_ptr<engine::Sprite> button(double x, double y, const char* blue, const char* yellow) {
    // The order of the two prefixes fixes the frame numbers changeThing uses, which holds as long
    // as the blue prefix matches a single frame.
    auto sprite = std::make_shared<engine::Sprite>(x, y);
    sprite->setFrames(Paths::getSparrowAtlas("pauseAlt/pauseUI"));
    sprite->animation.addByPrefix("selected", blue, 0, false);
    sprite->animation.appendByPrefix("selected", yellow);
    sprite->animation.play("selected");
    return sprite;
}

} // namespace

GitarooPause::GitarooPause() = default;

void GitarooPause::create() {
    if (engine::G::sound().music) engine::G::sound().music->stop();

    add(std::make_shared<engine::Sprite>(0, 0, Paths::image("pauseAlt/pauseBG")));

    auto bfLol = std::make_shared<engine::Sprite>(0, 30);
    bfLol->setFrames(Paths::getSparrowAtlas("pauseAlt/bfLol"));
    bfLol->animation.addByPrefix("lol", "funnyThing", 13);
    bfLol->animation.play("lol");
    add(bfLol);
    // Centred only after the frames are set, since centring depends on the sprite's width.
    bfLol->screenCenter(engine::Axes::X);

    replayButton = button(engine::G::width * 0.28, engine::G::height * 0.7, "bluereplay", "yellowreplay");
    add(replayButton);
    cancelButton = button(engine::G::width * 0.58, replayButton->y, "bluecancel", "cancelyellow");
    add(cancelButton);

    // The flag starts out false, so this first flip selects replay and gives both buttons their
    // look. Both must exist by now.
    changeThing();

    MusicBeatState::create();
}

void GitarooPause::update(double elapsed) {
    Controls& input = controls();
    if (input.LEFT_P() || input.RIGHT_P()) changeThing();

    // Comes after the toggle, so Left and Accept in one frame act on the newly selected button.
    if (input.ACCEPT()) {
        if (replaySelect) {
            engine::G::switchState(SongScreen::make());
        } else {
            // Leaving ends a replay or an offset run: the player's own options come back.
            SongContext::current.endRun();
            engine::G::switchState(std::make_shared<MainMenuState>());
        }
    }

    MusicBeatState::update(elapsed);
}

void GitarooPause::changeThing() {
    // Exactly one button is yellow after each call, because both frames derive from the same flag.
    replaySelect = !replaySelect;
    // Frame 1 of a button's animation is its selected look, frame 0 the other.
    cancelButton->animation.play("selected", true, false, replaySelect ? 0 : 1);
    replayButton->animation.play("selected", true, false, replaySelect ? 1 : 0);
}

namespace {

// The bool exists only so that its initialiser performs the registration.
const bool declared = [] {
    engine::Reflection::declare<GitarooPause>("GitarooPause", "MusicBeatState")
        .field("replaySelect", &GitarooPause::replaySelect)
        .method("changeThing", [](GitarooPause& s, const engine::Reflection::Args&) {
            s.changeThing();
            return engine::Value();
        });
    return true;
}();

} // namespace
