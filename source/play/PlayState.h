#pragma once
// The screen that plays one song, from its set-up through the count-down, the song itself with
// lane input, scoring and health, to the song end and where play goes next.
//
// The song context statics (SONG, isStoryMode, ..., the rating counters) are references into
// SongContext::current, whose reset() puts them all back, and daPixelZoom is PixelArt's: they
// answer by name as the screen's own. What only reads or sets the context (the menus before they
// switch to a new song screen, the notes, the ratings, the hit judgement, the replays) includes
// SongContext.h and PixelArt.h instead of this header. The scene handles
// (boyfriend, dad, the receptor groups, ...) name the running screen's objects for the script
// bridge.
//
// The hit judgement lives in HitJudgement, which the screen owns and serves through
// HitJudgementHost; its fields (health, combo, songScore, accuracy, saveNotes, ...) are the
// screen's judgement fields and are read and written by name as the screen's own. The stage
// scenery and the beat choreography live in Stage, the HUD's building in SongHud and the lane
// input in LaneInput. The scalar fields, the song context and the main operations answer by
// name (engine::Reflection, class "PlayState", registered by PlayStateNames): the health bar
// reads `health`, the position bar `songPositionBar`, and the pause overlay's restart creates a
// new instance of the class by name.
//
// While a replay plays back, its bot play and scroll settings are laid over the player's
// options (ReplayOptions) and never written into the save; the layer ends with the screen.
#include "frame/MusicBeatState.h"
#include "play/HitJudgement.h"
#include "play/HitJudgementHost.h"
#include "play/LaneInput.h"
#include "play/LaneInputHost.h"
#include "play/SongContext.h"
#include "play/SongData.h"
#include "play/SongHudHost.h"
#include "play/StageHost.h"

#include "engine/core/Point.h"
#include "engine/core/Signal.h"
#include "engine/core/TypedGroup.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bar;
class Camera;
class FrameCollection;
class Graphic;
class Object;
class Sound;
class SoundBuffer;
class Sprite;
class Text;
class Timer;
} // namespace engine
class Boyfriend;
struct SongRecord;
class Character;
class DialogueBox;
class HealthIcon;
class ModchartState;
class Note;
class Replay;
class Stage;
class WiggleEffect;

