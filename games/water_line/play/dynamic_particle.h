#pragma once

#include "games/water_line/play/flow_object.h"

namespace water_line {

inline constexpr auto kDynamicParticleTemplate = "LiquidPhysics/DynamicParticle";

/// A particle that shrinks away over its lifetime. As water, it turns to gas when it touches lava.
class DynamicParticle final : public Component, public Liquid {
public:
    void SetState(STATES newState);
    void SetLifeTime(float time) { particleLifeTime = time; }
    void OnContactBegin(const Contact2D& hit) override;

private:
    void Awake() override;
    void Update() override;
    void MovementAnimation();
    void ScaleDown();

    float particleLifeTime = 3;
    float startTime = 0;
};

/// Spawns `DynamicParticle`s at a fixed pace, each with the same push.
class ParticleGenerator final : public Component {
public:
    float SPAWN_INTERVAL = 0.025f;
    int PARTICLE_LIFETIME = 3;
    Vec3 particleForce;
    DynamicParticle::STATES particlesState = DynamicParticle::STATES::WATER;
    Ref<Node> particlesParent;

private:
    void Update() override;

    float lastSpawnTime = std::numeric_limits<float>::lowest();
};

}  // namespace water_line
