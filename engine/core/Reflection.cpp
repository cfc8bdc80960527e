/*
 * Keeps one registry of class declarations and answers by-name access to objects through it. An
 * object's C++ type is first resolved to a declared class, exactly or by inference; a lookup then
 * climbs from that class through its parents and stops at the first one that has the name. Member
 * reads and writes try instance fields over the whole chain before any static. Parents are stored
 * as names and resolved during the walk, so a parent may be declared after its child.
 */
#include "engine/core/Reflection.h"

#include "engine/core/Trace.h"

#include <cmath>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {
struct Registry {
    // A map keeps its elements in place as others are added, so the pointers find() returns and
    // the reference a Declaration holds stay valid through later declarations.
    std::map<std::string, Reflection::ClassInfo> byName;
    // Classes declared for exactly that C++ type.
    std::unordered_map<std::type_index, std::string> byType;
    // Undeclared types answered by their nearest declared base ("" for none); cleared by every
    // declaration.
    std::unordered_map<std::type_index, std::string> inferred;
};
// Built on first use, so a declaration made during static initialisation of another source file
// finds it ready.
Registry& registry() {
    static Registry r;
    return r;
}

// Counts parent links up from a class: no parent gives 0, a parent that itself has none gives 1. A
// parent that is named but not declared still counts as one step. The limit of 64 ends the loop
// when parent names form a cycle.
int depthOf(const Reflection::ClassInfo& info) {
    int depth = 0;
    const Reflection::ClassInfo* at = &info;
    while (at && !at->parent.empty() && depth < 64) {
        at = Reflection::find(at->parent);
        ++depth;
    }
    return depth;
}

// Tries the exact type, then the cached inference, then a scan of all declarations. The scan
// writes to the registry, so even a const lookup changes shared state.
const Reflection::ClassInfo* infoOf(const Basic& object) {
    auto& r = registry();
    // typeid on a reference gives the object's dynamic type, not Basic.
    const std::type_index type(typeid(object));
    auto it = r.byType.find(type);
    if (it != r.byType.end()) return Reflection::find(it->second);
    auto cached = r.inferred.find(type);
    if (cached == r.inferred.end()) {
        // The deepest declared class the object is an instance of.
        std::string best;
        // Starting below 0 lets a class without a parent win. For an undeclared subclass of
        // PlayState, with PlayState at depth 1 and its parent MusicBeatState at 0, both match and
        // PlayState is kept. On equal depths the first name in map order stays.
        int bestDepth = -1;
        for (const auto& [name, info] : r.byName) {
            if (!info.isInstance || !info.isInstance(object)) continue;
            const int depth = depthOf(info);
            if (depth > bestDepth) {
                best = name;
                bestDepth = depth;
            }
        }
        // A failed search is cached too, as "", so the scan is not repeated for that type until
        // the next declaration.
        cached = r.inferred.emplace(type, best).first;
    }
    return cached->second.empty() ? nullptr : Reflection::find(cached->second);
}

// Visits a class, then its parents, until visit returns true. A null start or an undeclared parent
// ends the walk with false, and the limit of 64 classes stops a cycle of parent names.
template <class Visit>
bool walkFrom(const Reflection::ClassInfo* info, Visit visit) {
    for (int depth = 0; info && depth < 64; ++depth) {
        if (visit(*info)) return true;
        info = info->parent.empty() ? nullptr : Reflection::find(info->parent);
    }
    return false;
}

// Walks the class and its parents until visit returns true.
template <class Visit>
bool walkClasses(const Basic& object, Visit visit) {
    return walkFrom(infoOf(object), visit);
}

std::string describe(const Basic& object) {
    std::string name = Reflection::classNameOf(object);
    return name.empty() ? std::string("an undeclared class") : name;
}

// Leaves out untouched when no class of the chain has the static.
bool readStatic(const Reflection::ClassInfo* info, const std::string& name, Value& out) {
    return walkFrom(info, [&](const Reflection::ClassInfo& c) {
        auto it = c.staticGetters.find(name);
        if (it == c.staticGetters.end()) return false;
        out = it->second();
        return true;
    });
}

// Writes a static; nullopt when no class of the chain has a writable one of that name.
std::optional<bool> writeStatic(const Reflection::ClassInfo* info, const std::string& name, const Value& value) {
    // Three outcomes are kept apart: nullopt for no setter found, false for a value the setter
    // refused, true for stored. A refusal also ends the walk, so a parent's setter of the same
    // name is not tried.
    std::optional<bool> stored;
    walkFrom(info, [&](const Reflection::ClassInfo& c) {
        auto it = c.staticSetters.find(name);
        if (it == c.staticSetters.end()) return false;
        stored = it->second(value);
        return true;
    });
    return stored;
}

// Writes an instance field or, failing that, a static; nullopt when neither is declared.
std::optional<bool> write(Basic& object, const std::string& member, const Value& value) {
    std::optional<bool> stored;
    if (walkClasses(object, [&](const Reflection::ClassInfo& c) {
            auto it = c.setters.find(member);
            if (it == c.setters.end()) return false;
            stored = it->second(object, value);
            return true;
        }))
        return stored;
    // Reached only when no instance setter exists; a refused value has already returned above.
    return writeStatic(infoOf(object), member, value);
}
} // namespace

