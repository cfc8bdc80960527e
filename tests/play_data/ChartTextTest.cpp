// Writing charts back: what a chart was read with survives a save (unknown members, member
// order, extra note elements, entries and values the song screen cannot play), what the file
// lacked stays out, only edits change what is written, a new chart writes every member, and
// chart entries keep their identity across copies.
#include "play/ChartText.h"

#include "play/Song.h"

#include "engine/media/Json.h"

#include <gtest/gtest.h>

namespace {

const std::string modChart =
    R"({"song":{"events":[["intro",1]],"bpm":150,"song":"Dad Battle","notes":[)"
    R"({"sectionNotes":[[1500,5,0,"hurt"],[250.5,1,300]],"camZoom":1.5,"lengthInSteps":16,"mustHitSection":true},)"
    R"({"lengthInSteps":8,"sectionNotes":[],"bpm":75,"changeBPM":true}],)"
    R"("player1":"bf","player2":"dad","composer":"K. Tamberlow","speed":2.3,"validScore":false}})";

TEST(ChartText, ReadChartWritesBackWithItsOwnMembersInItsOwnOrder) {
    const auto song = Song::parseJSONshit(modChart);
    ASSERT_TRUE(song);
    // validScore is set by the reader; nothing else changes.
    std::string expected = modChart;
    expected.replace(expected.find("\"validScore\":false"), 18, "\"validScore\":true");
    EXPECT_EQ(ChartText::chartText(*song), expected);
}

TEST(ChartText, EditsLandInPlaceAndNewMembersGoLast) {
    auto song = Song::parseJSONshit(modChart);
    ASSERT_TRUE(song);
    song->bpm = 120;
    song->stage = "limo";
    song->notes[1].altAnim = true;
    song->notes[1].sectionNotes.emplace_back(3000, 2, 100);
    const std::string text = ChartText::chartText(*song);
    EXPECT_NE(text.find(R"({"song":{"events":[["intro",1]],"bpm":120,"song":"Dad Battle")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("sectionNotes":[[3000,2,100]],"bpm":75,"changeBPM":true,"altAnim":true})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("validScore":true,"stage":"limo"}})"), std::string::npos) << text;

    const auto again = Song::parseJSONshit(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *song);
}

TEST(ChartText, NewChartWritesEveryMember) {
    SongData song;
    song.song = "Test";
    song.bpm = 150;
    song.needsVoices = true;
    song.player1 = "bf";
    song.player2 = "dad";
    song.gfVersion = "gf";
    song.noteStyle = "normal";
    song.stage = "stage";
    song.speed = 1;
    SectionData section;
    section.lengthInSteps = 16;
    section.bpm = 150;
    section.mustHitSection = true;
    song.notes.push_back(section);
    EXPECT_EQ(ChartText::chartText(song),
              R"({"song":{"song":"Test","notes":[{"lengthInSteps":16,"bpm":150,"changeBPM":false,)"
              R"("mustHitSection":true,"sectionNotes":[],"typeOfSection":0,"altAnim":false}],"bpm":150,)"
              R"("needsVoices":true,"player1":"bf","player2":"dad","gfVersion":"gf","noteStyle":"normal",)"
              R"("stage":"stage","speed":1,"validScore":false}})");
}

// The "song" record of a chart text.
engine::Dynamic songOf(const std::string& text) {
    const engine::Json::Result parsed = engine::Json::parse(text);
    EXPECT_TRUE(parsed.ok) << text;
    return parsed.value.get("song");
}

// Charts holding what the song screen cannot play, or plays as something else than stored.
const std::string keptChart =
    R"({"song":{"song":"Kept","bpm":100,"speed":0,"needsVoices":1,"validScore":true,"notes":[)"
    R"({"sectionNotes":[[100,0,0],[200,9,0],["cue",1,0],[300,-1,0,"event"],"mark",[400,2],[500,3,null],)"
    R"([600,1,"long"],[700,2.5,0]],"lengthInSteps":1e9,"mustHitSection":1,"typeOfSection":2.5},)"
    R"({"lengthInSteps":-4,"changeBPM":true,"bpm":1e9,"sectionNotes":"none","altAnim":"yes"},)"
    R"("a section that is no record",)"
    R"({"changeBPM":1,"bpm":0,"sectionNotes":[[50,12]]},)"
    R"({"lengthInSteps":16.75,"bpm":"fast","sectionNotes":null}]}})";

TEST(ChartText, ValuesAndEntriesTheSongScreenCannotPlayAreWrittenBackAsStored) {
    const auto song = Song::parseJSONshit(keptChart);
    ASSERT_TRUE(song);
    // Read for play as the song screen takes it...
    ASSERT_EQ(song->notes.size(), 5u);
    EXPECT_EQ(song->notes[0].sectionNotes.size(), 5u) << "lanes 0, 2, 3, 1 and 2.5 play";
    EXPECT_EQ(song->notes[0].lengthInSteps, 16);
    EXPECT_EQ(song->notes[1].lengthInSteps, 16);
    EXPECT_FALSE(song->notes[1].changeBPM);
    EXPECT_EQ(song->speed, Song::defaultSpeed);
    EXPECT_TRUE(song->notes[3].sectionNotes.empty());
    // ...and written back as stored.
    EXPECT_EQ(songOf(ChartText::chartText(*song)), songOf(keptChart));

    // Written and read again, it still plays the same and writes the same.
    const auto again = Song::parseJSONshit(ChartText::chartText(*song));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *song);
    EXPECT_EQ(ChartText::chartText(*again), ChartText::chartText(*song));
}

