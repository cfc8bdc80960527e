/*
 * Builds the health bar, icons and texts of the song screen, plus an optional song position bar,
 * from the chart in SongContext and the player's options. SongContext::current.SONG must be set
 * first, since it is dereferenced without a check. Placement is chained: the texts and icons take
 * their positions from the health bar or its background, so those are made first. The bars read
 * their values from the host's source object by field name, and updateIcons turns the bar's
 * percentage into icon positions and faces.
 */
#include "play/SongHud.h"

#include "characters/CharacterRecords.h"
#include "characters/HealthIcon.h"
#include "frame/Main.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "menus/MainMenuState.h"
#include "play/PlayOptions.h"
#include "play/SongContext.h"
#include "play/SongData.h"
#include "play/SongHudHost.h"
#include "play/SongRecords.h"

#include "engine/core/Camera.h"
#include "engine/core/DisplayText.h"
#include "engine/core/G.h"
#include "engine/media/Save.h"
#include "engine/render/Bar.h"
#include "engine/render/Text.h"

#include <cmath>
#include <initializer_list>

namespace {

std::shared_ptr<engine::Text> hudText(double x, double y, const std::string& text, int size, int formatSize,
                                      const std::string& align) {
    auto label = std::make_shared<engine::Text>(x, y, 0, text, size);
    label->setFormat(Paths::font("vcr.ttf"), formatSize, 0xFFFFFFFF, align, engine::BorderStyle::Outline, 0xFF000000);
    // A scroll factor of zero keeps the label in place on the screen while a camera scrolls.
    label->scrollFactor = {0, 0};
    return label;
}

// The chart's song name as the HUD shows it.
std::string shownName(const SongData& song) { return engine::DisplayText::cut(song.song, "the chart's song name"); }

// The health bar's background picture, centred across the screen at a height.
std::shared_ptr<engine::Sprite> barBackground(double y) {
    auto background = std::make_shared<engine::Sprite>(0, y, Paths::image("healthBar"));
    background->screenCenter(engine::Axes::X);
    background->scrollFactor = {0, 0};
    return background;
}

// A bar inside its background, reading a field of the source object by name.
std::shared_ptr<engine::Bar> barIn(SongHudHost& host, const engine::Sprite& background,
                                   engine::BarFillDirection direction, const std::string& field, double max,
                                   engine::ColorValue empty, engine::ColorValue fill) {
    // The inset of 4 on every side is why width and height lose 8: a 601 by 19 background gives a
    // 593 by 11 bar. The background must already be in its final position, as the bar does not
    // follow it.
    auto bar = std::make_shared<engine::Bar>(background.x + 4, background.y + 4, direction,
                                             static_cast<int>(background.width - 8),
                                             static_cast<int>(background.height - 8), host.barSource(), field, 0, max);
    bar->scrollFactor = {0, 0};
    bar->createFilledBar(empty, fill);
    return bar;
}

} // namespace

SongHud::SongPosition SongHud::buildSongPosition(SongHudHost& host, double rangeMax) {
    const bool down = PlayOptions::downscroll();
    SongPosition position;
    auto& background = position.background;
    // On a screen 720 high, downscroll puts this at 720 * 0.9 + 45 = 693, near the bottom, and
    // upscroll at 10.
    background = barBackground(down ? engine::G::height * 0.9 + 45 : 10);
    host.addHudObject(background);
    position.bar = barIn(host, *background, engine::BarFillDirection::LEFT_TO_RIGHT, "songPositionBar", rangeMax,
                         0xFF808080, 0xFF00FF00);
    host.addHudObject(position.bar);

    auto& name = position.name;
    name = hudText(background->x + background->width / 2 - 20, background->y, shownName(*SongContext::current.SONG), 16,
                   16, "right");
    if (down) name->y -= 3;
    host.addHudObject(name);
    const auto camera = host.hudCamera();
    background->cameras = {camera};
    position.bar->cameras = {camera};
    name->cameras = {camera};
    return position;
}