// A known name returns its existing entry, so repeated declarations extend one ClassInfo. If one
// C++ type is declared under two names, the later name answers for its objects.
Reflection::ClassInfo& Reflection::classInfo(const std::string& name, std::type_index type) {
    auto& r = registry();
    ClassInfo& info = r.byName[name];
    info.name = name;
    r.byType[type] = name;
    // The new class may be a nearer base for types already inferred, so those answers are worked
    // out again on demand.
    r.inferred.clear();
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

// Looks up only the exact type and skips inference: an object of an undeclared subclass gives
// null, not an instance of its declared base. Unlike create, it fails without a trace.
std::shared_ptr<Basic> Reflection::createLike(const Basic& object, const Args& args) {
    auto& r = registry();
    auto it = r.byType.find(std::type_index(typeid(object)));
    if (it == r.byType.end()) return nullptr;
    const ClassInfo* info = find(it->second);
    if (!info || !info->factory) return nullptr;
    return info->factory(args);
}

bool Reflection::has(const Basic& object, const std::string& member) {
    if (walkClasses(object, [&](const ClassInfo& c) { return c.getters.count(member) > 0; })) return true;
    return walkClasses(object, [&](const ClassInfo& c) { return c.staticGetters.count(member) > 0; });
}

bool Reflection::hasField(const Basic& object, const std::string& member) {
    return walkClasses(object, [&](const ClassInfo& c) { return c.getters.count(member) > 0; });
}

// A missing member and a field holding null both return a null Value; only the trace tells them
// apart.
Value Reflection::get(Basic& object, const std::string& member) {
    Value out;
    if (walkClasses(object, [&](const ClassInfo& c) {
            auto it = c.getters.find(member);
            if (it == c.getters.end()) return false;
            out = it->second(object);
            return true;
        }))
        return out;
    if (!readStatic(infoOf(object), member, out)) ZQ_TRACE("No field \"" + member + "\" on " + describe(object));
    return out;
}

bool Reflection::set(Basic& object, const std::string& member, const Value& value) {
    const std::optional<bool> stored = write(object, member, value);
    if (!stored) {
        ZQ_TRACE("No writable field \"" + member + "\" on " + describe(object));
        return false;
    }
    if (!*stored) ZQ_TRACE("Field \"" + member + "\" of " + describe(object) + " cannot hold " + value.asString());
    return *stored;
}

// Only an undeclared name throws; a refused value is traced, as in set.
void Reflection::setField(Basic& object, const std::string& member, const Value& value) {
    const std::optional<bool> stored = write(object, member, value);
    if (!stored) throw Error("Invalid field:" + member);
    if (!*stored) ZQ_TRACE("Field \"" + member + "\" of " + describe(object) + " cannot hold " + value.asString());
}

bool Reflection::hasMethod(const Basic& object, const std::string& name) {
    return static_cast<bool>(method(object, name));
}

// Returns a copy of the callable from the nearest class, so a child's operation hides its
// parent's. An empty result means not found, which hasMethod, call and callMethod test for.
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

Value Reflection::callMethod(Basic& object, const std::string& name, const Args& args) {
    Method m = method(object, name);
    if (!m) throw Error("Null Function Pointer");
    return m(object, args);
}

bool Reflection::hasStatic(const std::string& className, const std::string& name) {
    return walkFrom(find(className), [&](const ClassInfo& c) { return c.staticGetters.count(name) > 0; });
}

Value Reflection::getStatic(const std::string& className, const std::string& name) {
    Value out;
    if (!readStatic(find(className), name, out)) ZQ_TRACE("No static \"" + name + "\" on " + className);
    return out;
}

bool Reflection::setStatic(const std::string& className, const std::string& name, const Value& value) {
    const std::optional<bool> stored = writeStatic(find(className), name, value);
    if (!stored) {
        ZQ_TRACE("No writable static \"" + name + "\" on " + className);
        return false;
    }
    if (!*stored) ZQ_TRACE("Static \"" + name + "\" of " + className + " cannot hold " + value.asString());
    return *stored;
}

std::vector<std::string> Reflection::fieldNames(const std::string& className) {
    const ClassInfo* info = find(className);
    return info ? info->fields : std::vector<std::string>();
}

std::vector<std::string> Reflection::memberNames(const std::string& className) {
    const ClassInfo* info = find(className);
    return info ? info->members : std::vector<std::string>();
}

std::vector<std::string> Reflection::staticNames(const std::string& className) {
    const ClassInfo* info = find(className);
    return info ? info->statics : std::vector<std::string>();
}

// Numbers and strings are refused rather than converted; null passes and takes what asBool gives
// for it.
bool Reflection::fromValue(const Value& v, bool& out) {
    if (v.type() != Value::Type::Bool && !v.isNull()) return false;
    out = v.asBool();
    return true;
}

bool Reflection::fromValue(const Value& v, int& out) {
    if (!v.isNumber() && !v.isNull()) return false;
    double d = v.asFloat();
    // NaN and infinity have no int value, so they are refused and out keeps its old value. The
    // double overload accepts them.
    if (!std::isfinite(d)) return false;
    out = v.asInt();
    return true;
}

bool Reflection::fromValue(const Value& v, double& out) {
    if (!v.isNumber() && !v.isNull()) return false;
    out = v.asFloat();
    return true;
}

// Goes through the double overload to share its type check, and writes out only after that
// succeeds.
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
    // Null becomes an empty string directly, without asking asString for its text.
    out = v.isNull() ? std::string() : v.asString();
    return true;
}

} // namespace engine
