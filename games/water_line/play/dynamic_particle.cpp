/*
 * Runs short-lived liquid particles. `ParticleGenerator` spawns them with a push, a lifetime and a
 * state, and each `DynamicParticle` then shrinks with age until it destroys itself. State changes
 * and the lift of gas come from the shared `Liquid` code, while the other states have their
 * picture stretched by their speed.
 */
#include "games/water_line/play/dynamic_particle.h"

#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "games/water_line/base/resource_manager.h"

namespace water_line {

void DynamicParticle::Awake() {
    if (currentState == STATES::NONE) SetState(STATES::WATER);
}

void DynamicParticle::SetState(STATES newState) {
    // When nothing changes, the clock runs on. Turning to gas halves the lifetime and restarts the
    // clock: 3 seconds become 1.5, counted from full size again.
    if (!EnterState(node(), newState, 1)) return;
    if (newState == STATES::GAS) particleLifeTime /= 2;
    startTime = Time::Now();
}

void DynamicParticle::Update() {
    if (currentState == STATES::GAS) {
        Float(node().Need<Body2D>());
    } else {
        MovementAnimation();
    }
    ScaleDown();
}

void DynamicParticle::MovementAnimation() {
    const Vec2 stretch = Stretch(node().Need<Body2D>().Velocity());
    currentImage->SetLocalScale({1 + stretch.x, 1, 1 + stretch.y});
}

void DynamicParticle::ScaleDown() {
    const float scale = particleLifeTime > 0 ? 1 - (Time::Now() - startTime) / particleLifeTime : 0;
    if (scale <= 0) {
        node().Destroy();
    } else {
        node().SetLocalScale({scale, scale, 0});
    }
}

void DynamicParticle::OnContactBegin(const Contact2D& hit) {
    if (currentState != STATES::WATER || hit.node.Tag() != kParticleTag) return;
    const auto* other = hit.node.Get<DynamicParticle>();
    if (other && other->currentState == STATES::LAVA) SetState(STATES::GAS);
}

void ParticleGenerator::Update() {
    // At most one particle comes per frame, so a long frame is not made up for.
    if (Time::Now() <= lastSpawnTime + SPAWN_INTERVAL) return;
    Node& spawned = Templates::Instantiate(AssetPath(kDynamicParticleTemplate),
                                           {.parent = particlesParent.Get(), .position = node().Position()});
    spawned.Need<Body2D>().AddForce(XY(particleForce));
    auto& particle = spawned.Need<DynamicParticle>();
    // Must precede `SetState`, which halves this value for gas.
    particle.SetLifeTime(static_cast<float>(PARTICLE_LIFETIME));
    particle.SetState(particlesState);
    lastSpawnTime = Time::Now();
}

}  // namespace water_line
