#pragma once
// A by-name value: null, bool, int, float, string, a reference to an object, or a list of
// values. Reads convert forgivingly: null reads as false / 0 / "", a number as bool is "not
// zero", a bool as number is 0 or 1, text as number parses or gives 0.
//
// An object reference keeps its object alive and remembers what it is: a display object
// (anything derived from Basic, reachable by name again through Reflection) or another kind of
// object, known only by its C++ type. A list is a copy of a sequence field at the time it was read.
#include "engine/core/Basic.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    enum class Type { Null, Bool, Int, Float, String, Object, List };

    struct Ref {
        std::shared_ptr<void> held;
        Basic* basic = nullptr;               // set when the object is a Basic
        const std::type_info* type = nullptr; // the static type it was stored as
        bool operator==(const Ref& o) const { return held == o.held; }
    };
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(List v) : v_(std::make_shared<const List>(std::move(v))) {}
    // A reference to an object; a null pointer gives a null value.
    template <class T>
    Value(const std::shared_ptr<T>& object) {
        if (!object) return;
        Ref ref;
        ref.held = std::const_pointer_cast<std::remove_const_t<T>>(object);
        if constexpr (std::is_base_of_v<Basic, T>) ref.basic = const_cast<std::remove_const_t<T>*>(object.get());
        ref.type = &typeid(T);
        v_ = std::move(ref);
    }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Float; }
    bool isObject() const { return type() == Type::Object; }
    bool isList() const { return type() == Type::List; }

    // An object reference reads as true, 0 and its kind ("object") as text.
    bool asBool() const;
    // A number truncated toward zero.
    int asInt() const;
    double asFloat() const;
    // Numbers in the shared number format, bools as "true"/"false", null as "null".
    std::string asString() const;

    // The referenced display object; null for anything else.
    std::shared_ptr<Basic> asBasic() const;
    // The referenced object as T when it is one (a Basic by dynamic type, another object by the
    // type it was stored as); null otherwise.
    template <class T>
    std::shared_ptr<T> as() const {
        const Ref* ref = std::get_if<Ref>(&v_);
        if (!ref) return nullptr;
        if constexpr (std::is_base_of_v<Basic, T>) {
            if (!ref->basic) return nullptr;
            T* cast = dynamic_cast<T*>(ref->basic);
            return cast ? std::shared_ptr<T>(ref->held, cast) : nullptr;
        } else {
            if (!ref->type || *ref->type != typeid(T)) return nullptr;
            return std::static_pointer_cast<T>(ref->held);
        }
    }
    // The elements of a list; empty for anything else.
    const List& asList() const;

    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, Ref, std::shared_ptr<const List>> v_;
};

} // namespace engine
