/*
 * Keeps the cameras that have been switched on, picks the main one, and converts points between
 * world, viewport and screen. The conversions rest on `HalfExtent`, the size of the view at a
 * depth: `ViewportToWorld` and `WorldToViewport` undo each other with it, and the screen versions
 * only scale by the screen's size. `ScreenRay` is built from two such conversions.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/core/world.h"

namespace {

std::vector<Ref<Camera>> cameras;  // in the order they were first switched on

}  // namespace

void Camera::OnEnable() {
    // Switching a camera off does not take it out of the list, so `Main` has to test `IsRunning`.
    // A camera switched on again keeps its old place.
    std::erase(cameras, nullptr);
    if (std::ranges::count(cameras, Ref<Camera>(this)) == 0) cameras.emplace_back(this);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->IsRunning()) continue;
        // The tag wins at once, even for a camera with a target; an untagged one is only
        // remembered, in case a tagged one follows.
        if (camera->node().Tag() == "MainCamera") return camera.Get();
        if (!first && !camera->target) first = camera.Get();
    }
    // While a scene wakes, its camera may be later in the building order than whoever asks.
    if (first && !World::Current().SceneIsFresh()) return first;
    // Searching the nodes can find a camera whose `OnEnable` has not run yet and which is
    // therefore not in the list.
    if (Node* tagged = Node::FindWithTag("MainCamera"); tagged && tagged->Get<Camera>()) return tagged->Get<Camera>();
    return first ? first : Node::FindComponent<Camera>();
}

Camera& Camera::Orthographic(std::string name, float size, Color background, Vec3 position) {
    Camera& camera = Node::Create(std::move(name), position).Add<Camera>();
    camera.size = size;
    camera.background = background;
    return camera;
}

Camera& Camera::Perspective(std::string name, float fieldOfView, Color background, Vec3 position) {
    Camera& camera = Orthographic(std::move(name), 5, background, position);
    camera.orthographic = false;
    camera.fieldOfView = fieldOfView;
    return camera;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Vec2 Camera::HalfExtent(float depth) const {
    // With a field of view of 60 and a depth of 10, half the height is 10 * tan(30°), about 5.77.
    // An orthographic view ignores the depth.
    return Vec2{Aspect(), 1} * (orthographic ? size : depth * std::tan(fieldOfView / 2 * kDegToRad));
}

Mat4 Camera::ViewMatrix() const {
    // The view undoes the node's pose. For a unit quaternion the conjugate is the inverse; the
    // node's scale plays no part.
    const Quat back = glm::conjugate(node().Rotation());
    return Compose(back * -node().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
    const Vec2 half = HalfExtent();
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Moves 0..1 to -1..1 before scaling: a viewport x of 0.75 lies half of the half width to the
    // right of the centre.
    return node().Position() + node().Rotation() * WithZ((XY(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(node().Rotation()) * (point - node().Position());
    const Vec2 half = HalfExtent(seen.z);
    // A perspective view has no extent at depth 0, so a point there would divide by zero; it gets
    // the centre instead.
    return WithZ(half.y == 0 ? Vec2{0.5f, 0.5f} : XY(seen) / half * 0.5f + 0.5f, seen.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / WithZ(Screen::Size(), 1));
}
Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * WithZ(Screen::Size(), 1);
}

Ray Camera::ScreenRay(Vec2 point) const {
    // Any second depth would do to find the direction. Perspective rays fan out from the camera,
    // orthographic ones run parallel.
    const Vec3 origin = ScreenToWorld(WithZ(point, nearPlane));
    return {origin, Normalized(ScreenToWorld(WithZ(point, nearPlane + 10)) - origin)};
}
