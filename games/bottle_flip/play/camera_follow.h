#pragma once

#include "engine/render/camera.h"

namespace bottle_flip {

/// Keeps the bottle in view: the camera follows it to the right only.
class CameraFollow final : public Component {
public:
    static inline Ref<CameraFollow> Instance;

    Ref<Node> trackingObject;
    Vec2 sourceAspect{1080, 1920};
    Vec3 offset;  // subtracted from the tracked position
    bool offsetByAspect = false;

    /// Snaps to the tracked object's x, also to the left.
    void Align();

protected:
    void Awake() override { Instance = *this; }
    void OnEnable() override;
    void Start() override;

private:
    void LateUpdate() override;
};

/// Widens the view of a screen narrower than the design's, so that the same width stays in sight.
class CameraFovAdjuster final : public Component {
public:
    Ref<Camera> thisCamera;
    float defaultFov = 60;
    float minFov = 60;
    int defaultWidth = 1080;
    int defaultHeight = 1920;
    float hFovRads = 0;

    /// The vertical field of view, in degrees, for a screen of that shape.
    float FovFor(float screenWidth, float screenHeight);

protected:
    void Start() override;
};

}  // namespace bottle_flip