class PlayState : public MusicBeatState,
                  public HitJudgementHost,
                  public LaneInputHost,
                  public SongHudHost,
                  public StageHost {
public:
    using SpriteGroup = engine::TypedGroup<engine::Sprite>;
    using NoteGroup = engine::TypedGroup<Note>;

    // --- Song context, set by the menus before they switch to a new song screen ---
    static std::shared_ptr<SongData>& SONG;         // the chart to play; null until a menu sets one
    static bool& isStoryMode;                       // a story week is being played
    static int& storyDifficulty;                    // 0 easy, 1 normal, 2 hard
    static int& storyWeek;                          // the week being played (0 is the tutorial)
    static std::vector<std::string>& storyPlaylist; // songs of the week still to play, current first
    static int& campaignScore;                      // score of the week so far
    static bool& loadRep;                           // a replay is being played back (until a menu clears it)
    static std::shared_ptr<Replay>& rep;            // the replay played back, or the one being recorded
    static bool& offsetTesting;                     // an offset-measuring run
    static double& songOffset;                      // extra ms added to every note time (pause overlay)

    // --- Rating counters of the running song, reset by the set-up ---
    static int& sicks;
    static int& goods;
    static int& bads;
    static int& shits;
    static int& misses;

    // --- Stage context ---
    static std::string& curStage; // stage id of the running song
    static double& daPixelZoom;   // PixelArt::daPixelZoom, the scale of pixel-art sprites (6)
    // When set, a player note that scrolls past unhit also counts as a miss.
    static bool theFunne;

    // --- Handles of the running scene (kept until the next set-up replaces them) ---
    static PlayState* instance; // the running song screen; cleared when it is destroyed
    static std::shared_ptr<Boyfriend> boyfriend;
    static std::shared_ptr<Character> dad;
    static std::shared_ptr<Character> gf;
    static std::shared_ptr<SpriteGroup> strumLineNotes; // opponent receptors 0-3, player 4-7
    static std::shared_ptr<SpriteGroup> playerStrums;
    static std::shared_ptr<SpriteGroup> cpuStrums;
    static std::shared_ptr<engine::Object>& prevCamFollow; // camera target handed to the week's next song
    static std::shared_ptr<engine::Sprite> songPosBG;
    static std::shared_ptr<engine::Bar> songPosBar;
    static std::shared_ptr<ModchartState> luaModchart;

    // --- Statics nothing reads; kept for scripts that read them by name ---
    static int weekSong;
    static std::array<bool, 4> noteBools;
    static int repPresses;
    static int repReleases;
    static double timeCurrently;
    static double timeCurrentlyR;
    static double songRate;

    // Transition data in and out, passed on to the base screen (none as a rule).
    explicit PlayState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                       std::shared_ptr<engine::TransitionData> transOut = nullptr);
    ~PlayState() override;

    // --- Song, clock and flow ---
    std::string curSong;   // the chart's song name, taken when the notes are made
    double songLength = 0; // instrumental length in ms, from the song start
    std::shared_ptr<engine::Sound> vocals;
    bool generatedMusic = false; // the chart has been turned into notes
    bool startingSong = false;   // from the set-up until the music starts
    bool songStarted = false;
    bool startedCountdown = false;
    std::shared_ptr<engine::Timer> startTimer; // the count-down timer
    double songTime = 0;
    int previousFrameTime = 0; // the game clock in ms at the last frame
    int lastReportedPlayheadPosition = 0;
    bool paused = false;  // the pause or game-over overlay is open
    bool canPause = true; // false once the song end began
    bool endingSong = false;
    bool inCutscene = false; // a story intro runs (no lane input)
    bool talking = true;
    std::vector<std::string> dialogue{"dad:blah blah blah", "bf:coolswag"};

    // --- Notes and receptors ---
    std::shared_ptr<NoteGroup> notes;               // notes on screen
    std::deque<std::shared_ptr<Note>> unspawnNotes; // notes still to come, by strum time
    std::shared_ptr<engine::Sprite> strumLine;      // its y is the receptor line
    int nps = 0;
    int maxNPS = 0;
    bool upHold = false, downHold = false, rightHold = false, leftHold = false;

    // --- Score and health: the hit judgement's fields ---
    HitJudgement judgement;
    bool fc = true;
    int etternaModeScore = 0;
    bool perfectMode = false;

    // --- Cameras ---
    std::shared_ptr<engine::Camera> camGame;
    std::shared_ptr<engine::Camera> camHUD;
    std::shared_ptr<engine::Object> camFollow;
    bool camZooming = false;
    double defaultCamZoom = 1.05;

    // --- HUD ---
    std::shared_ptr<engine::Sprite> healthBarBG;
    std::shared_ptr<engine::Bar> healthBar;
    std::shared_ptr<HealthIcon> iconP1;
    std::shared_ptr<HealthIcon> iconP2;
    std::shared_ptr<engine::Text> scoreTxt;
    std::shared_ptr<engine::Text> replayTxt;
    std::shared_ptr<engine::Text> botPlayState;
    std::shared_ptr<engine::Text> tolvanEngineWatermark;
    std::shared_ptr<engine::Text> songName; // the song-name text of the position display slot
    double songPositionBar = 0;             // what the position bar shows
    std::shared_ptr<engine::Text> currentTimingShown;
    int timeShown = 0;

    // --- Presence texts ---
    std::string storyDifficultyText;
    std::string iconRPC;
    std::string detailsText;
    std::string detailsPausedText;

    // --- Stage, dances and the script path ---
    std::unique_ptr<Stage> stage; // made by the set-up
    std::shared_ptr<WiggleEffect> wiggleShit;
    int gfSpeed = 1; // the speaker dances every gfSpeed-th beat
    bool triggeredAlready = false;
    bool allowedToHeadbang = false;
    bool executeModchart = false; // only a by-name write turns the script path on
    std::vector<std::shared_ptr<WiggleEffect>> luaWiggles;
    int currentFrames = 0;
    std::shared_ptr<engine::Sprite> funneEffect; // nothing creates or reads it
    int debugNum = 0;

    // --- Operations ---
    void create() override;
    void update(double elapsed) override;
    void stepHit() override;
    void beatHit() override;
    void openSubState(std::shared_ptr<engine::SubState> subState) override;
    void closeSubState() override;
    void destroy() override;

    // Adds an object to the screen (never twice, reusing a free slot); removes one, closing the gap.
    std::shared_ptr<engine::Basic> addObject(const std::shared_ptr<engine::Basic>& object);
    void removeObject(const std::shared_ptr<engine::Basic>& object);
    // The pixel stages' story intro: fades in, then opens the dialogue box (or counts down).
    void schoolIntro(const std::shared_ptr<DialogueBox>& dialogueBox);
    void startCountdown();
    void startSong();
    // Turns the chart into notes and loads the vocals (the argument is not used).
    void generateSong(const std::string& dataPath);
    // -1, 1 or 0 as a's strum time is below, above or equal to b's.
    static int sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b);
    // One row of four receptors: 0 the opponent's, 1 the player's.
    void generateStaticArrows(int player);
    // Gives a receptor of the note sheet its frames, size, lane place and animations (static,
    // pressed, confirm, and the four colours), as the song screen and the layout editor show it.
    static void dressReceptor(engine::Sprite& arrow, int lane,
                              const std::shared_ptr<const engine::FrameCollection>& frames);
    void resyncVocals();
    void endSong();
    // The lane input of one frame.
    void keyShit();
    // The playable player notes on screen, counting one as two.
    int getKeyPresses(const Note& note) const;
    // Rates a note by the clock and hits it when its lane is pressed.
    void noteCheck(const std::vector<bool>& controlArray, const std::shared_ptr<Note>& note);
    // True when a and b, rounded to one decimal, are less than the tolerance apart.
    static bool NearlyEquals(double value1, double value2, double unimportantDifference = 10);

    // The camera lerp for a measured frame rate (the update rate when none was measured yet).
    static double cameraLerp(double fps);

    // Takes a note off the screen (killed, removed from `notes` closing the gap), destroyed or kept.
    void dropNote(const std::shared_ptr<Note>& note, bool destroyIt);
    // Centres a receptor's offsets on its frame; a "confirm" flash moves 13 px up and left off
    // the pixel stages.
    void centerReceptor(engine::Sprite& receptor) const override;

    // --- HitJudgementHost ---
    void setVocalsVolume(double volume) override;
    void playerPlayAnim(const std::string& name) override;
    bool playerStunned() const override;
    void speakerPlayAnim(const std::string& name) override;
    void confirmReceptor(int lane) override;
    void removeNote(const std::shared_ptr<Note>& note) override;
    void scriptEvent(const std::string& event, int lane, double songPosition) override;
    std::string selectedCharacter() const override;
    void playSound(const std::string& id, double volume) override;
    void addPopUp(const std::shared_ptr<engine::Basic>& object) override;
    void removePopUp(const std::shared_ptr<engine::Basic>& object) override;
    std::shared_ptr<engine::Camera> hudCamera() const override;

    // --- LaneInputHost (removeNote and centerReceptor above serve it too) ---
    LaneKeys laneKeys() const override;
    void scriptKeyPressed(const std::string& lane) override;
    bool notesGenerated() const override;
    engine::TypedGroup<Note>& notesOnScreen() override;
    Character& player() override;
    SpriteGroup& playerReceptors() override;
    double strumLineY() const override;
    void tintScoreLine(engine::ColorValue color) override;

    // --- SongHudHost (hudCamera above serves it too) ---
    void addHudObject(const std::shared_ptr<engine::Basic>& object) override;
    std::shared_ptr<engine::Basic> barSource() override;

    // --- StageHost (player and hudCamera above serve it too) ---
    void addToStage(const std::shared_ptr<engine::Basic>& object) override;
    void singersMade(std::shared_ptr<Character> speaker, std::shared_ptr<Character> opponent,
                     std::shared_ptr<Boyfriend> player) override;
    Character& speaker() override;
    Character& opponent() override;
    std::shared_ptr<Character> opponentObject() const override;
    std::shared_ptr<engine::Camera> worldCamera() const override;
    bool cameraZooming() const override;
    const std::string& playingSong() const override;
    int currentBeat() const override;
    int currentStep() const override;
    int speakerDanceInterval() const override;
    std::array<HealthIcon*, 2> healthIcons() const override;

    // Registers the by-name members of the class (PlayStateNames; done once).
    static void declareNames();

    // Fires with the asset id of every sound a song screen plays (count-down, misses, intros).
    static inline engine::Signal<const std::string&> soundPlayed;

