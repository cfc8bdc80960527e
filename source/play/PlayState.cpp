/*
 * Runs one song from chart to score. create() builds the singers, notes, receptors and HUD in a
 * fixed order, an intro or the count-down follows, and update() then drives everything from
 * Conductor::songPosition. Notes wait in unspawnNotes sorted by time, move into the notes group
 * shortly before they are due, and leave it through dropNote. The screen is also the host that the
 * judgement, lane input, HUD and stage call back into. Song-wide state lives in SongContext, and
 * the characters, receptor groups and script are static, so they can outlast one screen.
 */
#include "play/PlayState.h"

#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/CharacterRecords.h"
#include "characters/DialogueBox.h"
#include "characters/HealthIcon.h"
#include "characters/WiggleEffect.h"
#include "editor/ChartingState.h"
#include "frame/Conductor.h"
#include "frame/CoolUtil.h"
#include "frame/DiscordClient.h"
#include "frame/Highscore.h"
#include "frame/LoadingState.h"
#include "frame/Main.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "menus/GameOverSubstate.h"
#include "menus/GitarooPause.h"
#include "menus/MainMenuState.h"
#include "menus/PauseSubState.h"
#include "menus/StoryMenuState.h"
#include "modchart/ModchartState.h"
#include "options/OptionsMenu.h"
#include "play/HelperFunctions.h"
#include "play/LaneInput.h"
#include "play/Note.h"
#include "play/PixelArt.h"
#include "play/PlayOptions.h"
#include "play/PlayStateNames.h"
#include "play/Ratings.h"
#include "play/Replay.h"
#include "play/ReplayOptions.h"
#include "play/Song.h"
#include "play/SongHud.h"
#include "play/SongRecords.h"
#include "play/Stage.h"
#include "play/StageRecords.h"

#include "engine/core/Camera.h"
#include "engine/core/CameraFrontEnd.h"
#include "engine/core/Ease.h"
#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/core/Graphic.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Sort.h"
#include "engine/core/SubState.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/Tween.h"
#include "engine/media/Assets.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Save.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundBuffer.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/media/Time.h"
#include "engine/render/Bar.h"
#include "engine/render/Text.h"
#include "engine/render/TexturePage.h"
#include "engine/render/TransitionableState.h"

#include <algorithm>
#include <cmath>
#include <limits>

// These names are references into SongContext::current, not copies: writing PlayState::misses
// writes the context's counter, and a change made in the context shows here at once.
std::shared_ptr<SongData>& PlayState::SONG = SongContext::current.SONG;
bool& PlayState::isStoryMode = SongContext::current.isStoryMode;
int& PlayState::storyDifficulty = SongContext::current.storyDifficulty;
int& PlayState::storyWeek = SongContext::current.storyWeek;
std::vector<std::string>& PlayState::storyPlaylist = SongContext::current.storyPlaylist;
int& PlayState::campaignScore = SongContext::current.campaignScore;
bool& PlayState::loadRep = SongContext::current.loadRep;
std::shared_ptr<Replay>& PlayState::rep = SongContext::current.rep;
bool& PlayState::offsetTesting = SongContext::current.offsetTesting;
double& PlayState::songOffset = SongContext::current.songOffset;

int& PlayState::sicks = SongContext::current.sicks;
int& PlayState::goods = SongContext::current.goods;
int& PlayState::bads = SongContext::current.bads;
int& PlayState::shits = SongContext::current.shits;
int& PlayState::misses = SongContext::current.misses;

std::string& PlayState::curStage = SongContext::current.curStage;
// Bound to the PixelArt number, so assigning to it would rescale the pixel sprites of every reader
// of that number, not just this screen's.
double& PlayState::daPixelZoom = PixelArt::daPixelZoom;
bool PlayState::theFunne = true;

// A raw pointer that owns nothing. It is set when a screen's set-up begins and cleared by that
// same screen's destructor.
PlayState* PlayState::instance = nullptr;
std::shared_ptr<Boyfriend> PlayState::boyfriend;
std::shared_ptr<Character> PlayState::dad;
std::shared_ptr<Character> PlayState::gf;
std::shared_ptr<PlayState::SpriteGroup> PlayState::strumLineNotes;
std::shared_ptr<PlayState::SpriteGroup> PlayState::playerStrums;
std::shared_ptr<PlayState::SpriteGroup> PlayState::cpuStrums;
std::shared_ptr<engine::Object>& PlayState::prevCamFollow = SongContext::current.prevCamFollow;
std::shared_ptr<engine::Sprite> PlayState::songPosBG;
std::shared_ptr<engine::Bar> PlayState::songPosBar;
std::shared_ptr<ModchartState> PlayState::luaModchart;

int PlayState::weekSong = 0;
std::array<bool, 4> PlayState::noteBools{};
int PlayState::repPresses = 0;
int PlayState::repReleases = 0;
double PlayState::timeCurrently = 0;
double PlayState::timeCurrentlyR = 0;
double PlayState::songRate = 1.5;

namespace {

// Indexed by lane, so the order must stay left, down, up, right to match noteData 0 to 3.
constexpr std::array<const char*, 4> singAnimations{"singLEFT", "singDOWN", "singUP", "singRIGHT"};
const char* const sourceFile = "source/PlayState";

engine::Save& save() { return engine::G::save(); }

// Reads the save directly. Unlike the PlayOptions getters it does not look at a replay's values,
// so keys read through here keep the player's own setting during a replay.
bool saveFlag(const char* key) { return save().data.get(key).asBool(); }

std::string lower(const std::string& text) { return HelperFunctions::toLowerCase(text); }

// The ending of a chart's file name: 0 gives "-easy", 2 gives "-hard", and any other number gives
// nothing, which is the normal chart.
std::string difficultySuffix(int difficulty) { return difficulty == 0 ? "-easy" : difficulty == 2 ? "-hard" : ""; }

bool crossoverChosen() { return CharacterRecords::isCrossover(CharacterState::selectedChar.value_or("")); }

// The instrumental a song plays: some songs have one of their own for the crossover player.
std::string instrumentalOf(const std::string& name) {
    // Both the sustain limit in generateSong and the playback in startSong ask here, so holds are
    // cut against the same track that is played.
    const SongRecord& song = SongRecords::of(name);
    return crossoverChosen() && !song.crossoverInstrumental.empty() ? song.crossoverInstrumental : Paths::inst(name);
}

// Rounds halves upward, also below zero: 2.5 gives 3 and -2.5 gives -2.
int rounded(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// The dialogue lines of a song: written into its record, or read from its dialogue file.
std::vector<std::string> dialogueFor(const std::string& song) {
    // Songs without a dialogue file return the record's lines, which may be empty. An empty file
    // is only traced, and the caller decides what no lines mean.
    const SongRecord& record = SongRecords::of(song);
    if (!record.dialogueFile) return record.dialogue;
    std::vector<std::string> lines = CoolUtil::coolTextFile(Paths::txt(song + "/" + song + "Dialogue"));
    if (lines.empty()) ZQ_TRACE("no dialogue lines for \"" + song + "\"; its intro goes straight on to the count-down");
    return lines;
}

// Whether a song's story intro shows the dialogue box.
bool showsDialogueBox(StoryIntro intro) {
    return intro == StoryIntro::DialogueBox || intro == StoryIntro::DialogueCut || intro == StoryIntro::SpiritReveal;
}

} // namespace

// The judgement and the lane input both get this screen as their host, and the lane input also
// gets the judgement, so key presses and misses found in the note pass end up in the same score,
// health and accuracy.
PlayState::PlayState(std::shared_ptr<engine::TransitionData> transIn, std::shared_ptr<engine::TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)), judgement(*this),
      wiggleShit(std::make_shared<WiggleEffect>()), laneInput_(*this, judgement) {
    declareNames();
}

void PlayState::declareNames() { PlayStateNames::declare(); }

PlayState::~PlayState() {
    // When one PlayState follows another, the new one may have registered itself before the old
    // one is freed. Clearing without the test would then wipe the running screen's pointer.
    if (instance == this) instance = nullptr;
}

// Milliseconds of the game's clock, or 0 when no game is running. Only differences between two
// readings are used, for songTime.
double PlayState::nowMs() const {
    engine::Game* game = engine::G::game();
    return game ? game->clock().now() * 1000 : 0;
}

// Scales the follow speed to the frame rate so the camera covers similar ground per second: 60 fps
// gives 0.04 * (30 / 60) = 0.02, and 120 fps gives 0.01. Rates below 1, such as the 0 passed when
// there is no root, count as 120. The cap at 1 keeps the camera from overshooting at very low
// rates, where 1 fps would give 1.2.
double PlayState::cameraLerp(double fps) {
    const double rate = fps >= 1 ? fps : 120;
    return std::min(1.0, 0.04 * (30 / rate));
}

// ---------------------------------------------------------------------------------------------
// Set-up

// The set-up, phase by phase; each phase reads what the ones before it set.
void PlayState::create() {
    // The order matters. The clock must have its tempo before the notes are cut into steps, the
    // replay's options must be laid before the receptor line reads downscroll, and the notes and
    // receptors must exist before buildHud puts them on the HUD camera. On the early return the
    // stage stays null, which update() and beatHit() take as the sign that the screen is leaving.
    takeOverFromTheMenus();
    if (!readChart()) {
        MusicBeatState::create();
        return;
    }
    announceSong();
    setUpCameras();
    setUpSongClock();
    chooseDialogue();
    engine::Point camStart;
    buildSingers(camStart);
    // Laid over the save before buildNoteRows, so the receptor line is placed for the scroll
    // direction of the recording.
    if (loadRep && rep) ReplayOptions::apply(rep->replay);
    const std::shared_ptr<DialogueBox> doof = makeDialogueBox();
    buildNoteRows();
    setUpCameraTarget(camStart);
    buildHud(doof);
    startIntroduction(doof);
    // A normal run starts a fresh recording, which endSong fills and saves. During playback the
    // loaded replay must stay in place.
    if (!loadRep) rep = std::make_shared<Replay>("na");
    MusicBeatState::create();
}

// This screen becomes the running one: the frame cap is lifted for it, the menu music stops and
// the song's counters start from 0.
void PlayState::takeOverFromTheMenus() {
    instance = this;
    Main* root = Main::root();
    // Only players who chose a cap above 290 get the raised one. endSong uses the same test to put
    // the cap back to 290.
    if (root && save().data.get("fpsCap").asNumber() > 290) root->setFPSCap(800);
    if (engine::G::sound().music) engine::G::sound().music->stop();

    // These counters live in the shared context and would otherwise carry on from the previous
    // song or attempt.
    sicks = bads = shits = goods = misses = 0;
    repPresses = repReleases = 0;
}

