/*
 * Turns the song list into rows, then keeps three things in step with the selected song and
 * difficulty: the stored score, the difficulty label and the preview music. create reads the list
 * and builds the widgets before it calls changeSelection and changeDiff, which write to them.
 * Those two set intendedScore, and update moves the displayed lerpScore towards it frame by frame.
 * startSong loads the chart first and fills the shared SongContext only when that worked, then
 * hands over to the character select.
 */
#include "menus/FreeplayState.h"

#include "characters/HealthIcon.h"
#include "frame/CoolUtil.h"
#include "frame/DiscordClient.h"
#include "frame/Highscore.h"
#include "frame/Paths.h"
#include "menus/Alphabet.h"
#include "menus/MainMenuState.h"
#include "menus/MenuList.h"
#include "menus/StoryMenuScreen.h"
#include "play/Song.h"
#include "play/SongContext.h"

#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/render/Text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The result has at least one field, since the text after the last separator is pushed too: ""
// gives one empty field and "a::2" gives "a", "" and "2". parseList relies on this when it reads
// fields[0] unchecked.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = line.find(separator, start);
        fields.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return fields;
        start = at + 1;
    }
}

// A whole integer at the start of the text (as the list's week field is read); 0 otherwise, and
// for a number past the range of a week.
int leadingInt(const std::string& text) {
    // strtol stops at the first character that is not part of the number, so "3x" reads as 3, and
    // end still at the start means no digits were found. errno has to be cleared first because
    // strtol sets it only on a range error. The int bounds matter where long is wider than int.
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

} // namespace

FreeplayState::FreeplayState() = default;

std::vector<SongMetadata> FreeplayState::parseList(const std::vector<std::string>& lines) {
    std::vector<SongMetadata> entries;
    entries.reserve(lines.size());
    // A line such as "a:b:3:x" becomes song a with character b and week 3; fields after the third
    // are ignored. The constructor takes the week before the character, the reverse of their order
    // in the line.
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = split(line, ':');
        entries.emplace_back(fields[0], fields.size() > 2 ? leadingInt(fields[2]) : 0,
                             fields.size() > 1 ? fields[1] : std::string());
    }
    return entries;
}

// Covers 40% of the remaining distance per call, rounded down, and jumps to the stored score once
// within 10 of it. From 0 towards 100 it shows 40, 64, 78, 86, and then 91 is close enough to
// become 100. Without the jump the rounding would stall a rising score: from 98 the step gives
// 98.8, which is 98 again.
int FreeplayState::stepScore(int shown, int stored) {
    int next = static_cast<int>(std::floor(shown + (stored - shown) * 0.4));
    if (std::abs(next - stored) <= 10) next = stored;
    return next;
}

void FreeplayState::addSong(const std::string& songName, int weekNum, const std::string& songCharacter) {
    songs.emplace_back(songName, weekNum, songCharacter);
}

void FreeplayState::addWeek(const std::vector<std::string>& weekSongs, int weekNum,
                            const std::vector<std::string>* songCharacters) {
    // Static, so the reference taken on the next line stays valid for the whole call.
    static const std::vector<std::string> dadOnly = {"dad"};
    const std::vector<std::string>& characters = songCharacters ? *songCharacters : dadOnly;
    std::size_t num = 0;
    for (const std::string& song : weekSongs) {
        // Songs beyond the end of a longer character list get an empty character name, and so does
        // every song when the list is empty.
        addSong(song, weekNum, num < characters.size() ? characters[num] : std::string());
        // With a single character the index stays at 0, which is how that one entry serves every
        // song.
        if (characters.size() != 1) ++num;
    }
}

void FreeplayState::create() {
    // Appends to songs, so entries added before create keep their place ahead of the file's. This
    // has to come before the row list is made, because the row count is passed to it by value.
    for (SongMetadata& entry : parseList(CoolUtil::coolTextFile(Paths::txt("freeplaySonglist"))))
        songs.push_back(std::move(entry));

    DiscordClient::changePresence("In the Freeplay Menu", std::nullopt);

    add(std::make_shared<engine::Sprite>(0, 0, Paths::image("menuBGBlue")));

    // Each row's icon follows it; the icons are drawn over every row.
    grpSongs = std::make_shared<MenuList>(
        songs.size(),
        [this](std::size_t i) { return i < songs.size() ? std::string_view(songs[i].songName) : std::string_view(); },
        "free-play line",
        [this](std::size_t i, const std::shared_ptr<Alphabet>& row) -> std::shared_ptr<engine::Sprite> {
            // An index past the end yields an icon for the empty name instead of reading outside
            // songs.
            auto icon = std::make_shared<HealthIcon>(i < songs.size() ? songs[i].songCharacter : std::string());
            icon->sprTracker = row;
            return icon;
        });
    add(grpSongs);

    // Created here because the box and the difficulty text take their positions from it, but added
    // last so that it is drawn over the box.
    scoreText = std::make_shared<engine::Text>(engine::G::width * 0.7, 5, 0, "", 32);
    scoreText->setFormat(Paths::font("vcr.ttf"), 32, 0xFFFFFFFF, "right");

    // The box starts 6 pixels left of the text, at 70% of the screen width, and is 35% wide, so it
    // reaches past the right edge.
    auto scoreBG = std::make_shared<engine::Sprite>(scoreText->x - 6, 0);
    scoreBG->makeGraphic(static_cast<int>(engine::G::width * 0.35), 66, 0xFF000000);
    scoreBG->alpha = 0.6;
    add(scoreBG);

    diffText = std::make_shared<engine::Text>(scoreText->x, scoreText->y + 36, 0, "", 24);
    diffText->setFont(scoreText->font());
    add(diffText);

    add(scoreText);

    // A change of 0 keeps the indices and only refreshes: the first call starts the preview and
    // marks the row, the second writes the difficulty label. Both need the widgets made above.
    changeSelection();
    changeDiff();

    MusicBeatState::create();
}

