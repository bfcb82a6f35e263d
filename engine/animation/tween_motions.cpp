// What each kind of code tween does to its target.

#include "engine/animation/tween_state.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace {

using detail::Motion;

// These overloads measure the way for speed-based tweens: TweenState::ReadStartValue divides the
// distance by the speed held in the duration, so going from 2 to 8 at speed 3 takes 2 seconds.
float Distance(float a, float b) {
    return std::abs(b - a);
}
float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
// Alpha weighs as much as a colour channel, so fading opaque black to clear black is a distance of
// 1.
float Distance(Color a, Color b) {
    return glm::length(Vec4{b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a});
}

/// A straight line from the value that is read to the one that was given.
template <class T>
class ValueMotion : public Motion {
public:
    // `to` may still change in Begin, since a subclass can work out its real end only once the
    // start is known.
    ValueMotion(std::function<T()> get, std::function<void(T)> set, T to)
        : get(std::move(get)), set(std::move(set)), to(to) {}

    // `from` must be read before End() is called, because TurnMotion works out its end from it.
    // `to` is overwritten, so a second call would add an additive turn twice;
    // TweenState::ReadStartValue lets it run only once.
    float Begin() override {
        from = get();
        to = End();
        return Distance(from, to);
    }
    void Apply(float progress) override { set(Mix(from, to, progress)); }

protected:
    virtual T End() const { return to; }

    std::function<T()> get;
    std::function<void(T)> set;
    T from{};
    T to;
};

/// One of a node's vectors, by its getter and setter.
struct Property {
    Vec3 (Node::*get)() const;
    Node& (Node::*set)(Vec3);

    // The closure copies the member pointer but refers to the node, so it may outlive this
    // Property and not the node. The tweens made here have that node as their target, and
    // TweenState stops seeking once the target is gone.
    std::function<Vec3()> Getter(Node& node) const {
        return [&node, get = get] { return (node.*get)(); };
    }
    std::function<void(Vec3)> Setter(Node& node) const {
        return [&node, set = set](Vec3 value) { (node.*set)(value); };
    }
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kEuler{&Node::Euler, &Node::SetEuler};
constexpr Property kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Property kScale{&Node::LocalScale, &Node::SetLocalScale};

// Mixes Euler angles axis by axis. `turn` decides only which end is aimed at, and Begin measures
// the distance to that end, so a speed-based turn is timed by the degrees it really covers.
class TurnMotion : public ValueMotion<Vec3> {
public:
    TurnMotion(Node& node, Property angles, Vec3 degrees, Turn turn)
        : ValueMotion(angles.Getter(node), angles.Setter(node), degrees), turn(turn) {}

    void Apply(float progress) override {
        Vec3 degrees = Mix(from, to, progress);
        // `from` and `to` stay unwrapped, so a turn of several rounds passes through all of them,
        // and only the written angle is wrapped. The sign is kept: 450 becomes 90 and -450 becomes
        // -90.
        for (int axis = 0; axis < 3; ++axis) degrees[axis] = std::fmod(degrees[axis], 360.0f);
        set(degrees);
    }

private:
    // Additive from 350 by 20 aims at 370, which Apply writes as 10. The last case takes the
    // shorter way: from 350 to 10 the difference is -340, which rounds to -1 turn, so the end
    // becomes 370 and the node turns 20 degrees forwards.
    Vec3 End() const override {
        if (turn == Turn::Additive) return from + to;
        if (turn == Turn::Whole) return to;
        // Shifted by whole turns only, so that the angle that is reached is exact.
        return to - glm::round((to - from) / 360.0f) * 360.0f;
    }

    Turn turn;
};

class JumpMotion : public ValueMotion<Vec3> {
public:
    JumpMotion(Node& node, Property position, Vec3 to, float height, int jumps)
        : ValueMotion(position.Getter(node), position.Setter(node), to),
          height(height),
          jumps(static_cast<float>(jumps)) {}

