#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"

class Animator;

/// Code that belongs to one state of one animator. A copy of the animator gets a copy of it.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    /// At each advance but the one that entered the state.
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// A clip, and the ways into and out of it. A change of state is a cut, and what the new clip has no track for stays
/// as it is.
class AnimatorState {
public:
    AnimatorState(std::string name, AnimationClip clip) : name(std::move(name)), clip(std::move(clip)) {}

    /// This trigger leads here from every state, this one included.
    AnimatorState& EnteredBy(std::string trigger);
    /// Leaves on a trigger, and uses it up.
    AnimatorState& On(std::string trigger, std::string nextState);
    /// Leaves while a bool parameter has this value.
    AnimatorState& When(std::string parameter, bool value, std::string nextState);
    /// Leaves at the end of the clip. Without this a clip that does not loop holds its last pose.
    AnimatorState& Then(std::string nextState);
    /// A float parameter multiplies the speed; below 0 it plays backwards. It counts as 1 until it is set.
    AnimatorState& SpeedFrom(std::string parameter);

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *made;
        behaviours.emplace_back(std::move(made), [](const StateBehaviour& original) -> std::unique_ptr<StateBehaviour> {
            return std::make_unique<T>(static_cast<const T&>(original));
        });
        return added;
    }

private:
    friend class Animator;

    struct Transition {
        enum class Cause { Trigger, True, False, End };

        Cause cause;
        std::string parameter;
        std::string nextState;
    };

    struct OwnedBehaviour {
        using Clone = std::unique_ptr<StateBehaviour> (*)(const StateBehaviour&);

        OwnedBehaviour(std::unique_ptr<StateBehaviour> object, Clone clone) : object(std::move(object)), clone(clone) {}
        OwnedBehaviour(const OwnedBehaviour& other) : object(other.clone(*other.object)), clone(other.clone) {}
        OwnedBehaviour(OwnedBehaviour&&) noexcept = default;

        std::unique_ptr<StateBehaviour> object;
        Clone clone;
    };

    std::string name;
    AnimationClip clip;
    std::vector<std::string> entryTriggers;
    std::vector<Transition> transitions;
    std::vector<OwnedBehaviour> behaviours;
    std::string speedParameter;
};

/// Plays clips on its node, one state at a time, beginning with the first that was added:
///
///     Animator& animator = block.Add<Animator>();
///     animator.AddState("Idle");
///     animator.AddState("Hit", AnimationClip().Scale("", {{0, 1}, {0.05f, 0.9f}, {0.1f, 1}})).Then("Idle");
///
/// Disabling pauses it. Deactivating its node rewinds the clip in play, clears the triggers and returns to the first
/// state.
class Animator final : public Component {
public:
    float speed = 1;
    bool unscaled = false;

    AnimatorState& AddState(std::string name, AnimationClip clip = {});
    bool HasState(std::string_view name) const;

    /// From its start, unless it is playing already. The pose follows at the next advance. An unknown state throws.
    void Play(std::string_view state);
    /// From a fraction of its length, whatever is playing: `Play("Pop", 0)` restarts.
    void Play(std::string_view state, float normalizedTime);
    /// What each frame does after the tweens, for a caller that cannot wait; 0 takes a due transition and applies the
    /// pose. It works on a disabled animator, but not on an inactive node.
    void Advance(float seconds);

    /// Stays set until a transition uses it. On an inactive node it does nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool Bool(std::string_view name) const { return Float(name) != 0; }
    void SetFloat(std::string_view name, float value);
    /// 0 until it is set.
    float Float(std::string_view name) const;

    /// Whether it has states, has woken, and is on an active node.
    bool IsInitialized() const { return !states.empty() && IsAwake() && node().ActiveInTree(); }
    /// Empty without states.
    std::string_view StateName() const;
    /// 0..1; in a looping clip the whole part counts the passes.
    float NormalizedTime() const { return static_cast<float>(run->time); }
    /// The state's speed parameter, or 1 for a state without one.
    float StateSpeed() const;
    /// Whether a clip that does not loop has reached the end that it is heading for.
    bool IsFinished() const;

private:
    class Runner;
    class DeactivationWatch;

    struct Run {
        size_t state = 0;
        double time = 0;  // in lengths of the clip
        std::vector<std::string> triggers;
        int changes = 0;                // rises with each jump, so that a callback that makes one is noticed
        bool entered = false;           // the state's behaviours have been told
        bool fresh = true;              // an event at exactly `time` is still to come
        std::optional<size_t> leaving;  // the state whose behaviours are still to be told of the exit
        bool listed = false;
        bool checked = false;
    };

    void OnAdded() override;
    void OnEnable() override;
    void Reset();
    void CheckNames() const;
    size_t IndexOf(std::string_view name) const;
    void JumpTo(size_t state, double time);
    bool UseTrigger(std::string_view name);
    void TakeTransition();
    void TakeEndTransition();
    void PlayClip(float seconds);
    void RaiseCues(double from, double to, bool includeFrom);
    void TellEntry();
    void Tell(size_t state, void (StateBehaviour::*hook)(Animator&));

    std::deque<AnimatorState> states;
    std::map<std::string, float, std::less<>> parameters;
    Transient<Run> run;
};
