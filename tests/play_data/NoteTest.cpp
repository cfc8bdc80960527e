// Notes: where a fresh note stands, how hold pieces are shaped, and the timing flags against
// the song clock at two window sizes.
#include "play/Note.h"

#include "TestSupport.h"

#include "engine/core/Graphic.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace {

// A small note atlas: 100 x 100 arrows, 50 x 40 hold ends and 50 x 44 hold pieces.
void writeNoteAtlas(const ScratchFolder& folder) {
    // The three arrays are indexed by lane. The strings are lookup keys, so their spelling must
    // stay exactly as it is, "pruple end hold0000" included: the purpleholdend animation is built
    // from that frame.
    const char* arrows[] = {"purple0000", "blue0000", "green0000", "red0000"};
    const char* ends[] = {"pruple end hold0000", "blue hold end0000", "green hold end0000", "red hold end0000"};
    const char* pieces[] = {"purple hold piece0000", "blue hold piece0000", "green hold piece0000",
                            "red hold piece0000"};
    std::string xml = "<TextureAtlas imagePath=\"NOTE_assets.png\">";
    // Each lane takes a column 100 wide, with arrow, end and piece below one another. Lane 2
    // starts at x 200, and the lowest row ends at 150 + 44 = 194, inside the 400 x 200 image.
    for (int lane = 0; lane < 4; ++lane) {
        const std::string x = std::to_string(lane * 100);
        xml += "<SubTexture name=\"" + std::string(arrows[lane]) + "\" x=\"" + x +
            "\" y=\"0\" width=\"100\" height=\"100\"/>";
        xml += "<SubTexture name=\"" + std::string(ends[lane]) + "\" x=\"" + x +
            "\" y=\"100\" width=\"50\" height=\"40\"/>";
        xml += "<SubTexture name=\"" + std::string(pieces[lane]) + "\" x=\"" + x +
            "\" y=\"150\" width=\"50\" height=\"44\"/>";
    }
    xml += "</TextureAtlas>";
    folder.write("assets/images/NOTE_assets.xml", xml);
    folder.writePng("assets/images/NOTE_assets.png", 400, 200);
    // Both pixel sheets are read as grids of four columns and two rows: cells of 17 x 17 here and
    // 7 x 6 in the next one.
    folder.writePng("assets/week6/images/weeb/pixelUI/arrows-pixels.png", 68, 34);
    folder.writePng("assets/week6/images/weeb/pixelUI/arrowEnds.png", 28, 12);
}

class NoteTest : public ::testing::Test {
protected:
    NoteTest() {
        writeNoteAtlas(folder);
        PlayState::SONG = std::make_shared<SongData>();
        PlayState::SONG->speed = 2.3;
        // At 1 the song's own speed of 2.3 decides how far hold pieces stretch; another value,
        // such as 1.8 further down, takes its place.
        FreshSong::setOption("scrollSpeed", 1);
    }
    // Cached graphics would outlive the scratch folder they were loaded from and be handed to the
    // next test.
    ~NoteTest() override { engine::Graphic::clearCache(); }

    FreshSong song;
    ScratchFolder folder;
};

TEST_F(NoteTest, FreshNotesStandInTheirLanes) {
    for (int lane = 0; lane < 4; ++lane) {
        Note note(1000, lane);
        // Lanes are 112 apart, so lane 3 stands at 50 + 336 = 386.
        EXPECT_EQ(note.x, 50 + 112 * lane);
        EXPECT_EQ(note.y, -2000);
        EXPECT_DOUBLE_EQ(note.scale.x, 0.7);
        EXPECT_EQ(note.width, 70);
        EXPECT_TRUE(note.antialiasing);
        // Without a previous note, prevNote points back at the note itself instead of being null.
        EXPECT_EQ(note.prevNote.get(), &note);
        EXPECT_EQ(note.rating, "shit");
        EXPECT_FALSE(note.flipY);
    }
    EXPECT_EQ(Note(1000, 2).animation.name(), "greenScroll");
    // A negative strum time is raised to 0.
    EXPECT_EQ(Note(-20, 0).strumTime, 0);
}

