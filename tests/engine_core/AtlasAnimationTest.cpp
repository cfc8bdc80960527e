/*
 * Checks frame descriptions and the animations played from them, using one small atlas held as
 * text. The path runs from text to FrameCollection, then to a Sprite through setFrames, then to
 * named animations whose lists hold indices into that collection. Two kinds of index must be kept
 * apart: curFrame is a position in an animation's own list, while frameIndex is a position in the
 * sprite's frames. The parsers' complaints go to the trace hook, which is shared by the whole
 * process, so a test reads them while a capture object is in scope.
 */
#include "engine/core/FrameCollection.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Captures trace lines for the life of the object.
struct TraceCapture {
    // The hook keeps a pointer to this object, so the object has to stay at one address while it
    // is installed. Installing replaces any earlier hook and the destructor leaves an empty one
    // rather than restoring the former, so two captures must not overlap. That is why some tests
    // below put a capture in its own block before making the next.
    TraceCapture() {
        setTraceHook([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceCapture() { setTraceHook({}); }
    // Matches any part of a line, so a test can name the file and the reason separately without
    // fixing the whole wording.
    bool mentions(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// The 256 x 128 size is what the bounds tests below count on: a region is outside once x + width
// passes 256 or y + height passes 128.
std::shared_ptr<Graphic> sheet() { return Graphic::make(256, 128, Color::WHITE, true); }

// Frames listed out of order, one trimmed, one rotated, and a look-alike prefix.
const char* const kAtlas = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="dancer.png">
  <SubTexture name="idle0002" x="40" y="0" width="20" height="30"/>
  <SubTexture name="idle0000" x="0" y="0" width="20" height="30" frameX="-3" frameY="-4" frameWidth="26" frameHeight="38"/>
  <SubTexture name="idle miss0000" x="100" y="0" width="20" height="30"/>
  <SubTexture name="idle0001" x="20" y="0" width="30" height="20" rotated="true"/>
  <SubTexture name="idle0010" x="60" y="0" width="20" height="30"/>
</TextureAtlas>)";

// Animations refer to frames by index, so the frames must be set before any animation is added.
std::shared_ptr<Sprite> dancer() {
    auto s = std::make_shared<Sprite>();
    s->setFrames(FrameCollection::fromSparrow(sheet(), kAtlas, "dancer.xml"));
    return s;
}

// Turns an animation's indices back into atlas names, so that order can be checked without relying
// on where a frame sits in the collection.
std::vector<std::string> frameNames(const Sprite& s, const Animation& a) {
    std::vector<std::string> names;
    for (int f : a.frames) names.push_back(s.frames()->at(f)->name);
    return names;
}

} // namespace

TEST(Atlas, SparrowFramesKeepTrimAndRotation) {
    auto frames = FrameCollection::fromSparrow(sheet(), kAtlas, "dancer.xml");
    ASSERT_EQ(frames->size(), 5u);
    const Frame* trimmed = frames->getByName("idle0000");
    ASSERT_NE(trimmed, nullptr);
    // The descriptor gives frameX and frameY as -3 and -4, and the stored offset has the opposite
    // sign: how far the trimmed picture sits inside its 26 x 38 full frame.
    EXPECT_EQ(trimmed->offset, Point(3, 4));
    EXPECT_EQ(trimmed->sourceWidth, 26);
    EXPECT_EQ(trimmed->sourceHeight, 38);
    const Frame* rotated = frames->getByName("idle0001");
    ASSERT_NE(rotated, nullptr);
    // The region is 30 x 20 on the sheet because the picture lies on its side; the upright size
    // swaps the two. With no trim given, the source size follows the upright 20, not the packed
    // 30.
    EXPECT_TRUE(rotated->rotated);
    EXPECT_EQ(rotated->uprightWidth(), 20);
    EXPECT_EQ(rotated->uprightHeight(), 30);
    EXPECT_EQ(rotated->sourceWidth, 20);
}

TEST(Atlas, BrokenDescriptionsGiveAnEmptySetAndATraceNamingTheFile) {
    struct Case {
        const char* what;
        const char* xml;
        const char* reason;
    };
    // Each text has a single defect, so the reason traced can only come from that defect. In the
    // outside case 250 + 10 = 260 passes the image width of 256. In the partial trim case one trim
    // attribute makes the others required.
    const Case cases[] = {
        {"malformed", "<TextureAtlas><SubTexture name=\"a\" x=\"0\"", "not readable XML"},
        {"no root", "<Atlas/>", "no TextureAtlas"},
        {"missing attribute", "<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"4\"/></TextureAtlas>",
         "missing attribute height"},
        {"not a number",
         "<TextureAtlas><SubTexture name=\"a\" x=\"zero\" y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>",
         "not a number"},
        {"outside", "<TextureAtlas><SubTexture name=\"a\" x=\"250\" y=\"0\" width=\"10\" height=\"4\"/></TextureAtlas>",
         "outside"},
        {"partial trim",
         "<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"4\" height=\"4\" frameX=\"1\"/></TextureAtlas>",
         "missing attribute frameY"},
    };
    // A capture is made anew for each case, so a reason traced by an earlier case cannot satisfy a
    // later one.
    for (const auto& c : cases) {
        TraceCapture trace;
        auto frames = FrameCollection::fromSparrow(sheet(), c.xml, "broken.xml");
        EXPECT_TRUE(frames->empty()) << c.what;
        EXPECT_TRUE(trace.mentions("broken.xml")) << c.what;
        EXPECT_TRUE(trace.mentions(c.reason)) << c.what;
    }
    TraceCapture trace;
    // The descriptor is valid here and the image is 0 x 0, so the empty result comes from the
    // image alone.
    auto noImage = FrameCollection::fromSparrow(Graphic::make(0, 0, 0, true), kAtlas, "missing.xml");
    EXPECT_TRUE(noImage->empty());
    EXPECT_TRUE(trace.mentions("missing.xml"));
}

TEST(Atlas, AFrameOutsideTheImageIsLeftOutAndTheRestKept) {
    {
        // The closing tag is 15 characters long and is put back at the end of the replacement,
        // which keeps the XML well formed. The position is found in a second string of the same
        // contents, so it holds for the first.
        const std::string xml = std::string(kAtlas).replace(
            std::string(kAtlas).find("</TextureAtlas>"), 15,
            "<SubTexture name=\"modded0000\" x=\"200\" y=\"100\" width=\"100\" height=\"100\"/>"
            "<SubTexture name=\"nan0000\" x=\"nan\" y=\"0\" width=\"1\" height=\"1\"/>"
            "<SubTexture name=\"huge0000\" x=\"0\" y=\"0\" width=\"4\" height=\"4\" frameX=\"0\" frameY=\"0\" "
            "frameWidth=\"1e94\" frameHeight=\"4\"/></TextureAtlas>");
        TraceCapture trace;
        auto frames = FrameCollection::fromSparrow(sheet(), xml, "appended.xml");
        // The five original frames survive the three bad ones. The first reaches 200 + 100 = 300
        // across a 256 wide image, the second has an x that is not a finite number, and the third
        // has a region that fits but a full-frame width of 1e94.
        EXPECT_EQ(frames->size(), 5u);
        EXPECT_EQ(frames->getByName("modded0000"), nullptr);
        EXPECT_TRUE(trace.mentions("appended.xml: frame \"modded0000\" lies outside its 256x128 image"));
        EXPECT_TRUE(trace.mentions("\"nan0000\""));
        EXPECT_TRUE(trace.mentions("\"huge0000\" has a full-frame size or offset out of range"));
    }
    TraceCapture trace;
    auto packed =
        FrameCollection::fromSpriteSheetPacker(sheet(), "a = 0 0 8 8\nb = 250 0 8 8\nc = 8 0 8 8\n", "trees.txt");
    // Frame b ends at 250 + 8 = 258 and is dropped. Those after it move up, so c has index 1 and
    // not 2.
    ASSERT_EQ(packed->size(), 2u);
    EXPECT_EQ(packed->at(1)->name, "c");
    EXPECT_TRUE(trace.mentions("trees.txt: frame \"b\" lies outside"));
}

TEST(Atlas, PackerTextAndGrid) {
    auto packed =
        FrameCollection::fromSpriteSheetPacker(sheet(), "tree_0 = 0 0 64 64\r\ntree_1 = 64 0 64 64\n\n", "trees.txt");
    // The carriage return before a line break and the blank line at the end produce no frames of
    // their own.
    ASSERT_EQ(packed->size(), 2u);
    EXPECT_EQ(packed->at(1)->name, "tree_1");
    EXPECT_EQ(packed->at(1)->region, Rect(64, 0, 64, 64));
    {
        TraceCapture trace;
        // The packer format has no closing structure to fail on, so the trace gives the line
        // number, counted from 1.
        EXPECT_TRUE(FrameCollection::fromSpriteSheetPacker(sheet(), "tree = 0 0 sixty 4", "bad.txt")->empty());
        EXPECT_TRUE(trace.mentions("bad.txt line 1"));
    }
    // 256 x 128 in 50 x 50 cells: 5 columns, 2 rows, numbered row by row; edge remainders dropped.
    auto grid = FrameCollection::fromGrid(sheet(), 50, 50);
    ASSERT_EQ(grid->size(), 10u);
    // Index 6 is one full row of five plus one: row 1, column 1, so x and y are both 50.
    EXPECT_EQ(grid->at(6)->region, Rect(50, 50, 50, 50));
}

TEST(Animation, AddByPrefixOrdersByTrailingNumberAndSkipsLookAlikes) {
    auto s = dancer();
    // The prefix includes the first digit. With just "idle" the frame "idle miss0000" would begin
    // with the prefix too.
    s->animation.addByPrefix("idle", "idle0");
    ASSERT_TRUE(s->animation.exists("idle"));
    // The order is by number and not by place in the atlas, which lists 2, 0, 1, 10 among these
    // names.
    EXPECT_EQ(frameNames(*s, *s->animation.getByName("idle")),
              (std::vector<std::string>{"idle0000", "idle0001", "idle0002", "idle0010"}));
    // A prefix that matches no frame adds no animation, so the name stays unknown.
    s->animation.addByPrefix("none", "jump");
    EXPECT_FALSE(s->animation.exists("none"));
    // The order given is kept and missing numbers are dropped: 10 and 0 have frames, 7 has none,
    // which leaves two.
    s->animation.addByIndices("pick", "idle", {10, 0, 7}, "", 24, false);
    EXPECT_EQ(frameNames(*s, *s->animation.getByName("pick")), (std::vector<std::string>{"idle0010", "idle0000"}));
    s->animation.appendByPrefix("pick", "idle miss");
    EXPECT_EQ(s->animation.getByName("pick")->numFrames(), 3);
}

TEST(Animation, PlaysAt24FramesPerSecondUnder120Updates) {
    auto s = dancer();
    s->animation.add("count", {0, 1, 2, 3}, 24, false);
    s->animation.play("count");
    std::vector<int> frameAt;
    for (int i = 0; i < 20; ++i) {
        // At 24 frames a second one frame lasts 1/24 s, which is five updates of 1/120 s. The sum
        // of five such steps has to count as a full frame despite rounding, or the changes would
        // come an update late.
        s->update(1.0 / 120);
        frameAt.push_back(s->animation.curAnim()->curFrame());
    }
    // Each frame shows for exactly five updates; the last one marks the animation finished.
    EXPECT_EQ(frameAt, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3}));
    EXPECT_TRUE(s->animation.finished());
    EXPECT_EQ(s->animation.frameIndex(), 3);
}

TEST(Animation, PlayWithoutForceContinuesAndWithForceRestarts) {
    auto s = dancer();
    s->animation.add("loop", {0, 1, 2}, 10);
    s->animation.play("loop");
    // One frame lasts 0.1 s at this rate, so 0.15 s reaches frame 1 with half a frame left over.
    s->update(0.15);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 1);
    s->animation.play("loop");
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 1);
    s->animation.pause();
    // A whole second would pass ten frames, so an unchanged index shows that the pause stops time
    // and does not store it up.
    s->update(1);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 1);
    s->animation.play("loop"); // resumes a paused one
    EXPECT_FALSE(s->animation.paused());
    s->animation.play("loop", true);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 0);
    // 0.35 s covers three frame lengths, 0 to 1 to 2 and back to 0, in a single update.
    s->update(0.35);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 0) << "looped back round";
    // A finished one-shot restarts even without force.
    s->animation.add("once", {0, 1}, 10, false);
    s->animation.play("once");
    // A one-shot counts as finished on arriving at its last frame: with two frames at 10 a second
    // that is after 0.1 s, not 0.2 s.
    s->update(0.1);
    ASSERT_TRUE(s->animation.finished());
    s->animation.play("once");
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 0);
    EXPECT_FALSE(s->animation.finished());
}

