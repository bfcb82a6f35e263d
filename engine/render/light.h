#pragma once

#include "engine/core/color.h"
#include "engine/core/node.h"

/// The key light, shining along its node's +z. A camera takes the first running one that shares a layer with it; where
/// there is none, and among UI widgets, meshes get a light like this from the upper left, without shadows.
class DirectionalLight final : public Component {
public:
    Color color = {1, 0.93f, 0.70f};
    float intensity = 0.34f;
    LayerMask layers = kAllLayers;

    bool shadows = true;
    /// Shadows show within `shadowRadius` of the point `shadowDistance` in front of the camera. Smaller is sharper.
    float shadowDistance = 12;
    float shadowRadius = 12;
    float shadowStrength = 1;
};

/// A lamp. A camera takes the two running ones that are nearest to it.
class PointLight final : public Component {
public:
    Color color = kWhite;
    float intensity = 1;
    float range = 5;
};