TEST_F(NoteTest, HoldPiecesAreCentredAndStretchTheOneBefore) {
    auto head = std::make_shared<Note>(1000, 2);
    auto first = std::make_shared<Note>(1150, 2, head, true);
    EXPECT_EQ(first->animation.name(), "greenholdend");
    EXPECT_DOUBLE_EQ(first->alpha, 0.6);
    // 274 is lane 2. Half the arrow's width is added (35) and half the piece's taken off (50 * 0.7
    // / 2 = 17.5), which centres the piece under its arrow at 291.5.
    EXPECT_DOUBLE_EQ(first->x, 274 + 35 - 17.5);
    EXPECT_EQ(head->animation.name(), "greenScroll");
    // A head is not stretched when a piece follows it; that happens to pieces alone.
    EXPECT_DOUBLE_EQ(head->scale.y, 0.7);

    // A new piece always starts as the end. Building it turns the piece before it into a middle
    // one and stretches that, so pieces must be created in time order.
    auto second = std::make_shared<Note>(1300, 2, first, true);
    EXPECT_EQ(first->animation.name(), "greenhold");
    // 1.5 * 1.5 * 2.3 is 5.175 times the usual 0.7, so the scale is about 3.62.
    EXPECT_DOUBLE_EQ(first->scale.y, 0.7 * (150.0 / 100 * 1.5 * 2.3));
    EXPECT_EQ(second->animation.name(), "greenholdend");
    EXPECT_DOUBLE_EQ(second->scale.y, 0.7);

    FreshSong::setOption("scrollSpeed", 1.8);
    auto third = std::make_shared<Note>(1450, 2, second, true);
    EXPECT_DOUBLE_EQ(second->scale.y, 0.7 * (150.0 / 100 * 1.5 * 1.8));
}

// Notes alive at once share the animations the first one made; once all are gone, the notes of a
// new atlas make their own from it.
TEST_F(NoteTest, NotesShareOneSetOfAnimationsPerAtlas) {
    // Three animations for each of the four lanes, in alphabetical order.
    const std::vector<std::string> names{"blueScroll",    "bluehold",     "blueholdend",  "greenScroll",
                                         "greenhold",     "greenholdend", "purpleScroll", "purplehold",
                                         "purpleholdend", "redScroll",    "redhold",      "redholdend"};
    auto head = std::make_shared<Note>(1000, 1);
    auto piece = std::make_shared<Note>(1150, 1, head, true);
    // Compares addresses: both notes must use the same table, not equal copies.
    EXPECT_EQ(piece->animation.table(), head->animation.table());
    EXPECT_EQ(piece->animation.getNameList(), names);
    EXPECT_EQ(piece->frame(), piece->frames()->getByName("blue hold end0000"));
    piece.reset();
    head.reset();

    engine::Graphic::clearCache();
    ScratchFolder other;
    writeNoteAtlas(other);
    // Replaces the full atlas by a single frame. Animations whose frames are absent are left out,
    // so blueScroll is all that remains.
    other.write("assets/images/NOTE_assets.xml",
                R"(<TextureAtlas><SubTexture name="blue0000" x="0" y="0" width="80" height="60"/></TextureAtlas>)");
    Note alone(1000, 1);
    EXPECT_EQ(alone.animation.getNameList(), std::vector<std::string>{"blueScroll"});
    EXPECT_EQ(alone.animation.name(), "blueScroll");
    // The new frame is 80 wide, and 80 * 0.7 = 56 shows that no size of the old atlas survives.
    EXPECT_EQ(alone.width, 56);
}

TEST_F(NoteTest, SchoolStagesAndDownscrollMoveHoldPieces) {
    auto head = std::make_shared<Note>(1000, 0);
    PlayState::curStage = "schoolEvil";
    FreshSong::setOption("downscroll", true);
    Note piece(1150, 0, head, true);
    // The usual centring gives 67.5, and the school stage moves the piece another 30 to the right,
    // to 97.5.
    EXPECT_DOUBLE_EQ(piece.x, 50 + 35 - 17.5 + 30);
    EXPECT_TRUE(piece.flipY);
    // Downscroll flips hold pieces but not arrows.
    EXPECT_FALSE(Note(1000, 0).flipY);
    PlayState::curStage = "stage";
    EXPECT_DOUBLE_EQ(Note(1150, 0, head, true).x, 50 + 35 - 17.5);
}

TEST_F(NoteTest, PixelStyleUsesTheWeekSixGrids) {
    PlayState::SONG->noteStyle = "pixel";
    Note arrow(1000, 3);
    EXPECT_EQ(arrow.animation.name(), "redScroll");
    // Frames count along the rows of four: lane 3 in the second row is 4 + 3 = 7, and the hold end
    // of lane 1 below is 4 + 1 = 5.
    EXPECT_EQ(arrow.animation.frameIndex(), 7);
    // Pixel art is drawn at six times its size: 17 * 6 = 102, and 7 * 6 = 42 for the hold end.
    EXPECT_EQ(arrow.width, 102);
    EXPECT_FALSE(arrow.antialiasing);
    auto head = std::make_shared<Note>(1000, 1);
    Note piece(1150, 1, head, true);
    EXPECT_EQ(piece.animation.name(), "blueholdend");
    EXPECT_EQ(piece.animation.frameIndex(), 5);
    EXPECT_EQ(piece.width, 42);
    // The piece stands at its lane's own x of 162; the pixel style shows no centring shift.
    EXPECT_DOUBLE_EQ(piece.x, 50 + 112);
}

