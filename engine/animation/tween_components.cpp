/*
 * Plays tweens that live on nodes as components. Enabling one joins it to the runner's roster,
 * which advances it each frame while it runs; `Advance` moves its time, applies the eased progress
 * and disables it at the end.
 */
#include "engine/animation/tween_components.h"

#include "engine/animation/roster.h"
#include "engine/render/renderer.h"

class TweenComponent::Runner : public System {
public:
    void RunTweens() override {
        roster.Run(
            [](TweenComponent& tween) { tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    }

    detail::Roster<TweenComponent> roster;
};

TweenComponent& TweenComponent::SetEase(Easing value) {
    easing = std::move(value);
    return *this;
}

TweenComponent& TweenComponent::Delay(float seconds) {
    delay = seconds;
    return *this;
}

TweenComponent& TweenComponent::Group(int number) {
    group = number;
    return *this;
}

TweenComponent& TweenComponent::Forever(Loop how) {
    passes = kEndless;
    loop = how;
    return *this;
}

TweenComponent& TweenComponent::Unscaled() {
    unscaled = true;
    return *this;
}

// Keeps `listed`, since a cleared flag would let `Join` put the component on the roster twice.
void TweenComponent::ResetToBeginning() {
    *run = {.listed = run->listed};
    Apply(easing.At(0));
}

void TweenComponent::PlayForward() {
    run->reverse = false;
    SetEnabled(true);
}

void TweenComponent::PlayReverse() {
    run->reverse = true;
    SetEnabled(true);
}

void TweenComponent::Restart() {
    ResetToBeginning();
    PlayForward();
}

void TweenComponent::OnEnable() {
    World::Use<Runner>().roster.Join(*this, run->listed);
}

void TweenComponent::Advance(float delta) {
    const Timeline timeline{0, duration, passes, loop};
    if (run->reverse) {
        run->time = std::max(run->time - delta, 0.0);
    } else {
        // The delay uses up its part of the frame: with 0.1 left and a delta of 0.25, the time
        // moves by 0.15.
        const double waiting = std::clamp<double>(delay - run->waited, 0, delta);
        run->waited += waiting;
        run->time = std::min(run->time + delta - waiting, timeline.Length());
    }

    // With a duration of 0, progress at time 0 is already the end value, so the start is applied
    // directly.
    const bool atStart = run->reverse ? run->time == 0 : run->time == 0 && run->waited < delay;
    Apply(atStart ? easing.At(0) : timeline.Progress(run->time, easing));
    // Goes on while reversing above 0, waiting out the delay or short of the end.
    if (run->reverse != atStart || (!run->reverse && !timeline.IsOver(run->time))) return;

    // The next forward play then waits out the delay again.
    if (run->reverse) run->waited = 0;
    SetEnabled(false);
}

void ColorTween::Set(Color value) {
    node().Need<Renderer>().SetTint(value);
}

void AlphaTween::Set(float value) {
    node().Need<Renderer>().SetAlpha(value);
}