TEST(Animation, ReversedStartFramesUnknownNamesAndZeroFps) {
    auto s = dancer();
    s->animation.add("walk", {0, 1, 2, 3}, 10, false);
    // The arguments after the name are force, reversed and the start frame. Reversed play begins
    // at the end of the list, so the next step goes from 3 to 2.
    s->animation.play("walk", true, true);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 3);
    s->update(0.1);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 2);
    s->animation.play("walk", true, false, 99);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 3) << "a start past the end shows the last frame";
    EXPECT_TRUE(s->animation.finished());
    // Writing the index is held to the list as well: 12 becomes 3, the last of four.
    s->animation.curAnim()->setCurFrame(12);
    EXPECT_EQ(s->animation.curAnim()->curFrame(), 3);

    TraceCapture trace;
    // An unknown name is traced and what was playing stays current.
    s->animation.play("fly");
    EXPECT_EQ(s->animation.name(), "walk");
    EXPECT_TRUE(trace.mentions("fly"));

    // A rate of zero means the frame never advances by time, so no frame length is derived from
    // it. The list {2, 0} also separates the two indices: position 0 shows frame 2, position 1
    // shows frame 0.
    s->animation.add("still", {2, 0}, 0);
    s->animation.play("still");
    s->update(5);
    EXPECT_EQ(s->animation.frameIndex(), 2);
    s->animation.curAnim()->setCurFrame(1);
    s->animation.play("still", true, false, 1);
    EXPECT_EQ(s->animation.frameIndex(), 0);
}

