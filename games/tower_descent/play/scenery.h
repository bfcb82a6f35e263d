#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"

namespace tower_descent {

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
class BallDownAudio_PaintSplat final : public Component {
public:
    static inline Ref<BallDownAudio_PaintSplat> _current;
    static inline float pith = 0.15f;  // pitch step per bounce
    static inline int indexfire = 0;

    std::vector<Ref<AudioSource>> splatSounds;
    Ref<AudioSource> fireSound;
    Ref<AudioSource> fireSound2;
    Ref<AudioSource> thudSound;
    Ref<AudioSource> badHitSound;
    Ref<AudioSource> gemCollectSound;

    void PlayFire();
    void PlaySplat();
    void PlayBadHit();
    void PlayCollectGem();
    void UpdateSpeed();

private:
    void Awake() override { _current = *this; }
};

}  // namespace tower_descent
