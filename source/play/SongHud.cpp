#include "play/SongHud.h"

#include "characters/CharacterRecords.h"
#include "characters/HealthIcon.h"
#include "frame/Main.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "menus/MainMenuState.h"
#include "play/Note.h"
#include "play/PlayOptions.h"
#include "play/PlayState.h"
#include "play/SongRecords.h"

#include "engine/core/Camera.h"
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
    label->scrollFactor = {0, 0};
    return label;
}

// The health bar's background picture, centred across the screen at a height.
std::shared_ptr<engine::Sprite> barBackground(double y) {
    auto background = std::make_shared<engine::Sprite>(0, y, Paths::image("healthBar"));
    background->screenCenter(engine::Axes::X);
    background->scrollFactor = {0, 0};
    return background;
}

// A bar inside its background, reading a field of the screen by name.
std::shared_ptr<engine::Bar> barIn(PlayState& screen, const engine::Sprite& background,
                                   engine::BarFillDirection direction, const std::string& field, double max,
                                   engine::ColorValue empty, engine::ColorValue fill) {
    auto bar = std::make_shared<engine::Bar>(
        background.x + 4, background.y + 4, direction, static_cast<int>(background.width - 8),
        static_cast<int>(background.height - 8), screen.shared_from_this(), field, 0, max);
    bar->scrollFactor = {0, 0};
    bar->createFilledBar(empty, fill);
    return bar;
}

} // namespace

void SongHud::buildSongPosition(PlayState& screen, double rangeMax) {
    const bool down = PlayOptions::downscroll();
    auto& background = PlayState::songPosBG;
    background = barBackground(down ? engine::G::height * 0.9 + 45 : 10);
    screen.add(background);
    PlayState::songPosBar = barIn(screen, *background, engine::BarFillDirection::LEFT_TO_RIGHT, "songPositionBar",
                                  rangeMax, 0xFF808080, 0xFF00FF00);
    screen.add(PlayState::songPosBar);

    auto name =
        hudText(background->x + background->width / 2 - 20, background->y, PlayState::SONG->song, 16, 16, "right");
    if (down) name->y -= 3;
    screen.add(name);
    background->cameras = {screen.camHUD};
    PlayState::songPosBar->cameras = {screen.camHUD};
    name->cameras = {screen.camHUD};
}

void SongHud::build(PlayState& screen) {
    const SongData& song = *PlayState::SONG;
    const bool down = PlayOptions::downscroll();
    const bool botplay = PlayOptions::botplay();
    if (engine::G::save().data.get("songPosition").asBool()) buildSongPosition(screen, 90000);

    screen.healthBarBG = barBackground(down ? 50 : engine::G::height * 0.9);
    const engine::Sprite& background = *screen.healthBarBG;
    screen.add(screen.healthBarBG);
    screen.healthBar =
        barIn(screen, background, engine::BarFillDirection::RIGHT_TO_LEFT, "health", 2, 0xFFFF0000, 0xFF66FF33);
    screen.add(screen.healthBar);

    const int difficulty = PlayState::storyDifficulty;
    const std::string word = difficulty == 2 ? "Hard" : difficulty == 1 ? "Normal" : "Easy";
    const std::string edition = Main::watermarks ? " - TE " + MainMenuState::tolvanEngineVer : "";
    screen.tolvanEngineWatermark = hudText(4, background.y + 50, song.song + " " + word + edition, 16, 16, "right");
    screen.add(screen.tolvanEngineWatermark);
    if (down) screen.tolvanEngineWatermark->y = engine::G::height * 0.9 + 45;

    auto& score = screen.scoreTxt;
    score = hudText(engine::G::width / 2.0 - 235, background.y + 50, "", 20, 16, "center");
    if (!engine::G::save().data.get("accuracyDisplay").asBool()) score->x = background.x + background.width / 2;
    if (PlayState::offsetTesting) score->x += 300;
    if (botplay) score->x = engine::G::width / 2.0 - 20;
    screen.add(score);

    const double labelX = background.x + background.width / 2 - 75;
    const double labelY = background.y + (down ? 100 : -100);
    screen.replayTxt = hudText(labelX, labelY, "REPLAY", 20, 42, "right");
    if (PlayState::loadRep) screen.add(screen.replayTxt);
    screen.botPlayState = hudText(labelX, labelY, "BOTPLAY", 20, 42, "right");
    if (botplay && !PlayState::loadRep) screen.add(screen.botPlayState);

    // The crossover player shows its own face; the others the chart's player.
    const CharacterRecord* player = CharacterRecords::find(CharacterState::selectedChar.value_or(""));
    const std::string& ownSpeaker = player ? player->speaker : std::string();
    screen.iconP1 = std::make_shared<HealthIcon>(
        player && !player->crossover ? song.player1 : CharacterRecords::crossoverPlayer().name(), true);
    screen.iconP1->y = screen.healthBar->y - screen.iconP1->height / 2;
    screen.add(screen.iconP1);
    const bool speakerOpponent = SongRecords::of(song.song).speakerSings && !ownSpeaker.empty();
    screen.iconP2 = std::make_shared<HealthIcon>(speakerOpponent ? ownSpeaker : song.player2, false);
    screen.iconP2->y = screen.healthBar->y - screen.iconP2->height / 2;
    screen.add(screen.iconP2);

    for (engine::Basic* hud : std::initializer_list<engine::Basic*>{
             PlayState::strumLineNotes.get(), screen.notes.get(), screen.healthBar.get(), screen.healthBarBG.get(),
             screen.iconP1.get(), screen.iconP2.get(), screen.scoreTxt.get(), screen.tolvanEngineWatermark.get()})
        hud->cameras = {screen.camHUD};
    if (PlayState::loadRep) screen.replayTxt->cameras = {screen.camHUD};
}

void SongHud::updateIcons(PlayState& screen) {
    for (HealthIcon* icon : {screen.iconP1.get(), screen.iconP2.get()}) {
        icon->setGraphicSize(std::trunc(150 + (icon->width - 150) * 0.5));
        icon->updateHitbox();
    }
    const engine::Bar& bar = *screen.healthBar;
    const double percent = bar.percent();
    const double r = (100 - percent) * 0.01;
    screen.iconP1->x = bar.x + bar.width * r - 26;
    screen.iconP2->x = bar.x + bar.width * r - (screen.iconP2->width - 26);
    if (screen.judgement.health > 2) screen.judgement.health = 2;
    auto showFace = [](HealthIcon& icon, bool losing) {
        if (engine::Animation* anim = icon.animation.curAnim())
            if (anim->numFrames() > 1 || !losing) anim->setCurFrame(losing ? 1 : 0);
    };
    showFace(*screen.iconP1, percent < 20);
    showFace(*screen.iconP2, percent > 80);
}