// The chart the menus left, or the tutorial's; false when neither can be read, and the screen
// then leaves for the main menu.
bool PlayState::readChart() {
    // A null SONG is possible when no menu chose one. The tutorial is stored into the context, so
    // later readers of SONG see it as well.
    if (!SONG) SONG = Song::loadFromJson("tutorial", "tutorial");
    if (!SONG) {
        ZQ_TRACE("no chart could be read; back to the main menu");
        engine::G::switchState(std::make_shared<MainMenuState>());
        return false;
    }
    return true;
}

// The presence texts of the song, and the first presence of it.
void PlayState::announceSong() {
    // The range check protects the array index. A difficulty outside 0 to 2 leaves the text as it
    // was.
    if (storyDifficulty >= 0 && storyDifficulty <= 2)
        storyDifficultyText =
            std::array<const char*, 3>{"Easy", "Normal", "Hard"}[static_cast<std::size_t>(storyDifficulty)];

    // The presence shows the opponent unless the chosen player is a crossover character or has no
    // record, in which case it shows the crossover player. The name is then swapped for the
    // record's presence name, if a record exists.
    const CharacterRecord* player = CharacterRecords::find(CharacterState::selectedChar.value_or(""));
    iconRPC = player && !player->crossover ? SONG->player2 : CharacterRecords::crossoverPlayer().name();
    if (const CharacterRecord* shown = CharacterRecords::find(iconRPC)) iconRPC = shown->presenceName();
    detailsText = isStoryMode ? "Story Mode: Week " + std::to_string(storyWeek) : "Freeplay";
    detailsPausedText = "Paused - " + detailsText;
    presencePlaying(false);
}

// The game camera and the HUD camera drawn over it; the screen goes on updating and drawing
// under its overlays.
void PlayState::setUpCameras() {
    camGame = std::make_shared<engine::Camera>();
    camHUD = std::make_shared<engine::Camera>();
    // Clears the alpha byte of the colour, so the HUD camera has a transparent background. With an
    // opaque one it would cover the game camera beneath it.
    camHUD->bgColor = camHUD->bgColor & 0x00FFFFFF;
    engine::G::cameras().reset(camGame);
    engine::G::cameras().add(camHUD, false);
    // Objects that name no camera draw on the game camera only. Whatever belongs on the HUD has to
    // be given camHUD explicitly, as buildHud does for the notes and receptors.
    engine::Camera::defaultCameras = {camGame};

    persistentUpdate = true;
    persistentDraw = true;
}

// The song clock takes the chart's tempo and its changes.
void PlayState::setUpSongClock() {
    // Must run before generateSong, which divides hold lengths by Conductor::stepCrochet.
    Conductor::mapBPMChanges(*SONG);
    Conductor::changeBPM(SONG->bpm);
    engine::trace(sourceFile, 326,
                  "INFORMATION ABOUT WHAT U PLAYIN WIT:\nFRAMES: " + std::to_string(Conductor::safeFrames) +
                      "\nZONE: " + engine::numberToText(Conductor::safeZoneOffset) +
                      "\nTS: " + engine::numberToText(Conductor::timeScale) +
                      "\nBotPlay : " + (PlayOptions::botplay() ? "true" : "false"));
}

void PlayState::chooseDialogue() {
    const std::string songKey = lower(SONG->song);
    const SongRecord& songRecord = SongRecords::of(songKey);
    const std::vector<std::string> lines = dialogueFor(songKey);
    // A song with a dialogue file shows what the file holds, nothing included; the others keep
    // the default lines, which no box shows.
    if (!lines.empty() || songRecord.dialogueFile) dialogue = lines;
}

// The box starts its music and sounds as it is built, so it is built only for the story intro
// that shows it; null for every other song.
std::shared_ptr<DialogueBox> PlayState::makeDialogueBox() {
    // When the last line is done the box calls startCountdown through finishThing, and this is how
    // a dialogue intro hands over to the song. The captured this means the box must not outlive
    // the screen.
    std::shared_ptr<DialogueBox> doof;
    if (isStoryMode && showsDialogueBox(SongRecords::of(lower(SONG->song)).storyIntro)) {
        doof = std::make_shared<DialogueBox>(false, dialogue);
        doof->scrollFactor = {0, 0};
        doof->finishThing = [this] { startCountdown(); };
    }
    return doof;
}

// The judgement line, the receptor groups (the count-down fills them) and the chart's notes.
void PlayState::buildNoteRows() {
    // Far enough back that no note appears during an intro: a note at 0 ms is 5000 ms away, while
    // spawnNextNote wants less than 3500. The clock stands still here until startCountdown sets
    // it.
    Conductor::songPosition = -5000;

    strumLine = std::make_shared<engine::Sprite>(0, 50);
    strumLine->makeGraphic(engine::G::width, 10);
    strumLine->scrollFactor = {0, 0};
    // generateStaticArrows takes the receptors' y from this line, and placeNote and the lane input
    // measure against it. On a 720-pixel-high screen downscroll puts it at 555 instead of 50.
    if (PlayOptions::downscroll()) strumLine->y = engine::G::height - 165;

    // Of the three groups only this one is added to the screen. The other two hold the same
    // sprites sorted by side, so adding them too would update and draw each receptor twice.
    strumLineNotes = std::make_shared<SpriteGroup>();
    add(strumLineNotes);
    playerStrums = std::make_shared<SpriteGroup>();
    cpuStrums = std::make_shared<SpriteGroup>();

    engine::trace(sourceFile, SONG->song.empty() ? 1078 : 1080,
                  SONG->song.empty() ? "song is null???" : "song looks gucci");
    // Called after the receptor group was added, so the notes group comes later in the draw order
    // and notes pass over the receptors.
    generateSong(SONG->song);
    engine::trace(sourceFile, 1084, "generated");
}

// The camera target at the stage's start point, or the one the week's previous song handed on,
// with the game camera locked on it at once.
void PlayState::setUpCameraTarget(const engine::Point& camStart) {
    Main* root = Main::root();
    camFollow = std::make_shared<engine::Object>(0, 0, 1, 1);
    camFollow->setPosition(camStart.x, camStart.y);
    // In a story week the previous screen leaves its target here, and the camera goes on from
    // where it was instead of jumping to the stage's start point. The reset makes the handover
    // good for one screen only.
    if (prevCamFollow) {
        camFollow = prevCamFollow;
        prevCamFollow.reset();
    }
    add(camFollow);
    // From here on the camera glides toward camFollow, and sectionCamera steers the view by moving
    // that object rather than the camera. focusOn below skips the first glide.
    camGame->follow(camFollow, engine::FollowStyle::LOCKON, cameraLerp(root ? root->getFPS() : 0));
    camGame->zoom = defaultCamZoom;
    camGame->focusOn(camFollow->getMidpoint());

    engine::G::worldBounds = {0, 0, static_cast<double>(engine::G::width), static_cast<double>(engine::G::height)};
    engine::G::fixedTimestep = false;
}

// The HUD, kept in the screen's fields, with the notes, the receptors and the dialogue box on the
// HUD camera.
void PlayState::buildHud(const std::shared_ptr<DialogueBox>& doof) {
    const SongHud::Display hud = SongHud::build(*this);
    // The position bar may be missing, and then the fields keep what they had. startSong builds a
    // new one when the option is on.
    if (hud.position.bar) {
        songPosBG = hud.position.background;
        songPosBar = hud.position.bar;
    }
    healthBarBG = hud.healthBarBG;
    healthBar = hud.healthBar;
    tolvanEngineWatermark = hud.watermark;
    scoreTxt = hud.scoreTxt;
    replayTxt = hud.replayTxt;
    botPlayState = hud.botPlayState;
    iconP1 = hud.iconP1;
    iconP2 = hud.iconP2;
    // A group's camera list covers what it draws, so receptors added later by the count-down need
    // no camera of their own.
    strumLineNotes->cameras = {camHUD};
    notes->cameras = {camHUD};
    if (doof) doof->cameras = {camHUD};
}

// The song starts: with its story intro (the lights coming on, a school dialogue) or straight
// with the count-down.
void PlayState::startIntroduction(const std::shared_ptr<DialogueBox>& doof) {
    // While this is set, updateClock counts up toward 0 instead of following the music.
    startingSong = true;
    engine::trace(sourceFile, 1236, "starting");
    // Has to come after buildHud, because the packing collects the images of the health bar and
    // the icons.
    preloadPlay();

    const SongRecord& intro = currentSongRecord();
    // Every branch ends in startCountdown: winterIntro calls it when its zoom is done, schoolIntro
    // through the dialogue box's finishThing, and the last branch at once.
    if (isStoryMode && intro.storyIntro == StoryIntro::LightsOn) {
        winterIntro();
    } else if (doof) {
        if (!intro.storyIntroSound.empty()) playSound(Paths::sound(intro.storyIntroSound), 1);
        schoolIntro(doof);
    } else {
        startCountdown();
    }
}

// The stage gets this screen as its host and hands the three characters back through singersMade.
// buildScene fills camStart for setUpCameraTarget, and the zoom copied at the end is the one
// easeZoomBack returns to, so nothing that needs a singer or the camera may run earlier.
void PlayState::buildSingers(engine::Point& camStart) {
    stage = std::make_unique<Stage>(*this, SONG->stage);
    curStage = stage->curStage;
    stage->buildScene(camStart);
    defaultCamZoom = stage->defaultCamZoom;
}

// The timeline is 0.1 s of black, the lights sound with the camera raised and zoomed in, 0.8 s of
// hold, then a 2.5 s zoom out, so the count-down starts about 3.4 s in. The HUD stays hidden until
// the zoom out begins.
void PlayState::winterIntro() {
    auto blackScreen = std::make_shared<engine::Sprite>(0, 0);
    blackScreen->makeGraphic(engine::G::width * 2, engine::G::height * 2, 0xFF000000);
    blackScreen->scrollFactor = {0, 0};
    add(blackScreen);
    camHUD->visible = false;
    after(0.1, [this, blackScreen](engine::Timer&) {
        remove(blackScreen);
        playSound(Paths::sound("Lights_Turn_On"), 1);
        camFollow->y = -2050;
        camFollow->x += 200;
        // Snaps the camera to the moved target. Without it the view would glide there in plain
        // sight once the black is gone.
        camGame->focusOn(camFollow->getMidpoint());
        camGame->zoom = 1.5;
        after(0.8, [this](engine::Timer&) {
            camHUD->visible = true;
            engine::TweenOptions options;
            options.ease = engine::Ease::quadInOut;
            options.onComplete = [this](engine::Tween&) { startCountdown(); };
            engine::Tween::tween(camGame, {{"zoom", defaultCamZoom}}, 2.5, options);
        });
    });
}

