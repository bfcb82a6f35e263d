#pragma once

#include <string>
#include <variant>

#include "engine/animation/tween.h"
#include "engine/core/world.h"

namespace detail {

/// What a code tween changes.
class Motion {
public:
    virtual ~Motion() = default;
    /// Reads the start value, and gives the distance to the end value.
    virtual float Begin() { return 1; }
    virtual void Apply(float progress) = 0;
};

/// One code tween or sequence, behind its handles.
class TweenState : public Object {
public:
    using Id = std::variant<std::monostate, int, std::string>;

    /// A tween within a sequence.
    struct Step {
        float at = 0;
        Ref<TweenState> tween;
    };

    bool IsAlive() const { return !killed && target; }
    bool IsPlaying() const { return IsAlive() && !paused && !complete; }
    void Advance(float delta);
    void ReadStartValue();
    void Rewind();
    void Kill();
    void AddStep(float at, TweenState& tween);

    Ref<const Object> target;
    std::unique_ptr<Motion> motion;  // null in a sequence
    Timeline timeline;
    Easing easing = Ease::OutQuad;
    Id id;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    float lastAppendedAt = 0;
    bool speedBased = false;
    bool unscaled = false;
    bool paused = false;
    bool inSequence = false;

private:
    void Seek(double to);
    void SeekPasses(double from);
    void SeekSteps(float to);
    void RewindSteps();
    void Notify(const Tween::Callback& callback);

    std::vector<Step> steps;  // in order of time
    double time = 0;
    float stepTime = 0;
    int rewinds = 0;
    bool hasStartValue = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
};

/// Owns the code tweens and advances them in the order they were made.
class TweenSystem : public System {
public:
    void RunTweens() override;

    std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace detail