TEST(Animation, FrameSizeFollowsTheShownFrameAndFlipsCombine) {
    auto s = dancer();
    // The last two arguments are looped and flipX; the flip belongs to the animation and is read
    // back through the controller.
    s->animation.addByPrefix("idle", "idle0", 24, true, true);
    s->animation.play("idle");
    EXPECT_EQ(s->frameWidth, 26);
    EXPECT_EQ(s->frameHeight, 38);
    EXPECT_TRUE(s->animation.flipX());
    // One frame length later idle0001 is shown, which has no trim and is packed on its side, so
    // the sprite reports its upright 20 x 30.
    s->update(1.0 / 24);
    EXPECT_EQ(s->frameWidth, 20);
    EXPECT_EQ(s->frameHeight, 30);
}

TEST(Animation, WritingCurFrameShowsThatFrameAtOnceEvenAtZeroFps) {
    // A still animation picking its frame by hand (a two-face icon): the frame drawn follows
    // the write, without waiting for the animation to advance.
    auto s = dancer();
    s->animation.add("faces", {1, 4}, 0, false);
    s->animation.add("other", {2, 3}, 0, false);
    s->animation.play("faces");
    // The frames are compared by address, which proves that the sprite points into its own
    // collection.
    ASSERT_EQ(s->frame(), s->frames()->at(1));
    s->animation.curAnim()->setCurFrame(1);
    EXPECT_EQ(s->frame(), s->frames()->at(4));
    s->update(1.0 / 120);
    EXPECT_EQ(s->frame(), s->frames()->at(4));
    s->animation.curAnim()->setCurFrame(0);
    EXPECT_EQ(s->frame(), s->frames()->at(1));
    // An animation that is not playing keeps its index for later and changes nothing drawn.
    s->animation.getByName("other")->setCurFrame(1);
    EXPECT_EQ(s->frame(), s->frames()->at(1));
    s->animation.play("other");
    EXPECT_EQ(s->frame(), s->frames()->at(2)) << "play starts from the first frame again";
}

