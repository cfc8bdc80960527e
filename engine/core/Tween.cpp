/*
 * Turns elapsed time into values written to a target or passed to a callback. The factories build
 * a tween with make() and hand it to its manager with launch(); update() then waits out the delay,
 * captures the start once, computes scale_ and lets apply() write the result. A loop that ends
 * during a manager step is only marked in endedInStep_, and finishIfEnded() completes it later
 * through finishLoop(). Outside such a step, update() calls finishLoop() itself.
 */
#include "engine/core/Tween.h"

#include "engine/core/Basic.h"
#include "engine/core/G.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/core/TweenManager.h"

#include <algorithm>

namespace engine {

Tween::Tween(TweenManager* manager, double length, TweenOptions opts)
    : options(std::move(opts)), duration(length), manager_(manager ? manager : &G::tweens()) {
    backward = options.type == TweenType::BACKWARD;
}

std::shared_ptr<Tween> Tween::make(Kind kind, const std::shared_ptr<Basic>& target, double from, double to,
                                   double length, TweenOptions opts) {
    auto t = std::make_shared<Tween>(nullptr, length, std::move(opts));
    t->kind_ = kind;
    t->target_ = target;
    // A weak pointer alone cannot tell a num tween, which has no target, from one whose target has
    // died; update() cancels only the latter.
    t->hasTarget_ = target != nullptr;
    t->from_ = from;
    t->to_ = to;
    return t;
}

std::shared_ptr<Tween> Tween::launch(std::shared_ptr<Tween> tween) {
    tween->manager_->add(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::tween(const std::shared_ptr<Basic>& target, const Fields& fields, double length,
                                    TweenOptions opts) {
    auto t = make(Kind::Fields, target, 0, 0, length, std::move(opts));
    for (const auto& [name, value] : fields) t->fields_.push_back({name, value, 0, nullptr});
    return launch(t);
}

std::shared_ptr<Tween> Tween::num(double from, double to, double length, TweenOptions opts,
                                  std::function<void(double)> onValue) {
    auto t = make(Kind::Number, nullptr, from, to, length, std::move(opts));
    t->onValue_ = std::move(onValue);
    return launch(t);
}

std::shared_ptr<Tween> Tween::color(const std::shared_ptr<Sprite>& sprite, double length, ColorValue from,
                                    ColorValue to, TweenOptions opts) {
    return launch(make(Kind::Color, sprite, from, to, length, std::move(opts)));
}

std::shared_ptr<Tween> Tween::angle(const std::shared_ptr<Basic>& target, double from, double to, double length,
                                    TweenOptions opts) {
    auto t = make(Kind::Angle, target, from, to, length, std::move(opts));
    // FieldTrack lists to before from. Unlike a Fields tween, the start angle is the caller's and
    // is not read from the object.
    t->fields_.push_back({"angle", to, from, nullptr});
    return launch(t);
}

void Tween::cancelTweensOf(const Basic* target, const std::vector<std::string>& fields) {
    G::tweens().cancelTweensOf(target, fields);
}

void Tween::cancel() {
    active = false;
    finished = true;
    endedInStep_ = false;
    manager_->remove(*this);
}

void Tween::start() {
    secondsSinceStart_ = 0;
    executions = 0;
    // The next step past the delay reads the fields afresh and calls onStart again.
    capturedStart_ = false;
    endedInStep_ = false;
    finished = false;
    active = true;
    backward = options.type == TweenType::BACKWARD;
    manager_->add(shared_from_this());
}

bool Tween::acts(const Basic* target, const std::string& name) const {
    if (!hasTarget_ || target_.lock().get() != target) return false;
    if (name.empty()) return true;
    if (kind_ == Kind::Color) return name == "color";
    return std::any_of(fields_.begin(), fields_.end(), [&](const FieldTrack& f) { return f.name == name; });
}

// Runs on the first step past the start delay rather than at launch, so a Fields tween starts from
// the values the object has then. A name that is not found keeps a null field, which apply()
// skips.
void Tween::captureStart(Basic* target) {
    capturedStart_ = true;
    if (kind_ == Kind::Angle) {
        fields_[0].field = target->numericField("angle");
    } else if (kind_ == Kind::Fields) {
        for (auto& f : fields_) {
            f.field = target->numericField(f.name);
            if (!f.field) {
                ZQ_TRACE("Cannot tween \"" + f.name + "\": the object has no such number");
                continue;
            }
            f.from = *f.field;
        }
    }
    if (options.onStart) options.onStart(*this);
}

void Tween::apply(Basic* target) {
    switch (kind_) {
    case Kind::Fields:
    case Kind::Angle:
        // From 10 to 30 at scale 0.25 this writes 15.
        for (auto& f : fields_)
            if (f.field) *f.field = f.from + (f.to - f.from) * scale_;
        break;
    case Kind::Number:
        if (onValue_) onValue_(from_ + (to_ - from_) * scale_);
        break;
    case Kind::Color: {
        // Only color() makes tweens of this kind, and it takes a Sprite.
        auto* sprite = static_cast<Sprite*>(target);
        ColorValue c = Color::interpolate(static_cast<ColorValue>(from_), static_cast<ColorValue>(to_), scale_);
        sprite->color = c;
        sprite->alpha = Color::alphaFloat(c);
        break;
    }
    }
}

void Tween::update(double elapsed) {
    if (!active || finished) return;
    std::shared_ptr<Basic> target = target_.lock();
    if (hasTarget_ && (!target || target->destroyed())) {
        cancel();
        return;
    }
    secondsSinceStart_ += elapsed;
    // The delay and the motion share one clock: with a delay of 0.5 and a duration of 2, 1.5
    // seconds gives running 1 and percent 0.5.
    double delay = executions > 0 ? options.loopDelay : options.startDelay;
    if (secondsSinceStart_ + Math::TIME_EPSILON < delay) return;
    if (!capturedStart_) captureStart(target.get());
    // The epsilon lets the delay end slightly early, so the difference may be just below zero.
    double running = std::max(secondsSinceStart_ - delay, 0.0);
    bool done = duration <= 0 || running + Math::TIME_EPSILON >= duration;
    percent_ = done ? 1 : running / duration;
    double eased = options.ease ? options.ease(percent_) : percent_;
    // An ease need not return exactly 1 at its end; this makes the last write land on the end
    // value.
    if (done) eased = 1;
    scale_ = backward ? 1 - eased : eased;
    apply(target.get());
    if (options.onUpdate) options.onUpdate(*this);
    if (done) {
        if (manager_->stepping())
            endedInStep_ = true;
        else
            finishLoop();
    }
}

void Tween::finishIfEnded() {
    if (!endedInStep_) return;
    endedInStep_ = false;
    // If onUpdate cancels the tween on its last step, update() sets the mark again afterwards, so
    // finished is what prevents completion here.
    if (!finished) finishLoop();
}

// State is settled before onComplete runs, so a handler that calls start() has the last word.
void Tween::finishLoop() {
    ++executions;
    switch (options.type) {
    case TweenType::ONESHOT:
    case TweenType::PERSIST:
    case TweenType::BACKWARD:
        finished = true;
        active = false;
        break;
    case TweenType::PINGPONG:
        backward = !backward;
        [[fallthrough]];
    case TweenType::LOOPING:
        // Time past the end is dropped: a loop of 1 second that reaches 1.2 restarts at 0. The
        // captured start values stay, so each loop covers the same range.
        secondsSinceStart_ = 0;
        break;
    }
    if (options.onComplete) options.onComplete(*this);
}

} // namespace engine
