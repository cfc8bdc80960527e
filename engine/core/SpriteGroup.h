#pragma once
// A group of sprites that is itself a sprite. Adding a member offsets it by the group's position
// at that moment; moving the group (x, y) or turning it (angle) moves and turns every member by
// the difference; a member's alpha is its own times the group's (changing the group's alpha
// scales every member's); colour and scrollFactor set on the group are given to every member.
// Those changes reach the members at the next add, update or draw, or at syncMembers().
// width and height are the members' bounding box.
#include "engine/core/Sprite.h"
#include "engine/core/TypedGroup.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class SpriteGroup : public Sprite {
public:
    using Member = std::shared_ptr<Sprite>;

    SpriteGroup(double x = 0, double y = 0, std::size_t maxSize = 0);

    // The members in their slots (see TypedGroup).
    TypedGroup<Sprite> group;
    std::vector<Member>& members() { return group.members; }
    std::size_t length() const { return group.length(); }

    // Adds a sprite, offset by the group position; returns it.
    template <class U>
    std::shared_ptr<U> add(const std::shared_ptr<U>& sprite) {
        if (!sprite || group.contains(sprite)) return sprite;
        syncMembers();
        prepareMember(*sprite);
        group.add(sprite);
        updateBounds();
        return sprite;
    }
    template <class U>
    std::shared_ptr<U> remove(const std::shared_ptr<U>& sprite, bool splice = false) {
        group.remove(sprite, splice);
        updateBounds();
        return sprite;
    }
    void clear();
    void forEach(const std::function<void(const Member&)>& fn) { group.forEach(fn); }
    void forEachAlive(const std::function<void(const Member&)>& fn) { group.forEachAlive(fn); }

    // Carries the group's changed position, angle, alpha, colour and scroll factor over to the
    // members and recomputes the bounding box.
    void syncMembers();

    void update(double elapsed) override;
    void draw() override;
    void kill() override;
    void revive() override;
    void destroy() override;
    Object& screenCenter(Axes axes = Axes::XY) override;

private:
    void prepareMember(Sprite& sprite) const;
    // The box around the existing members; none when there are none.
    std::optional<Rect> memberBounds() const;
    void updateBounds();

    // What the members last received.
    double lastX_;
    double lastY_;
    double lastAngle_ = 0;
    double lastAlpha_ = 1;
    ColorValue lastColor_ = Color::WHITE;
    Point lastScrollFactor_{1, 1};
};

} // namespace engine
