#include "engine/core/Reflection.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/Trace.h"

namespace engine {

namespace {
struct Registry {
    std::map<std::string, Reflection::ClassInfo> byName;
    std::unordered_map<std::type_index, std::string> byType;
};
Registry& registry() {
    static Registry r;
    return r;
}

const Reflection::ClassInfo* infoOf(const Basic& object) {
    auto& r = registry();
    auto it = r.byType.find(std::type_index(typeid(object)));
    if (it == r.byType.end()) return nullptr;
    return Reflection::find(it->second);
}

// Walks the class and its parents until visit returns true.
template <class Visit>
bool walkClasses(const Basic& object, Visit visit) {
    const Reflection::ClassInfo* info = infoOf(object);
    for (int depth = 0; info && depth < 64; ++depth) {
        if (visit(*info)) return true;
        info = info->parent.empty() ? nullptr : Reflection::find(info->parent);
    }
    return false;
}

std::string describe(const Basic& object) {
    std::string name = Reflection::classNameOf(object);
    return name.empty() ? std::string("an undeclared class") : name;
}
} // namespace

Reflection::ClassInfo& Reflection::classInfo(const std::string& name, std::type_index type) {
    auto& r = registry();
    ClassInfo& info = r.byName[name];
    info.name = name;
    r.byType[type] = name;
    return info;
}

const Reflection::ClassInfo* Reflection::find(const std::string& name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

std::string Reflection::classNameOf(const Basic& object) {
    const ClassInfo* info = infoOf(object);
    return info ? info->name : std::string();
}

std::shared_ptr<Basic> Reflection::create(const std::string& name, const Args& args) {
    const ClassInfo* info = find(name);
    if (!info || !info->factory) {
        ZQ_TRACE("Cannot create an instance of \"" + name + "\"");
        return nullptr;
    }
    return info->factory(args);
}

std::shared_ptr<Basic> Reflection::createLike(const Basic& object, const Args& args) {
    const ClassInfo* info = infoOf(object);
    if (!info || !info->factory) return nullptr;
    return info->factory(args);
}

bool Reflection::has(const Basic& object, const std::string& member) {
    return walkClasses(object, [&](const ClassInfo& c) { return c.getters.count(member) > 0; });
}

Value Reflection::get(Basic& object, const std::string& member) {
    Value out;
    if (!walkClasses(object, [&](const ClassInfo& c) {
            auto it = c.getters.find(member);
            if (it == c.getters.end()) return false;
            out = it->second(object);
            return true;
        }))
        ZQ_TRACE("No field \"" + member + "\" on " + describe(object));
    return out;
}

bool Reflection::set(Basic& object, const std::string& member, const Value& value) {
    bool stored = false;
    if (!walkClasses(object, [&](const ClassInfo& c) {
            auto it = c.setters.find(member);
            if (it == c.setters.end()) return false;
            stored = it->second(object, value);
            return true;
        })) {
        ZQ_TRACE("No writable field \"" + member + "\" on " + describe(object));
        return false;
    }
    if (!stored) ZQ_TRACE("Field \"" + member + "\" of " + describe(object) + " cannot hold " + value.asString());
    return stored;
}

bool Reflection::hasMethod(const Basic& object, const std::string& name) {
    return static_cast<bool>(method(object, name));
}

Reflection::Method Reflection::method(const Basic& object, const std::string& name) {
    Method found;
    walkClasses(object, [&](const ClassInfo& c) {
        auto it = c.methods.find(name);
        if (it == c.methods.end()) return false;
        found = it->second;
        return true;
    });
    return found;
}

Value Reflection::call(Basic& object, const std::string& name, const Args& args) {
    Method m = method(object, name);
    if (!m) {
        ZQ_TRACE("No operation \"" + name + "\" on " + describe(object));
        return Value();
    }
    return m(object, args);
}

bool Reflection::fromValue(const Value& v, bool& out) {
    if (v.type() != Value::Type::Bool && !v.isNull()) return false;
    out = v.asBool();
    return true;
}

bool Reflection::fromValue(const Value& v, int& out) {
    if (!v.isNumber() && !v.isNull()) return false;
    double d = v.asFloat();
    if (!std::isfinite(d)) return false;
    out = v.asInt();
    return true;
}

bool Reflection::fromValue(const Value& v, double& out) {
    if (!v.isNumber() && !v.isNull()) return false;
    out = v.asFloat();
    return true;
}

bool Reflection::fromValue(const Value& v, float& out) {
    double d = 0;
    if (!fromValue(v, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool Reflection::fromValue(const Value& v, UnitValue& out) {
    double d = 0;
    if (!fromValue(v, d)) return false;
    out = d;
    return true;
}

bool Reflection::fromValue(const Value& v, std::string& out) {
    if (v.type() != Value::Type::String && !v.isNull()) return false;
    out = v.isNull() ? std::string() : v.asString();
    return true;
}

} // namespace engine