SongHud::Display SongHud::build(SongHudHost& host) {
    const SongContext& context = SongContext::current;
    const SongData& song = *context.SONG;
    const bool down = PlayOptions::downscroll();
    const bool botplay = PlayOptions::botplay();
    Display hud;
    if (engine::G::save().data.get("songPosition").asBool()) hud.position = buildSongPosition(host, 90000);

    hud.healthBarBG = barBackground(down ? 50 : engine::G::height * 0.9);
    const engine::Sprite& background = *hud.healthBarBG;
    host.addHudObject(hud.healthBarBG);
    hud.healthBar =
        barIn(host, background, engine::BarFillDirection::RIGHT_TO_LEFT, "health", 2, 0xFFFF0000, 0xFF66FF33);
    host.addHudObject(hud.healthBar);

    const int difficulty = context.storyDifficulty;
    // Any difficulty other than 1 or 2 reads as Easy.
    const std::string word = difficulty == 2 ? "Hard" : difficulty == 1 ? "Normal" : "Easy";
    const std::string edition = Main::watermarks ? " - TE " + MainMenuState::tolvanEngineVer : "";
    hud.watermark = hudText(4, background.y + 50, shownName(song) + " " + word + edition, 16, 16, "right");
    host.addHudObject(hud.watermark);
    // With the health bar at the top, the watermark would stand at 100; this sends it to the
    // bottom, 693 on a screen 720 high.
    if (down) hud.watermark->y = engine::G::height * 0.9 + 45;

    auto& score = hud.scoreTxt;
    // The order of the adjustments below matters. On a screen 1280 wide x starts at 405, or at the
    // bar's middle without the accuracy display; offset testing adds 300 to either; bot play comes
    // last and replaces the result with 620.
    score = hudText(engine::G::width / 2.0 - 235, background.y + 50, "", 20, 16, "center");
    if (!engine::G::save().data.get("accuracyDisplay").asBool()) score->x = background.x + background.width / 2;
    if (context.offsetTesting) score->x += 300;
    if (botplay) score->x = engine::G::width / 2.0 - 20;
    host.addHudObject(score);

    const double labelX = background.x + background.width / 2 - 75;
    // On a screen 720 high the background is at 648 and the labels at 548, or at 50 and 150 in
    // downscroll, so they fall on the side facing the middle of the screen.
    const double labelY = background.y + (down ? 100 : -100);
    hud.replayTxt = hudText(labelX, labelY, "REPLAY", 20, 42, "right");
    if (context.loadRep) host.addHudObject(hud.replayTxt);
    hud.botPlayState = hudText(labelX, labelY, "BOTPLAY", 20, 42, "right");
    // A replay turns bot play on through ReplayOptions, and both labels share one spot, so BOTPLAY
    // gives way to REPLAY.
    if (botplay && !context.loadRep) host.addHudObject(hud.botPlayState);

    // The crossover player shows its own face; the others the chart's player.
    const CharacterRecord* player = CharacterRecords::find(CharacterState::selectedChar.value_or(""));
    // The conditional yields a temporary string, which this reference keeps alive until build
    // returns.
    const std::string& ownSpeaker = player ? player->speaker : std::string();
    hud.iconP1 = std::make_shared<HealthIcon>(
        player && !player->crossover ? song.player1 : CharacterRecords::crossoverPlayer().name(), true);
    // Puts the icon's middle on the bar's top edge: a 150 high icon starts 75 above it.
    hud.iconP1->y = hud.healthBar->y - hud.iconP1->height / 2;
    host.addHudObject(hud.iconP1);
    // The chosen character's speaker takes the opponent's place only if the song's record says the
    // speaker sings and the character has one.
    const bool speakerOpponent = SongRecords::of(song.song).speakerSings && !ownSpeaker.empty();
    hud.iconP2 = std::make_shared<HealthIcon>(speakerOpponent ? ownSpeaker : song.player2, false);
    hud.iconP2->y = hud.healthBar->y - hud.iconP2->height / 2;
    host.addHudObject(hud.iconP2);

    const auto camera = host.hudCamera();
    for (engine::Basic* object :
         std::initializer_list<engine::Basic*>{hud.healthBar.get(), hud.healthBarBG.get(), hud.iconP1.get(),
                                               hud.iconP2.get(), hud.scoreTxt.get(), hud.watermark.get()})
        object->cameras = {camera};
    if (context.loadRep) hud.replayTxt->cameras = {camera};
    return hud;
}

void SongHud::updateIcons(HealthIcon& player, HealthIcon& opponent, const engine::Bar& healthBar, double& health) {
    for (HealthIcon* icon : {&player, &opponent}) {
        // Each call halves the distance to a width of 150, so an enlarged icon shrinks back: 180
        // becomes 165, then 157. The step is per call, not per elapsed time. The hitbox update
        // must follow so that width holds the new size for the next step and the placement below.
        icon->setGraphicSize(std::trunc(150 + (icon->width - 150) * 0.5));
        icon->updateHitbox();
    }
    const double percent = healthBar.percent();
    // The bar fills from the right, so its edge lies at the missing share of the width. For a bar
    // at x 300, 600 wide and 75 percent full, the edge is 450: the player's icon starts at 424 and
    // a 150 wide opponent spans 326 to 476, overlapping it by 52.
    const double r = (100 - percent) * 0.01;
    player.x = healthBar.x + healthBar.width * r - 26;
    opponent.x = healthBar.x + healthBar.width * r - (opponent.width - 26);
    // Health is the caller's own variable, capped here at the maximum build gives the bar.
    if (health > 2) health = 2;
    auto showFace = [](HealthIcon& icon, bool losing) {
        // Frame 1 is the losing face and frame 0 the usual one. A single-frame icon has no losing
        // face, so its frame is left alone then.
        if (engine::Animation* anim = icon.animation.curAnim())
            if (anim->numFrames() > 1 || !losing) anim->setCurFrame(losing ? 1 : 0);
    };
    // Both limits are strict: at exactly 20 or 80 percent neither side is losing. Health 0.3 of 2
    // is 15 percent, which gives the player the losing face.
    showFace(player, percent < 20);
    showFace(opponent, percent > 80);
}
