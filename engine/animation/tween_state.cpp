/*
 * Moves code tweens and sequences through time. Each frame RunTweens gives the delta to Advance,
 * and Seek turns the new time into progress for a motion or into seeks on a sequence's steps,
 * which run the same code one level down. RunTweens passes over tweens that are in a sequence,
 * since their owner drives them. Callbacks can kill or rewind a tween in the middle of a seek, so
 * `killed` and `rewinds` are checked again after them.
 */
#include "engine/animation/tween_state.h"

namespace detail {

void TweenState::Advance(float delta) {
    if (delta <= 0) return;
    Seek(time + delta);
}

void TweenState::ReadStartValue() {
    if (std::exchange(hasStartValue, true) || !motion) return;
    const float distance = motion->Begin();
    // Until now the duration held a speed: a distance of 6 at speed 3 becomes 2 seconds. Seek
    // needs this done before it asks for the progress.
    if (speedBased) timeline.duration = timeline.duration > 0 ? distance / timeline.duration : 0;
}

void TweenState::Seek(double to) {
    if (!IsAlive() || (complete && timeline.IsOver(to))) return;
    const double from = std::exchange(time, to);
    // Time within the delay does nothing, unless a started tween is sought back into it: then its
    // start value must be applied.
    if (!timeline.IsPastDelay(to) && !(started && timeline.IsPastDelay(from))) return;

    // Any callback may kill or rewind this tween, which ends the seek.
    const auto interrupted = [this, before = rewinds] { return !IsAlive() || rewinds != before; };
    complete = false;
    if (!std::exchange(started, true)) Notify(onStart);
    if (interrupted()) return;

    ReadStartValue();
    if (motion) {
        motion->Apply(timeline.Progress(time, easing));
    } else {
        SeekPasses(from);
    }
    if (interrupted()) return;
    Notify(onUpdate);
    if (interrupted() || !timeline.IsOver(time)) return;

    complete = true;
    Notify(onComplete);
    // A step stays alive after its end, because its sequence may play it again. `complete` is
    // false here if onComplete rewound the tween.
    if (complete && !inSequence) Kill();
}

void TweenState::SeekPasses(double from) {
    const int before = rewinds;
    const int pass = timeline.PointAt(time).pass;
    // A pass is always played to its end, so that none of its steps is skipped by a long frame.
    for (int ended = timeline.PointAt(from).pass; ended < pass && rewinds == before; ++ended) {
        const bool yoyo = timeline.loop == Loop::Yoyo;
        // Going from pass 0 to pass 2, a yoyo runs its steps to the end and back to 0, while a
        // restart runs them to the end and rewinds them.
        SeekSteps(yoyo && ended % 2 == 1 ? 0 : timeline.duration);
        if (!yoyo && IsAlive()) RewindSteps();
    }
    if (rewinds != before) return;
    const bool endless = !IsFinite(timeline.duration);
    SeekSteps(endless ? static_cast<float>(time - timeline.delay)
                      : easing.At(timeline.PointAt(time).fraction) * timeline.duration);
}

void TweenState::SeekSteps(float to) {
    const int before = rewinds;
    // Backwards the steps go last to first, so where two change the same value the earlier one has
    // the final word.
    const bool backwards = to < std::exchange(stepTime, to);
    for (size_t i = 0; i < steps.size() && rewinds == before; ++i) {
        const Step step = steps[backwards ? steps.size() - 1 - i : i];
        if (!step.tween) continue;
        // The very end is exact, whatever rounding did to the sum of the steps' lengths.
        step.tween->Seek(to >= timeline.duration ? step.tween->timeline.Length() : to - step.at);
    }
}

void TweenState::RewindSteps() {
    stepTime = 0;
    for (size_t i = steps.size(); i-- > 0;) {
        if (steps[i].tween) steps[i].tween->Rewind();
    }
}

void TweenState::Rewind() {
    if (!IsAlive()) return;
    // The new count tells a seek that is under way to stop. `started` and `hasStartValue` stay
    // set, so onStart is not called again and the start value is not read anew.
    ++rewinds;
    time = 0;
    complete = false;
    RewindSteps();
    if (motion && hasStartValue) motion->Apply(easing.At(0));
}

void TweenState::Kill() {
    if (std::exchange(killed, true)) return;
    for (const Step& step : steps) {
        if (step.tween) step.tween->Kill();
    }
}

void TweenState::AddStep(float at, TweenState& tween) {
    Require(!tween.speedBased, "a speed-based tween has no length to plan a sequence by: give it a duration");
    Require(!tween.inSequence && &tween != this, "a tween can be in one sequence only: make another");
    tween.inSequence = true;
    // Steps at the same time keep the order in which they were added.
    steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, tween});
    timeline.duration = std::max(timeline.duration, at + static_cast<float>(tween.timeline.Length()));
}

void TweenState::Notify(const Tween::Callback& callback) {
    if (callback) Guarded(target.Get(), callback);
}

void TweenSystem::RunTweens() {
    // One that a callback makes begins in the next frame.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.inSequence || !tween.IsPlaying()) continue;
        try {
            tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (...) {
            Errors::ReportCurrentException(tween.target.Get());
            tween.Kill();
        }
    }
    for (const auto& tween : tweens) {
        if (!tween->target) tween->Kill();
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace detail
