#pragma once

#include <memory>
#include <optional>

#include "engine/core/node.h"
#include "engine/render/texture.h"

/// Draws the renderers of its layers as seen along its node's +z. Overlay canvases are drawn after all cameras.
class Camera final : public Component {
public:
    /// The running camera whose node is tagged "MainCamera", or else the first that draws to the screen. May be null.
    static Camera* Main();
    /// A new root with a camera on it.
    static Camera& Orthographic(std::string name, float size, Color background, Vec3 position = {0, 0, -10});
    static Camera& Perspective(std::string name, float fieldOfView, Color background, Vec3 position = {0, 0, -10});

    bool orthographic = true;
    float size = 5;          // half the view's height
    float fieldOfView = 60;  // vertical
    float nearPlane = 0.3f;
    float farPlane = 1000;

    /// Lower orders draw first; put a camera with a target before those that show it.
    int order = 0;
    LayerMask layers = kAllLayers;
    /// Off: it draws over what earlier cameras drew.
    bool clears = true;
    Color background = kBlack;
    /// Makes the background a gradient, with this at the bottom.
    std::optional<Color> backgroundBottom;
    std::shared_ptr<Texture> target;

    // These three change only the picture, not the conversions below.
    bool flipX = false;
    bool flipY = false;
    Vec2 viewportOffset;  // in fractions of the frame

    // Light from above and from below, for lit meshes.
    Color ambientSky = {0.75f, 0.77f, 0.86f};
    Color ambientGround = {0.66f, 0.61f, 0.63f};
    struct Fog {
        Color color;
        float start = 0;
        float end = 100;
    };
    std::optional<Fog> fog;

    float Aspect() const;
    /// Half the width and half the height of the view at that depth.
    Vec2 HalfExtent(float depth = 0) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // A screen point is pixels from the bottom left, a viewport point 0..1; the z of either is the depth in front of
    // the camera, in world units.
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    /// From the near plane.
    Ray ScreenRay(Vec2 point) const;

private:
    void OnEnable() override;
};
