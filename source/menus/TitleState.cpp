/*
 * Starts the game up and runs the title: create() prepares folders, controls and the save, and a
 * second later startIntro() builds the picture. From then on beatHit() moves the intro text along
 * by beat number, ending it at 16, while update() lets Enter skip it or, once it is over, leave
 * the screen. The flags skippedIntro, transitioning and initialized decide what a press does.
 * credGroup puts the text rows on screen; textGroup is not added to it and lists the same rows so
 * they can be counted and removed.
 */
#include "menus/TitleState.h"

#include "characters/ScriptArgs.h"
#include "frame/Conductor.h"
#include "frame/DiscordClient.h"
#include "frame/Highscore.h"
#include "frame/Main.h"
#include "frame/NGio.h"
#include "frame/Paths.h"
#include "frame/PlayerSettings.h"
#include "frame/TolvanEngineData.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "menus/MenuSettings.h"
#include "menus/StoryMenuState.h"
#include "menus/UpdateCheck.h"

#include "engine/core/Camera.h"
#include "engine/core/DisplayText.h"
#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/AssetLibrary.h"
#include "engine/media/Assets.h"
#include "engine/media/Files.h"
#include "engine/media/Gamepad.h"
#include "engine/media/GamepadButton.h"
#include "engine/media/Gamepads.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/ModOverlay.h"
#include "engine/media/Mouse.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/TransitionOverlay.h"

#include <ctime>
#include <filesystem>

