#pragma once

#include "engine/render/mesh.h"

namespace cannon_tower {

/// The tower's 44 block shapes, in the order of `StackTower::StackElementType`.
inline constexpr int kBlockShapeCount = 44;

/// One block: about 1.2 across, 0.5 high, standing on its origin. Made once per shape and shared.
MeshPtr BlockMesh(int shape);

}  // namespace cannon_tower
