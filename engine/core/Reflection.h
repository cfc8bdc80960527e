#pragma once
// By-name access for the classes that declare it: class name -> factory, and per class the
// members readable and writable by name, the operations callable by name and the class's
// statics. Only declared members are exposed; a class sees its parent class's declarations
// too, and an object of an undeclared class answers as its nearest declared base class. Used
// for "restart this screen" (a new instance of the current state's class), script access and
// bars that read a field every frame.
//
//   Reflection::declare<PlayState>("PlayState", "MusicBeatState")
//       .field("health", &PlayState::health)
//       .field("camHUD", &PlayState::camHUD)            // an object reference
//       .staticField("SONG", &PlayState::SONG)
//       .method("endSong", [](PlayState& s, const Reflection::Args&) { s.endSong(); return Value(); });
//
// Fields hold bool, int, double, float, string, 0..1 values, shared pointers to objects (read
// as references; a write of an object of another class stores null) and sequences (read as a
// list copy). Names are kept in declaration order for listing.
//
// The plain forms (get, set, call) trace an unknown name and give null / false. The strict
// forms (setField, callMethod) throw Reflection::Error with the text a script sees:
// "Invalid field:" + name for a write of an undeclared member, "Null Function Pointer" for a
// call of an undeclared operation.
#include "engine/core/Basic.h"
#include "engine/core/UnitValue.h"
#include "engine/core/Value.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Reflection {
public:
    using Args = std::vector<Value>;
    using Factory = std::function<std::shared_ptr<Basic>(const Args&)>;
    using Getter = std::function<Value(Basic&)>;
    // Returns false when the value cannot be stored.
    using Setter = std::function<bool(Basic&, const Value&)>;
    using Method = std::function<Value(Basic&, const Args&)>;
    using StaticGetter = std::function<Value()>;
    using StaticSetter = std::function<bool(const Value&)>;

    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct ClassInfo {
        std::string name;
        std::string parent;
        Factory factory;
        std::map<std::string, Getter> getters;
        std::map<std::string, Setter> setters;
        std::map<std::string, Method> methods;
        std::map<std::string, StaticGetter> staticGetters;
        std::map<std::string, StaticSetter> staticSetters;
        // Fields and operations, and statics, in declaration order.
        std::vector<std::string> members;
        std::vector<std::string> fields;
        std::vector<std::string> statics;
        // True when the object is an instance of this class.
        std::function<bool(const Basic&)> isInstance;
    };

    // The declaration builder of one class.
    template <class T>
    class Declaration {
    public:
        explicit Declaration(ClassInfo& info) : info_(info) {}
        // A field read and written through a member pointer. The member may belong to a base
        // class of T.
        template <class F, class C>
        Declaration& field(const std::string& name, F C::*member) {
            static_assert(std::is_base_of_v<C, T>, "the field belongs to the declared class");
            Getter get = [member](Basic& o) { return toValue(static_cast<T&>(o).*member); };
            Setter set = [member](Basic& o, const Value& v) { return fromValue(v, static_cast<T&>(o).*member); };
            return addField(name, std::move(get), std::move(set));
        }
        // A field or property through a getter, and a setter when it is writable.
        Declaration& property(const std::string& name, std::function<Value(T&)> get,
                              std::function<bool(T&, const Value&)> set = {}) {
            Setter setter;
            if (set) setter = [set](Basic& o, const Value& v) { return set(static_cast<T&>(o), v); };
            return addField(
                name, [get](Basic& o) { return get(static_cast<T&>(o)); }, std::move(setter));
        }
        Declaration& method(const std::string& name, std::function<Value(T&, const Args&)> fn) {
            info_.methods[name] = [fn](Basic& o, const Args& a) { return fn(static_cast<T&>(o), a); };
            remember(info_.members, name);
            return *this;
        }
        // A static of the class, read and written through its address.
        template <class F>
        Declaration& staticField(const std::string& name, F* variable) {
            info_.staticGetters[name] = [variable] { return toValue(*variable); };
            info_.staticSetters[name] = [variable](const Value& v) { return fromValue(v, *variable); };
            remember(info_.statics, name);
            return *this;
        }
        // A static through a getter, and a setter when it is writable.
        Declaration& staticProperty(const std::string& name, StaticGetter get, StaticSetter set = {}) {
            info_.staticGetters[name] = std::move(get);
            if (set)
                info_.staticSetters[name] = std::move(set);
            else
                info_.staticSetters.erase(name);
            remember(info_.statics, name);
            return *this;
        }
        // Replaces the factory (the default one uses T's default constructor when it has one).
        Declaration& factory(std::function<std::shared_ptr<T>(const Args&)> make) {
            info_.factory = [make](const Args& a) -> std::shared_ptr<Basic> { return make(a); };
            return *this;
        }

    private:
        Declaration& addField(const std::string& name, Getter get, Setter set) {
            info_.getters[name] = std::move(get);
            if (set)
                info_.setters[name] = std::move(set);
            else
                info_.setters.erase(name);
            remember(info_.members, name);
            remember(info_.fields, name);
            return *this;
        }
        static void remember(std::vector<std::string>& names, const std::string& name) {
            for (const std::string& n : names)
                if (n == name) return;
            names.push_back(name);
        }
        ClassInfo& info_;
    };

    // Declares (or extends) class T under `name`, with an optional parent class name.
    template <class T>
    static Declaration<T> declare(const std::string& name, const std::string& parent = "") {
        static_assert(std::is_base_of_v<Basic, T>, "reflected classes derive from Basic");
        ClassInfo& info = classInfo(name, std::type_index(typeid(T)));
        if (!parent.empty()) info.parent = parent;
        if (!info.isInstance) {
            if constexpr (std::is_same_v<T, Basic>)
                info.isInstance = [](const Basic&) { return true; };
            else
                info.isInstance = [](const Basic& b) { return dynamic_cast<const T*>(&b) != nullptr; };
        }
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

    // Member access through the object's class (and its parents); a name that is not an instance
    // member is looked up among the statics of the same classes. Unknown names trace and give
    // null / false.
    static bool has(const Basic& object, const std::string& member);
    // True when the object's classes declare an instance field of that name (statics aside).
    static bool hasField(const Basic& object, const std::string& member);
    static Value get(Basic& object, const std::string& member);
    static bool set(Basic& object, const std::string& member, const Value& value);
    static bool hasMethod(const Basic& object, const std::string& name);
    static Value call(Basic& object, const std::string& name, const Args& args = {});
    // The callable for an operation, bound to nothing; empty when unknown.
    static Method method(const Basic& object, const std::string& name);

    // Strict forms for scripts: a write of a member the object's classes do not declare (as a
    // writable field or static) throws Error("Invalid field:" + name); a value the field cannot
    // hold is traced and leaves it unchanged. A call of an undeclared operation throws
    // Error("Null Function Pointer").
    static void setField(Basic& object, const std::string& member, const Value& value);
    static Value callMethod(Basic& object, const std::string& name, const Args& args = {});

    // Statics by class name (and its parents); unknown names trace and give null / false.
    static bool hasStatic(const std::string& className, const std::string& name);
    static Value getStatic(const std::string& className, const std::string& name);
    static bool setStatic(const std::string& className, const std::string& name, const Value& value);

    // Names a class declares itself (not its parents), in declaration order: its instance
    // fields; its fields and operations together; its statics. Empty for an unknown class.
    static std::vector<std::string> fieldNames(const std::string& className);
    static std::vector<std::string> memberNames(const std::string& className);
    static std::vector<std::string> staticNames(const std::string& className);

    // Argument i of a by-name call; null when absent.
    static Value arg(const Args& args, std::size_t i) { return i < args.size() ? args[i] : Value(); }

    static Value toValue(bool v) { return Value(v); }
    static Value toValue(int v) { return Value(v); }
    static Value toValue(double v) { return Value(v); }
    static Value toValue(float v) { return Value(static_cast<double>(v)); }
    static Value toValue(long v) { return Value(static_cast<double>(v)); }
    static Value toValue(long long v) { return Value(static_cast<double>(v)); }
    static Value toValue(const std::string& v) { return Value(v); }
    static Value toValue(const UnitValue& v) { return Value(static_cast<double>(v)); }
    template <class U>
    static Value toValue(const std::shared_ptr<U>& v) {
        return Value(v);
    }
    template <class U>
    static Value toValue(const std::vector<U>& v) {
        return listOf(v);
    }
    template <class U>
    static Value toValue(const std::deque<U>& v) {
        return listOf(v);
    }
    template <class U, std::size_t N>
    static Value toValue(const std::array<U, N>& v) {
        return listOf(v);
    }

    static bool fromValue(const Value& v, bool& out);
    static bool fromValue(const Value& v, int& out);
    static bool fromValue(const Value& v, double& out);
    static bool fromValue(const Value& v, float& out);
    static bool fromValue(const Value& v, std::string& out);
    static bool fromValue(const Value& v, UnitValue& out);
    // An object of U (or null); an object of another class, or any other value, stores null.
    template <class U>
    static bool fromValue(const Value& v, std::shared_ptr<U>& out) {
        out = v.as<U>();
        return true;
    }
    // A list of values each element can hold; anything else is refused.
    template <class U>
    static bool fromValue(const Value& v, std::vector<U>& out) {
        if (!v.isList()) return false;
        std::vector<U> read;
        for (const Value& e : v.asList()) {
            U item{};
            if (!fromValue(e, item)) return false;
            read.push_back(std::move(item));
        }
        out = std::move(read);
        return true;
    }
    template <class U>
    static bool fromValue(const Value&, std::deque<U>&) {
        return false;
    }
    template <class U, std::size_t N>
    static bool fromValue(const Value& v, std::array<U, N>& out) {
        if (!v.isList() || v.asList().size() != N) return false;
        std::array<U, N> read{};
        for (std::size_t i = 0; i < N; ++i)
            if (!fromValue(v.asList()[i], read[i])) return false;
        out = read;
        return true;
    }

private:
    template <class Seq>
    static Value listOf(const Seq& seq) {
        Value::List list;
        list.reserve(seq.size());
        for (const auto& e : seq) list.push_back(toValue(e));
        return Value(std::move(list));
    }
    static ClassInfo& classInfo(const std::string& name, std::type_index type);
};

} // namespace engine
