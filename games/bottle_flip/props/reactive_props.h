#pragma once

#include <memory>
#include <string>

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

class Animator;

namespace bottle_flip {

class BottleControl;

/// A desk fan that blows the bottle to the right while it is within reach.
class DeskFanBlow final : public Component {
public:
    float maxDistance = 2;
    float blowPower = 10;  // units per second squared at the fan
    Ref<ParticleSystem> windBlowParticles;
    Ref<Node> trackingBottle;
    Ref<Body3D> bodyBottle;

    /// The push at a distance to the right of the fan; negative once out of reach.
    float PowerAt(float distance) const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void FixedUpdate() override;
    void OnTriggerBegin3D(const Contact3D& contact) override;
};

/// Pops two toasts when the bottle lands on it.
class RoomToaster final : public Component {
public:
    Ref<Body3D> firstToast;
    Ref<Body3D> secondToast;

    void TriggerToasts();

protected:
    void OnDisable() override;

private:
    void OnTriggerBegin3D(const Contact3D& contact) override;
    Routine ToastRoutine();
};

/// On the bottle's kick trigger: a flying toast gives the bottle a fresh first kick.
class ToasterKick final : public Component {
public:
    Ref<BottleControl> bottle;

private:
    void OnTriggerBegin3D(const Contact3D& contact) override;
};

class RoomLoudspeaker final : public Component {
public:
    Ref<Animator> thisAnimator;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
};

/// A stove whose door opens and burner lights when touched; its top steams the bottle.
class KitchenStove final : public Component {
public:
    Ref<Node> door;
    Ref<Node> smoke;
    Ref<Renderer> stoveBurner;
    Color activeBurner = Color::Hex(0xFF5A36);
    float duration = 0.8f;

    void AnimateDoor();
    void AnimateBurner();

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    void OnTriggerBegin3D(const Contact3D& contact) override;
    void OnTriggerEnd3D(const Contact3D& contact) override;
};

/// Lights up while the bottle stands on it.
class RoomMicrowave final : public Component {
public:
    Ref<Renderer> microwaveMesh;
    std::shared_ptr<Material> microwaveOffMat;
    std::shared_ptr<Material> microwaveOnMat;

protected:
    void OnDisable() override;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    void OnContactEnd3D(const Contact3D& contact) override;
};

/// Switches on at the bottle's first touch.
class RoomLamp final : public Component {
public:
    Ref<PointLight> lampLight;
    Ref<Renderer> lampMesh;
    std::shared_ptr<Material> lampOffMat;
    std::shared_ptr<Material> lampOnMat;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    void SwitchOff();
};

/// Shakes while the bottle rides on it.
class WashingMachine final : public Component {
public:
    Ref<Node> thisTransform;
    Ref<Renderer> thisRenderer;
    std::shared_ptr<Material> wachingOn;
    std::shared_ptr<Material> wachingOff;
    bool IsShaking() const { return shakeTween.IsAlive(); }

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    void OnContactEnd3D(const Contact3D& contact) override;
    Tween shakeTween;
};

/// Bubbles while the bottle stands on it.
class WaterCooler final : public Component {
public:
    Ref<ParticleSystem> particles;

protected:
    void OnEnable() override;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    void OnContactEnd3D(const Contact3D& contact) override;
};

/// Throws candy for a while after anything touches it.
class CandyMachine final : public Component {
public:
    Ref<ParticleSystem> emitter;
    int timeToTurnOn = 5000;  // milliseconds

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    int timers = 0;
};

/// Animator triggers on the bottle's touch, its leaving, and on disable.
class ColliderAnimator final : public Component {
public:
    Ref<Animator> animator;
    std::string animTrigOnCollide = "onCollide";
    std::string animTrigOnLeave = "onLeave";
    std::string animTrigOnDisable = "onDisable";

protected:
    void OnDisable() override;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
    void OnContactEnd3D(const Contact3D& contact) override;
};

/// The same for anything entering or leaving a trigger.
class TriggerAnimator final : public Component {
public:
    Ref<Animator> animator;
    std::string animTrigOnCollide = "onCollide";
    std::string animTrigOnLeave = "onLeave";
    std::string animTrigOnDisable = "onDisable";

protected:
    void OnDisable() override;

private:
    void OnTriggerBegin3D(const Contact3D& contact) override;
    void OnTriggerEnd3D(const Contact3D& contact) override;
};

class ColliderSound final : public Component {
public:
    std::string soundOnCollide;

private:
    void OnContactBegin3D(const Contact3D& contact) override;
};

class TriggerSound final : public Component {
public:
    std::string soundOnTrigger;

private:
    void OnTriggerBegin3D(const Contact3D& contact) override;
};

/// Sounds once when it first hits the floor.
class GroundCollisionSound final : public Component {
public:
    std::string soundName;
    bool collided = false;

protected:
    void OnDisable() override { collided = false; }

private:
    void OnContactBegin3D(const Contact3D& contact) override;
};

/// Puts a moved prop back when its room is disabled.
class RoomObjectResetter final : public Component {
public:
    bool resetPosition = true;
    bool resetRotation = true;
    bool resetRigidbody = true;
    Ref<Body3D> thisRigidbody;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Vec3 initialPosition;
    Quat initialRotation = kNoRotation;
};

/// Marks the points of a room object; nothing reads them.
class RoomObject final : public Component {
public:
    Ref<Node> startPoint;
    Ref<Node> endPoint;
    Ref<Node> topPoint;
};

/// A box with a cover and no behaviour.
class SurprizeBox final : public Component {
public:
    Ref<Node> BoxCover;
};

}  // namespace bottle_flip
