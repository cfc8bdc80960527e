/*
 * Turns an action and a frame number into a Pose, with no state kept between calls, so frames can
 * be asked for in any order. Two clocks drive the motion: t reaches 1 on the last frame and suits
 * actions that end somewhere, while cyc stops short of 1 so a loop does not show its first frame
 * twice. Sings and misses share one helper, and the misses then overwrite its face. Fields an
 * action leaves alone keep Pose's defaults.
 */
#include "graphics/Choreography.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

double ease(double t) { return t * t * (3 - 2 * t); }

// The sing pose toward a screen direction with the given strength (1 full reach).
Pose sing(int screenDir, bool vertical, double strength, int facing, int frame) {
    Pose p;
    // The first two frames overshoot the held reach by 12% and 5%, which gives the note its
    // attack.
    const double punch = strength * (frame == 0 ? 1.12 : frame == 1 ? 1.05 : 1.0);
    p.mouth = frame < 2 ? 0.95 : 0.75 - 0.05 * (frame % 2);
    p.smile = 0.4;
    if (!vertical) {
        // Example: singing left, a left-facing figure gets -1 * -1 = +1 and reaches with the front
        // arm, while a right-facing one gets -1 and throws both arms behind it.
        const double d = screenDir * facing; // +1 toward the facing side
        p.lean = 0.14 * d * punch;
        p.headTilt = 0.08 * d * punch;
        p.look = d;
        p.legSpread = 0.5 * punch;
        if (d > 0) {
            p.frontArm = 1.55 * punch;
            p.frontElbow = 0.05;
            p.backArm = -0.45;
            p.backElbow = 0.9;
        } else {
            p.frontArm = -1.3 * punch;
            p.frontElbow = -0.15;
            p.backArm = -1.6 * punch;
            p.backElbow = -0.1;
        }
        // The jolt uses screenDir without facing, so its sign is the same for both facings. It
        // drops from 6 to 2.4 after frame 0 and ignores strength.
        p.shakeX = 6 * screenDir * (frame == 0 ? 1 : 0.4);
    } else if (screenDir < 0) { // up
        p.stretch = 0.55 * punch;
        p.headTilt = -0.22 * punch;
        p.lookUp = -1;
        p.look = 0.4;
        p.frontArm = 2.75 * punch;
        p.frontElbow = 0.2;
        p.backArm = -0.5;
        p.backElbow = 0.6;
        p.bob = -10 * punch;
        p.legSpread = 0.2;
    } else { // down
        p.kneeBend = 0.75 * punch;
        p.bob = 12 * punch;
        p.lean = 0.22 * punch;
        p.headTilt = 0.22 * punch;
        p.lookUp = 1;
        p.look = 0.6;
        p.frontArm = 0.55;
        p.frontElbow = 0.1;
        p.backArm = 0.2;
        p.backElbow = 0.3;
        p.legSpread = 0.9 * punch;
        p.stretch = -0.35 * punch;
    }
    return p;
}

} // namespace

