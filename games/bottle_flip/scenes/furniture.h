#pragma once

#include <string>

#include "engine/render/shapes.h"

namespace bottle_flip {

/// The depth of standing furniture, along z.
inline constexpr float kFurnitureDepth = 1.2f;

/// A low-polygon model of a piece of furniture whose top is `height` above the floor and which spans `width` from
/// x 0, standing on y 0. Unknown kinds are a plain cabinet. Equal pieces share one mesh.
MeshPtr FurnitureMesh(const std::string& kind, float width, float height);

/// The kinds that stand on the floor as plain pieces.
bool IsPlainFurniture(const std::string& kind);

// The props' own models, each centred on its node as the room builder places it.
/// A board that hangs from ropes.
MeshPtr ShelfBoardMesh(float width);
/// The ropes that a shelf hangs by, up out of sight; one on the left alone for a shelf that tips.
MeshPtr ShelfRopesMesh(float width, bool tipping = false);
MeshPtr FlagMesh();
MeshPtr FinishBannerMesh();
MeshPtr ToasterMesh();
MeshPtr ToastMesh();
MeshPtr FanMesh();
MeshPtr FanBladesMesh();
MeshPtr LoudspeakerMesh();
MeshPtr StoveMesh(float width, float height);
MeshPtr StoveDoorMesh(float width);
MeshPtr MicrowaveMesh();
MeshPtr LampMesh();
MeshPtr LampShadeMesh();
MeshPtr WasherMesh(float width, float height);
MeshPtr CoolerMesh();
MeshPtr CandyMachineMesh();
MeshPtr BookMesh(Color color);
/// Seat top at `height`, from x 0 to `width`, back at the rear.
MeshPtr ChairMesh(float width, float height);
MeshPtr SkateboardMesh();
MeshPtr WheelMesh(float radius, float width);
MeshPtr CarBodyMesh();
/// Where the canister's hose joins it, from the canister's node.
inline constexpr Vec3 kCleanerInlet{0.46f, 0.42f, 0};
/// A canister vacuum cleaner standing on the floor at its node.
MeshPtr CleanerMesh();
/// The wand from the nozzle to a grip, and the hose on from there to the canister's inlet.
MeshPtr CleanerHoseMesh(Vec3 nozzle, Vec3 grip, Vec3 inlet);
MeshPtr CleanerHandMesh();
/// A wall screen's height, for each unit of its width.
inline constexpr float kWallTvAspect = 0.58f;
/// A flat screen `width` wide, centred on its node, its back against the wall.
MeshPtr WallTvMesh(float width);
MeshPtr WindowMesh();
MeshPtr PictureMesh(Color color);

}  // namespace bottle_flip