// Sprites built alike share one table, yet each plays and edits its own copy of an animation.
TEST(Animation, SpritesBuiltAlikeShareTheirTableButNotTheirPlayback) {
    auto frames = FrameCollection::fromSparrow(sheet(), kAtlas, "dancer.xml");
    auto build = [&] {
        auto s = std::make_shared<Sprite>();
        s->setFrames(frames);
        s->animation.addByPrefix("idle", "idle0", 10);
        s->animation.addByPrefix("none", "jump");
        s->animation.add("pair", {0, 1});
        return s;
    };
    auto a = build();
    auto b = build();
    // The same additions from the same frames give the very same table: a lookup the second time.
    auto table = frames->animations()->addByPrefix(*frames, "idle", "idle0", 10, true, false, false);
    EXPECT_EQ(table, frames->animations()->addByPrefix(*frames, "idle", "idle0", 10, true, false, false));
    EXPECT_NE(table, frames->animations()->addByPrefix(*frames, "idle", "idle0", 12, true, false, false));
    EXPECT_EQ(a->animation.getNameList(), (std::vector<std::string>{"idle", "pair"}));

    a->animation.play("idle");
    // 0.15 s at 10 frames a second moves only the first sprite to position 1.
    a->update(0.15);
    b->animation.play("idle");
    EXPECT_EQ(a->animation.curAnim()->curFrame(), 1);
    EXPECT_EQ(b->animation.curAnim()->curFrame(), 0);
    // The lists are swapped in this sprite's copies, so "idle" takes the two frames of "pair"
    // while the shared definition keeps four.
    std::swap(a->animation.getByName("idle")->frames, a->animation.getByName("pair")->frames);
    EXPECT_EQ(a->animation.getByName("idle")->numFrames(), 2);
    EXPECT_EQ(b->animation.getByName("idle")->numFrames(), 4) << "an edit stays with its sprite";

    // Adding under a playing name replaces it with a fresh copy; removing a playing one stops it.
    a->animation.add("idle", {2}, 5, false);
    ASSERT_NE(a->animation.curAnim(), nullptr);
    EXPECT_EQ(a->animation.curAnim()->frames, std::vector<int>{2});
    EXPECT_EQ(b->animation.getByName("idle")->numFrames(), 4);
    b->animation.remove("idle");
    EXPECT_EQ(b->animation.curAnim(), nullptr);
    EXPECT_FALSE(b->animation.exists("idle"));
    EXPECT_TRUE(a->animation.exists("idle"));
    // New frames drop every animation.
    a->setFrames(FrameCollection::fromSparrow(sheet(), kAtlas, "dancer.xml"));
    EXPECT_TRUE(a->animation.getNameList().empty());
}

