#include "engine/core/Value.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/NumberText.h"

namespace engine {

bool Value::asBool() const {
    switch (type()) {
    case Type::Null: return false;
    case Type::Bool: return std::get<bool>(v_);
    case Type::Int: return std::get<int>(v_) != 0;
    case Type::Float: return std::get<double>(v_) != 0;
    case Type::String: return std::get<std::string>(v_) == "true";
    }
    return false;
}

double Value::asFloat() const {
    switch (type()) {
    case Type::Null: return 0;
    case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Type::Int: return std::get<int>(v_);
    case Type::Float: return std::get<double>(v_);
    case Type::String: {
        const std::string& s = std::get<std::string>(v_);
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        return end == s.c_str() ? 0 : d;
    }
    }
    return 0;
}

int Value::asInt() const {
    if (type() == Type::Int) return std::get<int>(v_);
    double d = asFloat();
    if (!std::isfinite(d) || d >= 2147483648.0 || d < -2147483648.0) return 0;
    return static_cast<int>(d);
}

std::string Value::asString() const {
    switch (type()) {
    case Type::Null: return "null";
    case Type::Bool: return std::get<bool>(v_) ? "true" : "false";
    case Type::Int: return std::to_string(std::get<int>(v_));
    case Type::Float: return numberToText(std::get<double>(v_));
    case Type::String: return std::get<std::string>(v_);
    }
    return "";
}

} // namespace engine
