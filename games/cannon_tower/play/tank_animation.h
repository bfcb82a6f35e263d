#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"

namespace cannon_tower {

enum class CharacterBehaviour { NoMovement = 0, Jumping = 1, Flying = 2 };

/// One shooter: its rest pose, its shot, its idle loop, its hops on the way, its fever pulse and its drag.
class TankElement final : public Component {
public:
    Ref<Node> FireNozzle;
    Ref<Node> FirePos;
    std::vector<Ref<Node>> WheelsArray;
    Vec3 TankDefaultPos;
    int multiplier = 1;
    std::string myNumber = "GamePlay";
    bool isAnimated = true;
    bool isStartCalled = false;
    Color MyColor = kWhite;
    std::string myName;
    CharacterBehaviour _characterBehaviour = CharacterBehaviour::Jumping;

    void CaptureRest();
    void TankAnim_Start();
    void TankAnim_Back();
    void StartJumping();
    void JumpScale();
    void JumpScaleOver();
    void PoseCharacter();
    void StartJumpingIdle();
    void SquizCharacter();
    void JumpScaleIdle();
    void JumpScaleOverIdle();
    void UnSquizIdle();
    void CallIdleAgain();
    void AllignedToPerfectPos();
    void AllginedComplete();
    void AllignedToPerfectPos_CharacterScreen();
    void AllginedComplete_CharacterScreen();
    void DoKillEverything();
    void StartFever();
    void SquizCharacter_Fever();
    void StopFever();
    void StopFever_GameOver();
    void MoveTankParent(float _distance);
    void SetDefaultPos_EverySubLevelClear();
    void SetFinalPos();
    void ReachFinalDestination();

private:
    void Start() override { CaptureRest(); }
    bool Animal() const;
    Vec3 M(Vec3 v) const { return v * static_cast<float>(multiplier); }
    float Fast(float fast, float slow) const;
};

/// The holder of every character: it carries the active one from base to base and passes animation requests on.
class TankAnimation final : public Component {
public:
    static inline Ref<TankAnimation> instance;

    std::vector<Vec3> posGlobalArray;
    int moveCounter = 0;
    bool isDestroyTankCalled = false;
    Ref<TankElement> CurrentTank;
    std::vector<Ref<TankElement>> AllTankArray;
    std::vector<int> PonyDefaultArray, WhaleDefaultArray, OctopusDefaultArray, PigDefaultArray, SeahorseDefaultArray;
    std::vector<int> NewSkinsArray;
    std::vector<int> Skins_V13Array;
    std::vector<int> DefaultSkinsArray;

    void SetTankTemporary();
    TankElement* GetCurrentCannon() const;
    void EnableTank();
    void DestroyTankParticle();
    void AssignPosition(std::vector<Vec3> _posGlobalArray);
    void StartMovement();
    void MoveComplete();
    void ReachFinalDestination();
    void TankAnim_Start();
    void PoseCharacter();
    void AllignedToPerfectPos();
    void DoKillEverything();
    void StartFever();
    void StopFever();
    void StopFever_GameOver();
    void MoveTankParent(float _distance);
    void SetDefaultPos_EverySubLevelClear();

    /// The index set in use: the positions of the offered characters in the scene's list.
    const std::vector<int>& IndexSet() const;

private:
    void Start() override;
};

}  // namespace cannon_tower
