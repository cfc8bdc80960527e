/*
 * Converts a stored value to the type the reader asks for by switching on type() and taking the
 * matching variant alternative. type() is the variant's index cast to the enum, so both must list
 * their kinds in the same order, or std::get throws. asInt() falls back on asFloat(), and
 * asString() recurses into list elements.
 */
#include "engine/core/Value.h"

#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace engine {

bool Value::asBool() const {
    switch (type()) {
    case Type::Null:
        return false;
    case Type::Bool:
        return std::get<bool>(v_);
    case Type::Int:
        return std::get<int>(v_) != 0;
    case Type::Float:
        return std::get<double>(v_) != 0;
    case Type::String:
        // Only the exact text "true" counts, so "1" and "True" read as false.
        return std::get<std::string>(v_) == "true";
    case Type::Object:
        return true;
    case Type::List:
        return true;
    }
    return false;
}

double Value::asFloat() const {
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Bool:
        return std::get<bool>(v_) ? 1 : 0;
    case Type::Int:
        return std::get<int>(v_);
    case Type::Float:
        return std::get<double>(v_);
    case Type::String: {
        const std::string& s = std::get<std::string>(v_);
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12px" gives 12; if it used
        // nothing, end still points at the start and the result is 0.
        return end == s.c_str() ? 0 : d;
    }
    case Type::Object:
    case Type::List:
        return 0;
    }
    return 0;
}

int Value::asInt() const {
    if (type() == Type::Int) return std::get<int>(v_);
    double d = asFloat();
    // Casting a double outside the int range is undefined, so NaN, infinities and 2147483648.0
    // give 0, while 2147483647.9 passes and truncates to 2147483647.
    if (!std::isfinite(d) || d >= 2147483648.0 || d < -2147483648.0) return 0;
    return static_cast<int>(d);
}

std::string Value::asString() const {
    switch (type()) {
    case Type::Null:
        return "null";
    case Type::Bool:
        return std::get<bool>(v_) ? "true" : "false";
    case Type::Int:
        return std::to_string(std::get<int>(v_));
    case Type::Float:
        return numberToText(std::get<double>(v_));
    case Type::String:
        return std::get<std::string>(v_);
    case Type::Object:
        return "object";
    case Type::List: {
        std::string out = "[";
        for (const Value& v : asList()) out += (out.size() > 1 ? "," : "") + v.asString();
        return out + "]";
    }
    }
    return "";
}

std::shared_ptr<Basic> Value::asBasic() const {
    const Ref* ref = std::get_if<Ref>(&v_);
    if (!ref || !ref->basic) return nullptr;
    // Shares ownership with held but points at basic, whose address can differ from the one held
    // stores.
    return std::shared_ptr<Basic>(ref->held, ref->basic);
}

const Value::List& Value::asList() const {
    static const List empty;
    const auto* list = std::get_if<std::shared_ptr<const List>>(&v_);
    // The inner pointer is null after the value has been moved from, so it is tested too.
    return list && *list ? **list : empty;
}

bool Value::operator==(const Value& o) const {
    // Comparing the variants would compare list pointers, not elements. Other kinds must match in
    // type as well, so int 1 differs from float 1.0.
    if (isList() && o.isList()) return asList() == o.asList();
    return v_ == o.v_;
}

} // namespace engine