void FreeplayState::update(double elapsed) {
    MusicBeatState::update(elapsed);

    auto& music = engine::G::sound().music;
    // changeSelection starts each preview at volume 0; this raises it by 0.5 per second, so it
    // takes about 1.4 s to reach 0.7.
    if (music && music->volume() < 0.7) music->setVolume(static_cast<float>(music->volume() + 0.5 * elapsed));

    lerpScore = stepScore(lerpScore, intendedScore);
    scoreText->setText("PERSONAL BEST:" + std::to_string(lerpScore));

    Controls& input = controls();
    const bool upP = input.UP_P();
    const bool downP = input.DOWN_P();
    const bool accepted = input.ACCEPT();

    if (upP) changeSelection(-1);
    if (downP) changeSelection(1);
    if (input.LEFT_P()) changeDiff(-1);
    if (input.RIGHT_P()) changeDiff(1);
    if (input.BACK()) engine::G::switchState(std::make_shared<MainMenuState>());
    // Runs after the moves above, so Down and Accept in the same frame start the newly selected
    // song.
    if (accepted) startSong();
}

void FreeplayState::changeSelection(int change) {
    engine::G::sound().play(Paths::sound("scrollMenu"), 0.4f);
    // The scroll sound has already played here; with no songs there is nothing to index, wrap or
    // preview.
    if (songs.empty()) return;

    const int count = static_cast<int>(songs.size());
    curSelected += change;
    // Any step past an end lands on the opposite end: with 5 songs, -1 from 0 gives 4, and +1 from
    // 4 gives 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    const SongMetadata& song = songs[static_cast<std::size_t>(curSelected)];
    intendedScore = Highscore::getScore(song.songName, curDifficulty);
    engine::G::sound().playMusic(Paths::inst(song.songName), 0);

    grpSongs->select(curSelected);
}

void FreeplayState::changeDiff(int change) {
    curDifficulty += change;
    // Difficulties run from 0 to 2 and wrap, so +1 from 2 gives 0.
    if (curDifficulty < 0) curDifficulty = 2;
    if (curDifficulty > 2) curDifficulty = 0;

    // Only the score needs a selected song; the label below is updated for an empty list too.
    if (!songs.empty())
        intendedScore = Highscore::getScore(songs[static_cast<std::size_t>(curSelected)].songName, curDifficulty);
    diffText->setText(CoolUtil::difficultyString(curDifficulty).value_or(""));
}

void FreeplayState::startSong() {
    if (songs.empty()) return;
    const SongMetadata& song = songs[static_cast<std::size_t>(curSelected)];
    const std::string songLowercase = Paths::songFolder(song.songName);
    ZQ_TRACE(songLowercase);
    // The chart's name is made from the folder name and the difficulty, while the score lookups
    // use the song name as listed.
    const std::string poop = Highscore::formatSong(songLowercase, curDifficulty);
    ZQ_TRACE(poop);

    std::shared_ptr<SongData> chart = Song::loadFromJson(poop, songLowercase);
    // Returning before the first write below leaves the context of the previous song intact.
    if (!chart) {
        ZQ_TRACE("the chart cannot be read: " + poop);
        return;
    }
    SongContext::current.SONG = chart;
    SongContext::current.isStoryMode = false;
    SongContext::current.storyDifficulty = curDifficulty;
    SongContext::current.storyWeek = song.week;
    ZQ_TRACE("CUR WEEK" + std::to_string(SongContext::current.storyWeek));
    ZQ_TRACE("this loaded AAAAA");
    StoryMenuScreen::openCharacterSelect([] { return std::make_shared<FreeplayState>(); });
    ZQ_TRACE("this loaded BBBBBBB");
}

namespace {

const bool declared = [] {
    using engine::Reflection;
    // Script calls may leave out trailing arguments: numbers then default to 0 and texts to "".
    Reflection::declare<FreeplayState>("FreeplayState", "MusicBeatState")
        .field("curSelected", &FreeplayState::curSelected)
        .field("curDifficulty", &FreeplayState::curDifficulty)
        .field("lerpScore", &FreeplayState::lerpScore)
        .field("intendedScore", &FreeplayState::intendedScore)
        .method("changeSelection",
                [](FreeplayState& s, const Reflection::Args& a) {
                    s.changeSelection(a.empty() ? 0 : a[0].asInt());
                    return engine::Value();
                })
        .method("changeDiff",
                [](FreeplayState& s, const Reflection::Args& a) {
                    s.changeDiff(a.empty() ? 0 : a[0].asInt());
                    return engine::Value();
                })
        .method("addSong", [](FreeplayState& s, const Reflection::Args& a) {
            s.addSong(a.size() > 0 ? a[0].asString() : "", a.size() > 1 ? a[1].asInt() : 0,
                      a.size() > 2 ? a[2].asString() : "");
            return engine::Value();
        });
    return true;
}();

} // namespace
