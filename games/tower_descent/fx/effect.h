#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"

class Texture;
class SpriteRenderer;

namespace tower_descent {

/// One small timed change of one object: a move, a pulse, a count-up. Eased by a quarter sine, so it starts fast and
/// settles exactly on its end value.
class Effect {
public:
    explicit Effect(float fxTime, bool next = false) : next(next), effectTime(fxTime) {}
    virtual ~Effect() = default;

    /// One step; each step reads its object through `GetTargetObj` and does nothing when there is none.
    virtual void Update() {}
    virtual void onStart() {}

    bool isStarted() const { return start; }
    /// Seconds since it started, 0 before.
    float GetLifeTime() const;
    bool IsEnd() const { return GetLifeTime() >= effectTime; }
    bool IsNext() const { return next; }
    /// 0 .. 1 along the ease; 1 for an effect of no length, 0 for a one-step effect (-1).
    float GetCoeff() const;
    void Start();

    void SetTargetObj(Node& node) { target = node; }
    void SetTargetObjName(std::string name) { targetObjName = std::move(name); }
    const std::string& GetTargetObjName() const { return targetObjName; }
    /// The target, or its direct child named `targetObjName`; null when there is none.
    Node* GetTargetObj();

    bool start = false;
    bool next = false;
    float timeStart = 0;
    float effectTime = 0;  // seconds; -1 is a single step
    std::string targetObjName;
    Ref<Node> target;
    Ref<Node> subTarget;
    std::string fxName = "fx";
};

/// The queue of effects of one object. Effects run one after the other, except that one marked `next` lets those
/// behind it run alongside.
class EffectProc final : public Component {
public:
    EffectProc() = default;
    EffectProc(const EffectProc& original) : Component(original) {}

    template <std::derived_from<Effect> Fx>
    Fx& AddEffect(std::shared_ptr<Fx> fx) {
        Fx& added = *fx;
        Append(std::move(fx));
        return added;
    }
    template <std::derived_from<Effect> Fx, class... Args>
    Fx& Add(Args&&... args) {
        return AddEffect(std::make_shared<Fx>(std::forward<Args>(args)...));
    }
    /// Null when the queue is empty.
    Effect* BackEffect() const { return listEffects->empty() ? nullptr : listEffects->back().get(); }
    void ClearEffects() { listEffects->clear(); }
    bool HasEffects() const { return !listEffects->empty(); }
    int Count() const { return static_cast<int>(listEffects->size()); }

    /// Once a frame.
    void UpdateEffects();

private:
    void Append(std::shared_ptr<Effect> fx);
    void Update() override { UpdateEffects(); }

    Transient<std::vector<std::shared_ptr<Effect>>> listEffects;
};

/// From `_from` to `_to` degrees about one local axis; the other two angles stay.
class FxRotate : public Effect {
public:
    FxRotate(int axis, float from, float to, float time, bool next = false)
        : Effect(time, next), _from(from), _to(to), axis(axis) {}
    void Update() override;

    float _from;
    float _to;

private:
    int axis;
};

class FxRotateX final : public FxRotate {
public:
    FxRotateX(float from, float to, float time, bool next = false) : FxRotate(0, from, to, time, next) {}
};
class FxRotateY final : public FxRotate {
public:
    FxRotateY(float from, float to, float time, bool next = false) : FxRotate(1, from, to, time, next) {}
};
class FxRotateZ final : public FxRotate {
public:
    FxRotateZ(float from, float to, float time, bool next = false) : FxRotate(2, from, to, time, next) {}
};

class FxScale final : public Effect {
public:
    FxScale(float fromScale, float toScale, float time, bool next = false)
        : FxScale(Vec3(fromScale), Vec3(toScale), time, next) {}
    FxScale(Vec3 from, Vec3 to, float time, bool next = false) : Effect(time, next), _from(from), _to(to) {}
    void Update() override;

    Vec3 _from;
    Vec3 _to;
};

/// Counts a text up; it always lets the effects behind it run.
class FxScore final : public Effect {
public:
    FxScore(int from, int to, float time) : Effect(time, true), _from(from), _to(to) {}
    void Update() override;

    int _from;
    int _to;
};

/// Switches the target at its last step.
class FxTurnActive final : public Effect {
public:
    FxTurnActive(bool activate, float time, bool next = false) : Effect(time, next), _activate(activate) {}
    void Update() override;

    bool _activate;
};

/// Puts a new picture on a sprite renderer at its last step, in the old one's place.
class FxChangeTexture final : public Effect {
public:
    FxChangeTexture(SpriteRenderer& renderer, std::shared_ptr<Texture> texture, float time, bool next = false);
    void Update() override;

    std::shared_ptr<Texture> _texture;
    Ref<SpriteRenderer> _renderer;
};

/// A throw for two seconds; the velocity is in units per frame.
class FxGravity final : public Effect {
public:
    static constexpr float kTime = 2;
    static constexpr Vec3 kPull{0, -0.5f, 0};  // units per frame, per second

    FxGravity() : FxGravity(Vec3{0, 0.2f, 0}) {}
    explicit FxGravity(Vec3 velocity) : Effect(kTime, true), mVelocity(velocity) {}
    void Update() override;

    Vec3 mVelocity;
};

/// By an offset from where the target was at the first step, in its parent's space.
class FxMove final : public Effect {
public:
    FxMove(Vec3 offset, float time, bool next = false) : Effect(time, next), offset(offset) {}
    void Update() override;

    bool first = true;
    Vec3 fromPos;
    Vec3 offset;
};

class FxMoveTo final : public Effect {
public:
    FxMoveTo(Vec3 pos, bool localPos, float time, bool next = false)
        : Effect(time, next), local(localPos), toPos(pos) {}
    void Update() override;
    Vec3 startPos() const { return fromPos; }
    Vec3 endPos() const { return toPos; }

    bool first = true;
    bool local;
    Vec3 toPos;
    Vec3 fromPos;
};

/// Moves a rigid body by physics moves, which leave its velocity alone.
class FxMoveRigidTo final : public Effect {
public:
    FxMoveRigidTo(Vec3 pos, float time, bool next = false) : Effect(time, next), toPos(pos) {}
    void Update() override;
    Vec3 startPos() const { return fromPos; }
    Vec3 endPos() const { return toPos; }

    bool first = true;
    Vec3 toPos;
    Vec3 fromPos;
};

/// Fades the target's image.
class FxOpacity final : public Effect {
public:
    FxOpacity(float a, float b, float time, bool next = false) : Effect(time, next), alphaFrom(a), alphaTo(b) {}
    void onStart() override;
    void Update() override;

    float alphaFrom;
    float alphaTo;
};

}  // namespace tower_descent
