/*
 * Checks the containers for sprites: how slots are filled, emptied and reused, what a walk does
 * when members leave during it, and how a group's cameras, position and alpha reach its members.
 * Sprites are numbered so that a group's contents can be compared as a list of integers, with
 * empty slots showing as -1. Removal comes in two forms, one that leaves an empty slot for the
 * next add and one that closes the gap, and most of the expected lists turn on that difference.
 */
#include "engine/core/Camera.h"
#include "engine/core/G.h"
#include "engine/core/Sort.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteGroup.h"
#include "engine/core/TypedGroup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
// Number, y and place in the list are all the same value, so sorting by y can be read off the IDs.
std::vector<std::shared_ptr<Sprite>> sprites(int n) {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(std::make_shared<Sprite>(0, i));
        out.back()->ID = i;
    }
    return out;
}

std::vector<int> ids(const TypedGroup<Sprite>& g) {
    std::vector<int> out;
    for (const auto& m : g.members) out.push_back(m ? m->ID : -1);
    return out;
}
} // namespace

TEST(Group, AddSkipsDuplicatesAndFillsTheFirstFreeSlot) {
    TypedGroup<Sprite> g;
    auto s = sprites(4);
    for (int i = 0; i < 3; ++i) g.add(s[i]);
    g.add(s[1]);
    EXPECT_EQ(ids(g), (std::vector<int>{0, 1, 2}));
    g.remove(s[1]);
    EXPECT_EQ(ids(g), (std::vector<int>{0, -1, 2})) << "without splice the slot stays";
    // The free slot in the middle is taken before the list grows, so the new member does not come
    // last.
    g.add(s[3]);
    EXPECT_EQ(ids(g), (std::vector<int>{0, 3, 2}));
    g.remove(s[0], true);
    EXPECT_EQ(ids(g), (std::vector<int>{3, 2}));
    // The limit is two: of four members offered, the first two stay and the others are not added.
    TypedGroup<Sprite> small(2);
    for (auto& m : s) small.add(m);
    EXPECT_EQ(small.length(), 2u);
}

TEST(Group, RecycleRevivesAFreeMemberBeforeMakingOne) {
    TypedGroup<Sprite> g;
    auto s = sprites(2);
    g.add(s[0]);
    g.add(s[1]);
    s[1]->kill();
    EXPECT_EQ(g.recycle(), s[1]);
    EXPECT_TRUE(s[1]->exists && s[1]->alive);
    // No dead member is left by now, so the function is called and its sprite is added as the
    // third.
    auto fresh = g.recycle([] { return std::make_shared<Sprite>(5, 5); });
    EXPECT_EQ(g.length(), 3u);
    EXPECT_EQ(fresh->x, 5);
    EXPECT_EQ(g.countLiving(), 3);
}

TEST(Group, WalksToleratingRemovalOfAnyMember) {
    TypedGroup<Sprite> g;
    auto s = sprites(6);
    for (auto& m : s) g.add(m);
    std::vector<int> visited;
    // Member 4 is removed before its turn and is never visited. The spliced slots of 1 and 4
    // close, while 0 leaves an empty slot, so -1, 2, 3, 5 remain.
    g.forEach([&](const std::shared_ptr<Sprite>& m) {
        visited.push_back(m->ID);
        if (m->ID == 1) g.remove(m, true);     // the current member
        if (m->ID == 2) g.remove(s[4], true);  // one still to come
        if (m->ID == 3) g.remove(s[0], false); // one already visited
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(ids(g), (std::vector<int>{-1, 2, 3, 5})) << "spliced slots close after the walk";

    // A member that removes and drops itself during its own update stays alive until it returns.
    struct SelfRemover : Sprite {
        explicit SelfRemover(TypedGroup<Sprite>& g) : group(g) {}
        void update(double) override {
            group.remove(std::static_pointer_cast<Sprite>(shared_from_this()), true);
            // The group held the only owning reference, so this write is valid only if the walk
            // holds one of its own during the call.
            ID = 99;
        }
        TypedGroup<Sprite>& group;
    };
    TypedGroup<Sprite> h;
    h.add(std::make_shared<SelfRemover>(h));
    h.add(s[5]);
    h.update(0.1);
    EXPECT_EQ(ids(h), (std::vector<int>{5}));
}

TEST(Group, SortsByYAndSkipsDeadMembersInForEachAlive) {
    TypedGroup<Sprite> g;
    auto s = sprites(4);
    // Added out of order, so that the sort has work to do.
    for (int i : {2, 0, 3, 1}) g.add(s[i]);
    g.sort(Sort::byY, Sort::ASCENDING);
    EXPECT_EQ(ids(g), (std::vector<int>{0, 1, 2, 3}));
    g.sort(Sort::byY, Sort::DESCENDING);
    EXPECT_EQ(ids(g), (std::vector<int>{3, 2, 1, 0}));
    s[2]->kill();
    int alive = 0;
    g.forEachAlive([&](const std::shared_ptr<Sprite>&) { ++alive; });
    EXPECT_EQ(alive, 3);
}

TEST(Group, CamerasSetOnAGroupReachItsMembers) {
    TypedGroup<Sprite> g;
    auto hud = std::make_shared<Camera>();
    auto s = sprites(2);
    g.add(s[0]);
    g.cameras = {hud};
    g.add(s[1]);
    EXPECT_EQ(s[1]->cameras.size(), 1u);
    // A member already present when the cameras were set receives them at the next update; one
    // added later has them at once.
    g.update(0);
    EXPECT_EQ(s[0]->cameras.front(), hud);
}

TEST(SpriteGroupPosition, MembersMoveWithTheGroup) {
    SpriteGroup group(100, 50);
    auto a = std::make_shared<Sprite>(10, 0);
    a->makeGraphic(20, 10);
    group.add(a);
    EXPECT_EQ(a->x, 110) << "added members are offset by the group position";
    EXPECT_EQ(a->y, 50);
    group.x = 200;
    group.alpha = 0.5;
    // Writing x or alpha does not move the members by itself. This call passes the change on: 100
    // more for the group takes the member from 110 to 210.
    group.syncMembers();
    EXPECT_EQ(a->x, 210);
    EXPECT_EQ(a->alpha, 0.5);
    auto b = std::make_shared<Sprite>(50, 30);
    b->makeGraphic(10, 10);
    group.add(b);
    EXPECT_EQ(b->x, 250);
    EXPECT_EQ(b->alpha, 0.5);
    // The size spans the members: from x 210 to 260 is 50, and from y 50 to 90 is 40.
    EXPECT_EQ(group.width, 50);
    EXPECT_EQ(group.height, 40);
    group.screenCenter(Axes::X);
    // Centring goes by the members' bounds and not by the group's x, or the leftmost member would
    // lie 10 further right. It also reaches the members without a separate sync.
    EXPECT_EQ(a->x, (G::width - 50) / 2.0);
    group.remove(b, true);
    EXPECT_EQ(group.width, 20);
}
