#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace cannon_tower {

class BallElement;

/// Owns the balls of a sub-level and turns a held finger into shots, a power bar and the fever.
class BallsManager final : public Component {
public:
    /// The ball templates, round and the stadium's oval one; each makes a waiting ball under the holder it is given.
    std::function<Node&(Node& holder)> dotKastel;
    std::function<Node&(Node& holder)> RugbyKastel;
    static inline Ref<BallsManager> instance;
    using ThisUpdate = void (BallsManager::*)();

    Ref<Node> ballHolder;
    std::shared_ptr<Material> ballMaterial;
    int counter = 0;
    std::vector<Ref<BallElement>> BallsList;
    ThisUpdate thisUpdate = nullptr;
    float timer = 0;
    Ref<ui::Image> BarImage;
    float barCounter = 0;
    Ref<Node> V15Canvas;
    Ref<Node> V16Canvas;
    Ref<ui::Image> FireBallBtnImage;
    Ref<ui::Text> PercentageText;
    int perfectCount = 0;
    float fireRateDecrease = 5;
    Vec2 prevMousePosition;
    Vec3 currentWorldPos;
    Vec3 prevWorldPos;
    std::optional<RayHit3D> hit;
    int frameCount = 0;
    Vec3 firePos;
    Vec3 baseColliderPos;
    LayerMask layerMask = 0;
    bool isPrevEnable = false;
    float powerGatherTimer = 0;
    bool isFeverExtended = false;

    void GenerateBalls();
    void GenerateBalls_Continue();
    void ResetBar();
    void StartInput();
    void StopInput();
    void StopAllBalls();
    void RemoveBalls(int _numberOfBalls);
    void ActivateFireBtn(bool _isEnable, bool _isGameOver);
    void FireBtnClick();
    void DeactivateFireBtn();
    void StartGatherEnergy();
    void GatherEnergyFinish();
    void TriggerFireBall();
    void SwallowFire();
    void SwallowOver();
    void ActivateBarImage(bool _isActivate);
    void ClearBalls();

    // The per-frame routines, one of which `thisUpdate` holds.
    void GetInput();
    void LiftFinger_FireBall();
    void StartFiring_Fever();
    void PowerBallsFire_Auto();

    int BallCount() const { return static_cast<int>(BallsList.size()); }
    /// Balls that only the reward may take: one for a gem, twenty for the chest.
    int RewardBallsLeftMark() const;

private:
    void Start() override;
    void Update() override;
    void ShowBar();
    void FireNext(bool asFireBall);
    BallElement& MakeBall(bool rugby, Vec3 localPosition);
    bool FirstTouchOverUi() const;
};

}  // namespace cannon_tower
