/*
 * Builds the sprites and text of one judged hit, throws them upward under gravity and fades them
 * out with tweens. show() drives it: it makes the rating image, the timing text and a hidden combo
 * sprite, hands the visible ones to the host, then calls showDigits(), which places the digits
 * relative to the rating image. Images come from a cache that holds one art style at a time. The
 * tween callbacks later remove and destroy the sprites, and they share currentTimingShown and
 * timeShown with show(), so a new hit and an older fade can act on the same text.
 */
#include "play/RatingPopUp.h"

#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "play/HitJudgementHost.h"
#include "play/PixelArt.h"
#include "play/PlayOptions.h"

#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sprite.h"
#include "engine/core/Tween.h"
#include "engine/media/Assets.h"
#include "engine/render/Text.h"

#include <cmath>

namespace {

// A rating without a branch here, such as "miss", keeps the colour the caller passes in. Values
// are written alpha first, so the leading FF is full opacity.
engine::ColorValue timingColour(const std::string& rating, engine::ColorValue fallback) {
    if (rating == "good") return 0xFF008000;
    if (rating == "bad" || rating == "shit") return 0xFFFF0000;
    if (rating == "sick") return 0xFF00FFFF;
    return fallback;
}

// Puts a pop-up on the HUD camera (without one it keeps the default cameras).
void putOnCamera(engine::Sprite& sprite, const std::shared_ptr<engine::Camera>& camera) {
    if (camera) sprite.cameras = {camera};
}

// Fades an object out in 0.2 s after a delay (seconds).
void fadeOut(const std::shared_ptr<engine::Sprite>& object, double delay, engine::TweenOptions options) {
    // Sets only the delay, so the caller's onUpdate and onComplete callbacks travel on untouched
    // into the tween.
    options.startDelay = delay;
    engine::Tween::tween(object, {{"alpha", 0}}, 0.2, std::move(options));
}

} // namespace

RatingPopUp::RatingPopUp(HitJudgementHost& host) : host_(host) {}

// The keys must match those that show() and showDigits() build. The images loaded are those of the
// stage style at the time of the call; a later change of style drops them.
void RatingPopUp::preload(const std::vector<std::string>& ratings) {
    for (const std::string& rating : ratings) image(rating);
    image("combo");
    for (char digit = '0'; digit <= '9'; ++digit) image(std::string("num") + digit);
}

std::shared_ptr<engine::Graphic> RatingPopUp::image(const std::string& key) {
    const bool school = PixelArt::onSchoolStage();
    // The same key names a different image in each style, so the cache is emptied before a lookup
    // in the new style. Otherwise a school stage could get the ordinary "sick" image.
    if (school != schoolImages_) {
        images_.clear();
        schoolImages_ = school;
    }
    // A reference into the map, so the assignment below fills the cache entry itself. An entry
    // left null is loaded again on the next request.
    std::shared_ptr<engine::Graphic>& kept = images_[key];
    if (!kept)
        kept = engine::Assets::getGraphic(school ? Paths::image("weeb/pixelUI/" + key + "-pixel") : Paths::image(key));
    return kept;
}

std::shared_ptr<engine::Sprite> RatingPopUp::makeImage(const std::string& key) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->loadGraphic(image(key));
    sprite->screenCenter();
    return sprite;
}

// At most one timing text is tracked: the previous one leaves the host before the new one takes
// its place, and the step count restarts with it. The caller adds the new text to the host.
std::shared_ptr<engine::Text> RatingPopUp::makeTimingText(const std::string& rating, double timing) {
    if (currentTimingShown) host_.removePopUp(currentTimingShown);
    // Made with its text and size at once: each change after that lays the text out again.
    auto text = std::make_shared<engine::Text>(0, 0, 0, engine::numberToText(timing) + "ms", 20);
    currentTimingShown = text;
    timeShown = 0;
    text->color = timingColour(rating, text->color);
    text->setBorderStyle(engine::BorderStyle::Outline, engine::Color::BLACK, 1);
    return text;
}

