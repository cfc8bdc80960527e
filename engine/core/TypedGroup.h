#pragma once
// An ordered list of members that is updated and drawn in order. add() puts an object into the
// first empty slot (or at the end) and never adds one twice; remove() leaves an empty slot
// unless asked to splice. Walking the members with forEach (and the group's own update/draw)
// tolerates removal of any member, the current one included: slots spliced out during a walk
// are closed up when the outermost walk ends, and members added during a walk into an empty
// slot after the current one are visited. A group's `cameras` list, when not empty, is given
// to each member as it is added, and to every member again (at the next update or draw) after
// the group's list changes.
#include "engine/core/Basic.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class TypedGroup : public Basic {
public:
    using Member = std::shared_ptr<T>;

    // Slots in order; an empty slot is null. Prefer forEach over walking this directly.
    std::vector<Member> members;
    // Most members allowed; 0 means no limit.
    std::size_t maxSize = 0;

    TypedGroup() = default;
    explicit TypedGroup(std::size_t max) : maxSize(max) {}

    // Slot count, empty slots included.
    std::size_t length() const { return members.size(); }

    // Adds an object (see the class comment); returns it. A full group returns it unadded.
    template <class U>
    std::shared_ptr<U> add(const std::shared_ptr<U>& object) {
        if (!object) return object;
        const Member& m = object;
        if (contains(m)) return object;
        applyCameras(*m);
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!members[i] && !pendingSplice(i)) {
                members[i] = m;
                return object;
            }
        }
        if (maxSize > 0 && members.size() >= maxSize) return object;
        members.push_back(m);
        if (!spliceMask_.empty()) spliceMask_.push_back(0);
        return object;
    }
    // Puts an object at a slot position (appending past the end); no duplicates. During a walk
    // only an empty slot is taken; otherwise the object goes to the end, so no member moves.
    template <class U>
    std::shared_ptr<U> insert(std::size_t position, const std::shared_ptr<U>& object) {
        if (!object || contains(object)) return object;
        applyCameras(*object);
        if (position < members.size() && !members[position] && !pendingSplice(position)) {
            members[position] = object;
            return object;
        }
        position = walking_ > 0 ? members.size() : std::min(position, members.size());
        members.insert(members.begin() + static_cast<std::ptrdiff_t>(position), object);
        if (!spliceMask_.empty()) spliceMask_.insert(spliceMask_.begin() + static_cast<std::ptrdiff_t>(position), 0);
        return object;
    }
    // Takes an object out; splice closes the slot, otherwise the slot stays empty.
    template <class U>
    std::shared_ptr<U> remove(const std::shared_ptr<U>& object, bool splice = false) {
        if (!object) return object;
        auto it = std::find(members.begin(), members.end(), object);
        if (it == members.end()) return object;
        std::size_t index = static_cast<std::size_t>(it - members.begin());
        if (!splice) {
            members[index] = nullptr;
        } else if (walking_ > 0) {
            members[index] = nullptr;
            if (spliceMask_.size() < members.size()) spliceMask_.resize(members.size(), 0);
            spliceMask_[index] = 1;
        } else {
            members.erase(it);
        }
        return object;
    }
    bool contains(const Member& object) const {
        return object && std::find(members.begin(), members.end(), object) != members.end();
    }
    // Empties the group (members are not destroyed).
    void clear() {
        if (walking_ > 0) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i]) remove(Member(members[i]), true);
        } else {
            members.clear();
        }
    }

    // First member that does not exist (free to reuse), or null.
    Member getFirstAvailable() const {
        for (const auto& m : members)
            if (m && !m->exists) return m;
        return nullptr;
    }
    Member getFirstAlive() const {
        for (const auto& m : members)
            if (m && m->exists && m->alive) return m;
        return nullptr;
    }
    Member getFirstDead() const {
        for (const auto& m : members)
            if (m && !m->alive) return m;
        return nullptr;
    }
    // A member to reuse: the first one that does not exist, revived; otherwise a new one from
    // the factory (or default-constructed), added.
    Member recycle(const std::function<Member()>& factory = {}) {
        if (Member m = getFirstAvailable()) {
            m->revive();
            return m;
        }
        Member m;
        if (factory) {
            m = factory();
        } else if constexpr (std::is_default_constructible_v<T>) {
            m = std::make_shared<T>();
        }
        if (m) add(m);
        return m;
    }

    int countLiving() const {
        return static_cast<int>(
            std::count_if(members.begin(), members.end(), [](const Member& m) { return m && m->exists && m->alive; }));
    }
    int countDead() const {
        return static_cast<int>(
            std::count_if(members.begin(), members.end(), [](const Member& m) { return m && !m->alive; }));
    }

    // Calls fn for every member (empty slots skipped).
    void forEach(const std::function<void(const Member&)>& fn) {
        walk([&](const Member& m) { fn(m); });
    }
    // Members that exist and are alive.
    void forEachAlive(const std::function<void(const Member&)>& fn) {
        walk([&](const Member& m) {
            if (m->exists && m->alive) fn(m);
        });
    }
    // Members that exist.
    void forEachExists(const std::function<void(const Member&)>& fn) {
        walk([&](const Member& m) {
            if (m->exists) fn(m);
        });
    }
    // Members that are not alive.
    void forEachDead(const std::function<void(const Member&)>& fn) {
        walk([&](const Member& m) {
            if (!m->alive) fn(m);
        });
    }

    // Sorts the members with a comparator taking (order, a, b) and returning < 0 when a goes
    // first; empty slots go last. Ignored during a walk.
    template <class Compare>
    void sort(Compare compare, int order = -1) {
        if (walking_ > 0) return;
        std::stable_sort(members.begin(), members.end(), [&](const Member& a, const Member& b) {
            if (!a || !b) return a && !b;
            return compare(order, a, b) < 0;
        });
    }

    void update(double elapsed) override {
        syncCameras();
        walk([elapsed](const Member& m) {
            if (m->exists && m->active) m->update(elapsed);
        });
    }
    void draw() override {
        syncCameras();
        walk([](const Member& m) {
            if (m->exists && m->visible) m->draw();
        });
    }
    // Kills every member and the group.
    void kill() override {
        walk([](const Member& m) {
            if (m->exists) m->kill();
        });
        Basic::kill();
    }
    // Destroys every member and empties the group.
    void destroy() override {
        walk([](const Member& m) { m->destroy(); });
        clear();
        Basic::destroy();
    }

