/*
 * Frames the play: a glide from the menu close-up to the play position, an optional trailing of
 * the character, and a shake. MovementComplete raises isMovementComplete before it calls
 * StartGameFromMenu, which tests that flag. The glide, the follow and the shake write the position
 * of the same camera node, so they compete when they overlap.
 */
#include "games/cannon_tower/play/camera_manager.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/tank_animation.h"

namespace cannon_tower {

void ShakeEffect::Begin(float amount, float decrease) {
    shakeAmount = amount;
    decreaseFactor = decrease;
    // The shake counts down from 1 by decreaseFactor a second, so a factor of 5 lasts 0.2 s and 2
    // lasts 0.5 s.
    shakeDefaultValue = 1;
    shake = shakeDefaultValue;
    // Taken from where the node is now, so a shake begun during another moves the rest position.
    originalPos = node().LocalPosition();
    SetEnabled(true);
    canShake = true;
}

void ShakeEffect::Update() {
    if (canShake && shake > 0) {
        node().SetLocalPosition(originalPos + Random::Cosmetic().InUnitSphere() * shakeAmount);
        shake = shakeUnlimited ? 100 : shake - Time::Delta() * decreaseFactor;
        return;
    }
    shakeUnlimited = false;
    node().SetLocalPosition(originalPos);
    canShake = false;
    SetEnabled(false);
}

void ShakeEffect::StopShake() {
    shakeUnlimited = false;
    // An idle effect has an outdated rest position, and restoring it would move the node.
    if (canShake) node().SetLocalPosition(originalPos);
    canShake = false;
    SetEnabled(false);
}

void SmoothFollowCSharp::LateUpdate() {
    if (!target) return;
    const Vec3 wanted = target->ToWorld({0, height, distance});
    // At damping 5 a frame of 0.02 s closes a tenth of the gap; the limit of 1 keeps a very long
    // frame from overshooting.
    node().SetPosition(glm::mix(node().Position(), wanted, std::min(1.0f, Time::Delta() * damping)));
    const Vec3 look = target->Position() - node().Position();
    // With the camera exactly on the target there is no direction to look in.
    if (glm::length(look) <= 0) return;
    const Quat aim = LookRotation(look, target->Up());
    if (smoothRotation) {
        node().SetRotation(glm::slerp(node().Rotation(), aim, std::min(1.0f, Time::Delta() * rotationDamping)));
        Vec3 euler = node().LocalEuler();
        // Only the turn is followed smoothly; the pitch is held at 35 degrees.
        euler.x = 35;
        node().SetLocalEuler(euler);
    } else {
        node().SetRotation(aim);
    }
}

void CameraManager::Start() {
    smoothFollow = node().Get<SmoothFollowCSharp>();
    if (smoothFollow) smoothFollow->SetEnabled(false);
    if (!instance) instance = this;
    if (Flags().isV17_AnimalSkins) node().SetLocalPosition(zoomedPos);
}

Camera* CameraManager::GameCamera() const {
    return node().Get<Camera>();
}

void CameraManager::AssignZoomedPos() {
    Tween::KillAll(node());
    node().SetLocalPosition(zoomedPos);
}

void CameraManager::StartMovement() {
    isMovementComplete = false;
    Tween::LocalMove(node(), finalPos, 0.8f).SetEase(Ease::OutSine).OnComplete(*this, &CameraManager::MovementComplete);
}

void CameraManager::MovementComplete() {
    isMovementComplete = true;
    if (FireBallGameManager::instance) FireBallGameManager::instance->StartGameFromMenu();
    if (Flags().isV110_CameraSmoothMovement) EnableSmoothFollow();
}

void CameraManager::EnableSmoothFollow() {
    if (!smoothFollow) return;
    if (TankAnimation::instance) smoothFollow->target = TankAnimation::instance->node();
    smoothFollow->SetEnabled(true);
}

void CameraManager::DisableSmoothFollow() {
    if (smoothFollow) smoothFollow->SetEnabled(false);
}

}  // namespace cannon_tower
