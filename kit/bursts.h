#pragma once

#include "engine/animation/particles.h"
#include "kit/palette.h"

// Effects for a canvas, in its units. In the world, scale the effect's node: 0.01 suits a view 10.8 wide.
namespace kit {

/// A child that bursts each time it is activated or played, also while time stands still. It is built inactive.
ParticleSystem& Confetti(Node& parent, Vec2 position);

}  // namespace kit
