/*
 * Runs the shooting of a level: it makes the balls, fires them while the pointer is held, charges
 * the fever bar and carries out the fever modes. Control is a small state machine in thisUpdate,
 * which Update calls each frame: GetInput for normal play, LiftFinger_FireBall and
 * StartFiring_Fever while energy gathers, PowerBallsFire_Auto during a fever, and null when
 * nothing may fire. BallsList holds the balls in firing order and counter is the index of the next
 * one. A full bar goes through ActivateFireBtn, whose isPrevEnable latch lets each change of state
 * act once. Which branch runs depends on the variant flags throughout.
 */
#include "games/cannon_tower/play/balls_manager.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/pointer.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/models.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/ball_element.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/ui/hud.h"

namespace cannon_tower {
namespace {

// Frame counts and per-frame steps; the sums stay in 32-bit floats, as the bar's fill depends on their rounding.
constexpr float kChargePerFrame = 0.01f;
// About a third of the charging rate: ten held frames add 0.1, which takes 31 idle frames to
// drain.
constexpr float kDrainPerFrame = 0.0033f;
// The shortest gap between shots, in frames, that isV15_FireRate can reach.
constexpr float kFastestInterval = 3;
constexpr float kIntervalStep = 0.1f;
constexpr float kAimRadius = 0.1f;
constexpr float kAimDistance = 10;
constexpr float kAimHeight = -1.8f;
constexpr float kGatherSeconds = 1;
// Balls wait here, far below the holder, until Fire teleports them to the muzzle.
const Vec3 kWaitingPlace{0, -50, -10};

}  // namespace

// The first instance stays the shared one. The flags choose between two bar canvases, and BarImage
// is then taken from the chosen one, so later code need not know which is in use.
void BallsManager::Start() {
    if (!instance) instance = this;
    layerMask = LayerBit(kRaycastIgnoreLayer);
    const VariantFlags& flags = Flags();
    const bool screenBar = flags.isV17_AnimalSkins || flags.isV17_FeverMode_Auto || flags.isV17_FeverMode_Trigger ||
                           flags.isV17_FeverMode_AutoExtended || flags.SingleFireBall() || flags.Golden();
    if (V16Canvas) V16Canvas->SetActive(screenBar);
    if (V15Canvas) V15Canvas->SetActive(!screenBar);
    if (!screenBar && V15Canvas && TankAnimation::instance && TankAnimation::instance->CurrentTank &&
        TankAnimation::instance->CurrentTank->FireNozzle) {
        // This bar travels with the muzzle.
        V15Canvas->SetParent(TankAnimation::instance->CurrentTank->FireNozzle.Get());
    }
    Node* chosen = screenBar ? V16Canvas.Get() : V15Canvas.Get();
    if (chosen) {
        if (Node* bar = chosen->FindDescendant("Bar")) BarImage = bar->Get<ui::Image>();
    }
    // Has to come after the choice above, which has just switched one canvas on. BarImage stays
    // set, so the bar code goes on working without being seen.
    if (flags.isV112_NoFever) {
        if (V16Canvas) V16Canvas->SetActive(false);
        if (V15Canvas) V15Canvas->SetActive(false);
    }
}

void BallsManager::Update() {
    // A handler may replace thisUpdate while it is running; the new one gets its first call on the
    // next frame.
    if (thisUpdate) (this->*thisUpdate)();
}

// The value of counter at which the balls kept for the reward begin. With 20 balls on a sub-level
// that is not the last it is 19, so GetInput offers a fever while at least two balls are left.
int BallsManager::RewardBallsLeftMark() const {
    const auto* levels = LevelManager::instance.Get();
    const bool last = levels && levels->IsLastSubLevel();
    return BallCount() - (last ? LevelManager::kChestHits : 1);
}

// Each kind of ball has its own maker, set up on first use and kept. ballHolder is dereferenced
// unchecked, so callers test it first.
BallElement& BallsManager::MakeBall(bool rugby, Vec3 localPosition) {
    auto& kastel = rugby ? RugbyKastel : dotKastel;
    if (!kastel)
        kastel = [this, rugby](Node& holder) -> Node& { return models::MakeBall(holder, rugby, ballMaterial); };
    Node& ball = kastel(*ballHolder);
    ball.SetLocalPosition(localPosition);
    return ball.Need<BallElement>();
}

void BallsManager::ClearBalls() {
    if (ballHolder) {
        // Walks a snapshot, because destroying children can change the live list.
        for (Node* child : ballHolder->ChildrenSnapshot()) child->Destroy();
    }
    BallsList.clear();
}

// One ball is made for each hit the level needs, reward hits included. Both counters restart, so
// firing begins at index 0.
void BallsManager::GenerateBalls() {
    ClearBalls();
    counter = 0;
    perfectCount = 0;
    const auto* levels = LevelManager::instance.Get();
    const int n = levels ? levels->CurrentHits() + levels->CurrentRewardHits() : 0;
    const bool rugby = ThemeManager::instance && ThemeManager::instance->isSuperBowl;
    for (int i = 0; i < n && ballHolder; ++i) BallsList.push_back(MakeBall(rugby, kWaitingPlace));
    fireRateDecrease = Flags().isV15_FireRate ? 5.0f : 4.0f;
}

// Refills the supply without starting the level over. Balls still in the holder leave both scene
// and list, apart from those on layer 8 or already doomed, and the HUD's hit count says how many
// new ones to add.
void BallsManager::GenerateBalls_Continue() {
    if (!ballHolder) return;
    for (Node* child : ballHolder->ChildrenSnapshot()) {
        if (child->Layer() == 8 || child->IsDoomed()) continue;
        auto* ball = child->Get<BallElement>();
        std::erase_if(BallsList, [ball](const Ref<BallElement>& entry) { return entry.Get() == ball; });
        child->Destroy();
    }
    const int h = HUD_Manager::instance ? HUD_Manager::instance->GetHitCount() : 0;
    // The spent balls stay as placeholders, so the first new ball is the next to fire.
    counter = BallCount();
    // If 12 entries were kept and the HUD asks for 8, counter is 12 and the new balls take indexes
    // 12 to 19.
    for (int i = 0; i < h; ++i) BallsList.push_back(MakeBall(false, {0, 0, -10}));
}

void BallsManager::ResetBar() {
    barCounter = 0;
    if (BarImage) BarImage->SetFillAmount(0);
    if (PercentageText) PercentageText->SetText("0%");
}

void BallsManager::ShowBar() {
    if (BarImage) BarImage->SetFillAmount(barCounter);
    // barCounter can exceed 1, as an extended fever sets it to 2. The text therefore uses the
    // image's own fill, or a clamped value when there is no image. It is rounded down, so 0.456
    // shows 45%.
    const float shown = BarImage ? BarImage->FillAmount() : std::clamp(barCounter, 0.0f, 1.0f);
    if (PercentageText) PercentageText->SetText(std::to_string(static_cast<int>(std::floor(shown * 100))) + "%");
}

// Looks at the first touch alone; with no touches, as with a mouse, the answer is false.
bool BallsManager::FirstTouchOverUi() const {
    const auto touches = Input::Touches();
    return !touches.empty() && ui::IsPointerOverUi(touches.front().finger);
}

// One frame of normal play: the aim check, then the released case, then charging, firing and
// moving the tank. Time is counted in frames, so the order of the early returns decides what still
// happens in a frame.
void BallsManager::GetInput() {
    const VariantFlags& flags = Flags();
    timer -= 1;
    frameCount += 1;
    // The path is tested on every second frame, which halves the cost of the cast.
    if (flags.isV110_ShowPath && frameCount % 2 == 0) {
        auto* tank = TankAnimation::instance.Get();
        Base* base = BaseManager::instance ? BaseManager::instance->Current() : nullptr;
        if (tank && tank->CurrentTank && tank->CurrentTank->FirePos && base && base->StaticCollider) {
            firePos = tank->CurrentTank->FirePos->Position();
            baseColliderPos = base->StaticCollider->Position();
            // Both ends get the same height, so the cast runs level whatever the height of the
            // muzzle.
            firePos.y = baseColliderPos.y = kAimHeight;
            const Vec3 way = baseColliderPos - firePos;
            // Two equal points have no direction, and normalising a zero vector would give NaN.
            if (glm::length(way) > 0) {
                hit = Physics3D::SphereCast({firePos, glm::normalize(way)}, kAimRadius, kAimDistance, layerMask);
                base->ChangeColorOfArrow(!hit.has_value());
            }
        }
    }
    if (!Input::PointerHeld()) {
        // A full bar does not drain on release, so a fever that has been earned stays ready for
        // the button.
        if (barCounter < 1) {
            barCounter = std::max(barCounter - kDrainPerFrame, 0.0f);
            ShowBar();
        }
        if (flags.isV15_FireRate) fireRateDecrease = 5;
        if (flags.isV110_CharacterMove) {
            currentWorldPos = prevWorldPos = {};
            // Kept current while released, so that the next press starts with no movement and the
            // tank does not jump to the new touch.
            prevMousePosition = Input::PointerPosition();
        }
        // perfectCount counts the shots of one hold, so letting go starts it again from 0.
        perfectCount = 0;
        return;
    }
    if (FirstTouchOverUi()) {
        Log::Info("In over GUI ");
        return;
    }
    // After a game over in this mode the bar counts as full from the first held frame.
    if (flags.isV17_FeverMode_AutoExtended && isFeverExtended) barCounter = 2;
    barCounter += kChargePerFrame;
    ShowBar();
    if (barCounter >= 1) {
        const bool last = LevelManager::instance && LevelManager::instance->IsLastSubLevel();
        bool available = counter < BallCount();
        if (flags.isV110_NoFeverChest) available = counter < RewardBallsLeftMark();
        // Called on every held frame with a full bar; the latch inside makes the repeats return at
        // once. Once no suitable ball is left, available turns false and the same call switches
        // the fever off.
        ActivateFireBtn(available, false);
        const bool automatic = flags.isV17_FeverMode_Auto || flags.isV17_FeverMode_AutoExtended ||
                               flags.isV18_SingleFireTrigger_Tap || flags.isV18_SingleFireTrigger_Instant_Auto ||
                               flags.Golden();
        const bool onlyRewardsLeft = counter >= BallCount() - (last ? LevelManager::kChestHits : 1);
        // In the automatic modes a full bar stops ordinary fire, except when only the reward balls
        // are left. Those are still shot one by one.
        if (automatic && !onlyRewardsLeft) return;
    }
    if (timer <= 0) {
        // The gap is counted in whole frames: 4 fires on every fourth frame, while 4.9 has to wait
        // for the fifth.
        timer = fireRateDecrease;
        if (counter < BallCount()) {
            FireNext(false);
            if (flags.isV15_FireRate) {
                // Holding speeds up the fire: from 5 the gap shrinks by 0.1 a shot and reaches its
                // limit of 3 after about 20 shots.
                fireRateDecrease -= kIntervalStep;
                if (fireRateDecrease < kFastestInterval) fireRateDecrease = kFastestInterval;
            } else {
                fireRateDecrease = 4;
            }
        }
    }
    if (flags.isV110_CharacterMove) {
        if (Camera* camera = CameraManager::instance ? CameraManager::instance->GameCamera() : Camera::Main()) {
            const Vec2 pointer = Input::PointerPosition();
            // Both pointer positions are projected at the same depth of 10, so their difference is
            // the pointer's sideways movement in world units.
            currentWorldPos = camera->ScreenToWorld({pointer.x, pointer.y, 10});
            prevWorldPos = camera->ScreenToWorld({prevMousePosition.x, prevMousePosition.y, 10});
            const float dx = currentWorldPos.x - prevWorldPos.x;
            if (dx != 0 && TankAnimation::instance) TankAnimation::instance->MoveTankParent(dx);
            prevMousePosition = pointer;
        }
    }
}

// Fires the ball at counter and moves on. An entry whose ball is gone still uses up its turn, so
// the list is never searched for a live one.
void BallsManager::FireNext(bool asFireBall) {
    if (counter >= BallCount()) return;
    Ref<BallElement> ball = BallsList[counter];
    ++counter;
    if (ball) {
        if (asFireBall) {
            // Must precede Fire, which reads the flag to set radius and look.
            ball->isFireBall = true;
            if (!Flags().Golden() && Particles_Manager::instance) {
                Particles_Manager::instance->PlayFireBallParticle(ball->node());
            }
        }
        // Passed before it is incremented, so the first shot of a hold carries 0.
        ball->Fire(perfectCount);
    }
    if (TankAnimation::instance) TankAnimation::instance->TankAnim_Start();
    ++perfectCount;
}

// Switches the fever on or off according to the mode. A call that repeats the current state
// returns at once, so whoever starts a fever has to make sure that a call with false follows, or
// the next full bar will do nothing.
void BallsManager::ActivateFireBtn(bool _isEnable, bool _isGameOver) {
    const VariantFlags& flags = Flags();
    if (flags.isV112_NoFever || _isEnable == isPrevEnable) return;
    isPrevEnable = _isEnable;
    const bool selfStarting = flags.isV16_FeverMode || flags.isV17_FeverMode_AutoExtended ||
                              flags.isV17_FeverMode_Auto || flags.isV18_SingleFireTrigger_Tap ||
                              flags.isV18_SingleFireTrigger_Instant_Auto || flags.Golden() || flags.isV112_SwallowFever;
    // Modes that start by themselves have no button to show or animate.
    if (!selfStarting) {
        if (HUD_Manager::instance) HUD_Manager::instance->SetFireBallBarObj(_isEnable);
        if (FireBallBtnImage) {
            Tween::KillAll(FireBallBtnImage->node());
            FireBallBtnImage->node().SetLocalScale(1);
        }
    }
    if (_isEnable) {
        if (flags.isV16_FeverMode || flags.isV17_FeverMode_AutoExtended || flags.isV17_FeverMode_Auto ||
            flags.isV18_SingleFireTrigger_Tap || flags.isV18_SingleFireTrigger_Instant_Auto) {
            StartGatherEnergy();
        } else if (flags.isV112_SwallowFever) {
            SwallowFire();
        } else if (!flags.Golden()) {
            if (FireBallBtnImage) {
                Tween::Scale(FireBallBtnImage->node(), 1.2f, 0.4f).SetEase(Ease::InOutSine).Forever(Loop::Yoyo);
            }
        } else {
            // The golden mode skips the gathering stage and goes straight to its fever.
            barCounter = 0;
            GatherEnergyFinish();
        }
        return;
    }
    // Other modes have no lasting fever to undo; releasing the latch and hiding the button was
    // enough.
    if (!(flags.FeverKind() || flags.isV112_SwallowFever)) return;
    if (flags.isV17_FeverMode_AutoExtended) isFeverExtended = false;
    // After a game over nothing may fire, so the state becomes null. The extended mode also notes
    // that its bar is to start full next time. In other cases normal input resumes.
    if (_isGameOver) {
        thisUpdate = nullptr;
        if (flags.isV17_FeverMode_AutoExtended) isFeverExtended = true;
    } else {
        StartInput();
    }
    if (flags.Golden() && RingsManager::instance) RingsManager::instance->StopFever();
    if (Particles_Manager::instance) {
        Particles_Manager::instance->PlayBoostEffect(false);
        Particles_Manager::instance->PlayGatherFeverPaticles(false);
    }
    if (ColorManager::instance) ColorManager::instance->DeactivateBoostMode();
    if (HUD_Manager::instance) HUD_Manager::instance->ActivateFeverText(false);
    if (TankAnimation::instance) TankAnimation::instance->StopFever_GameOver();
    CustomHaptic::instance().Trigger_Heavy();
}

// Starts the wait between a full bar and the fever. The bar is emptied here, so its charge is
// spent even before the first fire ball leaves.
void BallsManager::StartGatherEnergy() {
    const VariantFlags& flags = Flags();
    barCounter = 0;
    ShowBar();
    if (Particles_Manager::instance) Particles_Manager::instance->PlayGatherFeverPaticles(true);
    CustomHaptic::instance().Trigger_Heavy();
    if (TankAnimation::instance) TankAnimation::instance->StartFever();
    powerGatherTimer = kGatherSeconds;
    // The tap mode first waits for the finger to lift. Otherwise the press that filled the bar
    // would still be down when the game begins to look for a new tap.
    thisUpdate =
        flags.isV18_SingleFireTrigger_Tap ? &BallsManager::LiftFinger_FireBall : &BallsManager::StartFiring_Fever;
    if (CameraManager::instance) {
        // These two modes wait for a tap with no time limit, so the shake has no end of its own;
        // StartFiring_Fever stops it.
        if (flags.isV18_SingleFireTrigger_Tap_Btn || flags.isV18_SingleFireTrigger_Tap) {
            CameraManager::instance->Shake().ShakeUnlimited();
        } else {
            CameraManager::instance->Shake().ShakeForSomeTime();
        }
    }
    if (flags.isV17_FeverMode_Trigger && RingsManager::instance) RingsManager::instance->SlowMovement();
}

void BallsManager::LiftFinger_FireBall() {
    const auto touches = Input::Touches();
    // No touch at all counts as lifted.
    if (touches.empty() || touches.front().IsOver()) thisUpdate = &BallsManager::StartFiring_Fever;
}

// Ends the gathering stage, by a tap outside the UI in the two tap modes and by the one-second
// timer in the others. Without a tank it goes on to GatherEnergyFinish directly.
void BallsManager::StartFiring_Fever() {
    const VariantFlags& flags = Flags();
    if (!flags.isV18_SingleFireTrigger_Tap_Btn && !flags.isV18_SingleFireTrigger_Tap) {
        powerGatherTimer -= Time::SmoothDelta();
        if (powerGatherTimer <= 0) {
            // Cleared before the next step is called, so that a state set by that step is not
            // overwritten.
            thisUpdate = nullptr;
            if (TankAnimation::instance) {
                TankAnimation::instance->StopFever();
            } else {
                GatherEnergyFinish();
            }
        }
        return;
    }
    if (!Input::PointerDown()) return;
    if (FirstTouchOverUi()) {
        Log::Info("In over GUI ");
        return;
    }
    if (CameraManager::instance) CameraManager::instance->Shake().StopShake();
    thisUpdate = nullptr;
    if (TankAnimation::instance) {
        TankAnimation::instance->StopFever();
    } else {
        GatherEnergyFinish();
    }
    // Releases the latch; while it stayed set, the next full bar could not start another fire
    // ball.
    if (flags.isV18_SingleFireTrigger_Tap) ActivateFireBtn(false, false);
}

void BallsManager::GatherEnergyFinish() {
    const VariantFlags& flags = Flags();
    if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect(kWhite);
    if (CameraManager::instance) CameraManager::instance->Shake().EnableLiteShake();
    // Lets the first fever ball leave on the next frame without waiting out the gap left by normal
    // fire.
    timer = 0;
    if (Particles_Manager::instance) Particles_Manager::instance->PlayGatherFeverPaticles(false);
    CustomHaptic::instance().Trigger_Heavy();
    if (flags.SingleFireBall()) {
        TriggerFireBall();
        if (flags.isV18_SingleFireTrigger_Instant_Auto) ActivateFireBtn(false, false);
        // Single-shot modes end here. The continuous fever set up below would replace the stopped
        // state that TriggerFireBall leaves.
        return;
    }
    fireRateDecrease = 4;
    thisUpdate = &BallsManager::PowerBallsFire_Auto;
    if (ColorManager::instance) ColorManager::instance->ActivateBoostMode();
    if (Particles_Manager::instance) Particles_Manager::instance->PlayBoostEffect(true);
    if (HUD_Manager::instance) HUD_Manager::instance->ActivateFeverText(true);
    if (flags.isV17_FeverMode_Trigger && RingsManager::instance) RingsManager::instance->RegularMovement();
    if (flags.Golden() && RingsManager::instance) RingsManager::instance->StartFever();
}

// Fires at the fixed gap without looking at the pointer, so a fever goes on after the finger
// lifts.
void BallsManager::PowerBallsFire_Auto() {
    timer -= 1;
    ShowBar();
    if (timer > 0) return;
    timer = fireRateDecrease;
    if (counter >= BallCount()) return;
    FireNext(true);
    if (Flags().isV110_FeverMode_GoldenBallFixedCount && perfectCount == 15) ActivateFireBtn(false, false);
}

// Fires one fire ball and stops the input until it lands on a Base or TreasureBox, where
// BallElement calls StartInput. With no ball left it returns before StopInput, as no landing would
// follow to start the input again.
void BallsManager::TriggerFireBall() {
    if (counter >= BallCount()) return;
    barCounter = 0;
    ShowBar();
    FireNext(true);
    StopInput();
}

void BallsManager::FireBtnClick() {
    // The bar that is sliding out must not start a fever that nothing would end.
    if (thisUpdate != &BallsManager::GetInput || barCounter < 1 || !isPrevEnable) return;
    const VariantFlags& flags = Flags();
    // These modes gather energy first; the others shoot on the click itself.
    if (flags.isV17_FeverMode_Trigger || flags.isV18_SingleFireTrigger_Tap_Btn ||
        flags.isV18_SingleFireTrigger_Instant) {
        StartGatherEnergy();
        if (HUD_Manager::instance) HUD_Manager::instance->SetFireBallBarObj(false);
        if (FireBallBtnImage) {
            Tween::KillAll(FireBallBtnImage->node());
            FireBallBtnImage->node().SetLocalScale(1);
        }
    } else {
        TriggerFireBall();
    }
}

void BallsManager::DeactivateFireBtn() {
    if (!Flags().isV17_FeverMode_Trigger) ActivateFireBtn(false, false);
}

// Clears up to eight layers at once in place of a shooting fever. Balls in flight are used up
// first, then waiting ones, while HUD, stack and score all get the same d.
void BallsManager::SwallowFire() {
    Log::Info("Swallow Fire called");
    barCounter = 0;
    StopInput();
    if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect(kWhite);
    if (CameraManager::instance) CameraManager::instance->Shake().EnableLiteShake();
    timer = 0;
    CustomHaptic::instance().Trigger_Heavy();
    if (ColorManager::instance) ColorManager::instance->ActivateBoostMode();
    if (Particles_Manager::instance) Particles_Manager::instance->PlayBoostEffect(true);
    if (HUD_Manager::instance) HUD_Manager::instance->ActivateFeverText(true);
    int d = StackManager::instance ? static_cast<int>(StackManager::instance->stackList.size()) : 0;
    int k = 0;
    for (auto& ball : BallsList) {
        // Takes only balls that have been fired and have not yet hit anything. The latch is
        // cleared before Destroy, so a late contact cannot count the ball again.
        if (!ball || !ball->isBallFired || !ball->canAcceptCall) continue;
        ball->canAcceptCall = false;
        ball->StopMoving();
        ball->node().Destroy();
        ++k;
    }
    d = std::min(d, 8);
    if (HUD_Manager::instance) HUD_Manager::instance->BallHit(d);
    // With 12 layers and 3 balls in flight, d is 8 and k is 3, so 4 waiting balls go. A negative
    // result removes none.
    RemoveBalls(d - 1 - k);
    if (StackManager::instance) StackManager::instance->SwallowEffect(d);
    if (FireBallGameManager::instance) FireBallGameManager::instance->AddScore(FireBallGameManager::LevelPoints(d));
    if (HUD_Manager::instance) HUD_Manager::instance->UpdateScoreText();
    // StopInput has left no state running, so this delayed call is what ends the boost and lets
    // the player shoot again.
    CallAfter("SwallowOver", 1, [this] { SwallowOver(); });
}

void BallsManager::SwallowOver() {
    ActivateFireBtn(false, false);
}

// Starts at the next ball to fire and moves counter past each one, so none of them is shot later.
// The entries stay in the list to keep the indexes valid, and the loop stops at its end.
void BallsManager::RemoveBalls(int _numberOfBalls) {
    for (int i = 0; i < _numberOfBalls && counter < BallCount(); ++i, ++counter) {
        if (BallsList[counter]) BallsList[counter]->node().Destroy();
    }
}

void BallsManager::StartInput() {
    thisUpdate = &BallsManager::GetInput;
    const VariantFlags& flags = Flags();
    // The same flags as screenBar in Start and the test in StopInput. A mode added to one list
    // belongs in all three, or its bar is shown and not hidden, or the reverse.
    if (flags.isV17_AnimalSkins || flags.isV17_FeverMode_Auto || flags.isV17_FeverMode_Trigger ||
        flags.isV17_FeverMode_AutoExtended || flags.SingleFireBall() || flags.Golden()) {
        ActivateBarImage(true);
    }
}

// Leaves barCounter, counter and the fever latch as they are, so a later StartInput picks up where
// play stopped.
void BallsManager::StopInput() {
    thisUpdate = nullptr;
    const VariantFlags& flags = Flags();
    if (flags.isV17_AnimalSkins || flags.isV17_FeverMode_Auto || flags.isV17_FeverMode_Trigger ||
        flags.isV17_FeverMode_AutoExtended || flags.SingleFireBall() || flags.Golden()) {
        ActivateBarImage(false);
        if (Particles_Manager::instance) Particles_Manager::instance->PlayGatherFeverPaticles(false);
        if (TankAnimation::instance) TankAnimation::instance->StopFever_GameOver();
    }
}

void BallsManager::ActivateBarImage(bool _isActivate) {
    // Switches the parent and not the image, so everything under that parent appears and
    // disappears with the bar.
    if (BarImage && BarImage->node().Parent()) BarImage->node().Parent()->SetActive(_isActivate);
    if (PercentageText) PercentageText->node().SetActive(_isActivate);
}

// Waiting balls are included, and CollideAndBack decides what happens to each. Entries whose ball
// has been destroyed are empty and skipped.
void BallsManager::StopAllBalls() {
    for (auto& ball : BallsList) {
        if (ball) ball->CollideAndBack();
    }
}

}  // namespace cannon_tower