struct WindowCase {
    int safeFrames;
    bool sustain;
    double position;
    bool canBeHit;
    bool tooLate;
};

TEST_F(NoteTest, PlayerWindowsAtTenAndFiveSafeFrames) {
    // Ten frames give 166 ms either side and five give 83, with the limits themselves not
    // hittable: 834 is 1000 - 166 and still false. Hold pieces have a shifted window, half as wide
    // before the note (83) and one and a half times after it (249). That is why a piece can be
    // hittable and too late at once, as at 1248.99.
    const WindowCase cases[] = {
        {10, false, 834, false, false},   {10, false, 834.01, true, false},  {10, false, 1165.99, true, false},
        {10, false, 1166, false, false},  {10, false, 1166.01, false, true}, {10, true, 917, false, false},
        {10, true, 917.01, true, false},  {10, true, 1248.99, true, true},   {10, true, 1249, false, true},
        {5, false, 917, false, false},    {5, false, 917.01, true, false},   {5, false, 1050, true, false},
        {5, false, 1082.99, true, false}, {5, false, 1083, false, false},    {5, false, 1083.01, false, true},
    };
    auto head = std::make_shared<Note>(0, 0);
    for (const WindowCase& c : cases) {
        Conductor::setSafeFrames(c.safeFrames);
        // A new note for each row, since a late flag set by one row would stay for the next.
        Note note(1000, 0, head, c.sustain);
        note.mustPress = true;
        Conductor::songPosition = c.position;
        note.update(0);
        EXPECT_EQ(note.canBeHit, c.canBeHit)
            << c.safeFrames << " frames, sustain " << c.sustain << " at " << c.position;
        EXPECT_EQ(note.tooLate, c.tooLate) << c.safeFrames << " frames, sustain " << c.sustain << " at " << c.position;
        // Being late wins over the usual transparency: 0.3 applies to arrows and hold pieces
        // alike.
        EXPECT_DOUBLE_EQ(note.alpha, c.tooLate ? 0.3 : (c.sustain ? 0.6 : 1));
    }
}

TEST_F(NoteTest, LateFlagStaysAndHitNotesAreNeverLate) {
    Note note(1000, 0);
    note.mustPress = true;
    Conductor::songPosition = 1200;
    note.update(0);
    // Moving the clock back recomputes canBeHit but does not clear tooLate, so both flags end up
    // true.
    Conductor::songPosition = 1000;
    note.update(0);
    EXPECT_TRUE(note.tooLate);
    EXPECT_TRUE(note.canBeHit);

    Note hit(1000, 0);
    hit.mustPress = true;
    // Set before the first update, so the late check sees a note that has already been hit.
    hit.wasGoodHit = true;
    Conductor::songPosition = 1500;
    hit.update(0);
    EXPECT_FALSE(hit.tooLate);
}

TEST_F(NoteTest, OpponentNotesAreDoneWhenTheirTimeComes) {
    Note note(1000, 1);
    Conductor::songPosition = 999.99;
    note.update(0);
    EXPECT_FALSE(note.wasGoodHit);
    EXPECT_FALSE(note.canBeHit);
    // The strum time itself counts as reached. Opponent notes turn to hit without ever becoming
    // hittable.
    Conductor::songPosition = 1000;
    note.update(0);
    EXPECT_TRUE(note.wasGoodHit);
    EXPECT_FALSE(note.canBeHit);
}

// Releases a note on a thread with a small stack, so that releasing a long chain recursively
// would overflow it.
void releaseOnSmallStack(std::shared_ptr<Note>& note) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // With 20000 notes, 256 KiB leaves about 13 bytes per note, far less than one nested call
    // needs, so a recursive release could not pass.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    // The lambda captures nothing, so it converts to the plain function pointer pthread_create
    // takes; the note pointer travels through the void argument.
    auto release = [](void* held) -> void* {
        static_cast<std::shared_ptr<Note>*>(held)->reset();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, release, &note), 0);
    // The thread resets the caller's own pointer, so it must have finished before this function
    // returns and the caller looks at it.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST_F(NoteTest, ALongChainOfNotesIsReleasedWithoutDeepRecursion) {
    std::shared_ptr<Note> last;
    // Each note holds the one before it, so last is the single outside owner and releasing it
    // frees the whole chain.
    for (int i = 0; i < 20000; ++i) last = std::make_shared<Note>(i, i % 4, last);
    EXPECT_EQ(last.use_count(), 1);
    releaseOnSmallStack(last);
    EXPECT_FALSE(last);
}

} // namespace
