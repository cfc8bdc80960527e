/*
 * Supplies the contents of the text lists by name. Most come from one table of fixed entries,
 * while the freeplay list is built from the song catalogue on each request, and both pass through
 * lines() to become text.
 */
#include "data/TextData.h"

#include "audio/SongCatalog.h"
#include "characters/CharacterRecords.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

// Every entry ends with a newline, the last one included; no entries give an empty text.
std::string lines(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    return text;
}

std::string freeplayList() {
    // Base weeks first, then the crossover's; each row: name, icon character, week.
    std::vector<std::string> rows;
    // Two passes over the catalogue group the songs while keeping catalogue order within each
    // group. A row looks like name:icon:week.
    for (bool crossover : {false, true}) {
        for (const SongInfo& song : songCatalog()) {
            if (song.crossover == crossover)
                rows.push_back(std::string(song.name) + ":" + song.icon + ":" + std::to_string(song.week));
        }
    }
    return lines(rows);
}

// The chart editor's character list: every character record with a place in it, by that place.
std::vector<std::string> characterList() {
    std::vector<std::string> names;
    // The lambda picks the field that placed() goes by, here the place in the chart editor's list.
    for (const CharacterRecord* r : CharacterRecords::placed([](const CharacterRecord& c) { return c.chartListPlace; }))
        names.push_back(r->name());
    return names;
}

// Built once, on the first call, and shared by reference afterwards; the character list inside it
// is therefore computed only then. Keys may contain a slash, as in "senpai/senpaiDialogue", which
// becomes a subfolder of assets/data when generateData writes the file. Intro entries hold two
// parts split by "--", and dialogue entries start with the speaker between colons.
const std::map<std::string, std::vector<std::string>>& fixedLists() {
    static const std::map<std::string, std::vector<std::string>> lists = {
        {"introText",
         {
             "four arrows--one heartbeat",
             "hold the note--not your breath",
             "miss a beat--catch the next one",
             "turn it up--the neighbours will cope",
             "tonight on stage--whoever sings loudest",
             "arrows go up--arrows go down",
             "practice makes--slightly better",
             "the opponent is ready--are you",
             "one more song--just one more",
             "made from scratch--every single sound",
             "velvet skies--dusk lights",
             "left down up right--and again",
         }},
        {"senpai/senpaiDialogue",
         {
             ":dad:Oh? A new face at the gate after the last bell.",
             ":dad:You came all the way here to sing against me?",
             ":bf:Bep bop!",
             ":dad:Fine. Let us see if you can keep up with the school song.",
         }},
        {"roses/rosesDialogue",
         {
             ":dad:You again! The whole class is still talking about last time.",
             ":dad:This round I am not going easy on you.",
             ":bf:Bee-dah!",
         }},
        {"thorns/thornsDialogue",
         {
             ":dad:The halls are empty now. Only your voice and mine are left.",
             ":dad:Sing, and we will find out whose song fills this place.",
             ":bf:...bap?",
         }},
        {"characterList", characterList()},
        {"gfVersionList", {"gf", "gf-car", "gf-christmas", "gf-pixel"}},
        {"stageList",
         {"stage", "halloween", "philly", "limo", "mall", "mallEvil", "school", "schoolEvil", "dojo", "market", "nyc"}},
        {"noteStyleList", {"normal", "pixel"}},
    };
    return lists;
}

} // namespace

// The freeplay list is tested first because it has no entry in the table. A new fixed list needs
// its entry there under the exact name requested, since an unknown name throws.
std::string TextData::text(const std::string& name) {
    if (name == "freeplaySonglist") return freeplayList();
    const auto found = fixedLists().find(name);
    if (found == fixedLists().end()) throw std::invalid_argument("no text list named " + name);
    return lines(found->second);
}

// Kept apart from the named lists because generateData writes it into the mod folder; its entries
// use the same "--" split as introText.
std::string TextData::modIntroLines() {
    return lines({"loaded from a mod--hello modders", "your lines here--in the intro mod"});
}

} // namespace assetgen
