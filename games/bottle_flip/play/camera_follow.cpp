/*
 * Moves the camera along x after a tracked object and fits the field of view to the screen's
 * shape. LateUpdate only ever increases x, so going back to an earlier point takes a call of
 * Align, which ignores the offset.
 */
#include "games/bottle_flip/play/camera_follow.h"

#include <cmath>

#include "engine/core/screen.h"

namespace bottle_flip {

void CameraFollow::OnEnable() {
    Instance = *this;
    Align();
}

void CameraFollow::Start() {
    if (!offsetByAspect || sourceAspect.x == 0 || Screen::Width() == 0 || Screen::Height() == 0) return;
    const float screenAspect = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    // The design's 1920 / 1080 is 1.78; on a screen with a ratio of 2 the offset shrinks to 0.89
    // of itself.
    offset *= (sourceAspect.y / sourceAspect.x) / screenAspect;
    Log::Info(fmt::format("Camera offset by aspect: ({}, {}, {})", offset.x, offset.y, offset.z));
}

void CameraFollow::Align() {
    if (!trackingObject) return;
    Vec3 position = node().Position();
    position.x = trackingObject->Position().x;
    node().SetPosition(position);
}

void CameraFollow::LateUpdate() {
    if (!trackingObject) return;
    const Vec3 wanted = trackingObject->Position() - offset;
    Vec3 position = node().Position();
    if (position.x < wanted.x) {
        position.x = wanted.x;
        node().SetPosition(position);
    }
}

// Finds the horizontal view of the design, then the vertical one that keeps it: 60 degrees at 1080
// by 1920 becomes about 71.6 at 1080 by 2400. A square screen would need 36, so minFov holds it at
// 60.
float CameraFovAdjuster::FovFor(float screenWidth, float screenHeight) {
    hFovRads = 2 * std::atan(static_cast<float>(defaultWidth) / static_cast<float>(defaultHeight) *
                             std::tan(defaultFov * kDegToRad / 2));
    if (screenWidth <= 0 || screenHeight <= 0) return std::max(defaultFov, minFov);
    const float vertical = 2 * std::atan(std::tan(hFovRads / 2) / (screenWidth / screenHeight)) * kRadToDeg;
    return std::max(vertical, minFov);
}

void CameraFovAdjuster::Start() {
    if (!thisCamera) thisCamera = node().Get<Camera>();
    if (!thisCamera) return;
    thisCamera->fieldOfView = FovFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

}  // namespace bottle_flip
