/*
 * Turns the driver's command line into a DriverOptions value and later lays the save-related part
 * of it over the engine's save. parse walks the arguments once, converting each value through the
 * small helpers at the top, then checks the combinations that depend on more than one option. It
 * fills only the returned object, or the error text on failure; layOverSave is a separate step
 * that changes the shared save.
 */
#include "DriverOptions.h"

#include "frame/TolvanEngineData.h"

#include "engine/core/G.h"
#include "engine/media/Json.h"
#include "engine/media/Save.h"

#include <cmath>
#include <exception>

namespace {

// The whole text has to be a number: for "12ms" stod stops after 2 of 4 characters, so the result
// is empty. stod throws on text with no number and on values out of range such as 1e999, and it
// accepts "inf" and "nan", which isfinite turns away. Callers can therefore compare the result
// with bounds without meeting a NaN.
std::optional<double> number(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {}
    return std::nullopt;
}

// Bounds of the numeric options: far past any real run, well inside what they are stored in.
constexpr long long maxWeek = 999;
constexpr long long maxFrameCount = 1000000000;
constexpr long long maxSeed = 1LL << 53; // every whole number up to here is exact as read
constexpr long long maxTimeMs = 1000000000;

// Names match exactly, so "Hard" gives nothing.
std::optional<int> difficultyOf(const std::string& name) {
    if (name == "easy") return 0;
    if (name == "normal") return 1;
    if (name == "hard") return 2;
    return std::nullopt;
}

// A save value from the command line: JSON when it reads as JSON (true, 2.5, "text", [1]),
// otherwise the text itself (W, bf).
engine::Dynamic saveValue(const std::string& text) {
    // JSON is tried first, so text that also reads as JSON needs its own quotes to stay text: 2.5
    // becomes a number, "2.5" with the quotes a string.
    const engine::Json::Result parsed = engine::Json::parse(text);
    return parsed.ok ? parsed.value : engine::Dynamic(text);
}

// A field value from the command line: true, false, a number, or else the text itself.
engine::Value fieldValue(const std::string& text) {
    if (text == "true") return engine::Value(true);
    if (text == "false") return engine::Value(false);
    // Numbers are stored as doubles, so 1e3 arrives as 1000. Quotes have no meaning here, unlike
    // in saveValue: they stay part of the text.
    if (const auto n = number(text)) return engine::Value(*n);
    return engine::Value(text);
}

} // namespace

// The order matters: the dedicated options go first, then the --option pairs, and initSave runs
// last, when every override is in place. A replay or a title run's script leaves botplay as the
// save has it, while a song script writes false so that a stored true does not stay in force.
void DriverOptions::layOverSave() const {
    engine::Save& save = engine::G::save();
    // A song's key script plays the song itself; a title run's script only walks the menus.
    if (player == Player::Bot || (player == Player::Script && !fromTitle))
        save.overrideField("botplay", player == Player::Bot);
    // Unset means neither on nor off was asked for, and the save's own value stays.
    if (distractions) save.overrideField("distractions", *distractions);
    for (const auto& [key, value] : saveOverrides) save.overrideField(key, value);
    TolvanEngineData::initSave();
}

