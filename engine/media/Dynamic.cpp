/*
 * Holds a value whose kind is known only at run time; a read of the wrong kind gives a fallback or
 * an empty value, and an edit of the wrong kind does nothing. Arrays and objects sit behind shared
 * pointers, so copies of a Dynamic share their contents, and a push or set through one shows in
 * the others. clone() gives a separate tree. Element and member access goes through arrayData()
 * and objectData(), which return null for other kinds.
 */
#include "engine/media/Dynamic.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
// Gives asString() something lasting to return by reference when the value is not text.
const std::string emptyText;
}

Dynamic Dynamic::array() {
    Dynamic d;
    d.value_ = std::make_shared<ArrayData>();
    return d;
}

Dynamic Dynamic::object() {
    Dynamic d;
    d.value_ = std::make_shared<ObjectData>();
    return d;
}

bool Dynamic::asBool(bool fallback) const {
    // Null reads as false even when the fallback is true; the fallback serves only other kinds
    // that are not bool.
    if (isNull()) return false;
    if (const bool* b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

double Dynamic::asNumber(double fallback) const {
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Int:
        return std::get<int>(value_);
    case Type::Float:
        return std::get<double>(value_);
    // Bools and text are not converted: both give the fallback, even for text such as "5".
    default:
        return fallback;
    }
}

int Dynamic::asInt(int fallback) const {
    if (isNull()) return 0;
    if (const int* i = std::get_if<int>(&value_)) return *i;
    if (const double* f = std::get_if<double>(&value_)) {
        const double t = std::trunc(*f);
        // The range is tested after truncation, so 2147483647.9 still gives 2147483647; NaN,
        // infinities and larger numbers give the fallback.
        if (std::isfinite(t) && t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max())
            return static_cast<int>(t);
    }
    return fallback;
}

const std::string& Dynamic::asString() const {
    if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
    return emptyText;
}

std::string Dynamic::asString(const std::string& fallback) const {
    if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
    return fallback;
}

// A const Dynamic still hands out a mutable array, because constness covers the pointer and not
// what it points to.
Dynamic::ArrayData* Dynamic::arrayData() const {
    if (const auto* a = std::get_if<std::shared_ptr<ArrayData>>(&value_)) return a->get();
    return nullptr;
}

Dynamic::ObjectData* Dynamic::objectData() const {
    if (const auto* o = std::get_if<std::shared_ptr<ObjectData>>(&value_)) return o->get();
    return nullptr;
}

std::size_t Dynamic::size() const {
    const ArrayData* a = arrayData();
    return a ? a->size() : 0;
}

Dynamic Dynamic::at(std::size_t index) const {
    const ArrayData* a = arrayData();
    if (!a || index >= a->size()) return {};
    // Returns a copy, but a nested array or object in it is still shared with this one.
    return (*a)[index];
}

void Dynamic::push(Dynamic value) {
    if (ArrayData* a = arrayData()) a->push_back(std::move(value));
}

bool Dynamic::has(const std::string& key) const {
    if (const ObjectData* o = objectData())
        for (const Member& m : *o)
            if (m.first == key) return true;
    return false;
}

Dynamic Dynamic::get(const std::string& key) const {
    if (const ObjectData* o = objectData())
        for (const Member& m : *o)
            if (m.first == key) return m.second;
    // A missing key gives null, the same as a member stored as null; has() tells them apart.
    return {};
}

void Dynamic::set(const std::string& key, Dynamic value) {
    ObjectData* o = objectData();
    if (!o) return;
    for (Member& m : *o)
        if (m.first == key) {
            // Replacing in place keeps the member's position; a new key goes to the end.
            m.second = std::move(value);
            return;
        }
    o->emplace_back(key, std::move(value));
}

bool Dynamic::remove(const std::string& key) {
    ObjectData* o = objectData();
    if (!o) return false;
    for (auto it = o->begin(); it != o->end(); ++it)
        if (it->first == key) {
            o->erase(it);
            // Returns at once, since the erased iterator must not be advanced.
            return true;
        }
    return false;
}

bool Dynamic::sameAs(const Dynamic& other) const {
    // Compares the shared pointers, so two arrays with equal contents are the same only if they
    // share storage.
    if (isArray() || isObject()) return value_ == other.value_;
    return *this == other;
}

bool Dynamic::operator==(const Dynamic& other) const {
    // Must come before the type check, so that int 1 equals float 1.0.
    if (isNumber() && other.isNumber()) return asNumber() == other.asNumber();
    if (type() != other.type()) return false;
    // Compares contents, recursing through this operator for nested values; the equal types make
    // the other pointer non-null.
    if (const ArrayData* a = arrayData()) return *a == *other.arrayData();
    if (const ObjectData* o = objectData()) return *o == *other.objectData();
    return value_ == other.value_;
}

Dynamic Dynamic::clone() const {
    if (const ArrayData* a = arrayData()) {
        Dynamic copy = array();
        for (const Dynamic& item : *a) copy.push(item.clone());
        return copy;
    }
    if (const ObjectData* o = objectData()) {
        Dynamic copy = object();
        // Appends directly instead of calling set(), which would search the members already copied
        // for every key.
        for (const Member& m : *o) copy.objectData()->emplace_back(m.first, m.second.clone());
        return copy;
    }
    return *this;
}

} // namespace engine
