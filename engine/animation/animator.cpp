/*
 * Plays one state's clip at a time on a node and moves between states by triggers, parameters and
 * clip ends. An advance takes a due transition, tells the state's behaviours, poses the node,
 * raises the cues just passed and then checks for the clip's end. Hooks, cues and tracks can
 * themselves change the state or end the animator, so `run->changes` and a `Ref` are checked
 * before work goes on. A jump only records the new state; hooks and pose follow when an advance
 * gets to them.
 */
#include "engine/animation/animator.h"

#include "engine/animation/roster.h"

namespace {

constexpr double kRounding = 1e-5;  // of a clip's length: a sum of frame times may fall this short of its end

}  // namespace

AnimatorState& AnimatorState::EnteredBy(std::string trigger) {
    entryTriggers.push_back(std::move(trigger));
    return *this;
}

AnimatorState& AnimatorState::On(std::string trigger, std::string nextState) {
    transitions.push_back({Transition::Cause::Trigger, std::move(trigger), std::move(nextState)});
    return *this;
}

AnimatorState& AnimatorState::When(std::string parameter, bool value, std::string nextState) {
    transitions.push_back(
        {value ? Transition::Cause::True : Transition::Cause::False, std::move(parameter), std::move(nextState)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string nextState) {
    transitions.push_back({Transition::Cause::End, {}, std::move(nextState)});
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

class Animator::Runner : public System {
public:
    void RunAnimators() override {
        roster.Run(
            [](Animator& animator) { animator.Advance(animator.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    }

    detail::Roster<Animator> roster;
};

/// Always enabled, since a disabled animator would not hear that its node was switched off.
class Animator::DeactivationWatch final : public Component {
public:
    explicit DeactivationWatch(Animator& animator) : animator(animator) {}

private:
    void OnDisable() override {
        // Disabling this component on a node that is still active must not rewind the animator.
        if (animator && !node().ActiveInTree()) animator->Reset();
    }

    Ref<Animator> animator;
};

void Animator::OnAdded() {
    node().Add<DeactivationWatch>(*this);
}

void Animator::OnEnable() {
    World::Use<Runner>().roster.Join(*this, run->listed);
}

// The old clip is rewound before the jump, while `run->state` still names it. Clearing `leaving`
// after the jump means that no exit hook runs for the state cut off. Parameters keep their values.
void Animator::Reset() {
    if (states.empty()) return;
    // A pooled object must not come back frozen in mid-move.
    if (run->entered && !IsFinished()) states[run->state].clip.Sample(node(), 0);
    JumpTo(0, 0);
    run->entered = false;
    run->leaving.reset();
    run->triggers.clear();
}

AnimatorState& Animator::AddState(std::string name, AnimationClip clip) {
    Require(!HasState(name), "an animator's states need different names");
    // A deque keeps references valid as it grows at the end, so a state returned earlier can still
    // be set up after more are added.
    return states.emplace_back(std::move(name), std::move(clip));
}

bool Animator::HasState(std::string_view name) const {
    return std::ranges::find(states, name, &AnimatorState::name) != states.end();
}

size_t Animator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end())
        throw std::invalid_argument(fmt::format("{}: no animator state \"{}\"", node().Path(), name));
    return found - states.begin();
}

// An unknown next state throws at the first advance, not when its transition comes up.
void Animator::CheckNames() const {
    for (const AnimatorState& state : states) {
        for (const auto& transition : state.transitions) IndexOf(transition.nextState);
        for (const auto& track : state.clip.tracks) {
            if (!track.path.empty()) node().Child(track.path);
        }
    }
}

void Animator::Play(std::string_view state) {
    if (state != StateName() || IsFinished()) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const size_t index = IndexOf(state);
    // A looping clip takes 2.25 as a quarter into its third pass. Others are clamped, as
    // `IsFinished` compares with exactly 0 or 1.
    JumpTo(index, states[index].clip.Loops() ? normalizedTime : Clamp01(normalizedTime));
}

void Animator::JumpTo(size_t state, double time) {
    // Only a state whose behaviours heard of the entry is owed an exit. Jumping from Idle to Hit
    // to Fall before an advance leaves Idle in `leaving`, and Hit hears nothing.
    if (std::exchange(run->entered, false)) run->leaving = run->state;
    run->state = state;
    run->time = time;
    run->fresh = true;
    ++run->changes;
}

void Animator::SetTrigger(std::string_view name) {
    if (node().ActiveInTree() && !IsTriggerSet(name)) run->triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    UseTrigger(name);
}

bool Animator::UseTrigger(std::string_view name) {
    return std::erase(run->triggers, name) > 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::ranges::find(run->triggers, name) != run->triggers.end();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters.find(name); found != parameters.end()) {
        found->second = value;
    } else {
        parameters.emplace(name, value);
    }
}

float Animator::Float(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

std::string_view Animator::StateName() const {
    return states.empty() ? std::string_view() : states[run->state].name;
}

float Animator::StateSpeed() const {
    if (states.empty()) return 0;
    const AnimatorState& state = states[run->state];
    const auto factor = parameters.find(state.speedParameter);
    return factor == parameters.end() ? 1 : factor->second;
}

bool Animator::IsFinished() const {
    if (states.empty()) return true;
    // The exact comparison works because `PlayClip` snaps to the ends. A speed of 0 counts as
    // forward.
    return !states[run->state].clip.Loops() && run->time == (speed * StateSpeed() < 0 ? 0 : 1);
}

void Animator::Advance(float seconds) {
    if (states.empty() || !node().ActiveInTree()) return;
    if (!std::exchange(run->checked, true)) CheckNames();

    TakeTransition();
    const Ref<Animator> alive = this;
    const auto interrupted = [&, before = run->changes] { return !alive || run->changes != before; };
    if (run->entered) {
        Tell(run->state, &StateBehaviour::OnStateUpdate);
    } else {
        TellEntry();
    }
    if (interrupted()) return;
    PlayClip(seconds);
    if (!interrupted()) TakeEndTransition();
}

void Animator::TakeTransition() {
    using Cause = AnimatorState::Transition::Cause;
    // Entry triggers come before the state's own transitions, and in both the earliest added wins.
    // At most one transition is taken, and triggers that match nothing stay set.
    for (size_t index = 0; index < states.size() && !run->triggers.empty(); ++index) {
        for (const std::string& trigger : states[index].entryTriggers) {
            if (UseTrigger(trigger)) return JumpTo(index, 0);
        }
    }
    for (const auto& [cause, parameter, nextState] : states[run->state].transitions) {
        if (cause == Cause::End) continue;
        // An unset parameter reads as false, so a `When` that waits for false leaves at once.
        if (cause == Cause::Trigger ? UseTrigger(parameter) : Bool(parameter) == (cause == Cause::True))
            return JumpTo(IndexOf(nextState), 0);
    }
}

void Animator::TakeEndTransition() {
    // A looping clip counts as ended once its first pass is complete. Time past the end is not
    // carried into the next state.
    if (!IsFinished() && !(states[run->state].clip.Loops() && run->time >= 1)) return;
    for (const auto& transition : states[run->state].transitions) {
        if (transition.cause == AnimatorState::Transition::Cause::End) return JumpTo(IndexOf(transition.nextState), 0);
    }
}

void Animator::PlayClip(float seconds) {
    const AnimationClip& clip = states[run->state].clip;
    const double step = static_cast<double>(seconds) * speed * StateSpeed();
    const double from = run->time;
    // Time runs in clip lengths: 0.1 s at speed 1 in a 0.4 s clip moves 0.5 to 0.75. A clip
    // without length ends at once.
    double to = clip.Length() > 0 ? from + step / clip.Length() : 1;
    const bool loops = clip.Loops() && clip.Length() > 0;
    // Without the snap, a sum just short of 1 would hold back the end transition for another
    // frame.
    if (!loops) to = to > 1 - kRounding ? 1 : to < kRounding && step < 0 ? 0 : to;
    run->time = to;

    // A track may switch the node off, which resets the animator; the cues of this stretch are
    // then dropped.
    const int before = run->changes;
    clip.Sample(node(), static_cast<float>(loops ? to - std::floor(to) : to) * clip.Length());
    if (to != from && run->changes == before) RaiseCues(from, to, std::exchange(run->fresh, false));
}

void Animator::RaiseCues(double from, double to, bool includeFrom) {
    const AnimationClip& clip = states[run->state].clip;
    if (clip.cues.empty()) return;
    const Ref<Animator> alive = this;
    const int before = run->changes;
    const int direction = to > from ? 1 : -1;
    const bool loops = clip.Loops() && clip.Length() > 0;
    const int lastPass = loops ? FloorToInt(to) : 0;
    // Walks the passes in the direction of play. From 0.9 to 1.2, a cue at 0.1 is too early in
    // pass 0 and is raised at 1.1 in pass 1.
    for (int pass = loops ? FloorToInt(from) : 0; (lastPass - pass) * direction >= 0; pass += direction) {
        for (size_t i = 0; i < clip.cues.size(); ++i) {
            const auto& cue = clip.cues[direction > 0 ? i : clip.cues.size() - 1 - i];
            const double at = pass + static_cast<double>(clip.Length() > 0 ? cue.time / clip.Length() : 0);
            // The start is left out because the advance before covered it, except just after a
            // jump, so a cue at 0 is raised on entry.
            const bool passed =
                ((at - from) * direction > 0 || (includeFrom && at == from)) && (to - at) * direction >= 0;
            if (!passed) continue;
            Guarded(this, [&] { cue.function(node()); });
            if (!alive || run->changes != before) return;
        }
    }
}

void Animator::TellEntry() {
    const int before = run->changes;
    if (const auto left = std::exchange(run->leaving, std::nullopt)) Tell(*left, &StateBehaviour::OnStateExit);
    // An exit hook that jumps cancels this entry, and one that advances the animator may already
    // have made it.
    if (run->changes != before || std::exchange(run->entered, true)) return;
    Tell(run->state, &StateBehaviour::OnStateEnter);
}

void Animator::Tell(size_t state, void (StateBehaviour::*hook)(Animator&)) {
    const Ref<Animator> alive = this;
    // `alive` is tested before `states` is touched, and the size is read anew because a hook may
    // add behaviours.
    for (size_t i = 0; alive && i < states[state].behaviours.size(); ++i) {
        Guarded(this, [&] { (*states[state].behaviours[i].object.*hook)(*this); });
    }
}