// The text is fixed and not built from the constants above or the branches of parse, so a changed
// bound, default or option has to be edited here as well.
const char* DriverOptions::usage() {
    return "usage: zq-driver --song NAME [options]\n"
           "       zq-driver --from-title [--input KEYS] [--until MS] [options]\n"
           "  --song NAME            song to play, as named in its chart (\"Dad Battle\")\n"
           "  --difficulty D         easy, normal (default) or hard\n"
           "  --week N               the song's week; taken from the free-play list when left out\n"
           "  --story                play the song as a one-song story week\n"
           "  --botplay              the bot hits every note\n"
           "  --replay FILE          play a replay file back (its song and difficulty unless given)\n"
           "  --input FILE           press keys from a script: lines \"<ms> down|up <key>\", where <ms>\n"
           "                         is a song time, or +ms since the song screen opened, and <key> a\n"
           "                         lane (0-3, left, down, up, right) or a key name (enter, escape)\n"
           "  --fps N                frames per second of the fixed step (default 120)\n"
           "  --max-frames N         stop after N frames (default 30 minutes of frames)\n"
           "  --screenshot MS=PATH   write a PNG when the song reaches MS milliseconds, negative or 0\n"
           "                         in the count-down or intro (repeatable)\n"
           "  --distractions on|off  background animations and stage effects\n"
           "  --character NAME       the selected player character: bf (default) or quillop\n"
           "  --seed N               seed of the random generator (default 0)\n"
           "  --from-title           start at the title as the game does; --input FILE is then a key\n"
           "                         script of lines \"<ms> down|up <key>\" (enter, escape, left, right,\n"
           "                         up, down, letters, pad:start, ... or mouse), \"<ms> move <x> <y>\"\n"
           "                         (the pointer on the game screen); --screenshot times count from\n"
           "                         the start; with --song the run goes from the title's start-up\n"
           "                         straight into that song\n"
           "  --until MS             title mode: end the run at MS ms since the start (default 3 s\n"
           "                         after the last key or screenshot)\n"
           "  --end-on SCREEN        title mode: end the run once SCREEN (a class name such as\n"
           "                         MainMenuState) is current after the last key\n"
           "  --option KEY=VALUE     a save key for this run only, never stored (repeatable);\n"
           "                         VALUE is JSON (true, 2.5, \"text\") or else plain text\n"
           "  --set NAME=VALUE       write a field of the song screen by name before its set-up, for\n"
           "                         this run only (repeatable), e.g. executeModchart=true to run the\n"
           "                         song's script; VALUE is true, false, a number or text\n"
           "Prints a JSON summary of the run on the last line of its output.\n";
}

