#pragma once
// Reading the argument list of a by-name call or creation: a missing argument reads as null,
// so every optional parameter falls back to its default.
#include "engine/core/Reflection.h"

#include <string>

class ScriptArgs {
public:
    explicit ScriptArgs(const engine::Reflection::Args& args) : args_(args) {}

    double number(std::size_t i, double fallback = 0) const { return has(i) ? args_[i].asFloat() : fallback; }
    int integer(std::size_t i, int fallback = 0) const { return has(i) ? args_[i].asInt() : fallback; }
    bool flag(std::size_t i, bool fallback = false) const { return has(i) ? args_[i].asBool() : fallback; }
    std::string text(std::size_t i, const std::string& fallback = "") const {
        return has(i) ? args_[i].asString() : fallback;
    }

private:
    bool has(std::size_t i) const { return i < args_.size() && !args_[i].isNull(); }
    const engine::Reflection::Args& args_;
};
