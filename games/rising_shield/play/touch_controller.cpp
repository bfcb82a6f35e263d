#include "games/rising_shield/play/touch_controller.h"

#include "engine/core/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "games/rising_shield/play/rise_game_controller.h"

namespace rising_shield {
namespace {

constexpr float kPlaneDepth = 10;  // the playfield lies this far in front of the camera

Vec3 ToWorld(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    Vec3 world = camera->ScreenToWorld({screenPoint.x, screenPoint.y, kPlaneDepth});
    world.z = 0;
    return world;
}

}  // namespace

void TouchController::Awake() {
    instance = this;
    lastTouch = Input::PointerPosition();
}

void TouchController::Update() {
    // Only a held finger counts: a mouse that hovers moves nothing.
    if (Input::PointerHeld() || Input::PointerDown()) lastTouch = Input::PointerPosition();
    if (RiseGameController::running) calculateTouch();
}

void TouchController::calculateTouch() {
    auto* body = node().Get<Body2D>();
    if (!body) return;
    const Vec3 shield = WithZ(body->Position());
    if (Input::PointerDown()) {
        const Vec3 finger = ToWorld(Input::PointerPosition());
        offset = shield - finger;
        offset.z = 0;
        lastpos = finger + offset;
    }
    Vec3 target = ToWorld(lastTouch) + offset;
    target.z = 0;
    newpos = target;
    // A frame of no game time (an ad, or a pause) would divide by zero.
    const float delta = Time::Delta();
    if (delta > 0) body->SetVelocity(XY(target - shield) * kCatchUp / delta);
    lastpos = newpos;
}

}  // namespace rising_shield
