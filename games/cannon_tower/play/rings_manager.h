#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "games/cannon_tower/play/rotate_ring.h"

namespace cannon_tower {

/// Engine layers of the game.
inline constexpr int kRaycastIgnoreLayer = 2;  // ring triggers, which the aim test looks for
inline constexpr int kBallLayer = 9;
inline constexpr int kMapLayer = 10;

/// One ring of barriers: it rises, turns, sinks away, and looks like glass in the golden fever.
class RingElement final : public RotateRing_Editor {
public:
    RingElement() {
        duration = 1;
        rotateDir = 1;
    }

    bool isRingRenderEnable = true;

    void GoUp();
    void GoDown();
    void StartFever();
    void StopFever();
    void ChangeMat(const std::shared_ptr<Material>& material);
    void ChangeRenderer(bool enabled);
    void StartBlinking();
    void RingScaleAnimation();
};

/// Builds the turning rings of barriers round the current tower, one ring per entry of the sub-level's pattern.
class RingsManager final : public Component {
public:
    static inline Ref<RingsManager> instance;

    // Ring geometry, in world units.
    static constexpr float kInnerRadius = 3.9f;
    static constexpr float kRingSpacing = 0.6f;
    static constexpr float kRingWidth = 0.4f;
    static constexpr float kBarrierHeight = 0.45f;

    std::shared_ptr<Material> RingParentMat;
    std::shared_ptr<Material> ColliderMat;
    std::shared_ptr<Material> ColliderGlassMat;
    bool isNoRingsInEditor = false;

    void GenerateRings();
    void ClearRings();
    void StopRingsRotation();
    void UnpauseRingsRotation();
    void GoDown();
    void SlowMovement();
    void RegularMovement();
    void StartFever();
    void StopFever();
    void ClearParts();
    void ScaleUpRing();

    static float InnerRadius(int ring) { return kInnerRadius + kRingSpacing * static_cast<float>(ring); }

    /// The templates: a tube, a collider holder with its barrier trigger, and a barrel.
    Node& BorderPartKastel(Node& parent, std::string name) const;
    static Node& ColliderKastel(Node& parent);
    static Node& TNTKastel(Node& parent);

    /// Runs of blocked parts as (first part, length); the marks that are used are cleared.
    static std::vector<std::pair<int, int>> ScanRuns(std::array<int, 36>& parts);
    /// Frees the forward end of every run of three or more parts.
    static void ReduceObstacles(std::array<int, 36>& parts);

private:
    void Start() override;
    std::vector<RingElement*> Rings() const;
    void BuildTriggers(Node& segment, int length, float r0, bool& barrelLeft);

    Random barrelDice{0};
};

}  // namespace cannon_tower
