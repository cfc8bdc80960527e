#pragma once
// An input device of a player's input set: the keyboard (Keys) or the gamepad with an id.
class Device {
public:
    static const Device Keys;
    static Device Gamepad(int id) { return Device(true, id); }

    bool isGamepad() const { return gamepad_; }
    // The gamepad id; -1 stands for any gamepad.
    int id() const { return id_; }

    bool operator==(const Device&) const = default;

private:
    constexpr Device(bool gamepad, int id) : gamepad_(gamepad), id_(id) {}
    bool gamepad_;
    int id_;
};

inline const Device Device::Keys{false, 0};