Pose Choreography::pose(Action action, int frame, int count, int facing) {
    // With 5 frames t runs 0, 0.25 .. 1 and cyc runs 0, 0.2 .. 0.8. A single frame gives 0 for
    // both, without dividing by zero.
    const double t = count > 1 ? double(frame) / (count - 1) : 0;
    const double cyc = count > 0 ? double(frame) / count : 0;
    Pose p;
    switch (action) {
    case Action::Idle: {
        // One bounce per loop: dip on the beat, rise back.
        const double b = std::exp(-cyc * 5) * std::cos(cyc * 3);
        // b is 1 on frame 0, crosses zero just past the middle of the loop and ends slightly
        // negative, so the body rebounds a little beyond rest before the next dip.
        p.bob = 14 * b;
        p.stretch = -0.25 * b;
        p.headTilt = 0.05 * std::sin(cyc * 2 * M_PI);
        p.frontArm = 0.35 + 0.1 * b;
        p.frontElbow = 0.9 + 0.3 * b;
        p.backArm = -0.25 - 0.08 * b;
        p.backElbow = 0.5;
        p.legSpread = 0.25;
        p.kneeBend = 0.2 * b;
        p.look = 0.3;
        p.smile = 0.7;
        // A 14-frame loop blinks on frame 11; loops under 8 frames never blink.
        if (count >= 8 && frame == count - 3) p.eyes = EyeLook::Closed; // a blink near the end of the loop
        break;
    }
    case Action::SingLeft:
        p = sing(-1, false, 1, facing, frame);
        break;
    case Action::SingRight:
        p = sing(1, false, 1, facing, frame);
        break;
    case Action::SingUp:
        p = sing(-1, true, 1, facing, frame);
        break;
    case Action::SingDown:
        p = sing(1, true, 1, facing, frame);
        break;
    case Action::MissLeft:
    case Action::MissRight:
    case Action::MissUp:
    case Action::MissDown: {
        const bool vertical = action == Action::MissUp || action == Action::MissDown;
        const int dir = (action == Action::MissLeft || action == Action::MissUp) ? -1 : 1;
        // The fixed frame 3 skips the overshoot, leaving a plain 0.55 reach. This assigns the
        // whole pose, so the overrides below have to come after it.
        p = sing(dir, vertical, 0.55, facing, 3);
        p.mouth = 0.2;
        p.smile = -0.9;
        p.eyes = frame % 3 == 2 ? EyeLook::Closed : EyeLook::Squint;
        p.brow = -1;
        // Added to the sing jolt, not replacing it: a left miss starts at -2.4 + 5 = 2.6. The
        // tremble shrinks from 5 to 2 by the last frame.
        p.shakeX += (frame % 2 ? -5 : 5) * (1 - t * 0.6);
        p.tint = Color::hex(0x3D2C8C, 0.42);
        break;
    }
    case Action::Hey: {
        // The arm is fully up at t = 0.4 and then holds.
        const double up = ease(std::min(1.0, t * 2.5));
        p.frontArm = 0.4 + 2.5 * up;
        p.frontElbow = 0.3 - 0.2 * up;
        p.backArm = -0.6;
        p.backElbow = 1.6; // hand on the hip
        p.eyes = EyeLook::Happy;
        p.mouth = 0.6;
        p.smile = 1;
        p.bob = -12 * up + 6 * std::sin(t * M_PI * 2);
        p.stretch = 0.3 * up;
        p.sparkle = up;
        p.legSpread = 0.4;
        p.blush = 0.6;
        break;
    }
    case Action::Dies: {
        // Recoil, slump to the knees, then fade to a pale ghostly blue.
        const double recoil = std::min(1.0, t / 0.25);
        // The slump runs from t = 0.2 to 0.65, starting just before the recoil peaks at 0.25. The
        // (1 - slump) factors below hand one over to the other without a jump.
        const double slump = ease(std::clamp((t - 0.2) / 0.45, 0.0, 1.0));
        // At slump 1 the lean, head tilt, kneel and arm angles equal the ones DeadLoop rests
        // around, so a change to either needs the other changed too.
        p.lean = -0.3 * recoil * (1 - slump) + 0.45 * slump;
        p.headTilt = -0.2 * recoil * (1 - slump) + 0.35 * slump;
        p.eyes = slump > 0.6 ? EyeLook::Dead : EyeLook::Wide;
        p.mouth = slump > 0.6 ? 0.1 : 0.7;
        p.smile = -1;
        p.brow = -1;
        p.kneel = slump;
        p.frontArm = 2.2 * recoil * (1 - slump) + 0.15 * slump;
        p.frontElbow = 0.4;
        p.backArm = -1.4 * recoil * (1 - slump) - 0.1 * slump;
        p.shakeX = (frame % 2 ? -6 : 6) * recoil * (1 - slump);
        p.tint = Color::hex(0x6FA8FF, 0.55 * ease(std::clamp((t - 0.5) / 0.5, 0.0, 1.0)));
        break;
    }
    case Action::DeadLoop: {
        // One whole sine per loop, so the last frame leads back into the first.
        const double breathe = std::sin(cyc * 2 * M_PI);
        p.kneel = 1;
        p.lean = 0.45 + 0.03 * breathe;
        p.headTilt = 0.35 + 0.03 * breathe;
        p.eyes = EyeLook::Dead;
        p.mouth = 0.1;
        p.smile = -1;
        p.frontArm = 0.15;
        p.backArm = -0.1;
        p.tint = Color::hex(0x6FA8FF, 0.5 + 0.1 * breathe);
        break;
    }
    case Action::DeadConfirm: {
        // At rise 0 the lean, tilt, kneel and arms match DeadLoop's resting values, so the confirm
        // can take over from the loop. The rise is complete at about t = 0.45.
        const double rise = ease(std::min(1.0, t * 2.2));
        p.kneel = 1 - 0.35 * rise;
        p.lean = 0.45 * (1 - rise);
        p.headTilt = 0.35 * (1 - rise) - 0.15 * rise;
        p.eyes = rise > 0.5 ? EyeLook::Happy : EyeLook::Closed;
        p.mouth = 0.5 * rise;
        p.smile = 1;
        // Up on one knee with the arms thrown out to the sides, not standing with them over the
        // head: the confirm stays inside the box the kneeling loop and its sign take, which the
        // game-over camera frames.
        p.frontArm = 0.15 + 1.75 * rise;
        p.frontElbow = 0.1;
        p.backArm = -0.1 - 1.6 * rise;
        // A white flash that is gone by t = 0.625; the max keeps its alpha from going negative
        // afterwards.
        p.tint = Color::hex(0xFFFFFF, 0.7 * std::max(0.0, 1 - t * 1.6));
        p.sparkle = rise;
        break;
    }
    case Action::Scared: {
        p.shakeX = (frame % 2 ? -7 : 7);
        p.eyes = EyeLook::Wide;
        p.brow = -1;
        p.mouth = 0.35;
        p.smile = -1;
        p.kneeBend = 0.35;
        p.bob = 6;
        p.frontArm = 2.1;
        p.frontElbow = 1.4;
        p.backArm = -2.0;
        p.backElbow = -1.3;
        p.lean = -0.08;
        p.look = -0.6;
        break;
    }
    case Action::Cheer: {
        const double up = ease(std::min(1.0, t * 2));
        p.frontArm = 0.5 + 2.4 * up;
        p.backArm = -0.5 - 2.3 * up;
        p.frontElbow = 0.2;
        p.backElbow = -0.2;
        p.eyes = EyeLook::Happy;
        p.mouth = 0.8;
        p.smile = 1;
        // A single hop: highest at t = 0.25, where up is 0.5, and back down at t = 0.5 while the
        // arms stay raised.
        p.bob = -16 * std::sin(up * M_PI);
        p.sparkle = up;
        p.blush = 0.7;
        break;
    }
    case Action::Sad: {
        p.lean = 0.15 * ease(std::min(1.0, t * 2));
        p.headTilt = 0.3 * ease(std::min(1.0, t * 2));
        p.eyes = EyeLook::Closed;
        p.brow = -1;
        p.smile = -1;
        p.frontArm = 0.1;
        p.backArm = -0.05;
        p.kneeBend = 0.2;
        p.tint = Color::hex(0x3D4C8C, 0.2);
        break;
    }
    case Action::Dance: {
        // Frames 0..14 sway to one side, 15..29 to the other, 30 rests in the middle.
        const int half = frame < 15 ? 0 : frame < 30 ? 1 : 2;
        // Dance reads the absolute frame and ignores count. x restarts in each half: frame 22
        // gives (22 - 15) / 14 = 0.5.
        const double x = half == 2 ? 0 : (frame - half * 15) / 14.0;
        const double side = half == 0 ? -1 : half == 1 ? 1 : 0;
        const double beat = std::exp(-x * 6);
        p.bob = 12 * beat - 4;
        // The min brings the sway back to the middle by about x = 0.77 and holds it there, so the
        // two halves join upright.
        p.lean = 0.1 * side * std::sin(M_PI * std::min(1.0, x * 1.3));
        p.headTilt = 0.14 * side * std::sin(M_PI * std::min(1.0, x * 1.2));
        p.frontArm = 0.5 + 0.5 * beat + (side > 0 ? 0.3 : 0);
        p.frontElbow = 1.2;
        p.backArm = -0.5 - 0.5 * beat - (side < 0 ? 0.3 : 0);
        p.backElbow = -1.0;
        p.kneeBend = 0.25 * beat;
        // The sign is opposite to the lean, so the hair trails the body.
        p.hairWind = -0.15 * side * std::sin(M_PI * x);
        p.eyes = x < 0.15 ? EyeLook::Happy : EyeLook::Open;
        p.smile = 0.9;
        p.look = 0.2 * side;
        break;
    }
    case Action::HairBlow: {
        p.hairWind = 0.8 + 0.2 * (frame % 2);
        p.lean = -0.08;
        p.eyes = EyeLook::Squint;
        p.frontArm = 2.4;
        p.frontElbow = 1.3;
        p.smile = 0.2;
        break;
    }
    case Action::HairFall: {
        // Both terms vanish at t = 1, so the hair comes to rest. The arm below starts from
        // HairBlow's 2.4 for the same continuity.
        p.hairWind = 0.9 * (1 - ease(t)) + 0.1 * std::sin(t * 9) * (1 - t);
        p.eyes = t < 0.5 ? EyeLook::Squint : EyeLook::Open;
        p.frontArm = 2.4 * (1 - ease(t)) + 0.5 * ease(t);
        p.frontElbow = 1.2;
        p.smile = 0.6;
        break;
    }
    }
    return p;
}

} // namespace assetgen
