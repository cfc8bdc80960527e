// Writing charts back: what a chart was read with survives a save (unknown members, member
// order, extra note elements), what the file lacked stays out, a new chart writes every member,
// and chart entries keep their identity across copies.
#include "play/ChartText.h"
#include "play/Song.h"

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
    song->notes[1].sectionNotes.push_back(NoteEntry{3000, 2, 100});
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
