/*
 * Keeps float and int uniforms in separate maps, so one name can hold a value in each.
 */
#include "engine/core/Shader.h"

namespace engine {

Shader::Shader(std::string fragmentSource) : fragmentSource_(std::move(fragmentSource)) {}

void Shader::setFloat(const std::string& name, double value) { floats_[name] = value; }

void Shader::setInt(const std::string& name, int value) { ints_[name] = value; }

// Uses find because a read must not add an entry to the map.
double Shader::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0 : it->second;
}

int Shader::getInt(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

} // namespace engine
