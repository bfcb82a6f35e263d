/*
 * Animates the player's shooter as chains of short tweens, where each tween's completion callback
 * starts the next step, so a loop runs until something kills its tweens. A character first records
 * its rest position, and the hops, poses and resets then aim at that stored position instead of at
 * wherever the node happens to be. Scale tweens carry an id, so one can be replaced without
 * stopping a move on the same node. The holder walks a list of points and reports the arrival to
 * the game manager, which starts the sub-level. Meanwhile it forwards shots, poses, drags and
 * fever calls to the current character, and does nothing when there is none, except that a fever
 * stop is still reported.
 */
#include "games/cannon_tower/play/tank_animation.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/ui/map_screen.h"

namespace cannon_tower {
namespace {

constexpr const char* kFeverId = "Fever";
constexpr float kPathHeight = -1.65f;
constexpr float kDragLimit = 0.7f;

bool MapShown() {
    return MapScreen::instance && MapScreen::instance->node().ActiveInTree();
}

}  // namespace

bool TankElement::Animal() const {
    return Flags().isV17_AnimalSkins && isAnimated;
}

// Picks between two durations. The hop and its two scale steps all go through here, so they
// shorten together: 0.5 + 0.25 + 0.25 = 1 s becomes 0.335 + 0.1675 + 0.1675 = 0.67 s.
float TankElement::Fast(float fast, float slow) const {
    return Flags().isV110_MovementFaster ? fast : slow;
}

// Runs its body once, because a later call could record a position in mid-hop or mid-drag as the
// rest. Both Start and PoseCharacter call it, so whichever comes first does the capture. For an
// animal the node's own position replaces the nozzle's.
void TankElement::CaptureRest() {
    if (isStartCalled) return;
    isStartCalled = true;
    if (FireNozzle) TankDefaultPos = FireNozzle->LocalPosition();
    if (Animal()) TankDefaultPos = node().LocalPosition();
}

void TankElement::TankAnim_Start() {
    if (Animal()) {
        Tween::KillAll(node());
        // A pending idle restart is a delayed call, not a tween, so KillAll alone would let it
        // fire during the shot.
        CancelCall("StartJumpingIdle");
        node().SetLocalScale(M(Vec3{1}));
        // M multiplies the pose by the character's size: with a multiplier of 2 the squash goes to
        // (2.2, 1.6, 2).
        Tween::Scale(node(), M({1.1f, 0.8f, 1}), 0.05f)
            .SetEase(Ease::Linear)
            .OnComplete(*this, &TankElement::TankAnim_Back);
    } else if (FireNozzle) {
        Tween::KillAll(*FireNozzle);
        // Back to rest before recoiling, so that a shot fired during the previous recoil does not
        // start from a nozzle already pushed back.
        FireNozzle->SetLocalPosition(TankDefaultPos);
        Tween::LocalMove(*FireNozzle, TankDefaultPos - Vec3{0, 0, 0.3f}, 0.05f)
            .SetEase(Ease::Linear)
            .OnComplete(*this, &TankElement::TankAnim_Back);
    }
}

void TankElement::TankAnim_Back() {
    if (Animal()) {
        Tween::Scale(node(), M(Vec3{1}), 0.05f).SetEase(Ease::Linear);
    } else if (FireNozzle) {
        Tween::LocalMove(*FireNozzle, TankDefaultPos, 0.05f).SetEase(Ease::Linear);
    }
}

// Begins the travel loop. A jumper goes on to JumpScale, JumpScaleOver and back here until its
// tweens are killed; a flyer bobs forever by itself and never enters the scale steps.
void TankElement::StartJumping() {
    const float m = static_cast<float>(multiplier);
    switch (_characterBehaviour) {
        case CharacterBehaviour::Jumping:
            Tween::LocalJump(node(), TankDefaultPos, m, Fast(0.335f, 0.5f))
                .SetEase(Ease::InOutSine)
                .OnComplete(*this, &TankElement::JumpScale);
            break;
        case CharacterBehaviour::Flying:
            // Height and duration both grow with the multiplier, so a larger flyer rises at the
            // same average speed.
            Tween::LocalMove(node(), TankDefaultPos + Vec3{0, 0.3f * m, 0}, m * Fast(0.23f, 0.345f))
                .SetEase(Ease::InOutSine)
                .Forever(Loop::Yoyo);
            break;
        case CharacterBehaviour::NoMovement: break;
    }
}

void TankElement::JumpScale() {
    // The id is the character's own, set in SetTankTemporary, so this replaces its scale tween and
    // leaves the hop running.
    Tween::KillId(myNumber);
    node().SetLocalScale(M({1.1f, 0.9f, 1}));
    Tween::Scale(node(), M({0.9f, 1.1f, 1}), Fast(0.1675f, 0.25f))
        .SetEase(Ease::InSine)
        .Id(myNumber)
        .OnComplete(*this, &TankElement::JumpScaleOver);
}

void TankElement::JumpScaleOver() {
    Tween::KillId(myNumber);
    CustomHaptic::instance().Trigger_Medium();
    node().SetLocalScale(M({0.9f, 1.1f, 1}));
    Tween::Scale(node(), M({1.1f, 0.9f, 1}), Fast(0.1675f, 0.25f))
        .SetEase(Ease::OutSine)
        .Id(myNumber)
        .OnComplete(*this, &TankElement::StartJumping);
}

// Tweens and the delayed idle call have to go together: a call left pending would start the idle
// loop again after everything seemed stopped.
void TankElement::DoKillEverything() {
    CancelCall("StartJumpingIdle");
    Tween::KillAll(node());
}

void TankElement::PoseCharacter() {
    // The rest position must be known before it is applied below, and this can run ahead of Start.
    CaptureRest();
    DoKillEverything();
    node().SetLocalPosition(TankDefaultPos);
    node().SetLocalEuler({0, -60, 0});
    node().SetLocalScale(M(Vec3{1}));
    if (isAnimated) StartJumpingIdle();
}

// Begins the idle loop. For a jumper it runs through SquizCharacter, JumpScaleIdle,
// JumpScaleOverIdle, UnSquizIdle and CallIdleAgain, which schedules this method again; the tweens
// of one round take 0.18 + 0.5 + 0.18 + 0.25 + 0.25 + 0.18 = 1.54 s.
void TankElement::StartJumpingIdle() {
    const float m = static_cast<float>(multiplier);
    switch (_characterBehaviour) {
        case CharacterBehaviour::Flying:
            Tween::LocalMove(node(), TankDefaultPos + Vec3{0, 0.3f * m, 0}, 0.4f)
                .SetEase(Ease::InOutSine)
                .Forever(Loop::Yoyo);
            break;
        case CharacterBehaviour::Jumping:
            Tween::LocalJump(node(), TankDefaultPos, m, 0.5f).SetEase(Ease::InOutSine).Delay(0.18f);
            // Jump and turn share the same delay and length, and only the turn carries the
            // callback, so the chain advances once. From a yaw of -60 the target is -420, the same
            // facing.
            Tween::LocalRotate(node(), node().LocalEuler() - Vec3{0, 360, 0}, 0.5f, Turn::Whole)
                .SetEase(Ease::InOutSine)
                .Delay(0.18f)
                .OnComplete(*this, &TankElement::SquizCharacter);
            break;
        case CharacterBehaviour::NoMovement: break;
    }
}

void TankElement::SquizCharacter() {
    Tween::KillId(myNumber);
    node().SetLocalScale(M(Vec3{1}));
    Tween::Scale(node(), M({1.1f, 0.9f, 1}), 0.18f)
        .SetEase(Ease::OutSine)
        .Id(myNumber)
        .OnComplete(*this, &TankElement::JumpScaleIdle);
}

void TankElement::JumpScaleIdle() {
    Tween::KillId(myNumber);
    node().SetLocalScale(M({1.1f, 0.9f, 1}));
    Tween::Scale(node(), M({0.9f, 1.1f, 1}), 0.25f)
        .SetEase(Ease::InSine)
        .Id(myNumber)
        .OnComplete(*this, &TankElement::JumpScaleOverIdle);
}

void TankElement::JumpScaleOverIdle() {
    Tween::KillId(myNumber);
    // The idle loop can keep running behind the map, where its landings should not vibrate.
    if (!MapShown()) CustomHaptic::instance().Trigger_Medium();
    node().SetLocalScale(M({0.9f, 1.1f, 1}));
    Tween::Scale(node(), M({1.1f, 0.9f, 1}), 0.25f)
        .SetEase(Ease::OutSine)
        .Id(myNumber)
        .OnComplete(*this, &TankElement::UnSquizIdle);
}

void TankElement::UnSquizIdle() {
    Tween::KillId(myNumber);
    node().SetLocalScale(M({1.1f, 0.9f, 1}));
    Tween::Scale(node(), M(Vec3{1}), 0.18f)
        .SetEase(Ease::InSine)
        .Id(myNumber)
        .OnComplete(*this, &TankElement::CallIdleAgain);
}

void TankElement::CallIdleAgain() {
    // The name must match the one given to CancelCall, or a stop would miss this pending restart.
    CallAfter("StartJumpingIdle", 1, [this] { StartJumpingIdle(); });
}

void TankElement::AllignedToPerfectPos() {
    DoKillEverything();
    const float m = static_cast<float>(multiplier);
    const float seconds = Fast(0.335f, 0.5f);
    Tween::LocalJump(node(), TankDefaultPos, m, seconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(*this, &TankElement::AllginedComplete);
    Tween::LocalRotate(node(), {0, 180, 0}, seconds);
    // Adds squash and stretch to the last hop. JumpScale would lead back into the travel loop, but
    // AllginedComplete kills that chain when the hop lands.
    JumpScale();
}

void TankElement::AllginedComplete() {
    DoKillEverything();
    // Killing the tweens can leave scale and turn part way, so the final pose is set outright.
    node().SetLocalPosition(TankDefaultPos);
    node().SetLocalScale(M(Vec3{1}));
    node().SetLocalEuler({0, 180, 0});
}

void TankElement::AllignedToPerfectPos_CharacterScreen() {
    if (!isAnimated) return;
    DoKillEverything();
    Tween::LocalJump(node(), TankDefaultPos, static_cast<float>(multiplier), 0.5f)
        .SetEase(Ease::InOutSine)
        .OnComplete(*this, &TankElement::AllginedComplete_CharacterScreen);
    Tween::LocalRotate(node(), {0, -60, 0}, 0.5f);
    JumpScale();
}

void TankElement::AllginedComplete_CharacterScreen() {
    DoKillEverything();
    node().SetLocalPosition(TankDefaultPos);
    node().SetLocalScale(M(Vec3{1}));
    node().SetLocalEuler({0, -60, 0});
}

// Squashes once from normal size, then SquizCharacter_Fever pulses without end until one of the
// two stop methods kills the shared fever id.
void TankElement::StartFever() {
    Tween::KillId(kFeverId);
    node().SetLocalScale(M(Vec3{1}));
    Tween::Scale(node(), M({1.2f, 0.8f, 1}), 0.08f)
        .SetEase(Ease::OutSine)
        .Id(kFeverId)
        .OnComplete(*this, &TankElement::SquizCharacter_Fever);
}

void TankElement::SquizCharacter_Fever() {
    Tween::KillId(kFeverId);
    Tween::Scale(node(), M({0.8f, 1.2f, 1}), 0.08f).SetEase(Ease::InOutSine).Forever(Loop::Yoyo).Id(kFeverId);
}

void TankElement::StopFever() {
    Tween::KillId(kFeverId);
    // The balls manager is told only once the scale is back to normal, so killing this tween early
    // also drops the report.
    Tween::Scale(node(), M(Vec3{1}), 0.08f).SetEase(Ease::InSine).Id(kFeverId).OnComplete(*this, [] {
        if (BallsManager::instance) BallsManager::instance->GatherEnergyFinish();
    });
}

// Same return to normal size as StopFever, but without reporting to the balls manager.
void TankElement::StopFever_GameOver() {
    Tween::KillId(kFeverId);
    Tween::Scale(node(), M(Vec3{1}), 0.08f).SetEase(Ease::InSine).Id(kFeverId);
}

// Shifts by a relative distance and clamps the result: from x = 0.5, a drag of 0.4 gives 0.9,
// which is held at 0.7.
void TankElement::MoveTankParent(float _distance) {
    Vec3 place = node().LocalPosition() + Vec3{_distance, 0, 0};
    if (place.x >= kDragLimit) {
        place.x = kDragLimit;
    } else if (place.x <= -kDragLimit) {
        place.x = -kDragLimit;
    }
    node().SetLocalPosition(place);
}

void TankElement::SetDefaultPos_EverySubLevelClear() {
    Tween::LocalMove(node(), TankDefaultPos, 0.2f)
        .SetEase(Ease::InOutSine)
        .OnComplete(*this, &TankElement::SetFinalPos);
}

void TankElement::SetFinalPos() {
    node().SetLocalPosition(TankDefaultPos);
}

// Ends the endless hop or bob begun by StartJumping, which may be caught in mid-air, hence the
// explicit position and scale.
void TankElement::ReachFinalDestination() {
    if (!Animal()) return;
    Tween::KillAll(node());
    node().SetLocalPosition(TankDefaultPos);
    node().SetLocalScale(M(Vec3{1}));
}

void TankAnimation::Start() {
    if (!instance) instance = this;
    // The indices refer to the scene's full list, so it is copied before being cleared. With three
    // characters and the set {2, 0, 5}, the list becomes the third then the first, and 5 is
    // skipped.
    const std::vector<Ref<TankElement>> all = AllTankArray;
    const std::vector<int>& set = IndexSet();
    AllTankArray.clear();
    for (int index : set) {
        if (index >= 0 && index < std::ssize(all)) AllTankArray.push_back(all[index]);
    }
    SetTankTemporary();
}

const std::vector<int>& TankAnimation::IndexSet() const {
    const VariantFlags& flags = Flags();
    // When both flags are on, the isV112_NewSkins set wins.
    return flags.isV112_NewSkins ? NewSkinsArray : flags.isV113_Skins ? Skins_V13Array : DefaultSkinsArray;
}

// An unknown saved name falls back to the first offered character; null comes back if the list is
// empty or that first entry is unset.
TankElement* TankAnimation::GetCurrentCannon() const {
    const std::string selected = prefs::GetString(prefs::kSelectedCannon, "DefaultSkin");
    for (const auto& tank : AllTankArray) {
        if (tank && tank->myName == selected) return tank.Get();
    }
    return AllTankArray.empty() ? nullptr : AllTankArray[0].Get();
}

void TankAnimation::SetTankTemporary() {
    CurrentTank =
        Flags().isV17_AnimalSkins ? GetCurrentCannon() : (AllTankArray.empty() ? nullptr : AllTankArray[0].Get());
    for (int i = 0; i < std::ssize(AllTankArray); ++i) {
        if (!AllTankArray[i]) continue;
        AllTankArray[i]->node().SetActive(false);
        // A character that has been destroyed stays hidden until EnableTank, even if the selection
        // is refreshed meanwhile.
        if (AllTankArray[i] == CurrentTank) AllTankArray[i]->node().SetActive(!isDestroyTankCalled);
        // A distinct id per character keeps KillId in one from stopping another's scale tween.
        AllTankArray[i]->myNumber = "GamePlay_" + std::to_string(i);
    }
}

void TankAnimation::EnableTank() {
    if (Particles_Manager::instance) Particles_Manager::instance->ClearPlayerTankParticle();
    isDestroyTankCalled = false;
    if (CurrentTank) CurrentTank->node().SetActive(true);
}

void TankAnimation::DestroyTankParticle() {
    // Repeated hits play the blast once; EnableTank clears the flag for the next time.
    if (isDestroyTankCalled || !CurrentTank) return;
    CustomHaptic::instance().Trigger_Heavy();
    isDestroyTankCalled = true;
    CurrentTank->node().SetActive(false);
    if (Particles_Manager::instance) {
        Particles_Manager::instance->Play_DestroyTank(CurrentTank->node().Position(), CurrentTank->MyColor,
                                                      CurrentTank->isAnimated);
    }
}

void TankAnimation::AssignPosition(std::vector<Vec3> _posGlobalArray) {
    for (Vec3& point : _posGlobalArray) point.y = kPathHeight;
    posGlobalArray = std::move(_posGlobalArray);
    if (posGlobalArray.empty()) return;
    // A single point is a placement, not a journey: the holder jumps there, and neither the hop
    // loop nor ReachFinalDestination runs.
    if (posGlobalArray.size() == 1) {
        Tween::KillAll(node());
        node().SetPosition(posGlobalArray[0]);
        node().SetLocalEuler({});
        return;
    }
    moveCounter = 0;
    StartMovement();
    if (Flags().isV17_AnimalSkins && CurrentTank && CurrentTank->isAnimated) CurrentTank->StartJumping();
}

void TankAnimation::StartMovement() {
    const int n = static_cast<int>(posGlobalArray.size());
    // Legs aim at points 0 to n - 2, so the last entry is never a target. With 4 points the eases
    // are InSine, Linear and OutSine; with 2 points the one leg is InSine, as the first test wins.
    const Ease ease = moveCounter == 0 ? Ease::InSine : moveCounter == n - 2 ? Ease::OutSine : Ease::Linear;
    const bool fast = Flags().isV110_MovementFaster;
    const Vec3 to = posGlobalArray[moveCounter];
    Tween::Move(node(), to, fast ? 11.0f : 8.0f)
        .SpeedBased()
        .SetEase(ease)
        .OnComplete(*this, &TankAnimation::MoveComplete);
    const Vec3 way = to - node().Position();
    // Without a horizontal direction atan2(0, 0) would give 0 and swing the holder to yaw 0, so
    // the heading is kept. A way along +x gives 90 degrees, along +z gives 0.
    if (way.x != 0 || way.z != 0) {
        const float yaw = std::atan2(way.x, way.z) * kRadToDeg;
        Tween::Rotate(node(), {0, yaw, 0}, fast ? 383.04f : 288.0f).SpeedBased().SetEase(ease);
    }
}

void TankAnimation::MoveComplete() {
    ++moveCounter;
    if (moveCounter < std::ssize(posGlobalArray) - 1) {
        StartMovement();
    } else {
        ReachFinalDestination();
    }
}

void TankAnimation::ReachFinalDestination() {
    if (FireBallGameManager::instance) FireBallGameManager::instance->StartSubLevel();
    if (CurrentTank) CurrentTank->ReachFinalDestination();
}

void TankAnimation::TankAnim_Start() {
    if (CurrentTank) CurrentTank->TankAnim_Start();
}

void TankAnimation::PoseCharacter() {
    // The others may still be in their idle loops from an earlier selection, so they are stopped
    // before the current one is posed.
    for (const auto& tank : AllTankArray) {
        if (tank && tank != CurrentTank) tank->DoKillEverything();
    }
    if (CurrentTank) CurrentTank->PoseCharacter();
}

void TankAnimation::AllignedToPerfectPos() {
    if (CurrentTank) CurrentTank->AllignedToPerfectPos();
}

void TankAnimation::DoKillEverything() {
    if (CurrentTank) CurrentTank->DoKillEverything();
}

void TankAnimation::StartFever() {
    if (CurrentTank) CurrentTank->StartFever();
}

void TankAnimation::StopFever() {
    if (CurrentTank) {
        CurrentTank->StopFever();
    } else if (BallsManager::instance) {
        // With no character there is no tween to wait for, so the finish is reported at once and
        // the balls manager is not left waiting.
        BallsManager::instance->GatherEnergyFinish();
    }
}

void TankAnimation::StopFever_GameOver() {
    if (CurrentTank) CurrentTank->StopFever_GameOver();
}

void TankAnimation::MoveTankParent(float _distance) {
    if (CurrentTank) CurrentTank->MoveTankParent(_distance);
}

void TankAnimation::SetDefaultPos_EverySubLevelClear() {
    if (CurrentTank) CurrentTank->SetDefaultPos_EverySubLevelClear();
}

}  // namespace cannon_tower
