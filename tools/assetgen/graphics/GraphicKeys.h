/*
 * Builds the table of required graphics as plain data, without opening a file or keeping state
 * between calls. graphicKeys() first prepares frame requirements that several atlases share, then
 * lists the files row by row, and finally appends numbered and suffixed names in loops. prefixes()
 * turns names into Need entries and operator+ joins such lists, so a row can mix shared and own
 * parts. A GraphicKey derives its path and asset id from library and key alone.
 */
#pragma once
// Every image, atlas, grid and font the game loads, with what its code asks of each: the
// atlas prefixes its animations use and how many frames they need (indexed animations name
// frames prefix + number, so those numbers must exist). The asset tests resolve and decode
// every entry; the generator checks its own output against the same list.
#include <string>
#include <utility>
#include <vector>

namespace assetgen::keys {

// Decides which further fields of a row count. Sparrow rows carry needs, Grid rows leave them
// empty and give a cell size and count, and Image rows stop after the key. Packer rows have either
// prefixes (characters/spirit) or a bare frame count (weeb/weebTrees).
enum class Kind { Image, Sparrow, Packer, Grid };

// One animation's demand on an atlas. Rows fill the members by position, as in {"gf sad", 13,
// true}, so a new member belongs at the end.
struct Need {
    std::string prefix;
    int minFrames = 1;
    bool indexed = false; // frames prefix + 0 .. minFrames-1 must exist by number
    // Set only for the four pauseAlt/pauseUI buttons, where a second frame would be as wrong as
    // none.
    bool exact = false;   // exactly minFrames frames (a two-state button)
};

// Library and key stay separate because path and id combine them differently, and because one key
// may occur in two libraries: weeb/pixelUI/arrows-pixels is listed for week6 and for shared, which
// makes two files.
struct GraphicKey {
    // The defaults let a row stop early: {"shared", "stageback"} becomes an Image with no needs
    // and zero sizes. Arguments go by position, so a grid row has to pass {} for its needs before
    // it can give a cell size. The loops at the end of graphicKeys() use the same defaults through
    // emplace_back.
    GraphicKey(std::string lib, std::string k, Kind kd = Kind::Image, std::vector<Need> n = {}, int cw = 0, int ch = 0,
               int cells = 0)
        : library(std::move(lib)), key(std::move(k)), kind(kd), needs(std::move(n)), cellWidth(cw), cellHeight(ch),
          minCells(cells) {}

    std::string library; // "" for the preload folder, else "shared", "week1" ...
    std::string key;     // below images/, without extension
    Kind kind = Kind::Image;
    std::vector<Need> needs;
    int cellWidth = 0, cellHeight = 0, minCells = 0; // grids; for packer lists minCells is the frame count

