#pragma once

#include "engine/physics/simulation.h"

namespace physics {

class SolidWorld;

/// 3D physics over Bullet.
class Simulation3D final : public Simulation {
public:
    Simulation3D();
    ~Simulation3D() override;

private:
    void Solve(float step) override;
    bool Overlaps(ColliderState& a, ColliderState& b) override;
    bool Rests(ColliderState& a, ColliderState& b) override;
    std::optional<float> Sweep(ColliderState& trigger, ColliderState& other) override;
    void Report(Phase phase, bool trigger, Collider& own, Collider& other, Vec3 normal, Vec3 point) override;
    void OnSceneUnloaded() override;
    void StopAtSurfaces(BodyState& body, Vec3 move);

    std::unique_ptr<SolidWorld> world;       // made for the first dynamic solid
    std::vector<ColliderState*> unyielding;  // this step's static and kinematic solids
};

}  // namespace physics
