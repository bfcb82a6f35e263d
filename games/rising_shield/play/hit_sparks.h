#pragma once

#include "engine/animation/particles.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"

namespace rising_shield {

/// On the shield: where it meets an obstacle a few sparks fly, and a ring swells about it and fades. It only shows the
/// hit.
class HitSparks : public Component {
public:
    static constexpr float kGap = 0.12f;  // game seconds between two shows, however many hits
    static constexpr float kRingTime = 0.24f;
    static constexpr int kSparks = 7;

    Ref<ParticleSystem> sparks;
    Ref<SpriteRenderer> ring;

private:
    void OnContactBegin(const Contact2D& hit) override;
    void Update() override;

    float lastShown = -1;
    float ringAge = kRingTime;
};

}  // namespace rising_shield