void RatingPopUp::show(const std::string& rating, double timing, int combo) {
    engine::Random& random = engine::G::random();
    const bool school = PixelArt::onSchoolStage();
    const bool botplay = PlayOptions::botplay();

    auto ratingSprite = makeImage(rating);
    ratingSprite->y -= 50;
    // Only x is replaced; y stays 50 above the centred position. On a screen 1280 wide this gives
    // 704 - 125 = 579. A position chosen in the options then overrides both.
    ratingSprite->x = engine::G::width * 0.55 - 125;
    if (PlayOptions::changedHit()) {
        ratingSprite->x = PlayOptions::changedHitX();
        ratingSprite->y = PlayOptions::changedHitY();
    }
    ratingSprite->acceleration.y = 550;
    ratingSprite->velocity.y -= random.integer(140, 175);
    ratingSprite->velocity.x -= random.integer(0, 10);

    auto timingText = makeTimingText(rating, timing);
    if (!botplay) host_.addPopUp(timingText);

    // The combo image is never shown; it carries the timing text's motion and the clean-up.
    auto comboSprite = makeImage("combo");
    // Must follow the final placement of the rating image, since the offsets build on it. The
    // timing text below in turn takes its x and sideways speed from this sprite.
    comboSprite->x = ratingSprite->x;
    comboSprite->y = ratingSprite->y + 100;
    comboSprite->acceleration.y = 600;
    comboSprite->velocity.y -= 150;
    comboSprite->velocity.x += random.integer(1, 10);

    timingText->screenCenter();
    timingText->x = comboSprite->x + 100;
    timingText->y = ratingSprite->y + 100;
    timingText->acceleration.y = 600;
    timingText->velocity.y -= 150;
    timingText->velocity.x += comboSprite->velocity.x;

    if (!botplay) host_.addPopUp(ratingSprite);

    const double ratingScale = school ? PixelArt::daPixelZoom * 0.7 : 0.7;
    for (const auto& sprite : {ratingSprite, comboSprite}) {
        // The width is cut to a whole number: outside school stages an image 403 wide becomes 282
        // (403 * 0.7 = 282.1). Pixel art is enlarged by its zoom too and drawn without smoothing.
        // The hitboxes are updated further down, once the sizes are set.
        sprite->setGraphicSize(std::trunc(sprite->width * ratingScale));
        sprite->antialiasing = !school;
    }
    const auto hud = host_.hudCamera();
    const std::shared_ptr<engine::Sprite> placed[] = {timingText, comboSprite, ratingSprite};
    for (const std::shared_ptr<engine::Sprite>& sprite : placed) {
        sprite->updateHitbox();
        putOnCamera(*sprite, hud);
    }

    showDigits(combo, *ratingSprite);

    engine::TweenOptions ratingFade;
    // Runs on each update of the rating image's fade and acts on whichever timing text is current,
    // not necessarily the one made by this hit. Each step takes 0.02 off its alpha, so 20 steps
    // take off 0.4.
    ratingFade.onUpdate = [this](engine::Tween&) {
        if (currentTimingShown) currentTimingShown->alpha -= 0.02;
        timeShown += 1;
    };
    // The factor 0.001 turns milliseconds into seconds: a crochet of 500 gives a delay of 0.5 s,
    // and the digits, with 0.002, wait 1 s.
    fadeOut(ratingSprite, Conductor::crochet * 0.001, std::move(ratingFade));

    engine::TweenOptions comboFade;
    // The captured pointers keep both sprites alive until the fade ends. In bot play the rating
    // image and timing text were never added, so the host's removePopUp is also called for objects
    // it does not hold.
    comboFade.onComplete = [this, comboSprite, ratingSprite](engine::Tween&) {
        comboSprite->destroy();
        // A text that has seen fewer than 20 steps stays up, so a recent hit's text is not taken
        // away by an older hit's fade. The next hit or a later fade removes it.
        if (currentTimingShown && timeShown >= 20) {
            host_.removePopUp(currentTimingShown);
            currentTimingShown = nullptr;
        }
        host_.removePopUp(ratingSprite);
        ratingSprite->destroy();
    };
    fadeOut(comboSprite, Conductor::crochet * 0.001, std::move(comboFade));
}

void RatingPopUp::showDigits(int combo, const engine::Sprite& ratingSprite) {
    engine::Random& random = engine::G::random();
    const bool school = PixelArt::onSchoolStage();
    std::string digits = std::to_string(combo);
    // Pads two digits to three: 12 becomes "012", placed at -50, -7 and +36 from the rating
    // image's x. A combo of 0 stays a single "0".
    if (digits.size() == 2) digits.insert(digits.begin(), '0');
    // For a combo of 1 to 9 the digit is still built and faded but never handed to the host, so
    // the clean-up skips the removal and only destroys it.
    const bool shown = combo >= 10 || combo == 0;
    const auto hud = host_.hudCamera();

    for (std::size_t k = 0; k < digits.size(); ++k) {
        auto digit = makeImage(std::string("num") + digits[k]);
        digit->x = ratingSprite.x + 43.0 * static_cast<double>(k) - 50;
        digit->y = ratingSprite.y + 100;
        putOnCamera(*digit, hud);
        if (school) {
            digit->setGraphicSize(std::trunc(digit->width * PixelArt::daPixelZoom));
        } else {
            digit->antialiasing = true;
            digit->setGraphicSize(std::trunc(digit->width * 0.5));
        }
        digit->updateHitbox();
        digit->acceleration.y = random.integer(200, 300);
        digit->velocity.y -= random.integer(140, 160);
        digit->velocity.x = random.real(-5, 5);
        if (shown) host_.addPopUp(digit);

        engine::TweenOptions fade;
        fade.onComplete = [this, digit, shown](engine::Tween&) {
            if (shown) host_.removePopUp(digit);
            digit->destroy();
        };
        fadeOut(digit, Conductor::crochet * 0.002, std::move(fade));
    }
}