std::shared_ptr<engine::Timer> PlayState::after(double seconds, std::function<void(engine::Timer&)> callback,
                                                int loops) {
    // The screen's callbacks capture a raw this, so its timers are started here, where the screen
    // is recorded as their owner. shared_from_this needs the screen to be held by a shared_ptr
    // already, which rules out calling this from the constructor.
    auto timer = engine::Timer::start(seconds, std::move(callback), loops);
    timer->owner = shared_from_this();
    return timer;
}

// ---------------------------------------------------------------------------------------------
// Chart to notes and receptors

void PlayState::generateSong(const std::string&) {
    Conductor::changeBPM(SONG->bpm);
    // curSong is the key for currentSongRecord and for the headbang list in startSong, and the
    // stage asks for it through playingSong.
    curSong = SONG->song;

    if (SONG->needsVoices) {
        vocals = engine::G::sound().load(Paths::voices(SONG->song, CharacterState::selectedChar.value_or("")));
    } else {
        // A song without voices gets an empty sound, so vocals is never null after this point and
        // the play, pause and volume calls elsewhere need no check.
        vocals = engine::G::sound().list.add(std::make_shared<engine::Sound>());
    }
    ZQ_TRACE("loaded vocals");

    notes = std::make_shared<NoteGroup>();
    add(notes);

    // A replay plays back with the offset it was recorded with: the same strum times as then.
    noteOffset_ = loadRep && rep ? rep->replay.noteOffset : save().data.get("offset").asNumber() + songOffset;
    const double offset = noteOffset_;
    const double half = engine::G::width / 2.0;
    // Used to trim holds. A hold charted past the end of the track would otherwise produce pieces
    // that can never be reached.
    const double songEnd = engine::Sound::lengthOf(instrumentalOf(SONG->song));
    for (const SectionData& section : SONG->notes) {
        for (const NoteEntry& entry : section.sectionNotes) {
            // An offset may pull an early note before the start: an entry at 50 ms with an offset
            // of -80 becomes 0, not -30.
            const double strumTime = std::max(0.0, entry.strumTime + offset);
            // Lanes 4 to 7 fold onto 0 to 3 and switch sides. Lane 6 in a section with
            // mustHitSection gives lane 2 for the opponent, and without it lane 2 for the player.
            const int lane = static_cast<int>(std::trunc(entry.lane)) % 4;
            const bool playerSide = entry.lane > 3 ? !section.mustHitSection : section.mustHitSection;
            // The link follows the order in which notes are made, not lanes or time, so a head's
            // previous note can be in another lane or on the other side. Within a hold the chain
            // is head, first piece, second piece and so on, which is what placeNote relies on.
            std::shared_ptr<Note> previous = unspawnNotes.empty() ? nullptr : unspawnNotes.back();
            auto head = std::make_shared<Note>(strumTime, lane, previous, false);
            // A sustain never reaches past the end of the song.
            head->sustainLength = std::min(entry.sustainLength, std::max(0.0, songEnd - strumTime));
            head->scrollFactor = {0, 0};
            unspawnNotes.push_back(head);

            // A hold of 500 ms with a 150 ms step gives floor(3.33) = 3 pieces, at 150, 300 and
            // 450 ms after the head. The remaining 50 ms are dropped.
            const double pieceCount = std::floor(head->sustainLength / Conductor::stepCrochet);
            // The comparison also turns a NaN from dividing 0 by 0 into no pieces, and the minimum
            // keeps the conversion to int within range.
            const int pieces =
                pieceCount > 0 ? static_cast<int>(std::min(pieceCount, double(std::numeric_limits<int>::max()))) : 0;
            for (int k = 0; k < pieces; ++k) {
                auto piece = std::make_shared<Note>(strumTime + Conductor::stepCrochet * k + Conductor::stepCrochet,
                                                    lane, unspawnNotes.back(), true);
                piece->scrollFactor = {0, 0};
                unspawnNotes.push_back(piece);
                piece->mustPress = playerSide;
                // The constructor places a note in the left half. The player's notes are shifted
                // by half the screen, the same distance generateStaticArrows uses for the player's
                // row.
                if (playerSide) piece->x += half;
            }
            head->mustPress = playerSide;
            if (playerSide) head->x += half;
        }
    }
    // spawnNextNote looks only at the front, so the queue must be in time order. It is not in that
    // order yet: the pieces of a long hold were pushed before the next head, which may be due
    // sooner. The stable sort keeps the chart order of notes that share a time, and keeps a piece
    // behind its head.
    std::stable_sort(unspawnNotes.begin(), unspawnNotes.end(),
                     [](const auto& a, const auto& b) { return sortByShit(a, b) < 0; });
    // Opens the per-frame work that needs notes: sorting on beats, section events, the note pass,
    // and the lane input through notesGenerated.
    generatedMusic = true;
}

// Three-way comparison by strum time. The sort above uses only "less than 0", which makes it a
// valid strict ordering where equal times count as equivalent.
int PlayState::sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
    if (a->strumTime < b->strumTime) return -1;
    if (a->strumTime > b->strumTime) return 1;
    return 0;
}

// Centring starts over from the current frame, so calling this repeatedly does not add up the
// shift. The normal style's confirm frames need a further 13 pixels on both axes to line up with
// the resting arrow; pixel stages do not get it.
void PlayState::centerReceptor(engine::Sprite& receptor) const {
    receptor.centerOffsets();
    if (receptor.animation.name() == "confirm" && !PixelArt::onSchoolStage()) {
        receptor.offset.x -= 13;
        receptor.offset.y -= 13;
    }
}

