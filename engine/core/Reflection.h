#pragma once
// By-name access for the classes that declare it: class name -> factory, and per class the
// members readable and writable by name and the operations callable by name. Only declared
// members are exposed; a class sees its parent class's declarations too. Used for "restart this
// screen" (a new instance of the current state's class), script access and bars that read a
// field every frame.
//
//   Reflection::declare<PlayState>("PlayState", "MusicBeatState")
//       .field("health", &PlayState::health)
//       .method("endSong", [](PlayState& s, const Reflection::Args&) { s.endSong(); return Value(); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Basic.h"
#include "engine/core/UnitValue.h"
#include "engine/core/Value.h"

namespace engine {

class Reflection {
public:
    using Args = std::vector<Value>;
    using Factory = std::function<std::shared_ptr<Basic>(const Args&)>;
    using Getter = std::function<Value(Basic&)>;
    // Returns false when the value cannot be stored.
    using Setter = std::function<bool(Basic&, const Value&)>;
    using Method = std::function<Value(Basic&, const Args&)>;

    struct ClassInfo {
        std::string name;
        std::string parent;
        Factory factory;
        std::map<std::string, Getter> getters;
        std::map<std::string, Setter> setters;
        std::map<std::string, Method> methods;
    };

    // The declaration builder of one class.
    template <class T>
    class Declaration {
    public:
        explicit Declaration(ClassInfo& info) : info_(info) {}
        // A field read and written through a member pointer (bool, int, double, float, string or
        // a 0..1 value).
        // The member may belong to a base class of T.
        template <class F, class C>
        Declaration& field(const std::string& name, F C::*member) {
            static_assert(std::is_base_of_v<C, T>, "the field belongs to the declared class");
            info_.getters[name] = [member](Basic& o) { return toValue(static_cast<T&>(o).*member); };
            info_.setters[name] = [member](Basic& o, const Value& v) { return fromValue(v, static_cast<T&>(o).*member); };
            return *this;
        }
        // A read-only field or property through a getter.
        Declaration& property(const std::string& name, std::function<Value(T&)> get,
                              std::function<bool(T&, const Value&)> set = {}) {
            info_.getters[name] = [get](Basic& o) { return get(static_cast<T&>(o)); };
            if (set) info_.setters[name] = [set](Basic& o, const Value& v) { return set(static_cast<T&>(o), v); };
            return *this;
        }
        Declaration& method(const std::string& name, std::function<Value(T&, const Args&)> fn) {
            info_.methods[name] = [fn](Basic& o, const Args& a) { return fn(static_cast<T&>(o), a); };
            return *this;
        }
        // Replaces the factory (the default one uses T's default constructor when it has one).
        Declaration& factory(std::function<std::shared_ptr<T>(const Args&)> make) {
            info_.factory = [make](const Args& a) -> std::shared_ptr<Basic> { return make(a); };
            return *this;
        }

    private:
        ClassInfo& info_;
    };

    // Declares (or extends) class T under `name`, with an optional parent class name.
    template <class T>
    static Declaration<T> declare(const std::string& name, const std::string& parent = "") {
        static_assert(std::is_base_of_v<Basic, T>, "reflected classes derive from Basic");
        ClassInfo& info = classInfo(name, std::type_index(typeid(T)));
        if (!parent.empty()) info.parent = parent;
        if (!info.factory) {
            if constexpr (std::is_default_constructible_v<T>)
                info.factory = [](const Args&) -> std::shared_ptr<Basic> { return std::make_shared<T>(); };
        }
        return Declaration<T>(info);
    }

    // The declaration under a name; null when undeclared.
    static const ClassInfo* find(const std::string& name);
    // The class name of an object's most derived declared class; "" when undeclared.
    static std::string classNameOf(const Basic& object);
    // A new instance by class name; null (with a trace) when unknown or without a factory.
    static std::shared_ptr<Basic> create(const std::string& name, const Args& args = {});
    // A new instance of the object's own class.
    static std::shared_ptr<Basic> createLike(const Basic& object, const Args& args = {});

    // Member access through the object's class (and its parents). Unknown names trace and give
    // null / false.
    static bool has(const Basic& object, const std::string& member);
    static Value get(Basic& object, const std::string& member);
    static bool set(Basic& object, const std::string& member, const Value& value);
    static bool hasMethod(const Basic& object, const std::string& name);
    static Value call(Basic& object, const std::string& name, const Args& args = {});
    // The callable for an operation, bound to nothing; empty when unknown.
    static Method method(const Basic& object, const std::string& name);

    static Value toValue(bool v) { return Value(v); }
    static Value toValue(int v) { return Value(v); }
    static Value toValue(double v) { return Value(v); }
    static Value toValue(float v) { return Value(static_cast<double>(v)); }
    static Value toValue(const std::string& v) { return Value(v); }
    static Value toValue(const UnitValue& v) { return Value(static_cast<double>(v)); }
    static bool fromValue(const Value& v, bool& out);
    static bool fromValue(const Value& v, int& out);
    static bool fromValue(const Value& v, double& out);
    static bool fromValue(const Value& v, float& out);
    static bool fromValue(const Value& v, std::string& out);
    static bool fromValue(const Value& v, UnitValue& out);

private:
    static ClassInfo& classInfo(const std::string& name, std::type_index type);
};

} // namespace engine