namespace {

// Begins with a slash because it is appended directly to the working directory.
const char* const replayFolder = "/assets/replays";

// Returns at least one piece, also for empty text; "a--b" split at "--" gives "a" and "b", and a
// separator at the end adds an empty last piece. The separator must not be empty: find() would
// then keep matching at start and the loop would not end.
std::vector<std::string> splitAll(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::shared_ptr<engine::TransitionData> transition(double duration, double directionY) {
    auto data = std::make_shared<engine::TransitionData>();
    data->type = "fade";
    data->color = 0xFF000000;
    data->duration = duration;
    data->direction = {0, directionY};
    data->tileData = {engine::TransitionOverlay::kDiamondTile, 32, 32};
    // The region overhangs the screen on every side: at 1280 px wide it runs from -200 to 1592.
    data->region = {-200, -200, engine::G::width * 1.4, engine::G::height * 1.4};
    return data;
}

// The presence is shut down when the game ends, by one listener however often the title comes.
void listenForExitOnce() {
    // Remembers the game already listened to. With no game yet it stays unset, so the next title
    // tries again.
    static engine::Game* listening = nullptr;
    engine::Game* game = engine::G::game();
    if (!game || game == listening) return;
    listening = game;
    game->onExit.add(DiscordClient::shutdown);
}

} // namespace

TitleState::TitleState(std::shared_ptr<engine::TransitionData> transIn,
                       std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

std::shared_ptr<engine::TransitionData> TitleState::defaultTransitionIn() { return transition(1.0, -1); }

std::shared_ptr<engine::TransitionData> TitleState::defaultTransitionOut() { return transition(0.7, 1); }

void TitleState::create() {
    startUpBeforeSave();
    listenForExitOnce();
    // parseIntroText() returns at least one entry whatever the text, so pick() has something to
    // draw from.
    curWacky = engine::G::random().pick(getIntroTextShit());
    // On the first creation the base still reads the framework's default save (its frame-rate
    // cap, none there); the game's save applies its own cap right after.
    MusicBeatState::create();
    bindGameSave();

    auto self = std::static_pointer_cast<TitleState>(shared_from_this());
    // The callback holds the title weakly: it does not keep the screen alive itself, and if the
    // screen is gone after the second, startIntro() is not called.
    std::weak_ptr<TitleState> weak = self;
    auto timer = engine::Timer::start(1.0, [weak](engine::Timer&) {
        if (auto title = weak.lock()) title->startIntro();
    });
    timer->owner = self;
}

// The same preparation as create() without building a screen; create() needs the two halves apart
// to put its base call between them.
void TitleState::startUp() {
    startUpBeforeSave();
    bindGameSave();
}

void TitleState::startUpBeforeSave() {
    engine::ModOverlay::init("mods", {"introMod"});
    const std::string replays = std::filesystem::current_path().string() + replayFolder;
    // The folder is created only if it is not there yet. A failure is traced and startup goes on.
    if (!engine::Files::isDirectory(replays) && !engine::Files::createDirectory(replays))
        ZQ_TRACE("could not create the replay folder \"" + replays + "\"");
    // A replay write cut short by a crash leaves its temporary file there.
    engine::Files::removeLeftoverTemporaries(replays);
    const engine::AssetLibrary* defaults = engine::Assets::library("default");
    ZQ_TRACE("Loaded " + std::to_string(defaults ? defaults->assets.size() : 0) + " assets (DEFAULT)");
    PlayerSettings::init();
}

void TitleState::bindGameSave() {
    // Bound before everything else here, because the steps below work on the game's save.
    engine::G::save().bind("zemtor", "tamberlow");
    TolvanEngineData::initSave();
    Highscore::load();
    // The presence's application id is a key of the game's save, so it starts once that is bound.
    DiscordClient::initializeFromSave();

    if (!engine::G::save().data.get("weekUnlocked").isNull()) {
        std::vector<bool>& unlocked = StoryMenuState::weekUnlocked;
        // A list shorter than four gets an open entry put in front, so { false, true } becomes {
        // true, false, true }. After that the list cannot be empty, and entry 0, the first week,
        // is open. The initial seven open entries pass unchanged.
        if (unlocked.size() < 4) unlocked.insert(unlocked.begin(), true);
        if (unlocked.empty() || !unlocked[0]) unlocked[0] = true;
    }
}

std::vector<std::vector<std::string>> TitleState::getIntroTextShit() {
    const std::string id = Paths::txt("introText");
    // A missing asset is turned into empty text, so both cases meet in the parser's fallback.
    return parseIntroText(engine::Assets::exists(id, engine::AssetType::Text) ? engine::Assets::getText(id) : "");
}

std::vector<std::vector<std::string>> TitleState::parseIntroText(const std::string& text) {
    if (text.empty()) {
        ZQ_TRACE("the intro text is missing or empty; the intro shows an empty line");
        return {{"", ""}};
    }
    std::vector<std::vector<std::string>> lines;
    // Each line is one entry, cut at "--" into the pieces shown on beats 9 and 11: "hello--world"
    // gives "hello" and "world". A line without "--" has one piece.
    for (const std::string& line : splitAll(text, "\n")) lines.push_back(splitAll(line, "--"));
    return lines;
}

void TitleState::startIntro() {
    // Only the first title of a run sets the default transitions and starts the music, silent at
    // first and rising to 0.7 over 4 s. Later titles leave both alone.
    if (!initialized) {
        engine::State::defaultTransIn = defaultTransitionIn();
        engine::State::defaultTransOut = defaultTransitionOut();
        transIn = engine::State::defaultTransIn;
        transOut = engine::State::defaultTransOut;
        auto& sound = engine::G::sound();
        sound.playMusic(Paths::music("freakyMenu"), 0);
        if (sound.music) sound.music->fadeIn(4, 0, 0.7f);
    }
    // At 102 beats a minute a beat lasts about 0.59 s, so beat 16, where the intro ends, comes
    // about 9.4 s into the music.
    Conductor::changeBPM(102);
    persistentUpdate = true;

    auto background = std::make_shared<engine::Sprite>();
    background->makeGraphic(engine::G::width, engine::G::height, 0xFF000000);
    add(background);

    logoBl = std::make_shared<engine::Sprite>(-10, -90);
    logoBl->setFrames(Paths::getSparrowAtlas("logoBumpin"));
    logoBl->antialiasing = true;
    logoBl->animation.addByPrefix("bump", "logo bumpin", 24);
    logoBl->animation.play("bump");
    logoBl->setGraphicSize(static_cast<int>(logoBl->width * 0.6));
    logoBl->updateHitbox();

    gfDance = std::make_shared<engine::Sprite>(480, 200);
    gfDance->setFrames(Paths::getSparrowAtlas("gfDanceTitle"));
    gfDance->animation.addByPrefix("danceLeft", "titleLeft", 20, false);
    gfDance->animation.addByPrefix("danceRight", "titleRight", 20, false);
    gfDance->antialiasing = true;
    // Added before the logo, though created after it, so the logo is drawn on top.
    add(gfDance);
    add(logoBl);

    titleText = std::make_shared<engine::Sprite>(100, engine::G::height * 0.8);
    titleText->setFrames(Paths::getSparrowAtlas("titleEnter"));
    titleText->animation.addByPrefix("idle", "Press Enter to Begin", 24);
    titleText->animation.addByPrefix("press", "ENTER PRESSED", 24);
    titleText->antialiasing = true;
    titleText->animation.play("idle");
    titleText->updateHitbox();
    add(titleText);

    credGroup = std::make_shared<engine::Group>();
    add(credGroup);
    textGroup = std::make_shared<engine::TypedGroup<Alphabet>>();

    // First in credGroup, so the text rows added later are drawn over it. It hides the picture
    // until skipIntro() takes the whole group away.
    blackScreen = std::make_shared<engine::Sprite>();
    blackScreen->makeGraphic(engine::G::width, engine::G::height, 0xFF000000);
    credGroup->add(blackScreen);

    ngSpr = std::make_shared<engine::Sprite>(0, engine::G::height * 0.52, Paths::image("newgrounds_logo"));
    // Added to the screen itself after credGroup, so it shows above the black cover; it stays
    // hidden until beat 7 turns it on.
    add(ngSpr);
    ngSpr->visible = false;
    // Scale, hitbox, then centre: the centring works from the width, which must already be the
    // scaled one.
    ngSpr->setGraphicSize(static_cast<int>(ngSpr->width * 0.8));
    ngSpr->updateHitbox();
    ngSpr->screenCenter(engine::Axes::X);
    ngSpr->antialiasing = true;

    engine::G::mouse().visible = false;

    // Must stay last, since skipIntro() removes ngSpr and credGroup, which are built above. A
    // returning title thus goes straight to the picture.
    if (initialized)
        skipIntro();
    else
        initialized = true;
}

void TitleState::update(double elapsed) {
    // Set before the base update below, so that it works with this frame's music time.
    if (const auto& music = engine::G::sound().music) Conductor::songPosition = music->time();

    const engine::Keyboard& keys = engine::G::keys();
    if (keys.justPressed(engine::Key::F))
        if (Main* root = Main::root()) root->toggleFullscreen();

    bool pressedEnter = keys.justPressed(engine::Key::ENTER);
    if (const engine::Gamepad* pad = engine::G::gamepads().lastActive())
        if (pad->justPressed(engine::GamepadButton::START)) pressedEnter = true;

    // Stands before the skip test on purpose: skipIntro() sets skippedIntro, so in the other order
    // one press would both end the intro and leave the title.
    if (pressedEnter && !transitioning && skippedIntro) {
        if (NGio::isLoggedIn) {
            NGio::unlockMedal(60960);
            std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            // tm_wday counts from Sunday as 0, so 5 is Friday, by the player's local time.
            if (local.tm_wday == 5) NGio::unlockMedal(61034);
        }
        if (engine::G::save().data.get("flashing").asBool()) titleText->animation.play("press");
        engine::G::camera()->flash(0xFFFFFFFF, 1);
        engine::G::sound().play(Paths::sound("confirmMenu"), 0.7f);
        // Blocks further presses during the two seconds before the switch, which would otherwise
        // start more timers.
        transitioning = true;
        MainMenuState::firstStart = true;
        // UpdateCheck::run() is called when the timer fires, not at the key press, and its result
        // is the next screen.
        auto timer = engine::Timer::start(2.0, [](engine::Timer&) { engine::G::switchState(UpdateCheck::run()); });
        timer->owner = std::static_pointer_cast<engine::Basic>(shared_from_this());
    }

    if (pressedEnter && !skippedIntro && initialized) skipIntro();

    MusicBeatState::update(elapsed);
}

void TitleState::beatHit() {
    MusicBeatState::beatHit();
    // Beats are counted from the screen's first update; the picture comes a second later.
    if (!logoBl || !gfDance) return;
    logoBl->animation.play("bump");
    // Flipped first, then read: true plays "danceRight" and false "danceLeft", so the two
    // non-looping halves take turns.
    danceLeft = !danceLeft;
    gfDance->animation.play(danceLeft ? "danceRight" : "danceLeft");

    // Beats without a case, such as 2, 6 and 10, hold the text as it is. After an early skip the
    // cases still run, but their rows go into a credGroup no longer on screen.
    switch (curBeat) {
    case 1: {
        std::vector<std::string> rows;
        for (std::string_view row : MenuSettings::introCreditRows) rows.emplace_back(row);
        createCoolText(rows);
        break;
    }
    case 3:
        addMoreText("present");
        break;
    case 4:
        deleteCoolText();
        break;
    case 5:
        if (Main::watermarks)
            createCoolText({"Tolvan Engine", "by"});
        else
            createCoolText({"In Partnership", "with"});
        break;
    case 7:
        if (Main::watermarks) {
            addMoreText("BrannixDeveloper");
        } else {
            addMoreText("Newgrounds");
            ngSpr->visible = true;
        }
        break;
    case 8:
        deleteCoolText();
        ngSpr->visible = false;
        break;
    case 9:
        // The picked entry may have no piece or only one, so both uses check its size and fall
        // back to an empty row.
        createCoolText({curWacky.empty() ? std::string() : curWacky[0]});
        break;
    case 11:
        addMoreText(curWacky.size() > 1 ? curWacky[1] : std::string());
        break;
    case 12:
        deleteCoolText();
        break;
    case 13:
        // Beat 12 cleared the rows, so these three names stack from the top at y 200, 260 and 320.
        addMoreText("Velvet");
        break;
    case 14:
        addMoreText("Dusk");
        break;
    case 15:
        addMoreText("Zemtor");
        break;
    case 16:
        skipIntro();
        break;
    default:
        break;
    }
}

void TitleState::createCoolText(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto row = std::make_shared<Alphabet>(0, 0, engine::DisplayText::cut(lines[i], "the intro line"), true, false);
        row->screenCenter(engine::Axes::X);
        // Counts from 0 and not from the rows already shown, so the group should be empty before
        // the call; otherwise the new rows would cover the old.
        row->y += static_cast<double>(i) * 60 + 200;
        credGroup->add(row);
        textGroup->add(row);
    }
}

void TitleState::addMoreText(const std::string& text) {
    auto row = std::make_shared<Alphabet>(0, 0, engine::DisplayText::cut(text, "the intro line"), true, false);
    row->screenCenter(engine::Axes::X);
    // The number of rows already listed gives the place, so it is read before the row is added:
    // after two rows at 200 and 260 the next lands at 320.
    row->y += static_cast<double>(textGroup->length()) * 60 + 200;
    credGroup->add(row);
    textGroup->add(row);
}

void TitleState::deleteCoolText() {
    while (textGroup->length() > 0) {
        // A copy of the pointer, so the row stays alive while it is taken out of both groups. Each
        // pass takes one row from textGroup, which ends the loop.
        std::shared_ptr<Alphabet> first = textGroup->members[0];
        credGroup->remove(first, true);
        textGroup->remove(first, true);
    }
}

void TitleState::skipIntro() {
    // Beat 16, Enter and a returning startIntro() can all ask for this; the first one wins, so the
    // flash and the removals happen once.
    if (skippedIntro) return;
    remove(ngSpr);
    engine::G::camera()->flash(0xFFFFFFFF, 4);
    remove(credGroup);
    skippedIntro = true;
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    // Wraps a member function without arguments into the form the registry expects, ignoring what
    // the caller passes and returning an empty Value.
    const auto call = [](void (TitleState::*op)()) {
        return [op](TitleState& t, const Reflection::Args&) {
            (t.*op)();
            return Value();
        };
    };
    // "initialized" is static, so it has no member pointer to register as a field and goes through
    // a getter and a setter instead.
    Reflection::declare<TitleState>("TitleState", "MusicBeatState")
        .field("danceLeft", &TitleState::danceLeft)
        .field("transitioning", &TitleState::transitioning)
        .field("skippedIntro", &TitleState::skippedIntro)
        .property(
            "initialized", [](TitleState&) { return Value(TitleState::initialized); },
            [](TitleState&, const Value& v) { return Reflection::fromValue(v, TitleState::initialized); })
        .method("startIntro", call(&TitleState::startIntro))
        .method("skipIntro", call(&TitleState::skipIntro))
        .method("deleteCoolText", call(&TitleState::deleteCoolText))
        .method("beatHit", call(&TitleState::beatHit))
        .method("addMoreText", [](TitleState& t, const Reflection::Args& a) {
            t.addMoreText(ScriptArgs(a).text(0));
            return Value();
        });
    return true;
}();

} // namespace