    // The product arc * (1 - arc) peaks at a quarter, so the factor 4 makes the top exactly
    // `height`. With 2 jumps, progress 0.25 gives arc 0.5 and the full height, and progress 0.5
    // touches down. An arc of 0 or 1 lifts nothing, so the end lands on `to`. With 0 jumps the
    // path is straight.
    void Apply(float progress) override {
        const float arc = Repeat(progress * jumps, 1);
        set(Mix(from, to, progress) + kUp * (4 * height * arc * (1 - arc)));
    }

private:
    float height;
    float jumps;
};

/// Leaves a value by a list of offsets, easing from each to the next, and comes back to it.
class WobbleMotion : public Motion {
public:
    // Swings are factors of `reach`, and later ones fade: four swings are scaled by 1, 0.75, 0.5
    // and 0.25. The zero offsets added before and after them make the motion start and end at
    // rest.
    WobbleMotion(Node& node, Property property, Vec3 reach, const std::vector<Vec3>& swings)
        : node(node), property(property), reach(reach) {
        offsets.emplace_back();
        for (size_t i = 0; i < swings.size(); ++i) {
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings.size());
            offsets.push_back(swings[i] * reach * fade);
        }
        offsets.emplace_back();
    }

    float Begin() override {
        rest = (node.*property.get)();
        // The tween that is beginning may be in this list too. Its own motion has not been applied
        // yet, so `displaced` is false and it is passed over.
        for (const auto& tween : World::Use<detail::TweenSystem>().tweens) {
            if (tween->target != &node || !tween->IsAlive()) continue;
            if (const auto* other = dynamic_cast<const WobbleMotion*>(tween->motion.get())) ShareRestWith(*other);
        }
        return glm::length(reach);
    }

    void Apply(float progress) override {
        // At both ends the offset is zero and the value is at rest, so another wobble that begins
        // then can take what it reads.
        displaced = progress > 0 && progress < 1;
        const int legs = static_cast<int>(offsets.size()) - 1;
        const float place = Clamp01(progress) * static_cast<float>(legs);
        // Four swings make six offsets and five legs, so progress 0.5 is place 2.5, halfway along
        // leg 2. At progress 1 the place is 5, and without the limit the next line would read past
        // the last offset.
        const int leg = std::min(FloorToInt(place), legs - 1);
        const Vec3 offset =
            Mix(offsets[leg], offsets[leg + 1], Eased(Ease::InOutSine, place - static_cast<float>(leg)));
        // The value is read again each time and only the axes with a reach are replaced, so other
        // tweens or the game can move the remaining axes meanwhile.
        Vec3 value = (node.*property.get)();
        for (int axis = 0; axis < 3; ++axis) {
            if (reach[axis] != 0) value[axis] = rest[axis] + offset[axis];
        }
        (node.*property.set)(value);
    }

private:
    /// One that begins during another must come back to where that one began, or repeated hits would add up.
    void ShareRestWith(const WobbleMotion& other) {
        // If the other rests at 0 and has swung to 0.3, this one has just read 0.3 and takes 0
        // instead. Axes that the other does not move keep what was read.
        if (!other.displaced || other.property.get != property.get) return;
        for (int axis = 0; axis < 3; ++axis) {
            if (other.reach[axis] != 0) rest[axis] = other.rest[axis];
        }
    }

    Node& node;
    Property property;
    Vec3 reach;
    Vec3 rest;
    std::vector<Vec3> offsets;
    bool displaced = false;
};

Tween Toward(Node& node, Property property, Vec3 to, float seconds) {
    return Tween::Value(node, property.Getter(node), property.Setter(node), to, seconds);
}

Tween AlongAxis(Node& node, Property property, int axis, float to, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.get)()[axis]; };
    const auto set = [&node, property, axis](float part) {
        // The other two axes are read afresh at each write, so LocalMoveX and LocalMoveY can run
        // on one node together without undoing each other.
        Vec3 value = (node.*property.get)();
        value[axis] = part;
        (node.*property.set)(value);
    };
    return Tween::Value(node, get, set, to, seconds);
}

}  // namespace

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
    return Toward(node, kPosition, to, seconds);
}
Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) {
    return Toward(node, kLocalPosition, to, seconds);
}
Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
    return Toward(node, kScale, to, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds) {
    return AlongAxis(node, kPosition, 0, to, seconds);
}
Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
    return AlongAxis(node, kLocalPosition, 0, to, seconds);
}
Tween Tween::LocalMoveY(Node& node, float to, float seconds) {
    return AlongAxis(node, kLocalPosition, 1, to, seconds);
}
Tween Tween::LocalMoveZ(Node& node, float to, float seconds) {
    return AlongAxis(node, kLocalPosition, 2, to, seconds);
}

