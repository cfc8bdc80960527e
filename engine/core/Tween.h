#pragma once
// Motion over time: numeric fields of an object moved from their values at the first step to
// targets, a plain number reported to a callback, a colour or an angle. Options give the ease,
// a start delay, per-step and completion callbacks and the type (ONESHOT ends and goes away,
// PERSIST ends and stays, LOOPING restarts, PINGPONG goes back and forth, BACKWARD plays from
// the end). Tweens run on a TweenManager (the global one, G::tweens()) that keeps them alive,
// hold their target weakly, and end quietly when the target is gone or destroyed. Several tweens
// may move one field at once (the last one stepped writes last). A duration of 0 or less
// finishes on the first step. Tweens are made by the factories below.
#include "engine/core/Color.h"
#include "engine/core/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Basic;
class Sprite;
class TweenManager;

enum class TweenType { PERSIST, LOOPING, PINGPONG, ONESHOT, BACKWARD };

class Tween;

struct TweenOptions {
    EaseFunction ease = Ease::linear;
    double startDelay = 0;
    // Pause between loops of LOOPING and PINGPONG tweens.
    double loopDelay = 0;
    TweenType type = TweenType::ONESHOT;
    std::function<void(Tween&)> onStart;
    std::function<void(Tween&)> onUpdate;
    std::function<void(Tween&)> onComplete;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Fields = std::vector<std::pair<std::string, double>>;

    // Moves the named numeric fields of target (Basic::numericField) to the given values. A name
    // the target lacks is traced and skipped.
    static std::shared_ptr<Tween> tween(const std::shared_ptr<Basic>& target, const Fields& fields, double duration,
                                        TweenOptions options = {});
    // Reports a value going from `from` to `to` to `onValue` each step.
    static std::shared_ptr<Tween> num(double from, double to, double duration, TweenOptions options,
                                      std::function<void(double)> onValue);
    // Moves a sprite's colour from one ARGB value to another (alpha byte into sprite alpha).
    static std::shared_ptr<Tween> color(const std::shared_ptr<Sprite>& sprite, double duration, ColorValue from,
                                        ColorValue to, TweenOptions options = {});
    // Turns an object from one angle to another.
    static std::shared_ptr<Tween> angle(const std::shared_ptr<Basic>& target, double from, double to, double duration,
                                        TweenOptions options = {});

    // Drops every tween of the global manager acting on the target (without completion).
    static void cancelTweensOf(const Basic* target, const std::vector<std::string>& fields = {});

    TweenOptions options;
    double duration = 0;
    // Counts while true.
    bool active = true;
    bool finished = false;
    // True while a PINGPONG tween runs backwards, or for BACKWARD.
    bool backward = false;
    // Loops completed.
    int executions = 0;

    // 0..1 before easing, and after.
    double percent() const { return percent_; }
    double scale() const { return scale_; }
    // The tween's target; null for num tweens or when it is gone.
    std::shared_ptr<Basic> target() const { return target_.lock(); }

    // Stops and leaves the manager without completion.
    void cancel();
    // Starts again from the beginning (start values are captured again).
    void start();
    // Advances by elapsed seconds (the manager calls this). A tween that reaches its end during a
    // manager's step is finished (completion, loop restart) only once the step has advanced every
    // tween; stepped on its own it finishes at once.
    void update(double elapsed);
    // True once the tween is over and leaves its manager (a PERSIST tween stays).
    bool retired() const { return finished && options.type != TweenType::PERSIST; }

    Tween(TweenManager* manager, double duration, TweenOptions options);

private:
    struct FieldTrack {
        std::string name;
        double to = 0;
        double from = 0;
        double* field = nullptr; // resolved when the start values are captured
    };
    enum class Kind { Fields, Number, Color, Angle };

    void captureStart(Basic* target);
    void apply(Basic* target);
    void finishLoop();
    // Finishes the loop that ended during the manager's step (the manager calls this).
    void finishIfEnded();
    // True when this tween moves that field of that target (any field when name is empty).
    bool acts(const Basic* target, const std::string& name) const;
    // A tween of that kind on the global manager, not yet added to it (target null for none).
    static std::shared_ptr<Tween> make(Kind kind, const std::shared_ptr<Basic>& target, double from, double to,
                                       double duration, TweenOptions options);
    static std::shared_ptr<Tween> launch(std::shared_ptr<Tween> tween);

    TweenManager* manager_;
    Kind kind_ = Kind::Number;
    std::weak_ptr<Basic> target_;
    bool hasTarget_ = false;
    std::vector<FieldTrack> fields_;
    bool capturedStart_ = false;
    double from_ = 0;
    double to_ = 0;
    std::function<void(double)> onValue_;
    double secondsSinceStart_ = 0;
    double percent_ = 0;
    double scale_ = 0;
    bool endedInStep_ = false;
    friend class TweenManager;
};

} // namespace engine
