#pragma once
// One record per song with scripted moments, read by the game and the tests: its week and stage,
// how its story intro goes, and the moments the song screen and the stage play on its beats and
// steps, each as a table. A song with no record plays none of them. Records are found by the
// chart's song name, whatever its case.
// Header-only and free of the engine, so the asset tool can include it.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

// Beats from `from` up to (not including) `to`.
struct BeatWindow {
    static constexpr int always = 1 << 30; // a bound no song reaches
    int from;
    int to;
    bool holds(int beat) const { return beat >= from && beat < to; }
};

// The lesson sign shows `animation` from beat `from` up to (not including) `to`.
struct LessonWindow {
    int from;
    int to;
    std::string animation{};
};

// Beats inside the windows on which beat % every == at.
struct BeatPattern {
    std::vector<BeatWindow> windows{};
    int every = 0; // 0: never
    int at = 0;
    bool holds(int beat) const {
        if (every <= 0 || beat % every != at) return false;
        return std::any_of(windows.begin(), windows.end(), [beat](const BeatWindow& w) { return w.holds(beat); });
    }
    // Inside a window, whatever the beat's place in the bar.
    bool within(int beat) const {
        return std::any_of(windows.begin(), windows.end(), [beat](const BeatWindow& w) { return w.holds(beat); });
    }
};

// From a beat on, the speaker dances every `gfSpeed` beats (and the camera starts zooming).
struct SpeakerTempo {
    int beat;
    int gfSpeed;
    bool camZooming = false;
};

// The dojo front layer plays its onion guys on steps strictly between `after` and `before` on
// which step % every == at, in the half of the eight-beat bar given (0 any, 1 first, 2 second).
struct OnionWindow {
    int after;
    int before;
    int every;
    int at;
    int barHalf = 0;
    bool holds(int step, int beat) const {
        if (step <= after || step >= before || step % every != at) return false;
        if (barHalf == 1) return beat % 8 < 4;
        if (barHalf == 2) return (beat + 4) % 8 < 4;
        return true;
    }
};

// A beat on which the scrolling backdrop takes a new speed.
struct BackdropSpeed {
    int beat;
    double velocity;
};

// How the story intro of a song goes before its count-down.
enum class StoryIntro {
    Countdown,    // straight to the count-down
    LightsOn,     // a black screen, the lights come on, then the count-down
    DialogueBox,  // fades in from black, then the dialogue box
    DialogueCut,  // the dialogue box without the fade
    SpiritReveal, // over red, the spirit appears, then the dialogue box
};

// The look and sound of a song's dialogue box; an empty sheet: the song has no box.
struct DialogueBoxStyle {
    std::string sheet{};  // the speech box's atlas
    std::string prefix{}; // its opening animation
    int normalCell = 0;   // the frame of that animation the open box rests on
    std::string music{};  // played (fading in) while the box is up
    std::string openSound{};
    bool spiritFace = false;   // the spirit's face stands behind the box
    bool darkText = false;     // white text over a black shadow, the portrait in black
    bool hideOpponent = false; // the opponent's portrait never shows
};

struct SongRecord {
    std::string name{};                 // the chart's song name
    int week = 0;                       // its story week
    std::string stage{};                // its stage id
    std::vector<std::string> aliases{}; // other song names the records answer for it
    StoryIntro storyIntro = StoryIntro::Countdown;
    std::string storyIntroSound{};       // played as the story intro starts
    std::vector<std::string> dialogue{}; // lines written into the game (no box shows them)
    bool dialogueFile = false;           // its lines come from "<song>/<song>Dialogue.txt"
    DialogueBoxStyle dialogueBox{};
    // The speaker sings it: the crossover player's speaker takes the opponent's part, the opponent
    // does not zoom the camera, and standing in the speaker's place it dances every beat.
    bool speakerSings = false;
    std::string crossoverInstrumental{}; // the instrumental with the crossover player chosen
    BeatPattern duetCheers{};            // the player says "hey" and the speaker opponent cheers
    BeatPattern playerHeys{};            // the player says "hey"
    std::vector<int> heyCheerSteps{};    // the player says "hey" and the speaker cheers
    BeatPattern speakerCheers{};         // the speaker cheers (on the first such beat of a run)
    std::vector<SpeakerTempo> speakerTempo{};
    BeatWindow mutedVocals{0, 0};        // the vocals are silent
    BeatWindow extraZoom{0, 0};          // the camera bops on every beat
    std::vector<OnionWindow> onions{};   // the dojo front layer's moves
    std::vector<LessonWindow> lessons{}; // the lesson sign
    std::vector<BackdropSpeed> backdropSpeeds{};
    bool scaredGirls = false;    // the school's background girls are scared
    bool lightsOutAtEnd = false; // in a story week, the lights go out as it ends

    bool hasLessons() const { return !lessons.empty(); }
};

