/*
 * Passes the group's own changes on to its members as differences from the values they last
 * received. syncMembers compares the current fields with the stored last ones, applies the change
 * and stores the new values; add, update, draw and screenCenter call it first. Members hold world
 * positions, so they update and draw like any other sprite.
 */
#include "engine/core/SpriteGroup.h"

#include "engine/core/G.h"

#include <algorithm>
#include <limits>

namespace engine {

// The last position starts at the initial one, so the first sync does not move members by it.
SpriteGroup::SpriteGroup(double px, double py, std::size_t maxSize)
    : Sprite(px, py), group(maxSize), lastX_(px), lastY_(py) {}

// Expects syncMembers() to have run, otherwise a pending move would be applied twice. With the
// group at (100, 50), a sprite at (10, 5) lands at (110, 55). A group without cameras leaves the
// sprite's own list alone.
void SpriteGroup::prepareMember(Sprite& sprite) const {
    sprite.x += x;
    sprite.y += y;
    sprite.alpha *= alpha;
    sprite.scrollFactor = scrollFactor;
    if (!cameras.empty()) sprite.cameras = cameras;
}

// Turning adds to each member's own angle and does not swing positions around the group.
void SpriteGroup::syncMembers() {
    double dx = x - lastX_, dy = y - lastY_, da = angle - lastAngle_;
    bool alphaChanged = static_cast<double>(alpha) != lastAlpha_;
    bool colorChanged = color != lastColor_;
    bool scrollChanged = scrollFactor != lastScrollFactor_;
    if (dx != 0 || dy != 0 || da != 0 || alphaChanged || colorChanged || scrollChanged) {
        for (auto& m : group.members) {
            if (!m) continue;
            m->x += dx;
            m->y += dy;
            m->angle += da;
            // Scaling by the ratio keeps members' relative alpha: group 1 to 0.5 takes a member
            // from 0.8 to 0.4. From 0 no ratio exists, so members take the group's alpha directly.
            if (alphaChanged) m->alpha = lastAlpha_ != 0 ? m->alpha * (alpha / lastAlpha_) : static_cast<double>(alpha);
            if (colorChanged) m->color = color;
            if (scrollChanged) m->scrollFactor = scrollFactor;
        }
        lastX_ = x;
        lastY_ = y;
        lastAngle_ = angle;
        lastAlpha_ = alpha;
        lastColor_ = color;
        lastScrollFactor_ = scrollFactor;
    }
    updateBounds();
}

// Uses hit boxes, not drawn frames, and skips empty slots and members that no longer exist.
std::optional<Rect> SpriteGroup::memberBounds() const {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    bool any = false;
    for (const auto& m : group.members) {
        if (!m || !m->exists) continue;
        any = true;
        minX = std::min(minX, m->x);
        minY = std::min(minY, m->y);
        maxX = std::max(maxX, m->x + m->width);
        maxY = std::max(maxY, m->y + m->height);
    }
    if (!any) return std::nullopt;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void SpriteGroup::updateBounds() {
    const std::optional<Rect> bounds = memberBounds();
    width = bounds ? bounds->width : 0;
    height = bounds ? bounds->height : 0;
}

void SpriteGroup::clear() {
    group.clear();
    updateBounds();
}

void SpriteGroup::update(double elapsed) {
    syncMembers();
    // The group's own motion moves the members at the next sync.
    if (moves) updateMotion(elapsed);
    group.cameras = cameras;
    group.update(elapsed);
}

void SpriteGroup::draw() {
    // Syncs again so that motion made during update() shows in the same frame.
    syncMembers();
    group.cameras = cameras;
    group.draw();
}

void SpriteGroup::kill() {
    group.kill();
    Sprite::kill();
}

void SpriteGroup::revive() {
    // Brings back every member, including those killed on their own before the group was.
    group.forEach([](const Member& m) { m->revive(); });
    group.revive();
    Sprite::revive();
}

void SpriteGroup::destroy() {
    group.destroy();
    Sprite::destroy();
}

Object& SpriteGroup::screenCenter(Axes axes) {
    syncMembers();
    // Centre the bounding box, whose left may differ from the group's own x.
    const std::optional<Rect> bounds = memberBounds();
    if (!bounds) return Object::screenCenter(axes);
    // In a 1000 wide game, a box 200 wide starting at 50 should start at 400, so x grows by 350.
    // The second sync moves the members at once.
    if (hasX(axes)) x += (G::width - width) / 2 - bounds->x;
    if (hasY(axes)) y += (G::height - height) / 2 - bounds->y;
    syncMembers();
    return *this;
}

} // namespace engine
