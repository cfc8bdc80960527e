#pragma once
// A loosely typed value: null, bool, int, float, string, array or object (string keys kept in
// insertion order). Arrays and objects are shared references, so copies of a Dynamic name the
// same list or record, as the game's data code expects; clone() makes a deep copy.
// Reads are typed and forgiving: a value of another type gives the fallback, null reads as false/0.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Dynamic {
public:
    enum class Type { Null, Bool, Int, Float, String, Array, Object };
    using ArrayData = std::vector<Dynamic>;
    using Member = std::pair<std::string, Dynamic>;
    using ObjectData = std::vector<Member>;

    Dynamic() = default;
    Dynamic(std::nullptr_t) {}
    Dynamic(bool value) : value_(value) {}
    Dynamic(int value) : value_(value) {}
    Dynamic(double value) : value_(value) {}
    // Other integer types: an Int when the value fits, else a Float.
    template <typename T,
              std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int> &&
                                   !std::is_same_v<T, char>,
                               int> = 0>
    Dynamic(T value) {
        if (std::in_range<int>(value))
            value_ = static_cast<int>(value);
        else
            value_ = static_cast<double>(value);
    }
    Dynamic(const char* value) : value_(std::string(value)) {}
    Dynamic(std::string value) : value_(std::move(value)) {}

    // A new empty array or object.
    static Dynamic array();
    static Dynamic object();

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    // Int or Float.
    bool isNumber() const { return type() == Type::Int || type() == Type::Float; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Typed reads: null gives false / 0 / ""; any other wrong type gives the fallback.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    // A number truncated toward zero (NaN and out-of-range values give the fallback).
    int asInt(int fallback = 0) const;
    const std::string& asString() const; // "" unless a string
    std::string asString(const std::string& fallback) const;

    // Arrays: element count (0 for non-arrays), element read (null when out of range), append.
    std::size_t size() const;
    Dynamic at(std::size_t index) const;
    void push(Dynamic value);
    // The shared element list; null for a non-array.
    ArrayData* arrayData() const;

    // Objects: member lookup (null when missing or not an object), insert-or-replace keeping the
    // position of an existing key, removal.
    bool has(const std::string& key) const;
    Dynamic get(const std::string& key) const;
    void set(const std::string& key, Dynamic value);
    bool remove(const std::string& key);
    // The shared member list in order; null for a non-object.
    ObjectData* objectData() const;

    // True when both name the same array or object (or are equal plain values).
    bool sameAs(const Dynamic& other) const;
    // Structural equality (ints and floats compare by value).
    bool operator==(const Dynamic& other) const;
    // A deep copy: new arrays and objects all the way down.
    Dynamic clone() const;

private:
    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<ArrayData>,
                 std::shared_ptr<ObjectData>>
        value_;
};

} // namespace engine