namespace song_records {

inline std::vector<SongRecord> buildRecords() {
    return {
        {.name = "Tutorial",
         .week = 0,
         .stage = "stage",
         .aliases = {"tutorial/tutorial"},
         .dialogue = {"Hey you're pretty cute.", "Use the arrow keys to keep up \nwith me singing."},
         .speakerSings = true,
         .crossoverInstrumental = "songs:assets/songs/tutorial/Instp.ogg",
         .duetCheers = {.windows = {{17, 48}}, .every = 16, .at = 15}},
        {.name = "Bopeebo",
         .week = 1,
         .stage = "stage",
         .dialogue = {"HEY!", "You think you can just sing\nwith my daughter like that?", "If you want to date her...",
                      "You're going to have to go \nthrough ME first!"},
         .playerHeys = {.windows = {{-BeatWindow::always, BeatWindow::always}}, .every = 8, .at = 7},
         .speakerCheers = {.windows = {{6, 130}}, .every = 8, .at = 7},
         .mutedVocals = {128, 131}},
        {.name = "Fresh",
         .week = 1,
         .stage = "stage",
         .dialogue = {"Not too shabby boy.", ""},
         .speakerTempo = {{16, 2, true}, {48, 1}, {80, 2}, {112, 1}}},
        {.name = "Dad Battle",
         .week = 1,
         .stage = "stage",
         .dialogue = {"gah you think you're hot stuff?", "If you can beat me here...",
                      "Only then I will even CONSIDER letting you\ndate my daughter!"}},
        {.name = "Philly",
         .week = 3,
         .stage = "philly",
         .speakerCheers = {.windows = {{-BeatWindow::always, 184}, {185, 216}, {217, 250}}, .every = 16, .at = 8}},
        {.name = "Blammed",
         .week = 3,
         .stage = "philly",
         .speakerCheers = {.windows = {{31, 90}, {129, 190}}, .every = 4, .at = 2}},
        {.name = "Milf", .week = 4, .stage = "limo", .extraZoom = {168, 200}},
        {.name = "Cocoa",
         .week = 5,
         .stage = "mall",
         .speakerCheers = {.windows = {{-BeatWindow::always, 65}, {131, 145}}, .every = 16, .at = 15}},
        {.name = "Eggnog",
         .week = 5,
         .stage = "mall",
         .speakerCheers = {.windows = {{11, 111}, {112, 220}}, .every = 8, .at = 7},
         .lightsOutAtEnd = true},
        {.name = "Winter-Horrorland", .week = 5, .stage = "mallEvil", .storyIntro = StoryIntro::LightsOn},
        {.name = "Senpai",
         .week = 6,
         .stage = "school",
         .storyIntro = StoryIntro::DialogueBox,
         .dialogueFile = true,
         .dialogueBox = {.sheet = "weeb/pixelUI/dialogueBox-pixel",
                         .prefix = "Text Box Appear",
                         .normalCell = 4,
                         .music = "Lunchbox"}},
        {.name = "Roses",
         .week = 6,
         .stage = "school",
         .storyIntro = StoryIntro::DialogueCut,
         .storyIntroSound = "ANGRY",
         .dialogueFile = true,
         .dialogueBox = {.sheet = "weeb/pixelUI/dialogueBox-senpaiMad",
                         .prefix = "SENPAI ANGRY IMPACT SPEECH",
                         .normalCell = 4,
                         .openSound = "ANGRY_TEXT_BOX",
                         .hideOpponent = true},
         .scaredGirls = true},
        {.name = "Thorns",
         .week = 6,
         .stage = "schoolEvil",
         .storyIntro = StoryIntro::SpiritReveal,
         .dialogueFile = true,
         .dialogueBox = {.sheet = "weeb/pixelUI/dialogueBox-evil",
                         .prefix = "Spirit Textbox spawn",
                         .normalCell = 11,
                         .music = "LunchboxScary",
                         .spiritFace = true,
                         .darkText = true}},
        {.name = "Kick Punch",
         .week = 0,
         .stage = "dojo",
         .onions = {{39, 41, 1, 0}, {112, 240, 16, 4}, {272, 400, 16, 4}, {432, 688, 16, 8, 2}, {768, 1008, 16, 8, 1}},
         .lessons = {{24, 28, "lesson1"}, {64, 68, "lesson2"}, {104, 108, "lesson3"}, {188, 192, "lesson4"}}},
        {.name = "Drivers-Test",
         .week = 1,
         .stage = "nyc",
         .heyCheerSteps = {348, 412, 600},
         .lessons = {{12, 16, "lesson1"}, {68, 72, "lesson2"}, {108, 112, "lesson3"}, {156, 160, "lesson4"}},
         .backdropSpeeds = {{108, 0}, {152, 1400}, {196, 0}}},
        {.name = "Flea Market",
         .week = 2,
         .stage = "market",
         .lessons = {{56, 64, "lesson1"},
                     {136, 144, "lesson2"},
                     {184, 192, "lesson3"},
                     {232, 240, "lesson4"},
                     {280, 288, "lesson5"}}},
    };
}

// Whether two names are the same but for case.
inline bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace song_records

class SongRecords {
public:
    static const std::vector<SongRecord>& all() {
        static const std::vector<SongRecord> records = song_records::buildRecords();
        return records;
    }
    // The record of a song name (or one of its aliases), whatever its case; null for a song
    // without one.
    static const SongRecord* find(const std::string& song) {
        for (const SongRecord& r : all()) {
            if (song_records::sameName(r.name, song)) return &r;
            for (const std::string& alias : r.aliases)
                if (song_records::sameName(alias, song)) return &r;
        }
        return nullptr;
    }
    // The record of a song, or an empty one that plays no moments.
    static const SongRecord& of(const std::string& song) {
        static const SongRecord none;
        const SongRecord* r = find(song);
        return r ? *r : none;
    }
};
