#pragma once

#include "engine/physics3d/physics3d.h"
#include "games/bottle_flip/base/state_machine.h"
#include "games/bottle_flip/base/subject.h"

namespace bottle_flip {

struct BottlesSettings;

/// The bottle that the player kicks: its flight, the turn that brings it down upright, its landings and its death.
class BottleControl final : public Component {
public:
    enum class State : int { Grounded = 0, InAir = 1, Died = 2, Undefined = 3 };

    /// Published as one unit, each frame and at every revive.
    struct BottleStatus {
        float travelledDistance = 0;  // the largest x reached beyond the spawn point since the last revive
        bool isLanded = false;
    };

    using BottleCrashedDelegate = Event<>;

    static inline Ref<BottleControl> Instance;

    BottleCrashedDelegate OnBottleCrashed;

    Ref<Body3D> body;
    Ref<Node> modelRoot;
    Ref<Node> steam;
    Ref<BoxCollider3D> box;
    float firstKickPower = 1;
    Vec3 firstKickVector{2.615f, 11.138f, 0};
    float secondKickPower = 1;
    Vec3 secondKickVector{2.615f, 11.138f, 0};
    float torqPower = -720;  // degrees per second: the angular limit set at each kick
    int flips = 2;           // kicks allowed between two landings
    float overshootTimeKoeff = 1.6f;
    float gravity = 25.082f;  // units per second squared, while in the air
    const BottlesSettings* bottlesSettings = nullptr;
    /// Whether the Space key kicks; the play control allows it only while an attempt runs.
    bool keyKicks = false;

    void Kick();
    void ResetJumps() { jumps = 0; }
    void SpawnAtPosition(Vec3 point);
    void ReviveAtPosition(Vec3 point);
    void UpdateModel();
    void ShowSteam();
    void HideSteam();
    Subject<BottleStatus>& BottleStatusAsObservable() { return subjBottleStatus; }
    bool IsInAir() const { return isInAir; }
    void SetSpeedKoeff(float value) { speedKoeff = value; }
    float SpeedKoeff() const { return speedKoeff; }
    void SetOvershootKoeff(float value) { overshootTimeKoeff = value; }
    Vec3 GetVelocity(int jumpNumber) const;

    int TotalLanded() const { return totalLanded; }
    int Jumps() const { return jumps; }
    int LastKickFrame() const { return lastKickFrame; }
    float JumpHalfTime() const { return jumpHalfTime; }
    float FinishAngle() const { return finishAngle; }
    State CurrentState() const { return fsm.Current().value_or(State::Undefined); }
    BottleStatus CurrentStatus() const { return currentStatus; }
    /// The body's tilt in 0..360; it grows as the bottle turns clockwise.
    float BodyTilt() const;

    /// One step of the rotation path, with the timer before the step: the tilt to turn to.
    static float PathAngle(float jumpTimer, float jumpHalfTime, float speedKoeff, float finishAngle);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FixedUpdate() override;
    void Update() override;
    void OnContactBegin3D(const Contact3D& contact) override;
    void Died_Enter();
    void PublishStatus();
    void FollowRotationPath();

    bool isInAir = false;
    int jumps = 0;
    float speedKoeff = 1;
    float jumpTimer = 0;
    float jumpHalfTime = 0;
    float startAngle = 0;
    float finishAngle = 0;
    float startX = 0;
    int lastKickFrame = 0;
    int lastCollideFrame = 0;
    int totalLanded = 0;
    BottleStatus currentStatus;
    StateMachine<State> fsm;
    Subject<BottleStatus> subjBottleStatus;
};

}  // namespace bottle_flip