// Stops at the first bad option and returns nothing, dropping whatever was read so far. Repeating
// a single-valued option such as --song replaces the earlier value, repeatable ones append, and a
// second player option is refused.
std::optional<DriverOptions> DriverOptions::parse(int argc, char** argv, std::string& error) {
    DriverOptions o;
    for (int i = 1; i < argc; ++i) {
        // Copied before any value is read, because value() moves i on and fail() still has to name
        // the option.
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like, which lets a negative time through, as
        // in --screenshot -500=a.png. Each call uses up one argument, so a branch should call it
        // once only.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        const auto numberValue = [&]() -> std::optional<double> {
            const auto v = value();
            return v ? number(*v) : std::nullopt;
        };
        // A whole number from low to high, or nothing.
        const auto wholeValue = [&](double low, double high) -> std::optional<double> {
            const auto n = numberValue();
            // Both bounds are included. 1e3 and 2.0 count as whole, 2.5 does not, and the range
            // check keeps the callers' casts to integer types within bounds.
            if (!n || *n < low || *n > high || *n != std::floor(*n)) return std::nullopt;
            return n;
        };
        // Returns nullopt, so a branch can set the error and leave parse in one statement. The
        // message reads like "--fps: needs a frame rate from 1 to 1000".
        const auto fail = [&](const std::string& why) {
            error = arg + ": " + why;
            return std::nullopt;
        };
        const auto setPlayer = [&](Player p, const std::optional<std::string>& file) -> bool {
            // The first player option wins the slot; any later one fails, even the same one given
            // twice.
            if (o.player != Player::None) return false;
            o.player = p;
            if (file) o.playerFile = *file;
            return true;
        };

        if (arg == "--song") {
            const auto v = value();
            // An empty name is refused here because the check after the loop takes an empty song
            // to mean that none was given.
            if (!v || v->empty()) return fail("needs a song name");
            o.song = *v;
        } else if (arg == "--difficulty") {
            const auto v = value();
            const auto d = v ? difficultyOf(*v) : std::nullopt;
            if (!d) return fail("needs easy, normal or hard");
            o.difficulty = *d;
        } else if (arg == "--week") {
            const auto n = wholeValue(0, maxWeek);
            if (!n) return fail("needs a week number from 0 to " + std::to_string(maxWeek));
            o.week = static_cast<int>(*n);
        } else if (arg == "--story") {
            o.story = true;
        } else if (arg == "--botplay") {
            if (!setPlayer(Player::Bot, std::nullopt)) return fail("only one of --botplay, --replay, --input");
        } else if (arg == "--replay" || arg == "--input") {
            // The file is read before the player is claimed, so a missing file is reported ahead
            // of a clash with another player option.
            const auto v = value();
            if (!v || v->empty()) return fail("needs a file");
            if (!setPlayer(arg == "--replay" ? Player::Replay : Player::Script, v))
                return fail("only one of --botplay, --replay, --input");
        } else if (arg == "--fps") {
            const auto n = numberValue();
            // Fractions are allowed, so 59.94 is a valid rate.
            if (!n || *n < 1 || *n > 1000) return fail("needs a frame rate from 1 to 1000");
            o.frameRate = *n;
        } else if (arg == "--max-frames") {
            const auto n = wholeValue(1, maxFrameCount);
            if (!n) return fail("needs a whole frame count from 1 to " + std::to_string(maxFrameCount));
            o.maxFrames = static_cast<long long>(*n);
        } else if (arg == "--screenshot") {
            const auto v = value();
            // Splits at the first '=', so the path may contain more of them: 1500=out/a=b.png
            // gives 1500 and out/a=b.png. A missing argument and a missing '=' both end up as
            // npos.
            const std::size_t eq = v ? v->find('=') : std::string::npos;
            const auto t = eq != std::string::npos ? number(v->substr(0, eq)) : std::nullopt;
            // !t has to come first: it covers the npos cases, so v is known to exist by the time
            // its size is read. The last test refuses an empty path: in "1500=" eq is 4, and 5 >=
            // 5.
            if (!t || *t < -maxTimeMs || *t > maxTimeMs || eq + 1 >= v->size()) return fail("needs MS=PATH");
            o.shots.push_back({*t, v->substr(eq + 1)});
        } else if (arg == "--distractions") {
            const auto v = value();
            if (!v || (*v != "on" && *v != "off")) return fail("needs on or off");
            o.distractions = *v == "on";
        } else if (arg == "--character") {
            const auto v = value();
            if (!v || v->empty()) return fail("needs a character name");
            o.character = *v;
        } else if (arg == "--option") {
            const auto v = value();
            const std::size_t eq = v ? v->find('=') : std::string::npos;
            // Only the key must be non-empty; "KEY=" is accepted and passes an empty text on as
            // the value.
            if (eq == std::string::npos || eq == 0) return fail("needs KEY=VALUE");
            o.saveOverrides.emplace_back(v->substr(0, eq), saveValue(v->substr(eq + 1)));
        } else if (arg == "--set") {
            const auto v = value();
            const std::size_t eq = v ? v->find('=') : std::string::npos;
            if (eq == std::string::npos || eq == 0) return fail("needs NAME=VALUE");
            // Split like --option but converted by fieldValue, so the value follows the plain
            // rules for fields, not JSON. The pairs are only collected here, in command-line
            // order.
            o.screenFields.emplace_back(v->substr(0, eq), fieldValue(v->substr(eq + 1)));
        } else if (arg == "--seed") {
            const auto n = wholeValue(0, maxSeed);
            if (!n) return fail("needs a whole number from 0 to " + std::to_string(maxSeed));
            o.seed = static_cast<unsigned long long>(*n);
        } else if (arg == "--from-title") {
            o.fromTitle = true;
        } else if (arg == "--end-on") {
            const auto v = value();
            if (!v || v->empty()) return fail("needs a screen name");
            o.endOn = *v;
        } else if (arg == "--until") {
            const auto n = numberValue();
            if (!n || *n < 0 || *n > maxTimeMs)
                return fail("needs a time in ms from 0 to " + std::to_string(maxTimeMs));
            o.until = *n;
        } else {
            return fail("unknown option");
        }
    }
    // Checked after the loop because the options may come in any order. These two messages are
    // written in full, since fail() exists only inside the loop.
    if (o.fromTitle && o.player == Player::Replay) {
        error = "--replay cannot be used with --from-title";
        return std::nullopt;
    }
    // A replay file can supply the song and a title run can do without one; every other run needs
    // --song.
    if (o.song.empty() && o.player != Player::Replay && !o.fromTitle) {
        error = "--song is needed (or --replay with a replay file)";
        return std::nullopt;
    }
    return o;
}
