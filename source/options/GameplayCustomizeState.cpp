/*
 * Builds a preview stage in create() and then lets the mouse move the rating sprite over it.
 * update() runs each frame: it feeds the music's time to the Conductor, eases both camera zooms
 * back to rest, handles the drag and then the keys. beatHit() kicks the zooms that update() eases.
 * The sprite's position and the save keys are kept in step, so a drop or a reset is in the save
 * object as soon as it happens.
 */
#include "options/GameplayCustomizeState.h"

#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "frame/Conductor.h"
#include "frame/DiscordClient.h"
#include "frame/Paths.h"
#include "options/HelpLine.h"
#include "options/OptionsMenu.h"
#include "play/Note.h"
#include "play/PlayState.h"

#include "engine/core/Camera.h"
#include "engine/core/CameraFrontEnd.h"
#include "engine/core/G.h"
#include "engine/core/Object.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <array>
#include <cmath>

namespace {

// A stored coordinate: a number, else 0.
double coordinate(const engine::Dynamic& value) { return value.isNumber() ? value.asNumber() : 0; }

std::shared_ptr<engine::Sprite> stagePart(double x, double y, const std::string& image) {
    return std::make_shared<engine::Sprite>(x, y, Paths::image(image, std::string("shared")));
}

} // namespace

// Both defaults follow the screen size: at 1280 by 720 they are 1280 * 0.55 - 135 = 569 and 720 *
// 0.5 - 50 = 310.
GameplayCustomizeState::GameplayCustomizeState(std::shared_ptr<engine::TransitionData> transIn,
                                               std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)), defaultX(engine::G::width * 0.55 - 135),
      defaultY(engine::G::height * 0.5 - 50) {}

void GameplayCustomizeState::create() {
    DiscordClient::changePresence("Customizing Gameplay", std::nullopt);

    sick = stagePart(0, 0, "sick");
    sick->scrollFactor = {0, 0};
    background = stagePart(-600, -200, "stageback");
    curt = stagePart(-500, -300, "stagecurtains");
    front = stagePart(-650, 600, "stagefront");

    Conductor::changeBPM(102);
    MusicBeatState::create();

    camHUD = std::make_shared<engine::Camera>();
    // Clears the alpha byte and keeps the colour, so the HUD camera's background does not cover
    // the game camera's picture.
    camHUD->bgColor = camHUD->bgColor & 0x00FFFFFF;
    engine::G::cameras().add(camHUD, false);

    for (const auto& part : {background, curt, front}) part->scrollFactor = {0.9, 0.9};
    add(background);
    add(front);
    add(curt);

    camFollow_ = std::make_shared<engine::Object>(0, 0, 1, 1);
    dad = std::make_shared<Character>(100, 100, "dad");
    bf = std::make_shared<Boyfriend>(770, 450, "bf");
    const engine::Point midpoint = dad->getGraphicMidpoint();
    // The view centres 400 pixels to the right of the opponent's midpoint, so that it takes in the
    // player too.
    camFollow_->x = midpoint.x + 400;
    camFollow_->y = midpoint.y;
    add(bf);
    add(dad);
    add(sick);
    add(camFollow_);

    const std::shared_ptr<engine::Camera>& camera = engine::G::camera();
    camera->follow(camFollow_, engine::FollowStyle::LOCKON, 0.01);
    camera->zoom = 0.9;
    // Puts the view on the follow point at once instead of leaving the follow to bring it there.
    camera->focusOn({camFollow_->x, camFollow_->y});

    strumLine = std::make_shared<engine::Sprite>(0, coordinate(engine::G::save().data.get("strumline")));
    strumLine->makeGraphic(engine::G::width, 14);
    strumLine->scrollFactor = {0, 0};
    strumLine->alpha = 0.4;
    add(strumLine);
    // Downscroll overrides the stored height: on a 720 pixel screen the line goes to 555. This has
    // to come before generateStaticArrows(), which reads strumLine->y.
    if (engine::G::save().data.get("downscroll").asBool()) strumLine->y = engine::G::height - 165;

    strumLineNotes = std::make_shared<SpriteGroup>();
    add(strumLineNotes);
    playerStrums = std::make_shared<SpriteGroup>();
    sick->cameras = {camHUD};
    strumLine->cameras = {camHUD};
    playerStrums->cameras = {camHUD};

    generateStaticArrows(0);
    generateStaticArrows(1);

    text = HelpLine::text(engine::G::height + 40, "Drag around gameplay elements, R to reset, Escape to go back.");
    // The band takes its place and size from the text, so the text has to exist first.
    blackBorder = HelpLine::band(*text);
    add(blackBorder);
    add(text);
    HelpLine::springUp(text, blackBorder);

    engine::Dynamic& data = engine::G::save().data;
    // Without a placement of the player's own, the defaults are written to the save, so the two
    // reads below find numbers. The flag itself stays as it is; only a drop sets it.
    if (!data.get("changedHit").asBool()) {
        data.set("changedHitX", defaultX);
        data.set("changedHitY", defaultY);
    }
    sick->x = coordinate(data.get("changedHitX"));
    sick->y = coordinate(data.get("changedHitY"));
    engine::G::mouse().visible = true;
}

