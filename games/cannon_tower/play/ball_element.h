#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace cannon_tower {

/// One cannon ball: fired once in a straight line, it decides what it met from the tag of the trigger it entered.
class BallElement final : public Component {
public:
    static constexpr float kSpeed = 30;  // units per second
    static constexpr float kFiredScale = 0.65f;

    bool canAcceptCall = true;
    Ref<SphereCollider3D> circleCol;
    Ref<TrailRenderer> trailRenderer;
    bool isFireBall = false;
    int perfectCounter = 0;
    bool isBallFired = false;
    std::shared_ptr<Material> GoldenMat;

    void Fire(int _perfectCouner);
    void CollideAndBack();
    void StopBall();
    void CheckCollistion(Collider3D& collideWith);
    void GetCircleCol();
    /// Stops its flight.
    void StopMoving();
    /// Out of play, where no trigger is.
    void Park(Vec3 localPosition);

private:
    void Start() override { GetCircleCol(); }
    void OnTriggerBegin3D(const Contact3D& contact) override;
    void HitBase();
    void HitBorder(Collider3D& border);
    void HitTnt(Collider3D& tnt);
    void Splash();
    void SetTrigger(bool on);

    Tween flight;
};

}  // namespace cannon_tower
