#pragma once

#include "engine/animation/timeline.h"
#include "engine/core/node.h"

/// A tween that is part of a scene, with authored start and end values:
/// `node.Add<ScaleTween>(Vec3(0), Vec3(1), 0.3f).SetEase(Ease::OutBack);`
/// It advances only while it is enabled on an active node, and disables itself at its end.
class TweenComponent : public Component {
public:
    float duration = 1;
    /// Waited before each run that begins at the start.
    float delay = 0;
    /// A number of the game's choosing, to tell the tweens of one tree apart.
    int group = 0;
    bool unscaled = false;

    /// Linear by default.
    TweenComponent& SetEase(Easing value);
    TweenComponent& Delay(float seconds);
    TweenComponent& Group(int number);
    TweenComponent& Forever(Loop how = Loop::Restart);
    TweenComponent& Unscaled();

    /// Applies the start value at once and faces forwards. It does not enable it.
    void ResetToBeginning();
    /// These enable it, and it goes on from where it is.
    void PlayForward();
    void PlayReverse();
    /// From the beginning.
    void Restart();

protected:
    explicit TweenComponent(float seconds) : duration(seconds) {}
    virtual void Apply(float progress) = 0;

private:
    class Runner;

    struct Run {
        double time = 0;  // after the delay
        double waited = 0;
        bool reverse = false;
        bool listed = false;
    };

    void OnEnable() override;
    void Advance(float delta);

    Easing easing = Ease::Linear;
    Loop loop = Loop::Restart;
    int passes = 1;
    Transient<Run> run;
};

/// A tween component between two values of one type.
template <class T>
class TweenBetween : public TweenComponent {
public:
    TweenBetween(T from, T to, float seconds) : TweenComponent(seconds), from(from), to(to) {}

    T from;
    T to;

protected:
    virtual void Set(T value) = 0;

private:
    void Apply(float progress) override { Set(Mix(from, to, progress)); }
};

class ScaleTween final : public TweenBetween<Vec3> {
    using TweenBetween::TweenBetween;
    void Set(Vec3 value) override { node().SetLocalScale(value); }
};

/// The local position.
class PositionTween final : public TweenBetween<Vec3> {
    using TweenBetween::TweenBetween;
    void Set(Vec3 value) override { node().SetLocalPosition(value); }
};

/// The local angles, through every degree between.
class RotationTween final : public TweenBetween<Vec3> {
    using TweenBetween::TweenBetween;
    void Set(Vec3 value) override { node().SetLocalEuler(value); }
};

/// The tint of the node's renderer or UI graphic.
class ColorTween final : public TweenBetween<Color> {
    using TweenBetween::TweenBetween;
    void Set(Color value) override;
};

/// The alpha of the node's renderer or UI graphic.
class AlphaTween final : public TweenBetween<float> {
    using TweenBetween::TweenBetween;
    void Set(float value) override;
};