void GameplayCustomizeState::update(double elapsed) {
    const std::shared_ptr<engine::Sound>& music = engine::G::sound().music;
    // The position is set before the base class updates, so that update works with this frame's
    // music time. With no music, or with the music stopped, the last position stands.
    if (music && music->playing()) Conductor::songPosition = music->time();
    MusicBeatState::update(elapsed);

    const std::shared_ptr<engine::Camera>& camera = engine::G::camera();
    // Each frame keeps 95% of the distance to the resting zoom, 0.9 for the game and 1 for the
    // HUD. After a beat from rest the game camera goes from 0.915 to 0.91425, then on towards 0.9.
    camera->zoom = 0.9 + (camera->zoom - 0.9) * 0.95;
    camHUD->zoom = 1 + (camHUD->zoom - 1) * 0.95;

    // The sprite is on the HUD, so the pointer is read in the HUD camera's view. A drag that
    // starts over the sprite holds it until the button is released, wherever the pointer goes.
    const engine::Mouse& mouse = engine::G::mouse();
    const engine::Point pointer = mouse.getScreenPosition(camHUD.get());
    const bool over = mouse.overlaps(*sick, camHUD.get());
    // dragging_ keeps the hold when a fast move takes the pointer off the sprite between two
    // frames.
    if ((mouse.pressed() || mouse.justPressed()) && (over || dragging_)) {
        dragging_ = true;
        // The sprite hangs with the middle of its bottom edge at the pointer. With a 200 by 100
        // sprite and the pointer at (400.7, 300.2), it goes to (300, 200).
        sick->x = std::floor(pointer.x) - sick->width / 2;
        sick->y = std::floor(pointer.y) - sick->height;
    }

    playerStrums->forEach([this](const auto& receptor) { receptor->y = strumLine->y; });
    strumLineNotes->forEach([this](const auto& receptor) { receptor->y = strumLine->y; });

    engine::Dynamic& data = engine::G::save().data;
    if (mouse.justReleased() && (dragging_ || mouse.overlaps(*sick, camHUD.get()))) {
        data.set("changedHitX", sick->x);
        data.set("changedHitY", sick->y);
        data.set("changedHit", true);
    }
    // Cleared only after the release test above, which needs to know that a drag was under way.
    if (!mouse.pressed()) dragging_ = false;
    // A reset clears "changedHit" as well, so the next create() starts from the defaults. If the
    // button still holds the sprite, the next frame's drag moves it to the pointer again.
    if (engine::G::keys().justPressed(engine::Key::R)) {
        sick->x = defaultX;
        sick->y = defaultY;
        data.set("changedHitX", sick->x);
        data.set("changedHitY", sick->y);
        data.set("changedHit", false);
    }
    // The pointer was made visible by create() and is hidden again on the way out.
    if (controls().BACK()) {
        engine::G::mouse().visible = false;
        engine::G::sound().play(Paths::sound("cancelMenu"));
        engine::G::switchState(std::make_shared<OptionsMenu>());
    }
}

void GameplayCustomizeState::beatHit() {
    MusicBeatState::beatHit();
    bf->playAnim("idle");
    dad->dance();
    engine::G::camera()->zoom += 0.015;
    camHUD->zoom += 0.01;
    ZQ_TRACE("beat");
}

// Adds one row of four receptors at the strum line's height. Player 1's sprites go into both
// groups, which share the same objects, so moving one through either group moves it in both.
void GameplayCustomizeState::generateStaticArrows(int player) {
    for (int i = 0; i < 4; ++i) {
        auto babyArrow = std::make_shared<engine::Sprite>(0, strumLine->y);
        PlayState::dressReceptor(*babyArrow, i, Paths::getSparrowAtlas("NOTE_assets", std::string("shared")));
        babyArrow->updateHitbox();
        babyArrow->scrollFactor = {0, 0};
        babyArrow->ID = i;
        if (player == 1) playerStrums->add(babyArrow);
        babyArrow->animation.play("static");
        // The offsets are added to x, which keeps what dressReceptor() put there. At a width of
        // 1280 they come to 50 for player 0 and 50 + 640 = 690 for player 1.
        babyArrow->x += 50;
        babyArrow->x += engine::G::width * 0.5 * player;
        strumLineNotes->add(babyArrow);
    }
}