// A sprite showing the same frames takes another's animations whole; other frames are refused.
TEST(Animation, ASpriteTakesTheTableOfAnotherShowingTheSameFramesOnly) {
    auto frames = FrameCollection::fromSparrow(sheet(), kAtlas, "dancer.xml");
    auto a = std::make_shared<Sprite>();
    a->setFrames(frames);
    a->animation.addByPrefix("idle", "idle0", 10);
    a->animation.add("pair", {0, 1});
    a->animation.play("idle");

    auto b = std::make_shared<Sprite>();
    b->setFrames(frames);
    b->animation.add("own", {3});
    b->animation.play("own");
    // The table replaces the whole set, so "own" is gone from the list afterwards.
    b->animation.setTable(a->animation.table());
    EXPECT_EQ(b->animation.table(), a->animation.table());
    EXPECT_EQ(b->animation.getNameList(), (std::vector<std::string>{"idle", "pair"}));
    EXPECT_EQ(b->animation.curAnim(), nullptr) << "taking a table stops what played";
    EXPECT_EQ(b->frame(), frames->at(3)) << "the frame shown stays";
    b->animation.play("idle");
    // 0.25 s at 10 frames a second passes two whole frames, so the position is 2.
    b->update(0.25);
    EXPECT_EQ(b->animation.curAnim()->curFrame(), 2);
    EXPECT_EQ(a->animation.curAnim()->curFrame(), 0) << "playback stays with each sprite";
    // An addition moves this sprite on to another table and leaves the shared one as it was.
    b->animation.addByPrefix("more", "idle miss");
    EXPECT_FALSE(a->animation.exists("more"));

    TraceCapture trace;
    auto c = std::make_shared<Sprite>();
    // What counts is the collection object and not its contents: an equal atlas parsed again is
    // refused, and the sprite keeps its own table.
    c->setFrames(FrameCollection::fromSparrow(sheet(), kAtlas, "dancer.xml"));
    c->animation.add("mine", {1});
    c->animation.setTable(a->animation.table());
    EXPECT_TRUE(trace.mentions("other frames"));
    EXPECT_EQ(c->animation.getNameList(), std::vector<std::string>{"mine"});
}

// A sprite's own copies stay where they are while others are made and dropped.
TEST(Animation, CopiesStayWhereTheyAreWhileOthersComeAndGo) {
    auto s = dancer();
    s->animation.add("one", {0});
    s->animation.add("two", {1, 2}, 10);
    s->animation.add("three", {4});
    ASSERT_NE(s->animation.getByName("one"), nullptr);
    s->animation.play("two");
    // A raw pointer is held across removals, plays and additions of other names, and has to stay
    // valid through them all.
    Animation* two = s->animation.curAnim();
    s->animation.remove("one");
    EXPECT_EQ(s->animation.getByName("one"), nullptr);
    s->animation.play("three");
    s->animation.play("two");
    EXPECT_EQ(s->animation.curAnim(), two) << "a copy is made once and kept";
    // One frame length at 10 a second moves to position 1 of {1, 2}, which is sheet frame 2, so
    // the kept copy is the one that drives drawing.
    s->update(0.1);
    EXPECT_EQ(s->frame(), s->frames()->at(2));
    s->animation.add("one", {3});
    EXPECT_NE(s->animation.getByName("one"), nullptr);
    EXPECT_EQ(s->animation.getByName("one")->frames, std::vector<int>{3});
    EXPECT_EQ(s->animation.getByName("two"), two);
}
