#pragma once
// A keyboard layout choice for a player's input set: Solo, Duo(first), None or Custom.
// Kept for the callers that pass one; the bindings always come from the saved key names.
class KeyboardScheme {
public:
    enum class Kind { Solo, Duo, None, Custom };

    static const KeyboardScheme Solo;
    static const KeyboardScheme None;
    static const KeyboardScheme Custom;
    static KeyboardScheme Duo(bool first) { return KeyboardScheme(Kind::Duo, first); }

    Kind kind() const { return kind_; }
    // The argument of Duo.
    bool first() const { return first_; }

    bool operator==(const KeyboardScheme&) const = default;

private:
    constexpr KeyboardScheme(Kind kind, bool first = false) : kind_(kind), first_(first) {}
    Kind kind_;
    bool first_;
};

inline const KeyboardScheme KeyboardScheme::Solo{Kind::Solo};
inline const KeyboardScheme KeyboardScheme::None{Kind::None};
inline const KeyboardScheme KeyboardScheme::Custom{Kind::Custom};
