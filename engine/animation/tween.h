#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation/timeline.h"
#include "engine/core/node.h"

class Renderer;

namespace detail {
class Motion;
class TweenState;
}  // namespace detail

/// Which way a rotation tween goes.
enum class Turn {
    Shortest,  ///< to the angles, at most half a turn about each axis
    Whole,     ///< to the angles, through every degree between: from 0 to 720 is two turns
    Additive,  ///< by the angles, whole turns kept
};

/// Changes a value over time: `Tween::Scale(node(), {1, 0.6f, 1}, 0.1f).Yoyo();`
///
/// A tween plays at once, in scaled time and with a quadratic out ease, on an inactive node too. It reads its start
/// value when its delay ends, and dies at its end or with its target. This class is only a handle: it may be dropped,
/// and every call on one whose tween has died does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    /// A copy of a component does not share the original's tween: its handle is empty.
    Tween(const Tween& other);
    Tween& operator=(const Tween& other) = default;

    // Making one. The first argument is the target.

    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween LocalMove(Node& node, Vec3 to, float seconds);
    /// These leave the other two axes to whatever else moves them.
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween LocalMoveX(Node& node, float to, float seconds);
    static Tween LocalMoveY(Node& node, float to, float seconds);
    static Tween LocalMoveZ(Node& node, float to, float seconds);
    /// In arcs that rise `height` above the straight line. Linear unless told otherwise.
    static Tween LocalJump(Node& node, Vec3 to, float height, float seconds, int jumps = 1);
    /// Whole turns are dropped from the angles that are left on the node: after a turn to 780 it reads 60.
    static Tween Rotate(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    /// Jitters about its place, by up to `strength` along each of the world's axes, and fades out. An axis without
    /// strength is left alone.
    static Tween Shake(Node& node, Vec3 strength, float seconds, float shakesPerSecond = 10);
    /// Any renderer's tint, a UI graphic's too; `Fade` changes only its alpha.
    static Tween Tint(Renderer& renderer, Color to, float seconds);
    static Tween Fade(Renderer& renderer, float to, float seconds);

    /// Any value. Neither function is called once the target is gone, so they may capture it by reference.
    static Tween Value(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                       float seconds);
    static Tween Value(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                       float seconds);
    static Tween Value(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                       float seconds);
    static Tween Value(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                       float seconds);
    /// Hands `apply` the eased progress, from 0 to 1.
    static Tween Progress(const Object& target, float seconds, std::function<void(float)> apply);

    // Options, to be chained straight after making it

    Tween SetEase(Easing easing) const;
    /// Before the first pass only.
    Tween Delay(float seconds) const;
    /// `passes` may be `kEndless`.
    Tween Loops(int passes, Loop loop = Loop::Restart) const;
    Tween Forever(Loop loop = Loop::Restart) const { return Loops(kEndless, loop); }
    /// There and back again.
    Tween Yoyo() const { return Loops(2, Loop::Yoyo); }
    /// The seconds given are units or degrees per second.
    Tween SpeedBased() const;
    Tween Unscaled() const;
    /// A name to kill it by.
    Tween Id(std::string_view id) const;
    Tween Id(int id) const;

    /// Once, when its delay ends. One that is killed before that never calls it.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// After its last pass; never when it is killed.
    Tween OnComplete(Callback callback) const;
    /// For a function or a method of an object that may die before the target; then it is not called.
    template <class Owner, class Function>
    Tween OnComplete(Owner& owner, Function function) const {
        return OnComplete([alive = Ref<Owner>(owner), function]() mutable {
            if (!alive) return;
            if constexpr (std::is_member_function_pointer_v<Function>) {
                ((*alive).*function)();
            } else {
                function();
            }
        });
    }

    // Control

    bool IsAlive() const;
    /// Alive, not paused and not at its end. The delay counts as playing.
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Resume() const;
    /// Plays again from the start value that it read the first time, delay included.
    void Restart() const;
    /// Leaves the value as it is.
    void Kill() const;

    /// Every tween of this very target: a node's do not include those of its components.
    static void KillAll(const Object& target);
    static void PauseAll(const Object& target);
    static void ResumeAll(const Object& target);
    static void KillId(std::string_view id);
    static void KillId(int id);

protected:
    Tween(const Object& target, std::unique_ptr<detail::Motion> motion, float seconds);
    /// Null once it has died.
    detail::TweenState* State() const;

private:
    friend class Sequence;

    Ref<detail::TweenState> state;
};

/// Tweens played as one: `Sequence(*this).Append(rise).Join(fade).Wait(1).Append(fall).OnComplete(...)`.
/// Give a tween its options before adding it. From then on the sequence drives it, and kills it when it dies itself.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// The owner is its target. It goes on when the target of one of its tweens dies.
    explicit Sequence(const Object& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Beginning together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback callback) const;
};
