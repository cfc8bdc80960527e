#pragma once
// The body language of every animation: turns an action and a frame number into a Pose.
// Sing directions are screen directions, so a left-facing and a right-facing figure both
// reach toward the same side of the screen for "left".
#include "graphics/Figure.h"

namespace assetgen {

enum class Action {
    Idle,
    SingLeft,
    SingDown,
    SingUp,
    SingRight,
    MissLeft,
    MissDown,
    MissUp,
    MissRight,
    Hey,
    Dies,
    DeadLoop,
    DeadConfirm,
    Scared,
    Cheer,
    Sad,
    Dance,
    HairBlow,
    HairFall
};

class Choreography {
public:
    // The pose of frame `frame` of `count` for a figure facing `facing` (+1 right, -1 left).
    static Pose pose(Action action, int frame, int count, int facing);
};

} // namespace assetgen
