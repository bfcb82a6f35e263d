#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/light.h"

namespace bottle_flip {

/// The base of the sliding and tipping movers.
class GenericInteractive : public Component {
public:
    enum class Mode : int { Static = 0, HorizontalMove = 1, VerticalMove = 2, BreakRight = 3 };

    /// Prepares the motion and, for the sliding movers, starts it.
    virtual void Init() {}

protected:
    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
};

/// Slides its body back and forth along x about its parent, for ever.
class HorizontalMover final : public GenericInteractive {
public:
    Ref<Body3D> body;
    float minX = -0.5f;
    float maxX = 0.5f;
    float timeAnim = 3;  // seconds a leg
    float timeAnimRndBias = 1;
    float localX = 0;
    Mode mode = Mode::HorizontalMove;

    void Init() override;
    void Run();
    bool IsMoving() const { return mover.IsPlaying(); }
    float LegSeconds() const { return legSeconds; }

protected:
    void OnEnabled() override;
    void OnDisabled() override { mover.Kill(); }

private:
    Tween mover;
    float legSeconds = 0;
};

/// The same, up and down.
class VerticalMover final : public GenericInteractive {
public:
    Ref<Body3D> body;
    float minY = -0.5f;
    float maxY = 0.5f;
    float timeAnim = 3;
    float timeAnimRndBias = 0.5f;
    float localY = 0;
    Mode mode = Mode::VerticalMove;

    void Init() override;
    void Run();
    bool IsMoving() const { return mover.IsPlaying(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override { mover.Kill(); }

private:
    Tween mover;
};

/// A vacuum cleaner's hand that sweeps a floor: one long first sweep, then back and forth.
class CleanerMover final : public GenericInteractive {
public:
    Ref<Node> cleanerHand;
    Ref<Body3D> body;
    float minX = -0.5f;
    float maxX = 0.5f;
    float firstPathTime = 2;
    float secondPathTime = 4;
    float localX = 0;
    Mode mode = Mode::HorizontalMove;

    void Init() override;
    void Run();
    void UpdateHandSize();

protected:
    void OnEnabled() override;
    void OnDisabled() override { mover.Kill(); }

private:
    void MoveBody();
    Tween mover;
};

/// A shelf that tips once the bottle lands on it.
class BreakRightMover final : public GenericInteractive {
public:
    Ref<Body3D> body;
    float angleTurn = -30;  // degrees about z
    float timeAnim = 3;
    float angle = 0;
    bool triggered = false;

    void Init() override;
    void MovePlatform();
    bool IsTilting() const { return tweenRot.IsAlive(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    Tween tweenRot;
};

/// A shelf with alternative motions, of which one is chosen on its first frame.
class ShelfObject final : public Component {
public:
    GenericInteractive::Mode mode = GenericInteractive::Mode::Static;
    std::vector<Ref<GenericInteractive>> movers;

    void ColliderTrigger() {}
    GenericInteractive* Chosen() const { return chosen.Get(); }

protected:
    void Start() override;

private:
    Ref<GenericInteractive> chosen;
};

/// A chair that tips when the bottle lands on it, then falls.
class FaillingChair final : public Component {
public:
    float rotation = 45;  // degrees about z
    float time = 1;
    Ref<Body3D> rBody;
    bool inRotate = false;

    void DoRotation();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    Tween tweener;
};

/// A skateboard that carries the bottle to its destination, once.
class SkateboardMover final : public Component {
public:
    Ref<Node> thisTransform;
    Ref<Node> destination;
    float duration = 1.5f;
    bool moving = false;

protected:
    void OnDisable() override;

private:
    void OnTriggerBegin3D(const Contact3D& contact) override;
    void OnTriggerEnd3D(const Contact3D& contact) override;
    Tween tweener;
};

/// A toy car that drives off with the bottle on its roof, lights on.
class MonsterCar final : public Component {
public:
    Ref<Node> thisTransform;
    std::vector<Ref<Node>> wheels;
    Ref<PointLight> carLight;
    Ref<Node> lightHalo;
    Ref<Node> destination;
    float duration = 1.5f;
    bool moving = false;

    void AnimateMove();
    void AnimateWheels();
    size_t SpinningWheels() const { return rotateTweens.size(); }

protected:
    void OnDisable() override;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    void OnContactEnd3D(const Contact3D& contact) override;
    void SetLight(bool on);
    Tween moveTween;
    std::vector<Tween> rotateTweens;
};

/// Moves its object by a random offset when it wakes.
class PositionOffsetRandomizer final : public Component {
public:
    Vec3 offsetFrom;
    Vec3 offsetTo;

protected:
    void Awake() override;
};

/// Makes the bottle a child of `carrier`, or releases it to the scene root.
void CarryBottle(Node* carrier);

}  // namespace bottle_flip
