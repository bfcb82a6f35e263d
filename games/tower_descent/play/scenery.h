#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/splat_sounds.h"
#include "engine/core/node.h"

namespace tower_descent {

class BallMover;

/// A soft shadow on the surface under the ball, smaller and fainter as the ball hops up, so that where it comes down
/// reads at a glance. Its node's first child draws it, lying flat.
class BallShadow final : public Component {
public:
    Ref<BallMover> mover;
    float size = 0.5f;        // across, under a ball at rest
    float strength = 0.42f;   // its darkness then
    float fadeHeight = 1.2f;  // above the rest, where it is smallest and faintest
    float clearance = 0.02f;  // under the resting ball, which stays a little above the part

private:
    void LateUpdate() override;
};

/// Turns its node about the vertical axis by game time.
class RotateSpin final : public Component {
public:
    float m_speed = 1;  // radians per second

private:
    void Update() override;
};

/// Marks where the scene's gravity is kept; the game leaves the global value alone.
class GravityController final : public Component {};

/// A pull of a body's own, for what flies off the tower while the scene's gravity points elsewhere.
class FallPull final : public Component {
public:
    explicit FallPull(Vec3 pull = {}) : pull(pull) {}

    Vec3 pull;

private:
    void FixedUpdate() override;
};

/// The ball's bounce sound, on two sources that rise in pitch by turns.
class BallDownAudio_PaintSplat final : public SplatSounds<BallDownAudio_PaintSplat> {
public:
    /// The bounce sound; silent while the game's effects are muted.
    void PlayFire();
};

}  // namespace tower_descent