    // The file below the repository root.
    std::string file(const std::string& extension = ".png") const {
        // The slash follows only a non-empty library, which avoids a double slash for preload
        // files: week6 with weeb/weebSky gives assets/week6/images/weeb/weebSky.png, an empty
        // library with menuBG gives assets/images/menuBG.png. The extension must bring its own
        // dot.
        return "assets/" + (library.empty() ? "" : library + "/") + "images/" + key + extension;
    }
    // The asset id the game's path rules give for it.
    std::string id(const std::string& extension = ".png") const {
        // A prefixed id names the library twice, before the colon and inside the path:
        // week6:assets/week6/images/weeb/weebSky.png. For preload files the id equals the path.
        return library.empty() ? file(extension) : library + ":" + file(extension);
    }
};

// The font files the game opens (by file name; "VCR OSD Mono" and "Pixel Arial 11 Bold"
// are registered as names for them).
inline const char* const kVcrFont = "assets/fonts/vcr.ttf";
// Unlike GraphicKey::key, this already contains the assets folder and the extension;
// FontFiles::write only puts the root and a slash before it.
inline const char* const kPixelFont = "assets/fonts/pixel.ttf";

// Makes one Need per name, all with the same minimum and both flags false, so rows with indexed or
// exact frames have to spell out their list. The text is copied into strings, so the pointers need
// to live only until the call returns; menuItems below relies on that.
inline std::vector<Need> prefixes(std::initializer_list<const char*> names, int minFrames = 1) {
    std::vector<Need> out;
    for (const char* n : names) out.push_back({n, minFrames});
    return out;
}

// Taking the left side by value leaves a named set such as bfSings unchanged while several
// characters reuse it. Order and duplicates are kept. A bare braced list cannot be an operand of
// +, hence the explicit std::vector<Need>{...} in many rows.
inline std::vector<Need> operator+(std::vector<Need> a, const std::vector<Need>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds a new list on each call, so keep the result rather than a reference into the temporary.
// Adding a row makes the file a requirement: the art code then has to write it under the same
// library, key and frame names.
inline std::vector<GraphicKey> graphicKeys() {
    using K = Kind;
    // The closing 0 keeps sung notes apart from misses. "BF NOTE UP" is also the start of "BF NOTE
    // UP MISS", whereas "BF NOTE UP0" fits only names whose number follows at once, such as BF
    // NOTE UP0000. In the same way purple0 excludes purple hold piece.
    const std::vector<Need> bfSings = prefixes({"BF NOTE UP0", "BF NOTE LEFT0", "BF NOTE RIGHT0", "BF NOTE DOWN0"});
    const std::vector<Need> bfMisses =
        prefixes({"BF NOTE UP MISS", "BF NOTE LEFT MISS", "BF NOTE RIGHT MISS", "BF NOTE DOWN MISS"});
    const std::vector<Need> playerIdle{{"BF idle dance", 11}};
    // Three of these names begin with "GF Dancing Beat", so counting by prefix alone would let
    // hair frames stand in for missing dance frames. Marked as indexed, the dance needs the
    // numbers 0 to 30 directly after its prefix.
    const std::vector<Need> gfSet = std::vector<Need>{{"GF Dancing Beat", 31, true},
                                                      {"GF Dancing Beat Hair blowing", 4, true},
                                                      {"GF Dancing Beat Hair Landing", 12, true},
                                                      {"gf sad", 13, true}} +
        prefixes({"GF Cheer", "GF left note", "GF Right Note", "GF Up Note", "GF Down Note", "GF FEAR"});
    const std::vector<Need> momSet =
        prefixes({"Mom Idle", "Mom Up Pose", "MOM DOWN POSE", "Mom Left Pose", "Mom Pose Left"});
    const std::vector<Need> monsterSet =
        prefixes({"monster idle", "monster up note", "monster down", "Monster left note", "Monster Right note"});
    // Ends up with 105 entries: three styles for each of 26 letters, ten digits and 17 symbols.
    std::vector<Need> alphabet;
    for (char c = 'A'; c <= 'Z'; ++c) {
        alphabet.push_back({std::string(1, c) + " bold"});
        alphabet.push_back({std::string(1, c) + " capital"});
        // Shifts a capital to its small letter, as both runs are contiguous in ASCII: for 'C', 67
        // - 65 + 97 is 99, which is 'c'.
        alphabet.push_back({std::string(1, char(c - 'A' + 'a')) + " lowercase"});
    }
    for (char c = '0'; c <= '9'; ++c) alphabet.push_back({std::string(1, c)});
    alphabet = alphabet +
        prefixes({"space", "exclamation point", "apostraphie", "period", "question mark", "_", "\"", "#", "$", "%", "&",
                  "(", ")", "+", "-", "@", "^"});
    std::vector<Need> menuItems;
    // Gives eight prefixes, from "story mode basic" to "options white". The c_str() pointers refer
    // to temporaries that last until the end of the full statement, after prefixes() has copied
    // the text.
    for (const char* e : {"story mode", "freeplay", "donate", "options"})
        menuItems = menuItems + prefixes({(std::string(e) + " basic").c_str(), (std::string(e) + " white").c_str()});

    // A row reads library, key, kind, needs, cell width, cell height, cell count. Spellings such
    // as "pruple end hold" are lookup names, so changing one here alone would separate the list
    // from the frames the game asks for.
    std::vector<GraphicKey> k = {
        // Singers.
        {"shared", "characters/BOYFRIEND", K::Sparrow,
         playerIdle + bfSings + bfMisses +
             std::vector<Need>{
                 {"BF HEY"}, {"BF dies", 13}, {"BF Dead Loop"}, {"BF Dead confirm"}, {"BF idle shaking"}}},
        {"shared", "characters/bfCar", K::Sparrow, playerIdle + bfSings + bfMisses},
        {"shared", "characters/bfChristmas", K::Sparrow, playerIdle + bfSings + bfMisses + prefixes({"BF HEY"})},
        {"shared", "characters/bfPixel", K::Sparrow,
         std::vector<Need>{{"BF IDLE", 11}} +
             prefixes({"BF UP NOTE", "BF LEFT NOTE", "BF RIGHT NOTE", "BF DOWN NOTE", "BF UP MISS", "BF LEFT MISS",
                       "BF RIGHT MISS", "BF DOWN MISS"})},
        {"shared", "characters/bfPixelsDEAD", K::Sparrow, {{"BF Dies pixel", 13}, {"Retry Loop"}, {"RETRY CONFIRM"}}},
        {"shared", "characters/DADDY_DEAREST", K::Sparrow,
         prefixes({"Dad idle dance", "Dad Sing Note UP", "Dad Sing Note RIGHT", "Dad Sing Note DOWN",
                   "Dad Sing Note LEFT"})},
        {"shared", "characters/fleaswallow_assets", K::Sparrow,
         prefixes({"Flea idle dance", "Flea Sing Note UP", "Flea Sing Note DOWN", "Flea Sing Note LEFT",
                   "Flea Sing Note RIGHT", "Money UP", "Money DOWN", "Money Left", "Money RIGHT"})},
        {"shared", "characters/GF_assets", K::Sparrow, gfSet},
        {"shared", "characters/gfCar", K::Sparrow, {{"GF Dancing Beat Hair blowing CAR", 31, true}}},
        {"shared", "characters/gfChristmas", K::Sparrow, gfSet},
        {"shared", "characters/gfPixel", K::Sparrow, {{"GF IDLE", 31, true}}},
        {"shared", "characters/Mom_Assets", K::Sparrow, momSet},
        {"shared", "characters/momCar", K::Sparrow, momSet},
        {"shared", "characters/Monster_Assets", K::Sparrow, monsterSet},
        {"shared", "characters/monsterChristmas", K::Sparrow, monsterSet},
        {"shared", "characters/mooselini", K::Sparrow,
         prefixes({"Mooselini danceRight", "Mooselini danceLeft", "Mooselini UP", "Mooselini DOWN", "Mooselini LEFT",
                   "Mooselini RIGHT"})},
        {"shared", "characters/onion", K::Sparrow,
         prefixes({"Onion Idle", "Onion Up", "Onion Down", "Onion Left", "Onion Right"})},
        {"shared", "characters/Quillop_assets", K::Sparrow,
         std::vector<Need>{{"Quillop idle dance", 11}, {"Quillop dies", 13}} +
             prefixes({"Quillop NOTE UP0", "Quillop NOTE LEFT0", "Quillop NOTE RIGHT0", "Quillop NOTE DOWN0",
                       "Quillop NOTE UP MISS", "Quillop NOTE LEFT MISS", "Quillop NOTE RIGHT MISS",
                       "Quillop NOTE DOWN MISS", "Quillop HEY", "Quillop Dead Loop", "Quillop Dead confirm",
                       "Quillop idle shaking"})},
        {"shared", "characters/mom_dad_christmas_assets", K::Sparrow,
         prefixes({"Parent Christmas Idle", "Parent Up Note Dad", "Parent Down Note Dad", "Parent Left Note Dad",
                   "Parent Right Note Dad", "Parent Up Note Mom", "Parent Down Note Mom", "Parent Left Note Mom",
                   "Parent Right Note Mom"})},
        {"shared", "characters/Pico_VDZ_assetss", K::Sparrow,
         prefixes({"Pico Idle Dance", "pico Up note0", "Pico Down Note0", "Pico NOTE LEFT0", "Pico Note Right0",
                   "Pico Note Right Miss", "Pico NOTE LEFT miss", "pico Up note miss", "Pico Down Note MISS"})},
        {"shared", "characters/senpai", K::Sparrow,
         prefixes({"Senpai Idle", "SENPAI UP NOTE", "SENPAI LEFT NOTE", "SENPAI RIGHT NOTE", "SENPAI DOWN NOTE",
                   "Angry Senpai Idle", "Angry Senpai UP NOTE", "Angry Senpai LEFT NOTE", "Angry Senpai RIGHT NOTE",
                   "Angry Senpai DOWN NOTE"})},
        {"shared", "characters/spirit", K::Packer,
         prefixes({"idle spirit_", "up_", "right_", "left_", "spirit down_"})},
        {"shared", "characters/spooky_kids_assets", K::Sparrow,
         std::vector<Need>{{"spooky dance idle", 15, true}} +
             prefixes({"spooky UP NOTE", "spooky DOWN note", "note sing left", "spooky sing right"})},
        {"shared", "characters/Sunny_assets", K::Sparrow,
         prefixes({"Sunny Yay", "Sunny Left", "Sunny Right", "Sunny Up", "Sunny Down", "Sunny Sad", "Sunny danceLeft",
                   "Sunny danceRight", "Sunny Wind", "Sunny Wind End", "Sunny Scared"})},
        // Notes, receptors and the song HUD.
        {"shared", "NOTE_assets", K::Sparrow,
         prefixes({"purple0",           "blue0",           "green0",           "red0",
                   "purple hold piece", "blue hold piece", "green hold piece", "red hold piece",
                   "pruple end hold",   "blue hold end",   "green hold end",   "red hold end",
                   "arrowLEFT",         "arrowDOWN",       "arrowUP",          "arrowRIGHT",
                   "left press",        "down press",      "up press",         "right press",
                   "left confirm",      "down confirm",    "up confirm",       "right confirm"})},
        {"week6", "weeb/pixelUI/arrows-pixels", K::Grid, {}, 17, 17, 20},
        {"shared", "weeb/pixelUI/arrows-pixels", K::Grid, {}, 17, 17, 20},
        {"week6", "weeb/pixelUI/arrowEnds", K::Grid, {}, 7, 6, 8},
        {"shared", "healthBar"},
        {"", "iconGrid", K::Grid, {}, 150, 150, 33},
        {"shared", "lessons", K::Sparrow,
         prefixes({"invisible", "lessonOne", "lessonTwo", "lessonThree", "lessonFour", "LessonFive"})},
        // Stages.
        {"shared", "stageback"},
        {"shared", "stagefront"},
        {"shared", "stagecurtains"},
        {"shared", "dojo/sunset"},
        {"shared", "dojo/dojoBack"},
        {"shared", "dojo/dojoFront", K::Sparrow, prefixes({"idle", "onions"})},
        {"week2", "halloween_bg", K::Sparrow, prefixes({"halloweem bg0", "halloweem bg lightning strike"})},
        {"week3", "philly/sky"},
        {"week3", "philly/city"},
        {"week3", "philly/behindTrain"},
        {"week3", "philly/train"},
        {"week3", "philly/street"},
        {"week4", "limo/limoSunset"},
        {"week4", "limo/bgLimo", K::Sparrow, prefixes({"background limo pink"})},
        {"week4", "limo/limoDrive", K::Sparrow, prefixes({"Limo stage"})},
        {"week4", "limo/fastCarLol"},
        {"week4", "limo/limoDancer", K::Sparrow, {{"bg dancer sketch PINK", 30, true}}},
        {"week5", "christmas/bgWalls"},
        {"week5", "christmas/bgEscalator"},
        {"week5", "christmas/christmasTree"},
        {"week5", "christmas/fgSnow"},
        {"week5", "christmas/upperBop", K::Sparrow, prefixes({"Upper Crowd Bob"})},
        {"week5", "christmas/bottomBop", K::Sparrow, prefixes({"Bottom Level Boppers"})},
        {"week5", "christmas/santa", K::Sparrow, prefixes({"santa idle in fear"})},
        {"week5", "christmas/evilBG"},
        {"week5", "christmas/evilTree"},
        {"week5", "christmas/evilSnow"},
        {"shared", "market/back"},
        {"shared", "market/stand"},
        {"shared", "nyc/sky"},
        {"shared", "nyc/city1"},
        {"shared", "nyc/city2"},
        {"shared", "nyc/buildings"},
        {"shared", "nyc/car"},
        {"week6", "weeb/weebSky"},
        {"week6", "weeb/weebSchool"},
        {"week6", "weeb/weebStreet"},
        {"week6", "weeb/weebTreesBack"},
        {"week6", "weeb/weebTrees", K::Packer, {}, 0, 0, 19},
        {"week6", "weeb/petals", K::Sparrow, prefixes({"PETALS ALL"})},
        {"week6", "weeb/bgFreaks", K::Sparrow, {{"BG girls group", 30, true}, {"BG fangirls dissuaded", 30, true}}},
        {"week6", "weeb/animatedEvilSchool", K::Sparrow, prefixes({"background 2"})},
        // Pixel song HUD, dialogue and intro art.
        {"shared", "weeb/pixelUI/dialogueBox-pixel", K::Sparrow, {{"Text Box Appear", 5}}},
        {"shared", "weeb/pixelUI/dialogueBox-senpaiMad", K::Sparrow, {{"SENPAI ANGRY IMPACT SPEECH", 5}}},
        {"shared", "weeb/pixelUI/dialogueBox-evil", K::Sparrow, {{"Spirit Textbox spawn", 12}}},
        {"shared", "weeb/pixelUI/hand_textbox"},
        {"shared", "weeb/spiritFaceForward"},
        {"shared", "weeb/senpaiPortrait", K::Sparrow, prefixes({"Senpai Portrait Enter"})},
        {"shared", "weeb/bfPortrait", K::Sparrow, prefixes({"Boyfriend portrait enter"})},
        {"shared", "weeb/senpaiCrazy", K::Sparrow, prefixes({"Senpai Pre Explosion"})},
        // Menus.
        {"", "logoBumpin", K::Sparrow, prefixes({"logo bumpin"})},
        {"", "gfDanceTitle", K::Sparrow,
         std::vector<Need>{{"gfDance", 31, true}} + prefixes({"titleLeft", "titleRight"})},
        {"", "titleEnter", K::Sparrow, prefixes({"Press Enter to Begin", "ENTER PRESSED"})},
        {"", "newgrounds_logo"},
        {"", "quillopLogo"},
        {"", "menuBG"},
        {"", "menuBGMagenta"},
        {"", "menuBGBlue"},
        {"", "menuDesat"},
        {"", "menuBGChar"},
        {"", "VDZ_main_menu_assets", K::Sparrow, menuItems},
        {"", "gameSelect/bg"},
        {"", "gameSelect/arrowsz"},
        {"", "gameSelect/vdz"},
        {"", "gameSelect/qtr"},
        {"", "gameSelect/qtr2"},
        {"", "gameSelect/vsquillop"},
        {"", "campaign_menu_UI_assets", K::Sparrow,
         prefixes(
             {"lock", "arrow left", "arrow push left", "EASY", "NORMAL", "HARD", "arrow right", "arrow push right"})},
        {"", "campaign_menu_UI_characters", K::Sparrow,
         prefixes({"BF idle dance white", "BF HEY!!", "GF Dancing Beat WHITE", "Dad idle dance BLACK LINE",
                   "spooky dance idle BLACK LINES", "Pico Idle Dance", "Mom Idle BLACK LINES", "Parent Christmas Idle",
                   "SENPAI idle Black Lines", "Quillop BLACK LINE", "Quillop HEY", "Sunny BLACK LINES",
                   "Onion BLACK LINE", "Mooselini BLACK LINE", "Fleaswallow BLACK LINE"})},
        {"", "charMenu", K::Sparrow, prefixes({"bf idle", "bf hey", "Quillop idle", "Quillop HEY"})},
        {"", "pauseAlt/pauseBG"},
        {"", "pauseAlt/bfLol", K::Sparrow, prefixes({"funnyThing"})},
        {"",
         "pauseAlt/pauseUI",
         K::Sparrow,
         {{"bluereplay", 1, false, true},
          {"yellowreplay", 1, false, true},
          {"bluecancel", 1, false, true},
          {"cancelyellow", 1, false, true}}},
        {"", "alphabet", K::Sparrow, alphabet},
    };
    for (int i = 0; i <= 6; ++i) k.emplace_back("", "storymenu/week" + std::to_string(i));
    for (int i = 0; i <= 4; ++i) k.emplace_back("week3", "philly/win" + std::to_string(i));
    // The same eight words are the keys of kRatings in HudArt.cpp, from which HudArt::writeSmooth
    // names its files; the two lists have to change together.
    for (const char* n : {"sick", "good", "bad", "shit", "combo", "ready", "set", "go"}) k.emplace_back("shared", n);
    // Differs from the list above in its last word: the pixel set has date instead of go, and
    // HudArt::writePixel draws "GO!" into date-pixel.png.
    for (const char* n : {"sick", "good", "bad", "shit", "combo", "ready", "set", "date"})
        k.emplace_back("shared", std::string("weeb/pixelUI/") + n + "-pixel");
    // Adds 20 entries, a smooth and a pixel image per digit, such as num7 and
    // weeb/pixelUI/num7-pixel; writeDigits() in HudArt.cpp builds the same names.
    for (int i = 0; i <= 9; ++i) {
        k.emplace_back("shared", "num" + std::to_string(i));
        k.emplace_back("shared", "weeb/pixelUI/num" + std::to_string(i) + "-pixel");
    }
    return k;
}

} // namespace assetgen::keys
