#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

class Node;

// The game's meshes and the small templates made of them, all built in code.
namespace cannon_tower::models {

/// A ball with its trigger and trail, waiting under the holder.
Node& MakeBall(Node& holder, bool rugby, const std::shared_ptr<Material>& material);
/// The gem, 0.9 high, and its tall trigger.
Node& MakeGem(Node& parent);
/// The chest, 2 wide and 1.6 high, with its lid and tall trigger.
Node& MakeChest(Node& parent);

/// How far below its origin a character's feet are.
inline constexpr float kFeetBelowOrigin = 0.35f;

/// One of the six characters, about 1.3 high with its nose towards local -z and its feet `kFeetBelowOrigin` below the
/// origin.
struct CharacterLook {
    std::string name;
    Color body;
    Color accent;
};
/// Builds the model under `parent`, with "FirePos" and the nozzle pivot; returns the character's node.
Node& MakeCharacter(Node& parent, int index);
inline constexpr int kCharacterCount = 6;
const CharacterLook& LookOf(int index);

MeshPtr GemMesh();

}  // namespace cannon_tower::models
