#pragma once
// Which axes an operation acts on (screenCenter).
namespace engine {

enum class Axes { X = 1, Y = 2, XY = 3 };

inline bool hasX(Axes a) { return (static_cast<int>(a) & 1) != 0; }
inline bool hasY(Axes a) { return (static_cast<int>(a) & 2) != 0; }

} // namespace engine
