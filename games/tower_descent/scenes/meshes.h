#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace tower_descent {

/// The rim of a figure.
enum class Outline { Round, Hexagon, Flower, Gear };

/// How a part sits in its figure: its origin at the wedge's centroid, its local z pointing up, so that what lies on
/// its top face turns about local z.
struct PartPlace {
    Vec3 position;
    Quat rotation;
};

// Heights in a figure's space.
inline constexpr float kPartTop = -0.05f;
inline constexpr float kPartBottom = -0.25f;
inline constexpr float kPartInner = 0.44f;

/// Part 0 of a figure of `parts` faces the camera; the others are turned copies of it.
PartPlace PartPlaceOf(int parts);
/// Made once and shared by every part of that outline.
MeshPtr PartMesh(Outline outline, int parts);
/// A convex wedge from the axis, in the part's own space, that meets its neighbours.
std::vector<Vec3> PartHull(Outline outline, int parts);

inline constexpr float kFinishRadius = 2.2f;
inline constexpr float kFinishThickness = 0.6f;
MeshPtr FinishMesh();
inline constexpr float kPoleRadius = 0.5f;
MeshPtr PoleMesh();
inline constexpr float kBallRadius = 0.2f;
MeshPtr BallMesh();
MeshPtr ShardMesh();
/// A square of 1 in its node's x-y plane, lifted a little along z.
MeshPtr SplatMesh();

}  // namespace tower_descent
