#pragma once
// The overlap test between two sides, each an object or a group of objects: every pair (one
// from each side, both existing, different objects) whose hit boxes share some area is handed
// to the callback, which gets the two members with their own types. Returns whether any pair
// overlapped. A group's members are taken as they stand when the test starts, so the callback
// may change either group.
#include "engine/core/Object.h"
#include "engine/core/SpriteGroup.h"
#include "engine/core/TypedGroup.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

namespace overlap_detail {

template <class T>
std::vector<std::shared_ptr<T>> membersOf(const std::shared_ptr<T>& object) {
    if (object && object->exists) return {object};
    return {};
}

template <class T>
std::vector<std::shared_ptr<T>> membersOf(const std::shared_ptr<TypedGroup<T>>& group) {
    std::vector<std::shared_ptr<T>> out;
    if (group && group->exists)
        for (const auto& member : group->members)
            if (member && member->exists) out.push_back(member);
    return out;
}

inline std::vector<std::shared_ptr<Sprite>> membersOf(const std::shared_ptr<SpriteGroup>& group) {
    std::vector<std::shared_ptr<Sprite>> out;
    if (group && group->exists)
        for (const auto& member : group->group.members)
            if (member && member->exists) out.push_back(member);
    return out;
}

} // namespace overlap_detail

template <class A, class B, class Callback>
bool overlap(const A& first, const B& second, Callback&& notify) {
    const auto as = overlap_detail::membersOf(first);
    const auto bs = overlap_detail::membersOf(second);
    bool any = false;
    for (const auto& a : as)
        for (const auto& b : bs) {
            if (static_cast<const void*>(a.get()) == static_cast<const void*>(b.get())) continue;
            if (a->exists && b->exists && a->overlaps(*b)) {
                any = true;
                notify(*a, *b);
            }
        }
    return any;
}

template <class A, class B>
bool overlap(const A& first, const B& second) {
    return overlap(first, second, [](auto&, auto&) {});
}

} // namespace engine
