#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/core/node.h"

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;  // of the way here from the key before
};

/// In order of time. The first and last values hold outside them; a flag steps at its keys.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// Keyed changes to a node and those below it, for an `Animator` to play:
/// `AnimationClip().Scale("Title", {{0, 0}, {0.3f, 1, Ease::OutBack}}).Alpha("Title", {{0.7f, 1}, {1, 0}})`.
/// A track names its node by a path below the animator's, "" being that node itself. So a clip holds no references,
/// and serves any number of animators and their copies.
class AnimationClip {
public:
    // Local values
    AnimationClip& Position(std::string path, Keyframes<Vec3> keys);
    AnimationClip& Euler(std::string path, Keyframes<Vec3> keys);
    AnimationClip& Scale(std::string path, Keyframes<float> keys);
    /// A scale that differs by axis.
    AnimationClip& Stretch(std::string path, Keyframes<Vec3> keys);
    AnimationClip& Active(std::string path, Keyframes<bool> keys);
    /// Of the node's renderer or UI graphic.
    AnimationClip& Tint(std::string path, Keyframes<Color> keys);
    AnimationClip& Alpha(std::string path, Keyframes<float> keys);

    /// A component's field: `.Field("", &Lamp::glow, {{0, 0}, {1, 1}})`.
    template <class Class, class T>
    requires(!std::is_function_v<T>) AnimationClip& Field(std::string path, T Class::*field,
                                                          std::type_identity_t<Keyframes<T>> keys) {
        return Track<T>(std::move(path), std::move(keys),
                        [field](Node& node, T value) { node.Need<Class>().*field = value; });
    }
    /// A component's setter: `.Field("", &ui::Group::SetAlpha, {{0, 0}, {1, 1}})`.
    template <class Class, class Result, class T>
    AnimationClip& Field(std::string path, Result (Class::*set)(T), Keyframes<std::decay_t<T>> keys) {
        return Track<std::decay_t<T>>(std::move(path), std::move(keys),
                                      [set](Node& node, T value) { (node.Need<Class>().*set)(value); });
    }
    /// Anything else. `set` takes the node and the value.
    template <class T, class Set>
    AnimationClip& Track(std::string path, Keyframes<T> keys, Set set) {
        Require(!keys.empty(), "a track needs at least one key");
        Lasting(keys.back().time);
        tracks.push_back({std::move(path),
                          [keys = std::move(keys), set](Node& node, float time) { set(node, ValueAt(keys, time)); }});
        return *this;
    }

    /// An event, handed the animator's node whenever play passes that time, in either direction.
    AnimationClip& Call(float time, std::function<void(Node&)> function);
    /// An event that calls a method of a component on the animator's node.
    template <class Class>
    AnimationClip& Call(float time, void (Class::*method)()) {
        return Call(time, [method](Node& node) { (node.Need<Class>().*method)(); });
    }

    AnimationClip& Looping();
    /// Makes it at least this long; otherwise it ends with its last key or event.
    AnimationClip& Lasting(float seconds);

    float Length() const { return length; }
    bool Loops() const { return loops; }
    /// Applies every track at that time. One whose node is missing is skipped.
    void Sample(Node& root, float time) const;

private:
    friend class Animator;

    struct BoundTrack {
        std::string path;
        std::function<void(Node&, float)> apply;
    };

    struct Cue {
        float time;
        std::function<void(Node&)> function;
    };

    template <class T>
    static T ValueAt(const Keyframes<T>& keys, float time) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
        if (next == keys.begin()) return next->value;
        const Keyframe<T>& last = *(next - 1);
        if constexpr (!std::is_integral_v<T>) {
            if (next != keys.end())
                return Mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
        }
        return last.value;
    }

    std::vector<BoundTrack> tracks;
    std::vector<Cue> cues;  // in order of time
    float length = 0;
    bool loops = false;
};