private:
    // The set-up's phases, in the order create runs them.
    void takeOverFromTheMenus();
    bool readChart();
    void announceSong();
    void setUpCameras();
    void setUpSongClock();
    void chooseDialogue();
    void buildSingers(engine::Point& camStart);
    std::shared_ptr<DialogueBox> makeDialogueBox();
    void buildNoteRows();
    void setUpCameraTarget(const engine::Point& camStart);
    void buildHud(const std::shared_ptr<DialogueBox>& doof);
    void startIntroduction(const std::shared_ptr<DialogueBox>& doof);
    void winterIntro();
    // A timer of this screen (it stops with the screen).
    std::shared_ptr<engine::Timer> after(double seconds, std::function<void(engine::Timer&)> callback, int loops = 1);
    void countdownTick(int counter);
    // Loads and keeps what the song shows and plays from the count-down on (count-down images and
    // sounds, the rating pop-ups, the miss sounds), so that nothing is decoded during play.
    void preloadPlay();
    // Puts the HUD's images (note sheets, health bar and icons, pop-ups) on shared texture pages,
    // so that the HUD draws in few calls.
    void packHudImages();
    bool pixelCountdown() const;
    // The asset id of the count-down's image at beat 1 to 3, and of its sound at beat 0 to 3.
    std::string countdownImage(int counter) const;
    std::string countdownSound(int counter) const;
    // The offset (ms) the chart's notes were placed with; the replay of the run records it.
    double noteOffset_ = 0;
    std::vector<std::shared_ptr<engine::Graphic>> keptImages_;
    std::vector<std::shared_ptr<const engine::SoundBuffer>> keptSounds_;
    // The frame's phases, in the order update runs them.
    void toggleHudInBotPlay();
    void runScriptFrame(double elapsed);
    void countNotesPerSecond();
    void swapPlayerIcon();
    void showScore();
    void pauseOnEnter();
    void openChartEditorOnSeven();
    void updateClock();
    // The song clock's step this frame: none while the instrumental just started has not reached
    // the listener yet (see musicOnItsWayMs_).
    double clockStep(double frameMs);
    // Game time (ms) the song clock has waited for the instrumental since the song started; below
    // 0 when it waits no more. A sound card plays a started sound a buffer or two (12 to 46 ms)
    // after it is asked to, and the clock set off at once ran that far ahead of what was heard.
    double musicOnItsWayMs_ = -1;
    void sectionEvents();
    void easeZoomBack();
    void songMoments();
    // The record of `curSong`, looked up again only when the name changes (scripts can set it).
    const SongRecord& currentSongRecord();
    void gameOverOnNoHealthOrReset();
    void spawnNextNote();
    void moveNotes();
    void settleOpponentReceptors();
    void sectionCamera();
    void headbang();
    void gameOver();
    void notePass(const std::shared_ptr<Note>& note);
    void placeNote(Note& note, const engine::Sprite& receptor);
    // The options every note's placement reads, taken once a frame before the notes move.
    struct NoteScroll {
        double speed = 1;  // the chart's speed unless the scroll-speed option overrides it
        bool down = false; // downscroll
        bool botplay = false;
    };
    NoteScroll noteScroll_;
    const SongRecord* currentSongRecord_ = nullptr;
    std::string currentSongRecordName_;
    void opponentHit(const std::shared_ptr<Note>& note);
    void storyEnd();
    std::string rankText() const;
    std::string scoreState(bool newline) const;
    // The song, its difficulty and the rank so far, as the presence shows them.
    std::string presenceSong() const;

    LaneInput laneInput_;
    // The script bridge this screen opened, so that only it closes that one.
    std::shared_ptr<ModchartState> ownModchart_;
    void presencePlaying(bool withTime);
    const SectionData* currentSection() const;
    double nowMs() const;
};