protected:
    // Visits members with a stable index walk (see the class comment). Visitors get a held
    // reference, so a member removed mid-visit stays alive until its visit returns.
    template <class Visit>
    void walk(Visit&& visit) {
        ++walking_;
        std::size_t n = members.size();
        for (std::size_t i = 0; i < n && i < members.size(); ++i) {
            if (!members[i]) continue;
            Member held = members[i];
            visit(held);
        }
        if (--walking_ == 0 && !spliceMask_.empty()) closeSplicedSlots();
    }

    void applyCameras(T& member) const {
        if (!cameras.empty()) member.cameras = cameras;
    }

    // Hands a changed group camera list to every member.
    void syncCameras() {
        if (cameras == appliedCameras_) return;
        appliedCameras_ = cameras;
        if (cameras.empty()) return;
        for (auto& m : members)
            if (m) m->cameras = cameras;
    }

private:
    bool pendingSplice(std::size_t i) const { return i < spliceMask_.size() && spliceMask_[i]; }
    void closeSplicedSlots() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (pendingSplice(i)) continue;
            if (out != i) members[out] = std::move(members[i]);
            ++out;
        }
        members.resize(out);
        spliceMask_.clear();
    }

    int walking_ = 0;
    std::vector<std::uint8_t> spliceMask_;
    std::vector<std::shared_ptr<Camera>> appliedCameras_;
};

// A group of any objects.
using Group = TypedGroup<Basic>;

} // namespace engine