// Gives a receptor the normal-style frames and its resting, pressed and confirm animations. The
// clamp protects the two name tables only: x moves by the lane as passed, so lane 3 lands 3 * 112
// = 336 pixels right of lane 0. x is added to, not set, so dress a receptor once.
void PlayState::dressReceptor(engine::Sprite& arrow, int lane,
                              const std::shared_ptr<const engine::FrameCollection>& frames) {
    static constexpr std::array<const char*, 4> staticPrefix{"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
    static constexpr std::array<const char*, 4> lanePrefix{"left", "down", "up", "right"};
    const auto i = static_cast<std::size_t>(std::clamp(lane, 0, 3));
    arrow.setFrames(frames);
    arrow.animation.addByPrefix("green", "arrowUP");
    arrow.animation.addByPrefix("blue", "arrowDOWN");
    arrow.animation.addByPrefix("purple", "arrowLEFT");
    arrow.animation.addByPrefix("red", "arrowRIGHT");
    arrow.antialiasing = true;
    arrow.setGraphicSize(std::trunc(arrow.width * 0.7));
    arrow.x += Note::swagWidth * lane;
    arrow.animation.addByPrefix("static", staticPrefix[i]);
    arrow.animation.addByPrefix("pressed", std::string(lanePrefix[i]) + " press", 24, false);
    arrow.animation.addByPrefix("confirm", std::string(lanePrefix[i]) + " confirm", 24, false);
}

// Makes the four receptors of one side, 0 for the opponent and 1 for the player. The opponent's
// row must be made first: notePass and runScriptFrame take members 0 to 3 of strumLineNotes as the
// opponent's lanes.
void PlayState::generateStaticArrows(int player) {
    const bool pixel = SONG && SONG->noteStyle == "pixel";
    for (int i = 0; i < 4; ++i) {
        auto babyArrow = std::make_shared<engine::Sprite>(0, strumLine->y);
        if (pixel) {
            babyArrow->loadGraphic(Paths::image("weeb/pixelUI/arrows-pixels"), true, 17, 17);
            babyArrow->animation.add("green", {6});
            babyArrow->animation.add("red", {7});
            babyArrow->animation.add("blue", {5});
            babyArrow->animation.add("purplel", {4});
            // The pixel arrows are scaled by 6 from 17-pixel frames, and updateHitbox then makes
            // width and height match the drawn size. Antialiasing is off so the enlarged pixels
            // stay sharp.
            babyArrow->setGraphicSize(std::trunc(babyArrow->width * daPixelZoom));
            babyArrow->updateHitbox();
            babyArrow->antialiasing = false;
            babyArrow->x += Note::swagWidth * i;
            babyArrow->animation.add("static", {i});
            // The sheet holds the lanes side by side, four frames to a row, so a lane's frames are
            // 4 apart. Lane 2 rests on frame 2, is pressed with 6 and 10, and confirms with 14 and
            // 18.
            babyArrow->animation.add("pressed", {4 + i, 8 + i}, 12, false);
            babyArrow->animation.add("confirm", {12 + i, 16 + i}, i == 2 ? 12 : 24, false);
        } else {
            dressReceptor(*babyArrow, i, Paths::getSparrowAtlas("NOTE_assets"));
        }
        babyArrow->updateHitbox();
        babyArrow->scrollFactor = {0, 0};
        // Outside story mode the arrows drop in one after another: lane 0 starts after 0.5 s and
        // lane 3 after 1.1 s, each taking 1 s. Notes copy their receptor's alpha in notePass, so
        // they fade in along with it.
        if (!isStoryMode) {
            babyArrow->y -= 10;
            babyArrow->alpha = 0;
            engine::TweenOptions options;
            options.ease = engine::Ease::circOut;
            options.startDelay = 0.5 + 0.2 * i;
            engine::Tween::tween(babyArrow, {{"y", babyArrow->y + 10}, {"alpha", 1}}, 1, options);
        }
        // The lane number. opponentHit and confirmReceptor find the receptor to flash by this ID,
        // not by its place in the group.
        babyArrow->ID = i;
        if (player == 0)
            cpuStrums->add(babyArrow);
        else if (player == 1)
            playerStrums->add(babyArrow);
        babyArrow->animation.play("static");
        babyArrow->x += 50;
        // On a 1280-pixel-wide screen the player's lane 2 ends up at 224 + 50 + 640 = 914.
        babyArrow->x += engine::G::width / 2.0 * player;
        cpuStrums->forEach([](const auto& receptor) { receptor->centerOffsets(); });
        strumLineNotes->add(babyArrow);
    }
}

// ---------------------------------------------------------------------------------------------
// Count-down and story intros

void PlayState::startCountdown() {
    // Shared end of every intro. It gives the lanes back to the player, builds both receptor rows,
    // opens the script and sets the clock five beats before the song.
    inCutscene = false;
    // Opponent first, then player. The order fixes which members of strumLineNotes belong to whom.
    generateStaticArrows(0);
    generateStaticArrows(1);
    // A bridge left open by an earlier song never hears this one.
    if (luaModchart && luaModchart != ownModchart_) {
        luaModchart->die();
        luaModchart.reset();
    }
    if (executeModchart) {
        luaModchart = ModchartState::createModchartState();
        // luaModchart is static and may later point to another screen's script. This copy lets
        // destroy() tell whether the script is still its own.
        ownModchart_ = luaModchart;
        if (luaModchart->open()) luaModchart->executeState("start", {engine::Dynamic(SONG->song)});
    }
    talking = false;
    startedCountdown = true;
    // With a 600 ms beat the clock starts at -3000. The timer below ticks at about -2400, -1800,
    // -1200, -600 and 0, so "go" comes one beat before the music.
    Conductor::songPosition = -Conductor::crochet * 5;

    // The count lives on the heap because the timer keeps its own copy of the callback, and the
    // callback cannot change values it captured by copy.
    auto counter = std::make_shared<int>(0);
    startTimer = after(
        Conductor::crochet / 1000,
        [this, counter](engine::Timer&) {
            countdownTick(*counter);
            *counter += 1;
        },
        5);
}

bool PlayState::pixelCountdown() const { return PixelArt::onSchoolStage(); }

// Valid for counter 1 to 3. Tick 0 has no image, and passing 0 would turn into a huge index.
std::string PlayState::countdownImage(int counter) const {
    static const std::array<std::string, 3> normalImages{"ready", "set", "go"};
    static const std::array<std::string, 3> pixelImages{"weeb/pixelUI/ready-pixel", "weeb/pixelUI/set-pixel",
                                                        "weeb/pixelUI/date-pixel"};
    return Paths::image((pixelCountdown() ? pixelImages : normalImages)[static_cast<std::size_t>(counter - 1)]);
}

// Valid for counter 0 to 3: every one of these ticks has a sound, including the first, which has
// no image.
std::string PlayState::countdownSound(int counter) const {
    static const std::array<const char*, 4> sounds{"intro3", "intro2", "intro1", "introGo"};
    return Paths::sound(std::string(sounds[static_cast<std::size_t>(counter)]) + (pixelCountdown() ? "-pixel" : ""));
}

// Loads everything the count-down will ask for by the same names and holds on to it, so the ticks
// do not stall on loading in the middle of the beat. It runs the same two path methods as
// countdownTick, which keeps the two lists in step.
void PlayState::preloadPlay() {
    judgement.preload();
    for (int counter = 0; counter <= 3; ++counter) {
        if (counter >= 1) keptImages_.push_back(engine::Assets::getGraphic(countdownImage(counter)));
        if (auto sound = engine::Assets::getSound(countdownSound(counter))) keptSounds_.push_back(std::move(sound));
    }
    packHudImages();
}

// Collects the images drawn on the HUD so they can share one texture page and be drawn with fewer
// texture switches. The bar adds both its empty and its filled picture, and parts of the HUD that
// do not exist are skipped.
void PlayState::packHudImages() {
    std::vector<std::shared_ptr<engine::Graphic>> images;
    // The note sheets are kept from here on: notes and receptors load them again by name.
    if (SONG && SONG->noteStyle == "pixel") {
        // Notes read the pixel sheets from their week, receptors from the current level.
        for (const char* sheet : {"weeb/pixelUI/arrows-pixels", "weeb/pixelUI/arrowEnds"})
            images.push_back(engine::Assets::getGraphic(Paths::image(sheet, "week6")));
        images.push_back(engine::Assets::getGraphic(Paths::image("weeb/pixelUI/arrows-pixels")));
    } else {
        images.push_back(engine::Assets::getGraphic(Paths::image("NOTE_assets")));
    }
    keptImages_.insert(keptImages_.end(), images.begin(), images.end());
    for (const auto& [key, image] : judgement.popUp.keptImages()) images.push_back(image);
    for (const engine::Sprite* sprite :
         std::initializer_list<const engine::Sprite*>{healthBarBG.get(), iconP1.get(), iconP2.get()})
        if (sprite) images.push_back(sprite->graphic());
    if (healthBar) {
        images.push_back(healthBar->graphic());
        images.push_back(healthBar->filledGraphic());
    }
    // The spare rows take the HUD's texts (score, timing, labels) as they are drawn.
    engine::TexturePage::pack(images, engine::TexturePage::kMaxSide, 320);
}

// Runs five times, with counter 0 to 4. The characters move on each tick; the fifth, at the moment
// the song starts, does only that and returns before the image and sound lookups, which have no
// entry for it.
void PlayState::countdownTick(int counter) {
    dad->dance();
    gf->dance();
    boyfriend->playAnim("idle");

    if (counter < 0 || counter > 3) return;
    if (counter >= 1) {
        auto image = std::make_shared<engine::Sprite>();
        image->loadGraphic(countdownImage(counter));
        image->scrollFactor = {0, 0};
        if (PixelArt::onSchoolStage()) image->setGraphicSize(std::trunc(image->width * daPixelZoom));
        image->updateHitbox();
        image->screenCenter();
        add(image);
        image->y += 100;
        engine::TweenOptions options;
        options.ease = engine::Ease::cubeInOut;
        // The tween holds the image only weakly here, so its callback does not keep a picture
        // alive that something else has already removed.
        options.onComplete = [this, weak = std::weak_ptr<engine::Sprite>(image)](engine::Tween&) {
            if (auto shown = weak.lock()) {
                remove(shown, true);
                shown->destroy();
            }
        };
        engine::Tween::tween(image, {{"y", image->y}, {"alpha", 0}}, Conductor::crochet / 1000, options);
    }
    playSound(countdownSound(counter), 0.6);
}

// Plays the way into a school dialogue as a chain of timers: a black cover fades, then either the
// box appears or, for SpiritReveal, a character fades in over red, plays its animation, and the
// box follows when its sound ends.
void PlayState::schoolIntro(const std::shared_ptr<DialogueBox>& dialogueBox) {
    const StoryIntro intro = SongRecords::of(SONG->song).storyIntro;
    auto black = std::make_shared<engine::Sprite>(-100, -100);
    black->makeGraphic(engine::G::width * 2, engine::G::height * 2, 0xFF000000);
    black->scrollFactor = {0, 0};
    add(black);
    auto red = std::make_shared<engine::Sprite>(-100, -100);
    red->makeGraphic(engine::G::width * 2, engine::G::height * 2, 0xFFFF1B31);
    red->scrollFactor = {0, 0};
    auto senpaiEvil = std::make_shared<engine::Sprite>();
    senpaiEvil->setFrames(Paths::getSparrowAtlas("weeb/senpaiCrazy"));
    senpaiEvil->animation.addByPrefix("idle", "Senpai Pre Explosion", 24, false);
    senpaiEvil->setGraphicSize(std::trunc(senpaiEvil->width * 6));
    senpaiEvil->updateHitbox();
    senpaiEvil->scrollFactor = {0, 0};
    senpaiEvil->screenCenter();

    // For the other two intros the black cover is taken off at once. Its alpha still counts down
    // below, so the unseen fade serves as the wait before the next step.
    if (intro != StoryIntro::DialogueBox) {
        remove(black);
        if (intro == StoryIntro::SpiritReveal) add(red);
    }

    // Each run adds 0.15, so the seventh takes alpha from 0.9 past 1, about 2.1 s after the first
    // run was scheduled. Until then the timer restarts itself and the step returns early.
    auto spiritStep = [this, senpaiEvil, red, dialogueBox](engine::Timer& timer) {
        senpaiEvil->alpha = senpaiEvil->alpha + 0.15;
        if (senpaiEvil->alpha < 1) {
            timer.reset();
            return;
        }
        senpaiEvil->animation.play("idle");
        // Announced by hand instead of through playSound, because this sound needs a completion
        // callback: its end is what clears the scene and brings in the dialogue box.
        soundPlayed.dispatch(Paths::sound("Senpai_Dies"));
        engine::G::sound().play(Paths::sound("Senpai_Dies"), 1, false, true, [this, senpaiEvil, red, dialogueBox] {
            remove(senpaiEvil);
            remove(red);
            camGame->fade(
                0xFFFFFFFF, 0.01, true, [this, dialogueBox] { add(dialogueBox); }, true);
        });
        // Starts the fade to white while the sound still plays, so the change of scene in the
        // completion callback happens behind a white screen.
        after(3.2, [this](engine::Timer&) { camGame->fade(0xFFFFFFFF, 1.6, false); });
    };
    // Takes 0.15 off the cover every 0.3 s. Starting at 1 it is at 0.1 after six steps and gone
    // after the seventh, about 2.1 s in all.
    auto fadeStep = [this, black, senpaiEvil, dialogueBox, intro, spiritStep](engine::Timer& timer) {
        black->alpha = black->alpha - 0.15;
        if (black->alpha > 0) {
            timer.reset(0.3);
            return;
        }
        if (dialogueBox) {
            // Keeps update() from reading the lanes while the dialogue is up. startCountdown
            // clears it again.
            inCutscene = true;
            if (intro == StoryIntro::SpiritReveal) {
                add(senpaiEvil);
                senpaiEvil->alpha = 0;
                after(0.3, spiritStep);
            } else {
                add(dialogueBox);
            }
        } else {
            startCountdown();
        }
        remove(black);
    };
    after(0.3, fadeStep);
}

// ---------------------------------------------------------------------------------------------
// Song start, sync, pause

void PlayState::startSong() {
    // Called by updateClock as the count-down reaches 0. Clearing startingSong first moves the
    // clock to its running branch, so this happens once per screen.
    startingSong = false;
    songStarted = true;
    previousFrameTime = static_cast<int>(nowMs());
    lastReportedPlayheadPosition = 0;

    if (!paused) {
        engine::G::sound().playMusic(instrumentalOf(SONG->song), 1, false);
        // Zero arms the wait in clockStep, which holds the clock until the music is really heard.
        // A negative value means no wait.
        musicOnItsWayMs_ = 0;
    }
    std::shared_ptr<engine::Sound> music = engine::G::sound().music;
    // The end of the instrumental ends the song. destroy() takes this callback off again, because
    // it captures the screen and the music may outlive it.
    if (music) music->onComplete = [this] { endSong(); };
    vocals->play();
    songLength = music ? music->length() : 0;

    // The bar built with the HUD did not know the track's length. It is taken off and replaced by
    // one that does, ending 1000 ms before the track.
    if (saveFlag("songPosition")) {
        remove(songPosBG);
        remove(songPosBar);
        if (songName) remove(songName);
        const SongHud::SongPosition position = SongHud::buildSongPosition(*this, songLength - 1000);
        songPosBG = position.background;
        songPosBar = position.bar;
        songPosBar->numDivisions = 1000;
    }

    // Compared with the chart's song name exactly, including capitals. headbang() does nothing for
    // songs not listed.
    static const std::array<std::string, 5> headbangSongs{"Blammed", "Bopeebo", "Cocoa", "Eggnog", "Philly"};
    allowedToHeadbang = std::find(headbangSongs.begin(), headbangSongs.end(), curSong) != headbangSongs.end();
    presencePlaying(false);
}

// The music's own time is the reference. With the music at 10230 ms and the clock at 10205 the gap
// is 25 ms, beyond the 20 allowed either way, and both tracks are realigned. Smaller differences
// are left alone, since each realignment restarts the vocals audibly.
void PlayState::stepHit() {
    MusicBeatState::stepHit();
    std::shared_ptr<engine::Sound> music = engine::G::sound().music;
    if (music && (music->time() > Conductor::songPosition + 20 || music->time() < Conductor::songPosition - 20))
        resyncVocals();
    if (executeModchart && luaModchart) {
        // The variable is set before the event, so a script that reads curStep inside stepHit sees
        // the new step.
        luaModchart->setVar("curStep", curStep);
        luaModchart->executeState("stepHit", {engine::Dynamic(curStep)});
    }
    if (music) songLength = music->length();
    DiscordClient::changePresence(detailsText + " " + presenceSong(), scoreState(false), iconRPC, true,
                                  songLength - Conductor::songPosition);
    if (stage) stage->stepHit();
}

void PlayState::beatHit() {
    MusicBeatState::beatHit();
    if (wiggleShit) wiggleShit->update(Conductor::crochet);
    if (!stage) return;
    // The notes are drawn in scroll order, and the script hears the beat before the choreography.
    if (generatedMusic && notes) {
        // The direction flips with the scroll because distant notes have a large y in upscroll and
        // a small one in downscroll. Either way the farthest come first and the nearest is drawn
        // last, on top.
        const int order = PlayOptions::downscroll() ? engine::Sort::ASCENDING : engine::Sort::DESCENDING;
        notes->sort([](int o, const std::shared_ptr<Note>& a,
                       const std::shared_ptr<Note>& b) { return engine::Sort::byValues(o, a->y, b->y); },
                    order);
    }
    if (executeModchart && luaModchart) {
        luaModchart->setVar("curBeat", curBeat);
        luaModchart->executeState("beatHit", {engine::Dynamic(static_cast<double>(curBeat))});
    }
    stage->beatHit();
}

// Makes the instrumental the master: it plays on, the clock takes its time, and the vocals jump to
// that time. play() is also what resumes both tracks after a pause, which is why closeSubState
// calls this. The vocals are paused first so they do not run on while being moved.
void PlayState::resyncVocals() {
    std::shared_ptr<engine::Sound> music = engine::G::sound().music;
    if (!music) return;
    vocals->pause();
    music->play();
    Conductor::songPosition = music->time();
    vocals->setTime(Conductor::songPosition);
    vocals->play();
    presencePlaying(false);
}

// The pause work happens only if the caller set paused before opening, as pauseOnEnter and
// gameOver do. Any other overlay leaves the music running. The count-down timer is frozen too, or
// its ticks would go on behind the pause menu.
void PlayState::openSubState(std::shared_ptr<engine::SubState> subState) {
    if (paused) {
        if (std::shared_ptr<engine::Sound> music = engine::G::sound().music) {
            music->pause();
            vocals->pause();
        }
        DiscordClient::changePresence("PAUSED on " + presenceSong(), scoreState(false), iconRPC);
        if (startTimer && !startTimer->finished) startTimer->active = false;
    }
    MusicBeatState::openSubState(std::move(subState));
}

void PlayState::closeSubState() {
    if (paused) {
        // During the count-down the song's music has not started, and taking the time from
        // whatever is loaded would overwrite the negative clock position.
        if (engine::G::sound().music && !startingSong) resyncVocals();
        if (startTimer && !startTimer->finished) startTimer->active = true;
        paused = false;
        // A finished start timer means the song itself is running, so the remaining time can be
        // shown. During the count-down the plain text is used.
        if (startTimer && startTimer->finished)
            presencePlaying(true);
        else
            DiscordClient::changePresence(detailsText, presenceSong(), iconRPC);
    }
    MusicBeatState::closeSubState();
}

void PlayState::destroy() {
    // Whichever road leaves the screen, the replay's settings end with it; a screen that goes on
    // with the replay (a retry, a restart) lays them again in its set-up.
    ReplayOptions::clear();
    // The script of this song ends with its screen (a restart or a retry opens it again).
    if (luaModchart && luaModchart == ownModchart_) {
        // Only the script this screen opened is closed. The static pointer may already belong to
        // another screen.
        luaModchart->die();
        luaModchart.reset();
    }
    ownModchart_.reset();
    // The instrumental may play on after the screen is gone; its end is no longer this song's.
    if (songStarted && engine::G::sound().music) engine::G::sound().music->onComplete = nullptr;
    MusicBeatState::destroy();
}

std::string PlayState::rankText() const { return Ratings::GenerateLetterRank(judgement.accuracy); }

// Builds text such as "Acc: 95.31% | Score: 12000 | Misses: 3". The accuracy is cut to two
// decimals, not rounded, and newline puts a line break in front.
std::string PlayState::scoreState(bool newline) const {
    return std::string(newline ? "\n" : "") +
        "Acc: " + engine::numberToText(HelperFunctions::truncateFloat(judgement.accuracy, 2)) +
        "% | Score: " + std::to_string(judgement.songScore) + " | Misses: " + std::to_string(misses);
}

std::string PlayState::presenceSong() const { return SONG->song + " (" + storyDifficultyText + ") " + rankText(); }

// withTime adds the time left, so it makes sense only once startSong has set songLength.
void PlayState::presencePlaying(bool withTime) {
    const std::string details = detailsText + " " + presenceSong();
    if (withTime)
        DiscordClient::changePresence(details, scoreState(true), iconRPC, true, songLength - Conductor::songPosition);
    else
        DiscordClient::changePresence(details, scoreState(true), iconRPC);
}

// ---------------------------------------------------------------------------------------------
// Song end

void PlayState::endSong() {
    // A recording is saved only for a run the player made, together with the note offset it was
    // played with. generateSong uses that offset again on playback so the strum times match.
    if (!loadRep && rep) rep->SaveReplay(judgement.saveNotes, noteOffset_);

    Main* root = Main::root();
    if (root && save().data.get("fpsCap").asNumber() > 290) root->setFPSCap(290);
    if (luaModchart) {
        luaModchart->die();
        luaModchart.reset();
    }
    // The screen may still get frames while it is leaving. Enter must no longer open the pause
    // menu over a song that has ended.
    canPause = false;
    if (engine::G::sound().music) engine::G::sound().music->setVolume(0);
    vocals->setVolume(0);
    // Asked while the replay state still stands, before endReplay below ends it.
    if (SongContext::current.mayStoreScore())
        Highscore::saveScore(SONG->song, rounded(judgement.songScore), storyDifficulty);
    // A replay played to its end is over: the next song is the player's own again.
    SongContext::current.endReplay();

    // Comes before the story test, so an offset run ends in the options with the measured offset
    // stored, even if the story flag is still set.
    if (offsetTesting) {
        engine::G::sound().playMusic(Paths::music("freakyMenu"));
        offsetTesting = false;
        engine::G::switchState(LoadingState::getNextState(std::make_shared<OptionsMenu>()));
        save().data.set("offset", engine::Dynamic(judgement.offsetTest));
    } else if (isStoryMode) {
        storyEnd();
    } else {
        ZQ_TRACE("WENT BACK TO FREEPLAY??");
        engine::G::switchState(std::make_shared<MainMenuState>());
    }
}

void PlayState::storyEnd() {
    // Added before the playlist is checked, so the last song of the week counts in the score saved
    // below.
    campaignScore += rounded(judgement.songScore);
    // The front entry is the song that just ended. What is left is the rest of the week, and an
    // empty list means the week is done.
    if (!storyPlaylist.empty()) storyPlaylist.erase(storyPlaylist.begin());

    if (storyPlaylist.empty()) {
        engine::G::sound().playMusic(Paths::music("freakyMenu"));
        transIn = engine::State::defaultTransIn;
        transOut = engine::State::defaultTransOut;
        engine::G::switchState(std::make_shared<MainMenuState>());
        std::vector<bool>& unlocked = StoryMenuState::weekUnlocked;
        if (!unlocked.empty()) {
            // Unlocks the week after this one. With seven flags, week 3 opens 4, while week 6 is
            // the last and clamps to itself. The sum is done in long long, so it cannot overflow
            // before the clamp.
            const long long next =
                std::clamp<long long>(storyWeek + 1LL, 0, static_cast<long long>(unlocked.size()) - 1);
            unlocked[static_cast<std::size_t>(next)] = true;
        }
        if (SONG->validScore) Highscore::saveWeekScore(storyWeek, campaignScore, storyDifficulty);
        // The whole list is written back, not just the new flag, and flushed at once so the unlock
        // survives the game being closed.
        engine::Dynamic list = engine::Dynamic::array();
        for (bool week : unlocked) list.push(engine::Dynamic(week));
        save().data.set("weekUnlocked", list);
        save().flush();
        return;
    }

    const std::string next = storyPlaylist.front();
    // For example, a next song "Name" on hard loads the chart "name-hard" from that song's folder
    // name.
    const std::string chartName = lower(next) + difficultySuffix(storyDifficulty);
    ZQ_TRACE("LOADING NEXT SONG");
    ZQ_TRACE(chartName);
    if (SongRecords::of(SONG->song).lightsOutAtEnd) {
        auto blackShit =
            std::make_shared<engine::Sprite>(-engine::G::width * camGame->zoom, -engine::G::height * camGame->zoom);
        blackShit->makeGraphic(engine::G::width * 3, engine::G::height * 3, 0xFF000000);
        blackShit->scrollFactor = {0, 0};
        add(blackShit);
        camHUD->visible = false;
        playSound(Paths::sound("Lights_Shut_off"), 1);
    }
    // Read before anything is handed over. If it fails, SONG and the camera target are untouched
    // and the week is abandoned for the main menu.
    std::shared_ptr<SongData> chart = Song::loadFromJson(chartName, next);
    if (!chart) {
        ZQ_TRACE("the next song of the week has no readable chart: " + chartName);
        engine::G::switchState(std::make_shared<MainMenuState>());
        return;
    }
    // The next song follows without the usual transition on either side, so together with the kept
    // camera target the change looks continuous.
    engine::TransitionableState::skipNextTransIn = true;
    engine::TransitionableState::skipNextTransOut = true;
    // The camera target goes on to the next song's screen: taken out of this screen's members,
    // so that this screen's destroy leaves it alive for the next camera to follow.
    prevCamFollow = camFollow;
    remove(camFollow, true);
    // The next screen finds its chart through the shared context, so this must be set before that
    // screen's create() runs.
    SONG = chart;
    if (engine::G::sound().music) engine::G::sound().music->stop();
    engine::G::switchState(LoadingState::getNextState(std::make_shared<PlayState>()));
}

// ---------------------------------------------------------------------------------------------
// Per-frame update

const SectionData* PlayState::currentSection() const {
    // A section is 16 steps long: step 35 gives 35 / 16 = 2, the third section. The result is null
    // before step 0, past the last section and without a chart, so callers must check it. The
    // pointer reaches into the chart and is good only while the chart's section list is unchanged.
    if (!SONG || curStep < 0) return nullptr;
    const auto index = static_cast<std::size_t>(curStep / 16);
    return index < SONG->notes.size() ? &SONG->notes[index] : nullptr;
}

// One frame of the song, phase by phase in a fixed order: the script, the stage and the beats,
// the HUD and the screen's own keys, the clock and the camera, the song's moments, the game over,
// the notes, and last the player's lanes.
void PlayState::update(double elapsed) {
    if (!stage) { // the set-up found no chart and is leaving
        MusicBeatState::update(elapsed);
        return;
    }
    perfectMode = false;
    toggleHudInBotPlay();
    runScriptFrame(elapsed);
    countNotesPerSecond();
    swapPlayerIcon();
    // The base update two lines on is what finds new steps and beats. It runs before updateClock,
    // so it works with the clock of the previous frame.
    stage->update(elapsed);
    MusicBeatState::update(elapsed);
    showScore();
    pauseOnEnter();
    openChartEditorOnSeven();
    SongHud::updateIcons(*iconP1, *iconP2, *healthBar, judgement.health);
    // Must come before the notes move: placeNote computes each position from the clock set here.
    updateClock();
    sectionEvents();
    easeZoomBack();
    songMoments();
    gameOverOnNoHealthOrReset();
    spawnNextNote();
    // Late notes are judged and dropped here, before the lanes are read, so a press in the same
    // frame can no longer hit them.
    moveNotes();
    settleOpponentReceptors();
    if (!inCutscene) keyShit();
}

// In bot play, key 1 shows or hides the HUD.
void PlayState::toggleHudInBotPlay() {
    if (PlayOptions::botplay() && engine::G::keys().justPressed(engine::Key::ONE)) camHUD->visible = !camHUD->visible;
}

// The running script's frame: it hears the clock and the zooms, and its globals turn the
// cameras and show or hide the HUD and the receptor rows.
void PlayState::runScriptFrame(double elapsed) {
    // songStarted keeps the script's frame out of the count-down, although the script was opened
    // and got its "start" event there.
    if (executeModchart && luaModchart && luaModchart->open() && songStarted) {
        luaModchart->setVar("songPos", Conductor::songPosition);
        luaModchart->setVar("hudZoom", camHUD->zoom);
        luaModchart->setVar("cameraZoom", camGame->zoom);
        // Variables go in before the call and results are read after it, so what the script sets
        // in "update" shows in the same frame.
        luaModchart->executeState("update", {engine::Dynamic(elapsed)});
        for (const auto& wiggle : luaWiggles) {
            ZQ_TRACE("wiggle le gaming");
            wiggle->update(elapsed);
        }
        camGame->angle = luaModchart->getVar("cameraAngle", "float").asNumber();
        camHUD->angle = luaModchart->getVar("camHudAngle", "float").asNumber();
        // Every published global is a number, so a flag read back is a number as often as not.
        const auto flag = [](const std::string& name) {
            const engine::Dynamic value = luaModchart->getVar(name, "bool");
            return value.isNumber() ? value.asNumber() != 0 : value.asBool();
        };
        // These HUD parts take their visibility from the script on every frame, so showing or
        // hiding one elsewhere has no lasting effect while a script runs.
        const bool onlyStrums = flag("showOnlyStrums");
        for (engine::Basic* hud :
             std::initializer_list<engine::Basic*>{healthBarBG.get(), tolvanEngineWatermark.get(), healthBar.get(),
                                                   iconP1.get(), iconP2.get(), scoreTxt.get()})
            hud->visible = !onlyStrums;
        const bool opponentRow = flag("strumLine1Visible");
        const bool playerRow = flag("strumLine2Visible");
        // Members 0 to 3 of strumLineNotes are the opponent's receptors. Notes copy the visibility
        // of their receptor in notePass, so hiding a row hides its notes as well.
        for (std::size_t i = 0; i < 4; ++i) {
            if (i < strumLineNotes->members.size() && strumLineNotes->members[i])
                strumLineNotes->members[i]->visible = opponentRow;
            if (i < playerStrums->members.size() && playerStrums->members[i])
                playerStrums->members[i]->visible = playerRow;
        }
    }
}

// Hits older than a second drop out of the notes-per-second count.
void PlayState::countNotesPerSecond() {
    // Only the back of the list is examined, so the oldest hit has to be there. A hit at 5000
    // still counts at 6000 and drops out at 6001.
    const auto now = static_cast<std::int64_t>(engine::Time::now());
    auto& hitTimes = judgement.notesHitArray;
    while (!hitTimes.empty() && hitTimes.back() + 1000 < now) hitTimes.pop_back();
    nps = static_cast<int>(hitTimes.size());
    maxNPS = std::max(maxNPS, nps);
}

// Key 9 swaps the player icon for the old one and back.
void PlayState::swapPlayerIcon() {
    engine::Keyboard& keys = engine::G::keys();
    if (keys.justPressed(engine::Key::NINE))
        iconP1->animation.play(iconP1->animation.name() == "bf-old" ? SONG->player1 : "bf-old");
}

void PlayState::showScore() {
    scoreTxt->setText(
        saveFlag("accuracyDisplay")
            ? Ratings::CalculateRanking(judgement.songScore, judgement.songScoreDef, nps, maxNPS, judgement.accuracy)
            : "Score: " + std::to_string(judgement.songScore));
}

// Enter pauses once the count-down has begun; one pause in a thousand opens the alternate screen.
void PlayState::pauseOnEnter() {
    engine::Keyboard& keys = engine::G::keys();
    if (keys.justPressed(engine::Key::ENTER) && startedCountdown && canPause) {
        // Stops the song's updates under the pause menu but keeps drawing it. paused has to be set
        // before openSubState, which silences the music only when it finds the flag on.
        persistentUpdate = false;
        persistentDraw = true;
        paused = true;
        if (engine::G::random().real(0, 100) < 0.1) {
            ZQ_TRACE("GITAROO MAN EASTER EGG");
            engine::G::switchState(std::make_shared<GitarooPause>());
        } else {
            const engine::Point at = boyfriend->getScreenPosition();
            openSubState(std::make_shared<PauseSubState>(at.x, at.y));
        }
    }
}

void PlayState::openChartEditorOnSeven() {
    engine::Keyboard& keys = engine::G::keys();
    if (keys.justPressed(engine::Key::SEVEN)) {
        // Leaves the song for the editor. The script is closed here because the editor must not
        // find one still running.
        DiscordClient::changePresence("Chart Editor", std::nullopt, std::nullopt, true);
        // The editor's test play is a run of its own, neither the replay nor an offset run.
        loadRep = false;
        offsetTesting = false;
        engine::G::switchState(std::make_shared<ChartingState>());
        if (luaModchart) {
            luaModchart->die();
            luaModchart.reset();
        }
    }
}

// The speaker's cheers and the camera target of the current chart section.
void PlayState::sectionEvents() {
    if (generatedMusic && currentSection()) {
        headbang();
        sectionCamera();
    }
}

// Once zooming is on, both cameras ease back toward their resting zoom every frame.
void PlayState::easeZoomBack() {
    if (camZooming) {
        // Each frame keeps 95% of the distance to the resting zoom: a HUD at 1.03 goes to 1.0285,
        // then to about 1.0271. A beat can therefore bump the zoom and leave the return to this
        // method.
        camGame->zoom = defaultCamZoom + (camGame->zoom - defaultCamZoom) * 0.95;
        camHUD->zoom = 1 + (camHUD->zoom - 1) * 0.95;
    }
}

// Remembers the record found last, because songMoments asks for it every frame. The lookup is
// repeated only when curSong changes. The kept pointer requires the records to stay where they
// are.
const SongRecord& PlayState::currentSongRecord() {
    if (!currentSongRecord_ || currentSongRecordName_ != curSong) {
        currentSongRecord_ = &SongRecords::of(curSong);
        currentSongRecordName_ = curSong;
    }
    return *currentSongRecord_;
}

// What the song's record has the screen do on given beats.
void PlayState::songMoments() {
    // Runs on every frame of a beat, not once per beat. That is fine for what it does, since
    // setting the same speed or volume again changes nothing. An effect that must happen once
    // needs a guard, like triggeredAlready in headbang.
    const SongRecord& moments = currentSongRecord();
    for (const SpeakerTempo& tempo : moments.speakerTempo) {
        if (curBeat != tempo.beat) continue;
        if (tempo.camZooming) camZooming = true;
        gfSpeed = tempo.gfSpeed;
    }
    if (moments.mutedVocals.holds(curBeat)) vocals->setVolume(0);
}

// gameOver turns persistentUpdate off, so this check does not run again under the game-over
// overlay although health is still at or below 0.
void PlayState::gameOverOnNoHealthOrReset() {
    engine::Keyboard& keys = engine::G::keys();
    if (judgement.health <= 0)
        gameOver();
    else if (saveFlag("resetButton") && keys.justPressed(engine::Key::R))
        gameOver();
}

// At most one note a frame comes on screen, once it is less than 3.5 s away.
void PlayState::spawnNextNote() {
    // With the clock at 10000 a note at 13499 comes in and one at 13500 waits. A chord of four
    // takes four frames to appear, which the 3.5 s of lead time absorbs. Only the front is tested,
    // so the queue must stay sorted.
    if (!unspawnNotes.empty() && unspawnNotes.front()->strumTime - Conductor::songPosition < 3500) {
        notes->add(unspawnNotes.front());
        unspawnNotes.pop_front();
    }
}

// Every note on screen takes this frame's scroll and goes through the note pass.
void PlayState::moveNotes() {
    if (generatedMusic) {
        const double option = PlayOptions::scrollSpeed();
        // A scroll option of exactly 1 means "use the chart's speed"; any other value replaces it.
        // The result is cut to two decimals, so 2.756 becomes 2.75. It is stored once per frame,
        // so all notes move by the same settings.
        noteScroll_.speed = HelperFunctions::truncateFloat(option == 1 ? SONG->speed : option, 2);
        noteScroll_.down = PlayOptions::downscroll();
        noteScroll_.botplay = PlayOptions::botplay();
        notes->forEachAlive([this](const std::shared_ptr<Note>& note) { notePass(note); });
    }
}

// The opponent's receptors go back to rest once their flash has played.
void PlayState::settleOpponentReceptors() {
    if (saveFlag("cpuStrums")) {
        // Going back to "static" also needs new offsets, because centerReceptor may have shifted
        // the receptor for its confirm frames.
        cpuStrums->forEach([](const std::shared_ptr<engine::Sprite>& receptor) {
            if (receptor->animation.finished()) {
                receptor->animation.play("static");
                receptor->centerOffsets();
            }
        });
    }
}

// Before the song the clock counts up by frame time, from five beats below 0, and starts the music
// on reaching 0. An intro does not move it, because startedCountdown is still false. After that it
// advances by frame time too, and stepHit pulls it back to the music when the two drift apart.
void PlayState::updateClock() {
    const double step = engine::G::elapsed * 1000;
    if (startingSong) {
        if (startedCountdown) {
            Conductor::songPosition += step;
            if (Conductor::songPosition >= 0) startSong();
        }
        return;
    }
    Conductor::songPosition += clockStep(step);
    songPositionBar = Conductor::songPosition;
    if (!paused) {
        const int ticks = static_cast<int>(nowMs());
        // songTime runs on real milliseconds and is averaged with the clock whenever the clock has
        // moved: 1000 plus 16 ticks is 1016, and with the clock at 1020 it becomes 1018.
        songTime += ticks - previousFrameTime;
        previousFrameTime = ticks;
        if (Conductor::lastSongPos != Conductor::songPosition) {
            songTime = (songTime + Conductor::songPosition) / 2;
            Conductor::lastSongPos = Conductor::songPosition;
        }
    }
}

// Decides how far the clock moves in this frame. After startSong it returns 0 until the output has
// begun to play, so the notes do not run ahead of the sound; once the wait is over it passes frame
// times straight through.
double PlayState::clockStep(double frameMs) {
    // Longer than any output takes to start a sound, so an output that never plays it cannot
    // hold the clock.
    constexpr double longestWaitMs = 100;
    if (musicOnItsWayMs_ < 0) return frameMs;
    const std::shared_ptr<engine::Sound> music = engine::G::sound().music;
    const bool onItsWay = music && !music->startHeard();
    // With 16 ms frames a silent output holds the clock for seven frames, as the count goes 16, 32
    // and so on to 112. The eighth frame gives up and moves on.
    if (onItsWay && musicOnItsWayMs_ < longestWaitMs) {
        musicOnItsWayMs_ += frameMs;
        return 0;
    }
    const bool waited = musicOnItsWayMs_ > 0;
    // Negative ends the wait for the rest of the song, so a later pause or realignment does not
    // start it again.
    musicOnItsWayMs_ = -1;
    // Heard now: the clock sets off from where the listener is, the part of this frame heard.
    return waited && music && !onItsWay ? std::clamp(music->time(), 0.0, frameMs) : frameMs;
}

// Makes the speaker cheer on the beats its song's record names. It is called every frame, so
// triggeredAlready limits it to one cheer until a beat without a cheer clears the flag; two cheer
// beats in a row give a single cheer. The cheer does not interrupt any animation other than
// dancing or idling.
void PlayState::headbang() {
    if (!allowedToHeadbang) return;
    const std::string dance = gf->animation.name();
    if (dance != "danceLeft" && dance != "danceRight" && dance != "idle") return;
    const BeatPattern& cheers = currentSongRecord().speakerCheers;
    if (!cheers.within(curBeat)) return;
    const bool cheer = cheers.holds(curBeat);
    if (cheer && !triggeredAlready) {
        gf->playAnim("cheer");
        triggeredAlready = true;
    } else if (!cheer) {
        triggeredAlready = false;
    }
}

void PlayState::sectionCamera() {
    // Dereferenced without a check, so call this only when currentSection() is not null, as
    // sectionEvents does.
    const SectionData& section = *currentSection();
    if (luaModchart) luaModchart->setVar("mustHit", section.mustHitSection ? 1 : 0);
    // A script can shift the camera target by whole pixels; fractions are cut off. Without a
    // script the shift is 0.
    auto scriptOffset = [](const char* name) {
        return luaModchart ? std::trunc(luaModchart->getVar(name, "float").asNumber()) : 0.0;
    };
    // Each singer's midpoint is the centre of its hitbox (scaled characters included).
    const engine::Point dadMid = dad->getMidpoint();
    // The x of the target tells whether the camera has already turned to this singer. While it
    // differs from the opponent's plain position the target is moved and the script is told.
    if (!section.mustHitSection && camFollow->x != dadMid.x + 150) {
        camFollow->setPosition(dadMid.x + 150 + scriptOffset("followXOffset"),
                               dadMid.y - 100 + scriptOffset("followYOffset"));
        if (luaModchart) luaModchart->executeState("playerTwoTurn", {});
        // A character's own camera values are measured from its midpoint and replace the position
        // set above, script shift included. Either axis can be given alone, and the other then
        // keeps the default.
        if (const CharacterRecord* opponent = CharacterRecords::find(dad->curCharacter)) {
            if (opponent->camera.y) camFollow->y = dadMid.y + *opponent->camera.y;
            if (opponent->camera.x) camFollow->x = dadMid.x + *opponent->camera.x;
            if (opponent->vocalsOnTurn) vocals->setVolume(1);
        }
    }
    const engine::Point bfMid = boyfriend->getMidpoint();
    // The mirror case for the player's turn. The special positions come from the stage here, not
    // from the character.
    if (section.mustHitSection && camFollow->x != bfMid.x - 100) {
        camFollow->setPosition(bfMid.x - 100 + scriptOffset("followXOffset"),
                               bfMid.y - 100 + scriptOffset("followYOffset"));
        if (luaModchart) luaModchart->executeState("playerOneTurn", {});
        if (const StageRecord* onStage = StageRecords::named(curStage)) {
            if (onStage->playerCamera.x) camFollow->x = bfMid.x + *onStage->playerCamera.x;
            if (onStage->playerCamera.y) camFollow->y = bfMid.y + *onStage->playerCamera.y;
        }
    }
}

// Ends the run. The sounds are stopped before the overlay opens, and paused is set first so
// openSubState also freezes the count-down timer. With persistentDraw off, the song is no longer
// drawn behind the game-over screen.
void PlayState::gameOver() {
    boyfriend->stunned = true;
    persistentUpdate = false;
    persistentDraw = false;
    paused = true;
    vocals->stop();
    if (engine::G::sound().music) engine::G::sound().music->stop();
    const engine::Point at = boyfriend->getScreenPosition();
    openSubState(std::make_shared<GameOverSubstate>(at.x, at.y));
    DiscordClient::changePresence("GAME OVER -- " + presenceSong(), scoreState(true), iconRPC);
}

// Takes a note off the screen and closes the gap in the group. destroyIt also releases the
// sprite's resources. The object itself lives on as long as a later note's prevNote holds it, so
// placeNote can still read that pointer.
void PlayState::dropNote(const std::shared_ptr<Note>& note, bool destroyIt) {
    note->kill();
    notes->remove(note, true);
    if (destroyIt) note->destroy();
}

void PlayState::placeNote(Note& note, const engine::Sprite& receptor) {
    // 0.45 pixels per millisecond at speed 1. A note 1000 ms away at speed 2 gives -900, which
    // puts it 900 pixels below the receptor in upscroll and 900 above it in downscroll. At its
    // strum time the distance is 0.
    const double distance = 0.45 * (Conductor::songPosition - note.strumTime) * noteScroll_.speed;
    const bool down = noteScroll_.down;
    // A sustain piece sits down (on screen) from its place in downscroll, by the piece before it
    // for an end cap, and up by half its own height in upscroll, so the pieces join.
    const bool endCap = note.isSustainNote && note.animation.name().ends_with("end") && note.prevNote;
    if (down) {
        note.y = receptor.y + distance;
        if (note.isSustainNote) note.y += endCap ? note.prevNote->height : note.height / 2;
    } else {
        note.y = receptor.y - distance;
        if (note.isSustainNote) note.y -= note.height / 2;
        // An end cap shorter than a step would leave a gap under the stretched body before it:
        // it starts no lower than that body's bottom edge.
        if (endCap && note.prevNote->isSustainNote) {
            const Note& body = *note.prevNote;
            // The body's position is computed again from its strum time rather than read from its
            // y, so it does not matter whether the body has been placed yet in this frame.
            const double bodyTop =
                receptor.y - 0.45 * (Conductor::songPosition - body.strumTime) * noteScroll_.speed - body.height / 2;
            note.y = std::min(note.y, bodyTop + body.height);
        }
    }
    if (!note.isSustainNote) return;

    // The middle of the receptors, 56 pixels below the strum line: 106 in upscroll, where the line
    // is at 50. Hold pieces are cut off here so they seem to run into the receptor.
    const double line = strumLine->y + Note::swagWidth / 2;
    // The opponent's holds are always cut. The player's are cut only when held: the piece was hit,
    // or the one before it was and this one cannot be hit yet. A missed hold thus scrolls past the
    // receptors whole.
    const bool holdEligible =
        !note.mustPress || note.wasGoodHit || (note.prevNote && note.prevNote->wasGoodHit && !note.canBeHit);
    const bool reached = down ? note.y - note.offset.y * note.scale.y + note.height >= line
                              : note.y + note.offset.y * note.scale.y <= line;
    if (!(noteScroll_.botplay || (holdEligible && reached))) return;
    const auto lane = static_cast<std::size_t>(std::floor(std::abs(note.noteData)));
    if (lane >= strumLineNotes->members.size() || !strumLineNotes->members[lane]) return;
    // Only the y of this receptor is used, and both rows are made at the same height.
    const engine::Sprite& q = *strumLineNotes->members[lane];
    engine::Rect clip;
    // The clip is in the frame's own pixels, so screen distances are divided by the scale. In
    // downscroll the kept height reaches from the piece's top to the line, and y is counted back
    // from the end of the frame.
    if (down) {
        clip = {0, 0, note.frameWidth * 2.0, note.frameHeight * 2.0};
        clip.height = (q.y + Note::swagWidth / 2 - note.y) / note.scale.y;
        clip.y = note.frameHeight - clip.height;
    } else {
        clip = {0, 0, note.width / note.scale.x, note.height / note.scale.y};
        // With the line at 106, a piece at y 86 and a scale of 0.7, (106 - 86) / 0.7 cuts about
        // 28.6 frame pixels off the top. For a piece still below the line y is negative and the
        // clip covers the whole frame.
        clip.y = (q.y + Note::swagWidth / 2 - note.y) / note.scale.y;
        clip.height -= clip.y;
    }
    note.clipRect = clip;
}

// One note's turn in a frame: place it, let an opponent note sing and vanish, copy the receptor's
// look, and drop a note that came too late. The order matters, because opponentHit removes the
// note and nothing after it may touch it.
void PlayState::notePass(const std::shared_ptr<Note>& note) {
    note->visible = !note->tooLate;
    note->active = !note->tooLate;

    const auto lane = static_cast<std::size_t>(std::floor(std::abs(note->noteData)));
    SpriteGroup& row = note->mustPress ? *playerStrums : *strumLineNotes;
    // Null for a lane beyond the row or when the receptors are not there yet. Placing and copying
    // are then skipped, while the hit and miss handling still runs.
    engine::Sprite* receptor = lane < row.members.size() ? row.members[lane].get() : nullptr;
    if (!note->modifiedByLua && receptor) placeNote(*note, *receptor);

    // Note's own update sets this flag on an opponent note when its time has come, so no key is
    // involved.
    if (!note->mustPress && note->wasGoodHit) {
        opponentHit(note);
        return;
    }

    if (!note->modifiedByLua && receptor && (note->mustPress || !note->wasGoodHit)) {
        // Following the receptor lets a script or a fade that acts on the receptors carry the
        // notes along. Holds do not take the angle, as a turned piece would no longer join its
        // neighbours.
        note->visible = receptor->visible;
        note->x = receptor->x;
        if (!note->isSustainNote) note->angle = receptor->angle;
        note->alpha = receptor->alpha;
    }
    // The hold offset belongs to the placement above: a piece the script placed keeps its x.
    if (note->isSustainNote && !note->modifiedByLua) note->x += note->width / 2 + 17;

    if (note->mustPress && note->tooLate) {
        // A held piece that passes costs nothing; any other late note is a miss.
        if (!(note->isSustainNote && note->wasGoodHit)) {
            // A missed note costs 0.075 health and silences the voices until a later hit turns
            // them up again.
            judgement.health -= 0.075;
            vocals->setVolume(0);
            if (theFunne) judgement.noteMiss(note->noteData, note.get());
        }
        note->visible = false;
        // Removed but not destroyed, as pieces that follow may still read this note's height and
        // flags through prevNote.
        dropNote(note, false);
    }
}

void PlayState::opponentHit(const std::shared_ptr<Note>& note) {
    // The first opponent note switches the camera's beat zoom on, except in songs where the
    // speaker sings.
    if (!SongRecords::of(SONG->song).speakerSings) camZooming = true;
    const SectionData* section = currentSection();
    // Sections marked for it use the second set of singing poses: lane 0 then plays
    // "singLEFT-alt".
    const std::string suffix = section && section->altAnim ? "-alt" : "";
    const int lane = std::abs(note->noteData);
    if (lane < 4) dad->playAnim(singAnimations[static_cast<std::size_t>(lane)] + suffix, true);
    if (saveFlag("cpuStrums")) {
        cpuStrums->forEach([lane](const std::shared_ptr<engine::Sprite>& receptor) {
            if (receptor->ID == lane) receptor->animation.play("confirm", true);
        });
        // Centred after the animation was changed, since the confirm frames need their own offset.
        cpuStrums->forEach([this](const std::shared_ptr<engine::Sprite>& receptor) { centerReceptor(*receptor); });
    }
    if (luaModchart)
        luaModchart->executeState("playerTwoSing", {engine::Dynamic(lane), engine::Dynamic(Conductor::songPosition)});
    // Restarts the time the singing pose is held, so a run of notes keeps the opponent from
    // falling back to idle in between.
    dad->holdTimer = 0;
    // A player's miss may have muted the shared voice track, and the opponent's line has to be
    // heard again.
    if (SONG->needsVoices) vocals->setVolume(1);
    note->active = false;
    dropNote(note, true);
}

// ---------------------------------------------------------------------------------------------
// Lane input

void PlayState::keyShit() { laneInput_.run(); }

int PlayState::getKeyPresses(const Note&) const { return laneInput_.playableNotes(); }

// Hits the note if its lane is pressed in controlArray. The rating depends only on the distance in
// ms, so 40 early and 40 late rate the same. The second argument is true when there were more
// mashed presses than notes that could be played.
void PlayState::noteCheck(const std::vector<bool>& controlArray, const std::shared_ptr<Note>& note) {
    note->rating = Ratings::CalculateRating(std::abs(note->strumTime - Conductor::songPosition));
    if (note->noteData >= 0 && static_cast<std::size_t>(note->noteData) < controlArray.size() &&
        controlArray[static_cast<std::size_t>(note->noteData)])
        judgement.goodNoteHit(note, judgement.mashing > getKeyPresses(*note));
}

// Compares after rounding to one decimal: 2.34 and 2.26 both become 2.3 and count as equal. The
// comparison is strict, so a tolerance of 0 is never met, even by identical values.
bool PlayState::NearlyEquals(double value1, double value2, double unimportantDifference) {
    const double a = std::round(value1 * 10) / 10;
    const double b = std::round(value2 * 10) / 10;
    return std::abs(a - b) < unimportantDifference;
}

std::shared_ptr<engine::Basic> PlayState::addObject(const std::shared_ptr<engine::Basic>& object) {
    return add(object);
}

void PlayState::removeObject(const std::shared_ptr<engine::Basic>& object) { remove(object, true); }

// ---------------------------------------------------------------------------------------------
// Hit judgement host

void PlayState::setVocalsVolume(double volume) {
    // Checked for null because the judgement may call through the host interface before
    // generateSong has made the track.
    if (vocals) vocals->setVolume(static_cast<float>(volume));
}

void PlayState::playerPlayAnim(const std::string& name) { boyfriend->playAnim(name, true); }

bool PlayState::playerStunned() const { return boyfriend && boyfriend->stunned; }

// Speakers differ in the animations they have, so a name missing from the offsets table is
// ignored.
void PlayState::speakerPlayAnim(const std::string& name) {
    if (gf && gf->animOffsets.count(name)) gf->playAnim(name);
}

// The forced replay restarts the flash from its first frame, so quick repeated hits on one lane
// each show.
void PlayState::confirmReceptor(int lane) {
    playerStrums->forEach([lane](const std::shared_ptr<engine::Sprite>& receptor) {
        if (receptor->ID == lane) receptor->animation.play("confirm", true);
    });
}

// For notes that were hit, which are destroyed as well, unlike the late notes dropped in notePass.
void PlayState::removeNote(const std::shared_ptr<Note>& note) { dropNote(note, true); }

void PlayState::scriptEvent(const std::string& event, int lane, double songPosition) {
    if (luaModchart) luaModchart->executeState(event, {engine::Dynamic(lane), engine::Dynamic(songPosition)});
}

std::string PlayState::selectedCharacter() const { return CharacterState::selectedChar.value_or(""); }

// Listeners of soundPlayed get the id before playback starts. Sounds started directly on the sound
// front end skip that signal unless the caller sends it, as schoolIntro does.
void PlayState::playSound(const std::string& id, double volume) {
    soundPlayed.dispatch(id);
    engine::G::sound().play(id, static_cast<float>(volume));
}

void PlayState::addPopUp(const std::shared_ptr<engine::Basic>& object) { add(object); }

void PlayState::removePopUp(const std::shared_ptr<engine::Basic>& object) { remove(object, true); }

std::shared_ptr<engine::Camera> PlayState::hudCamera() const { return camHUD; }

// ---------------------------------------------------------------------------------------------
// Lane input host

LaneInputHost::LaneKeys PlayState::laneKeys() const {
    // All three sets are in lane order, left, down, up, right, so index i matches noteData i.
    // Changing the order in one of them would send presses to the wrong lane.
    const Controls& c = controls();
    LaneKeys lanes;
    lanes.held = {c.LEFT(), c.DOWN(), c.UP(), c.RIGHT()};
    lanes.pressed = {c.LEFT_P(), c.DOWN_P(), c.UP_P(), c.RIGHT_P()};
    lanes.released = {c.LEFT_R(), c.DOWN_R(), c.UP_R(), c.RIGHT_R()};
    return lanes;
}

void PlayState::scriptKeyPressed(const std::string& lane) {
    if (luaModchart) luaModchart->executeState("keyPressed", {engine::Dynamic(lane)});
}

// Turns true as the last step of generateSong. notesOnScreen dereferences the group, so a caller
// should ask this first.
bool PlayState::notesGenerated() const { return generatedMusic; }

engine::TypedGroup<Note>& PlayState::notesOnScreen() { return *notes; }

// Needs the singers, which exist only after buildSingers. playerStunned is the variant that
// tolerates a missing player.
Character& PlayState::player() { return *boyfriend; }

PlayState::SpriteGroup& PlayState::playerReceptors() { return *playerStrums; }

double PlayState::strumLineY() const { return strumLine->y; }

void PlayState::tintScoreLine(engine::ColorValue color) { scoreTxt->color = color; }

// ---------------------------------------------------------------------------------------------
// HUD host

void PlayState::addHudObject(const std::shared_ptr<engine::Basic>& object) { add(object); }

// Gives the bars shared ownership of this screen as the object whose values they follow, which
// requires the screen itself to be held by a shared_ptr.
std::shared_ptr<engine::Basic> PlayState::barSource() { return shared_from_this(); }

// ---------------------------------------------------------------------------------------------
// Stage host

void PlayState::addToStage(const std::shared_ptr<engine::Basic>& object) { add(object); }

// The three fields are static, so each new screen's singers replace the previous ones, and code
// that reaches them through PlayState sees the current set.
void PlayState::singersMade(std::shared_ptr<Character> speaker, std::shared_ptr<Character> opponent,
                            std::shared_ptr<Boyfriend> player) {
    gf = std::move(speaker);
    dad = std::move(opponent);
    boyfriend = std::move(player);
}

Character& PlayState::speaker() { return *gf; }

Character& PlayState::opponent() { return *dad; }

std::shared_ptr<Character> PlayState::opponentObject() const { return dad; }

std::shared_ptr<engine::Camera> PlayState::worldCamera() const { return camGame; }

bool PlayState::cameraZooming() const { return camZooming; }

const std::string& PlayState::playingSong() const { return curSong; }

int PlayState::currentBeat() const { return curBeat; }

int PlayState::currentStep() const { return curStep; }

int PlayState::speakerDanceInterval() const { return gfSpeed; }

// Borrowed pointers, player first and then opponent. Both are null until buildHud has stored the
// icons, so the stage must not assume them during buildScene.
std::array<HealthIcon*, 2> PlayState::healthIcons() const { return {iconP1.get(), iconP2.get()}; }