// Linear replaces the OutQuad that a tween has by default, which would rush the first jumps and
// drag out the last. So each jump takes the same time: two jumps in one second take half a second
// each.
Tween Tween::LocalJump(Node& node, Vec3 to, float height, float seconds, int jumps) {
    return Tween(node, std::make_unique<JumpMotion>(node, kLocalPosition, to, height, jumps), seconds)
        .SetEase(Ease::Linear);
}

Tween Tween::Rotate(Node& node, Vec3 degrees, float seconds, Turn turn) {
    return {node, std::make_unique<TurnMotion>(node, kEuler, degrees, turn), seconds};
}

Tween Tween::LocalRotate(Node& node, Vec3 degrees, float seconds, Turn turn) {
    return {node, std::make_unique<TurnMotion>(node, kLocalEuler, degrees, turn), seconds};
}

Tween Tween::Shake(Node& node, Vec3 strength, float seconds, float shakesPerSecond) {
    // Half a second at 10 shakes per second gives 5 swings. There are at least two, so that even a
    // very short shake goes to both sides.
    std::vector<Vec3> swings(std::max(2, RoundToInt(seconds * shakesPerSecond)));
    for (int axis = 0; axis < 3; ++axis) {
        // Each swing crosses to the other side, or it would look like drifting.
        float side = Sign(Random::Cosmetic().Range(-1.0f, 1.0f));
        // The side flips before each swing, and the size is at least half the strength, before
        // WobbleMotion fades it.
        for (Vec3& swing : swings) swing[axis] = (side = -side) * Random::Cosmetic().Range(0.5f, 1.0f);
    }
    // Linear gives each leg the same time; the default easing would crowd the swings at the start.
    return Tween(node, std::make_unique<WobbleMotion>(node, kPosition, strength, swings), seconds)
        .SetEase(Ease::Linear);
}

// `get` is called once, when the tween starts, and `set` at each step. Both are kept in the tween
// and used as long as `target` exists, so whatever they refer to must live as long as it does.
Tween Tween::Value(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
    return {target, std::make_unique<ValueMotion<float>>(std::move(get), std::move(set), to), seconds};
}

Tween Tween::Value(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                   float seconds) {
    return {target, std::make_unique<ValueMotion<Vec2>>(std::move(get), std::move(set), to), seconds};
}

Tween Tween::Value(const Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                   float seconds) {
    return {target, std::make_unique<ValueMotion<Vec3>>(std::move(get), std::move(set), to), seconds};
}

Tween Tween::Value(const Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                   float seconds) {
    return {target, std::make_unique<ValueMotion<Color>>(std::move(get), std::move(set), to), seconds};
}

// The start is a constant 0 and the end is 1, so `apply` receives the eased progress itself. The
// target is not changed; it only bounds the tween's life.
Tween Tween::Progress(const Object& target, float seconds, std::function<void(float)> apply) {
    return Value(
        target, [] { return 0.0f; }, std::move(apply), 1.0f, seconds);
}

// The renderer is the target as well as what the closures refer to, so they are not called after
// it is gone.
Tween Tween::Tint(Renderer& renderer, Color to, float seconds) {
    return Value(
        renderer, [&renderer] { return renderer.Tint(); }, [&renderer](Color tint) { renderer.SetTint(tint); }, to,
        seconds);
}

Tween Tween::Fade(Renderer& renderer, float to, float seconds) {
    return Value(
        renderer, [&renderer] { return renderer.Alpha(); }, [&renderer](float alpha) { renderer.SetAlpha(alpha); }, to,
        seconds);
}
