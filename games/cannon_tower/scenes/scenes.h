#pragma once

#include <memory>

#include "engine/render/material.h"

class Node;

namespace cannon_tower {

class ColorAssigner;

/// The shared materials of the playfield, which the colour schemes repaint.
struct SceneMaterials {
    std::shared_ptr<Material> base, pillar, stone, water, chocolateWater, ground, collider, colliderParent,
        colliderGlass, player, playerBall, mask, block, golden;
};

void BuildGamePlay();
/// The ring-pattern designer and the rotation tester.
void BuildPatternDesigner();
void BuildRotationTester();

// Parts of the play scene, in the order they are built.
SceneMaterials MakeMaterials();
void BuildWorld(const SceneMaterials& materials);
void BuildMap();
void BuildInterface();
/// The hidden staging panel, over the play scene it refers to.
void BuildStagingPanel(const SceneMaterials& materials);

}  // namespace cannon_tower
