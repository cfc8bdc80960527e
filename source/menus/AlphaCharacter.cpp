/*
 * Picks the atlas frames for a single character and settles its height on the line. The create
 * methods differ in the frame prefix they build and in what they do to y afterwards; the shared
 * step, show(), fits the hitbox before they return to y, which createLetter depends on. The block
 * at the end registers the class with Reflection, so it can be built and driven by name.
 */
#include "menus/AlphaCharacter.h"

#include "characters/ScriptArgs.h"
#include "frame/Paths.h"

#include "engine/core/Reflection.h"

#include <cctype>
#include <map>

namespace {

// Every letter of every text reads the same atlas: it is parsed once while any letter uses it.
std::shared_ptr<const engine::FrameCollection> letterFrames() {
    // Weak pointers let the atlas go once its last user drops it. An expired entry fails to lock
    // and is loaded again under the same key.
    static std::map<std::string, std::weak_ptr<const engine::FrameCollection>> cache;
    const std::string key = Paths::image("alphabet");
    if (auto frames = cache[key].lock()) return frames;
    auto frames = Paths::getSparrowAtlas("alphabet");
    cache[key] = frames;
    return frames;
}

std::string lower(std::string s) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A frame-name prefix and the distance added to y after the picture is shown, so that a full stop
// lands 50 lower than an exclamation mark.
struct SymbolRow {
    std::string prefix;
    double drop;
};

// The symbols with a picture of their own; any other symbol shows nothing.
const std::map<std::string, SymbolRow>& symbolRows() {
    static const std::map<std::string, SymbolRow> rows = {
        {" ", {"space", 0}},
        {"!", {"exclamation point", 0}},
        {"'", {"apostraphie", 0}},
        {".", {"period", 50}},
        {"?", {"question mark", 0}},
        {"_", {"_", 50}},
        {"\"", {"\"", 0}},
        {"#", {"#", 0}},
        {"$", {"$", 0}},
        {"%", {"%", 0}},
        {"&", {"&", 0}},
        {"(", {"(", 0}},
        {")", {")", 0}},
        {"+", {"+", 0}},
        {"-", {"-", 0}},
        {"@", {"@", 0}},
        {"^", {"^", 0}},
    };
    return rows;
}

} // namespace

AlphaCharacter::AlphaCharacter(double x, double y) : engine::Sprite(x, y) {
    setFrames(letterFrames());
    antialiasing = true;
}

bool AlphaCharacter::inSet(const std::string& set, const std::string& c) {
    // An empty string would be found at position 0 of any set, so it is ruled out first.
    return !c.empty() && set.find(c) != std::string::npos;
}

void AlphaCharacter::show(const std::string& name, const std::string& prefix) {
    animation.addByPrefix(name, prefix, 24);
    // An atlas without the prefix leaves the sprite as it is, quietly.
    if (animation.exists(name)) animation.play(name);
    // Fitted after the play, since the size depends on the frame now showing.
    updateHitbox();
}

void AlphaCharacter::createBold(const std::string& letter) { show(letter, upper(letter) + " bold"); }

void AlphaCharacter::createLetter(const std::string& letter) {
    // A character that lower() changes counts as a capital: "A" asks for "A capital", "a" for "a
    // lowercase".
    const std::string kind = letter != lower(letter) ? "capital" : "lowercase";
    show(letter, letter + " " + kind);
    // Replaces the y given to the constructor and lines letters up by their bottom edge. On row 0
    // a letter 70 high gets y 40 and one 50 high gets y 60, both ending at 110; row 2 moves that
    // edge to 230.
    y = 110 - height;
    y += row * 60;
}

void AlphaCharacter::createNumber(const std::string& letter) { show(letter, letter); }

void AlphaCharacter::createSymbol(const std::string& letter) {
    const auto it = symbolRows().find(letter);
    // Reached by characters such as ":" that count as drawable symbols but have no row; y stays as
    // it was.
    if (it == symbolRows().end()) {
        updateHitbox();
        return;
    }
    show(letter, it->second.prefix);
    y += it->second.drop;
}

namespace {

// The constant exists for its initialiser, which performs the registration during static
// initialisation.
const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    // One adapter serves the four create methods because their signatures match: it keeps the
    // member pointer and passes the first argument as text.
    const auto create = [](void (AlphaCharacter::*op)(const std::string&)) {
        return [op](AlphaCharacter& c, const Reflection::Args& a) {
            (c.*op)(ScriptArgs(a).text(0));
            return Value();
        };
    };
    Reflection::declare<AlphaCharacter>("AlphaCharacter")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<AlphaCharacter>(args.number(0), args.number(1));
        })
        .field("row", &AlphaCharacter::row)
        .method("createBold", create(&AlphaCharacter::createBold))
        .method("createLetter", create(&AlphaCharacter::createLetter))
        .method("createNumber", create(&AlphaCharacter::createNumber))
        .method("createSymbol", create(&AlphaCharacter::createSymbol));
    return true;
}();

} // namespace