TEST(ChartText, OnlyEditsChangeWhatIsWrittenAndTheUnplayableEntriesKeepTheirPlaces) {
    auto song = Song::parseJSONshit(keptChart);
    ASSERT_TRUE(song);
    SectionData& first = song->notes[0];
    EXPECT_EQ(first.removeNotes([](const NoteEntry& note) { return note.strumTime == 100; }), 1u); // [100,0,0]
    first.sectionNotes[1].sustainLength = 50; // [500,3,null] lengthened
    first.sectionNotes.emplace_back(800, 4, 0);
    first.lengthInSteps = 32;
    song->notes[1].changeBPM = true; // ticked again: the stored change is written as ticked
    song->notes[3].bpm = 90;
    song->speed = 2;
    const engine::Dynamic written = songOf(ChartText::chartText(*song));
    const engine::Dynamic stored = songOf(keptChart);

    const engine::Dynamic notes = written.get("notes").at(0).get("sectionNotes");
    EXPECT_EQ(engine::Json::stringify(notes),
              R"([[200,9,0],["cue",1,0],[300,-1,0,"event"],"mark",[400,2],[500,3,50],[600,1,"long"],[700,2.5,0],)"
              R"([800,4,0]])");
    EXPECT_EQ(written.get("notes").at(0).get("lengthInSteps"), engine::Dynamic(32));
    EXPECT_EQ(written.get("notes").at(0).get("mustHitSection"), engine::Dynamic(1)) << "not edited: as stored";
    EXPECT_EQ(written.get("notes").at(0).get("typeOfSection"), engine::Dynamic(2.5));
    EXPECT_EQ(written.get("notes").at(1), stored.get("notes").at(1)) << "true, as read again from the record";
    EXPECT_EQ(written.get("notes").at(2), stored.get("notes").at(2));
    EXPECT_EQ(written.get("notes").at(3).get("bpm"), engine::Dynamic(90));
    EXPECT_EQ(written.get("notes").at(3).get("sectionNotes"), stored.get("notes").at(3).get("sectionNotes"));
    EXPECT_EQ(written.get("notes").at(4), stored.get("notes").at(4));
    EXPECT_EQ(written.get("speed"), engine::Dynamic(2));
    EXPECT_EQ(written.get("needsVoices"), engine::Dynamic(1));

    // Emptied, a section writes an empty list; a section that was no record takes one once edited.
    first.sectionNotes.clear();
    first.unplayedNotes.clear();
    song->notes[2].sectionNotes.emplace_back(900, 1, 0);
    const engine::Dynamic emptied = songOf(ChartText::chartText(*song));
    EXPECT_EQ(emptied.get("notes").at(0).get("sectionNotes"), engine::Dynamic::array());
    EXPECT_EQ(engine::Json::stringify(emptied.get("notes").at(2).get("sectionNotes")), "[[900,1,0]]");
}

TEST(ChartText, UnknownMembersTakePartInEquality) {
    const auto a = Song::parseJSONshit(modChart);
    std::string other = modChart;
    other.replace(other.find("K. Tamberlow"), 12, "someone else");
    const auto b = Song::parseJSONshit(other);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(*a == *b);
    b->members.set("composer", "K. Tamberlow");
    EXPECT_TRUE(*a == *b);
}

TEST(ChartText, EntriesKeepTheirIdentityAcrossCopies) {
    const auto song = Song::parseJSONshit(modChart);
    ASSERT_TRUE(song);
    const auto& notes = song->notes[0].sectionNotes;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].id, notes[1].id);
    EXPECT_NE(notes[0].id, 0u);
    NoteEntry copy = notes[1];
    EXPECT_EQ(copy.id, notes[1].id);
    NoteEntry twin{250.5, 1, 300};
    EXPECT_NE(twin.id, notes[1].id);
    EXPECT_EQ(twin, notes[1]); // same chart contents
}

} // namespace
