#include "games/rising_shield/play/touch_controller.h"

#include "engine/core/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "kit/layout.h"

namespace rising_shield {
namespace {

constexpr float kPlaneDepth = 10;  // the playfield lies this far in front of the camera
constexpr float kEdgeGap = 0.4f;   // half the ring, so that all of it stays in view

Vec3 ToWorld(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    Vec3 world = camera->ScreenToWorld({screenPoint.x, screenPoint.y, kPlaneDepth});
    world.z = 0;
    return world;
}

}  // namespace

Vec3 TouchController::InView(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return point;
    const Vec3 centre = camera->node().Position();
    const Vec2 half = camera->HalfExtent(kPlaneDepth);
    // The banner covers the foot of the screen: a shield under it could not be seen.
    const float banner = 2 * half.x * kit::kBannerPlace.Height() / kit::kCanvasSize.x;
    const Vec2 low = Vec2{centre.x - half.x, centre.y - half.y + banner} + kEdgeGap;
    const Vec2 high = Vec2{centre.x + half.x, centre.y + half.y} - kEdgeGap;
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y), point.z};
}

void TouchController::Awake() {
    instance = this;
    lastTouch = Input::PointerPosition();
}

void TouchController::Update() {
    // Only a held finger counts: a mouse that hovers moves nothing.
    if (Input::PointerHeld() || Input::PointerDown()) lastTouch = Input::PointerPosition();
    if (RiseGameController::running) calculateTouch();
}

void TouchController::placeAt(Vec2 place) {
    if (auto* body = node().Get<Body2D>()) {
        body->SetPosition(place);
    } else {
        node().SetPosition(WithZ(place, node().Position().z));
    }
    offset = WithZ(place) - ToWorld(lastTouch);
    offset.z = 0;
    lastpos = newpos = WithZ(place);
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
    // A finger that goes on past the edge leaves the shield there, and it comes back with the finger's first move
    // back.
    const Vec3 held = InView(target);
    offset += held - target;
    target = held;
    newpos = target;
    // A frame of no game time (an ad, or a pause) would divide by zero.
    const float delta = Time::Delta();
    if (delta > 0) body->SetVelocity(XY(target - shield) * kCatchUp / delta);
    lastpos = newpos;
}

}  // namespace rising_shield
