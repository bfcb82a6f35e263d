#pragma once

#include "engine/core/node.h"

class Camera;

namespace cannon_tower {

/// Jitters its node about a rest position, in one of five strengths.
class ShakeEffect final : public Component {
public:
    float shake = 0;
    float shakeDefaultValue = 1;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;
    Vec3 originalPos;
    bool canShake = false;
    bool shakeUnlimited = false;

    void EnableShake() { Begin(16, 2); }
    void EnableShake_Small() { Begin(5, 5); }
    void EnableLiteShake() { Begin(0.08f, 5); }
    void ShakeForSomeTime() { Begin(0.08f, 1); }
    void ShakeUnlimited() {
        Begin(0.08f, 1);
        shakeUnlimited = true;
    }
    void StopShake();

private:
    void Start() override { SetEnabled(canShake); }
    void Update() override;
    void Begin(float amount, float decrease);
};

/// Trails a target from behind and above, turning smoothly towards it.
class SmoothFollowCSharp final : public Component {
public:
    Ref<Node> target;
    float distance = 3;
    float height = 3;
    float damping = 5;
    bool smoothRotation = true;
    float rotationDamping = 10;

private:
    void LateUpdate() override;
};

/// The game camera's framing: a close-up while the menu is up, then a glide into the play position.
class CameraManager final : public Component {
public:
    static inline Ref<CameraManager> instance;

    Vec3 zoomedPos{0, 5.5f, -5};
    Vec3 finalPos{0, 10.55f, -7.84f};
    Vec3 CreativeTestAppPos;
    bool isMovementComplete = false;
    Ref<SmoothFollowCSharp> smoothFollow;

    void AssignZoomedPos();
    void StartMovement();
    void MovementComplete();
    void EnableSmoothFollow();
    void DisableSmoothFollow();

    ShakeEffect& Shake() const { return node().Need<ShakeEffect>(); }
    Camera* GameCamera() const;

private:
    void Start() override;
};

}  // namespace cannon_tower
