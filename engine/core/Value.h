#pragma once
// A by-name value: null, bool, int, float or string. Reads convert forgivingly: null reads as
// false / 0 / "", a number as bool is "not zero", a bool as number is 0 or 1, text as number
// parses or gives 0.
#include <cstddef>
#include <string>
#include <variant>

namespace engine {

class Value {
public:
    enum class Type { Null, Bool, Int, Float, String };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Float; }

    bool asBool() const;
    // A number truncated toward zero.
    int asInt() const;
    double asFloat() const;
    // Numbers in the shared number format, bools as "true"/"false", null as "null".
    std::string asString() const;

    bool operator==(const Value& o) const = default;

private:
    std::variant<std::monostate, bool, int, double, std::string> v_;
};

} // namespace engine
