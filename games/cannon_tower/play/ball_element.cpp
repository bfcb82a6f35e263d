/*
 * Carries one cannon ball from the muzzle to whatever trigger it meets, and turns that hit into
 * score, HUD count, stack and level changes. Fire sets the look, switches the trigger on and
 * starts the flight; contacts then reach CheckCollistion, which picks the outcome from the tag of
 * the node that was met. canAcceptCall is the latch shared by these paths: a hit that uses the
 * ball up clears it, so one ball is not counted twice. Near misses, TNT and barriers broken by a
 * fire ball let the flight go on. CollideAndBack, which BallsManager calls for its whole list,
 * takes the ball out of play.
 */
#include "games/cannon_tower/play/ball_element.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/balls_manager.h"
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

const Vec3 kTarget{0, 0, 11};  // in the ball holder's space, beyond the tower
const Vec3 kOutOfPlay{0, 0, -10};
constexpr float kFireBallRadius = 0.75f;
constexpr float kBurstSpeed = 20;

// The effect copies mesh, colour, yaw, position and scale from the segment, so it has to start
// before Destroy. The segment goes even when it has no renderer or there is no particle manager.
void Burst(Node& segment) {
    if (auto* renderer = segment.Get<MeshRenderer>(); renderer && Particles_Manager::instance) {
        const Color color = renderer->SharedMaterial() ? renderer->SharedMaterial()->color : kWhite;
        Particles_Manager::instance->Play_RightHit_Particle(renderer->mesh, color, segment.Euler().y,
                                                            segment.Position(), segment.WorldScale());
    }
    segment.Destroy();
}

// The factor is scaled by LevelPoints before it is added, and the HUD text is refreshed afterwards
// so that it shows the new total.
void AddScore(int64_t factor) {
    if (!FireBallGameManager::instance) return;
    FireBallGameManager::instance->AddScore(FireBallGameManager::LevelPoints(factor));
    if (HUD_Manager::instance) HUD_Manager::instance->UpdateScoreText();
}

}  // namespace

// Runs from Start, and again from Fire or SetTrigger while circleCol is empty, so a ball that is
// used before its Start still finds its parts.
void BallElement::GetCircleCol() {
    circleCol = node().Get<SphereCollider3D>();
    trailRenderer = node().GetBelow<TrailRenderer>(Search::All);
}

void BallElement::SetTrigger(bool on) {
    if (!circleCol) GetCircleCol();
    if (circleCol) circleCol->SetEnabled(on);
}

void BallElement::StopMoving() {
    flight.Kill();
    // CollideAndBack starts tweens that are not kept in flight, so killing that handle alone would
    // leave them running.
    Tween::KillAll(node());
}

// The position is in the parent's space, or in world space when there is no parent. The trigger
// goes off before the teleport, and the trail is cleared after it so that no streak is drawn
// across the jump.
void BallElement::Park(Vec3 localPosition) {
    StopMoving();
    SetTrigger(false);
    ::Teleport(node(), node().Parent() ? node().Parent()->ToWorld(localPosition) : localPosition);
    if (trailRenderer) {
        trailRenderer->Clear();
        trailRenderer->SetEnabled(false);
    }
}

// Expects isFireBall to be set already, since radius and look are chosen from it here. The
// argument is kept for PlayFireSound when the ball lands.
void BallElement::Fire(int _perfectCouner) {
    if (!circleCol) GetCircleCol();
    perfectCounter = _perfectCouner;
    const VariantFlags& flags = Flags();
    const bool rugby = ThemeManager::instance && ThemeManager::instance->isSuperBowl;
    if (isFireBall && circleCol) {
        circleCol->SetRadius(kFireBallRadius);
        if (flags.Golden()) {
            if (auto* renderer = node().Get<MeshRenderer>()) renderer->SetMaterial(GoldenMat);
            node().SetLocalScale(kFiredScale);
        } else if (auto* renderer = node().Get<MeshRenderer>()) {
            // Outside the golden mode a fire ball's mesh is hidden; FireNext has started a
            // particle effect on the node to be seen instead.
            renderer->SetEnabled(false);
        }
    }
    auto* tank = TankAnimation::instance.Get();
    // Only the ball's facing comes from the tank. The path is a move to kTarget in the parent's
    // space, so this rotation does not steer it.
    if (tank) node().SetRotation(tank->node().Rotation());
    // The muzzle is a teleport: nothing on the way there may be hit.
    const Vec3 muzzle = tank && tank->CurrentTank && tank->CurrentTank->FirePos ? tank->CurrentTank->FirePos->Position()
                                                                                : node().Position();
    ::Teleport(node(), muzzle);
    if (trailRenderer) trailRenderer->Clear();
    if (flags.isV110_BiggerBalls && !rugby) node().SetLocalScale(kFiredScale);
    // Switched on after the teleport and the radius change, so the first contacts are those met
    // from the muzzle onwards.
    SetTrigger(true);
    if (trailRenderer) trailRenderer->SetEnabled(true);
    // SpeedBased makes kSpeed a speed and not a duration: a path of 15 units takes half a second.
    flight = Tween::LocalMove(node(), kTarget, kSpeed).SpeedBased().SetEase(Ease::Linear);
    isBallFired = true;
}

void BallElement::OnTriggerBegin3D(const Contact3D& contact) {
    // A hit that sent the ball back or switched its trigger off ends what it met on this sweep.
    if (!circleCol || !circleCol->IsRunning() || node().IsDoomed()) return;
    // A barrier that an earlier hit of this sweep burst is no longer there.
    if (contact.node.IsDoomed()) return;
    CheckCollistion(contact.collider);
}

// A tag that is not listed here has no effect, and the ball flies on.
void BallElement::CheckCollistion(Collider3D& collideWith) {
    const std::string& tag = collideWith.node().Tag();
    if (tag == "Base") {
        HitBase();
    } else if (tag == "Border") {
        HitBorder(collideWith);
    } else if (tag == "NearMissPart") {
        if (isFireBall) return;
        // The HUD label uses the same factor of 10 as the score. It takes an int, so a larger
        // value is capped at INT32_MAX and does not wrap.
        const int64_t points = FireBallGameManager::LevelPoints(10);
        AddScore(10);
        if (HUD_Manager::instance) {
            HUD_Manager::instance->GenerateNearMissObj(collideWith.node().Position(),
                                                       static_cast<int>(std::min<int64_t>(points, INT32_MAX)));
        }
        prefs::AddInt("NearMissCounter", 1);
    } else if (tag == "Gem" || tag == "TreasureBox") {
        // The trigger goes off first, then the latch is tested, so a second contact cannot count
        // the same ball again.
        SetTrigger(false);
        if (!canAcceptCall) return;
        canAcceptCall = false;
        StopMoving();
        node().Destroy();
        CustomHaptic::instance().Trigger_Light();
        if (AudioManager::instance) AudioManager::instance->PlayFireSound(perfectCounter);
        if (HUD_Manager::instance) HUD_Manager::instance->BallHit(1);
        if (Gem* gem = collideWith.node().GetAbove<Gem>()) gem->Hit();
        if (tag == "TreasureBox") {
            if (Flags().FeverKind()) {
                if (Particles_Manager::instance) Particles_Manager::instance->PlayFireExplosionParticle(node());
            } else if (isFireBall && BallsManager::instance) {
                // TriggerFireBall stopped the input when this ball left; the hit gives control
                // back to the player.
                BallsManager::instance->StartInput();
            }
        }
        Splash();
    } else if (tag == "TNT") {
        HitTnt(collideWith);
    }
}

void BallElement::HitBase() {
    SetTrigger(false);
    if (!canAcceptCall) return;
    canAcceptCall = false;
    StopMoving();
    // The effects below still read node() after this call, so they rely on the node staying
    // readable once Destroy has been requested.
    node().Destroy();
    CustomHaptic::instance().Trigger_Light();
    if (AudioManager::instance) AudioManager::instance->PlayFireSound(perfectCounter);
    auto* hud = HUD_Manager::instance.Get();
    auto* stack = StackManager::instance.Get();
    if (isFireBall && Flags().FeverKind()) {
        if (hud) hud->BallHit(1);
        if (stack) stack->RemoveLast();
        AddScore(2);
        if (Particles_Manager::instance) Particles_Manager::instance->PlayFireExplosionParticle(node());
    } else if (isFireBall) {
        // A single fire ball clears up to five layers. With 12 on the stack d is 5, with 3 it is
        // 3, and without a stack manager it is 1.
        const int d = stack ? std::min(static_cast<int>(stack->stackList.size()), 5) : 1;
        if (hud) hud->BallHit(d);
        // The fire ball has used up one shot itself, so d - 1 waiting balls go with it: 4 when d
        // is 5. An empty stack gives -1, which removes nothing.
        if (BallsManager::instance) BallsManager::instance->RemoveBalls(d - 1);
        if (stack) stack->Remove_FireBallEffect(d);
        AddScore(d);
        if (BallsManager::instance) BallsManager::instance->StartInput();
    } else {
        if (hud) hud->BallHit(1);
        if (stack) stack->RemoveLast();
        AddScore(1);
    }
    Splash();
}

// The barrier piece to burst sits two levels above the collider. A fire ball breaks it and
// continues; any other ball fails the level. That ball keeps canAcceptCall false, which is how
// CollideAndBack later picks it out for the jump back to the tank.
void BallElement::HitBorder(Collider3D& border) {
    SetTrigger(false);
    if (!canAcceptCall) return;
    canAcceptCall = false;
    Node* holder = border.node().Parent();
    Node* segment = holder ? holder->Parent() : nullptr;
    if (isFireBall) {
        // Hitting a barrier ends the fever, except in the fixed-count golden mode.
        if (!Flags().isV110_FeverMode_GoldenBallFixedCount && BallsManager::instance) {
            BallsManager::instance->ActivateFireBtn(false, false);
        }
        CustomHaptic::instance().Trigger_Medium();
        if (segment) Burst(*segment);
        // It flies on through the gap it made.
        canAcceptCall = true;
        SetTrigger(true);
        return;
    }
    if (BallsManager::instance) BallsManager::instance->ActivateFireBtn(false, true);
    CustomHaptic::instance().Trigger_Heavy();
    if (CameraManager::instance) CameraManager::instance->Shake().EnableLiteShake();
    if (FireBallGameManager::instance) FireBallGameManager::instance->LevelFail();
    if (AudioManager::instance) AudioManager::instance->PlayLevelFailSound();
}

// Leaves canAcceptCall and the trigger alone, so the ball flies on and can still hit something
// else.
void BallElement::HitTnt(Collider3D& tnt) {
    if (!canAcceptCall) return;
    CustomHaptic::instance().Trigger_Medium();
    if (Particles_Manager::instance) Particles_Manager::instance->Play_TNTParticle(node().Position());
    Node* barrel = tnt.node().Parent();
    Node* holder = barrel ? barrel->Parent() : nullptr;
    Node* own = holder ? holder->Parent() : nullptr;
    // Segments are collected first and burst afterwards, so nothing is destroyed while the child
    // lists are being walked.
    std::vector<Node*> taken;
    if (RingsManager::instance) {
        const Vec3 blast = tnt.node().Position();
        for (Node* ring : RingsManager::instance->node().Children()) {
            bool found = false;
            for (Node* segment : ring->Children()) {
                // The barrel's own segment is added once after the search; taking it here as well
                // would burst it twice.
                if (segment == own || segment->IsDoomed()) continue;
                for (Node* collider : segment->Children()) {
                    if (collider->ChildCount() == 0) continue;
                    // The first child of each collider marks the place that is measured. A
                    // distance of 0.8 or exactly 1 is taken, 1.3 is not, and the search leaves a
                    // ring after its first match.
                    if (glm::distance(collider->Child(0).Position(), blast) <= 1) {
                        taken.push_back(segment);
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
        }
    }
    if (own) taken.push_back(own);
    for (Node* segment : taken) Burst(*segment);
    Splash();
}

void BallElement::Splash() {
    const VariantFlags& flags = Flags();
    if (!(flags.isV17_Splash || flags.isV17_Splash_StayLonger) || !Particles_Manager::instance) return;
    Base* base = BaseManager::instance ? BaseManager::instance->Current() : nullptr;
    Particles_Manager::instance->PlaySplashParticle(node().Position(), base ? base->node().Forward() : kForward);
}

// Balls on layer 8 are left untouched. With isV15_ExplodeCannon, unfired balls stay where they
// are, fired ones that are still unspent are parked, and one that has hit a barrier jumps back to
// the tank. Otherwise the ball is thrown back and to one side.
void BallElement::CollideAndBack() {
    if (node().Layer() == 8) return;
    if (Flags().isV15_ExplodeCannon) {
        if (!isBallFired) return;
        StopMoving();
        if (canAcceptCall) {
            Park(kOutOfPlay);
            return;
        }
        // With the trigger off, the ball meets nothing on its way back to the tank.
        SetTrigger(false);
        auto* tank = TankAnimation::instance.Get();
        if (!tank || !tank->CurrentTank) {
            Park(kOutOfPlay);
            return;
        }
        const Vec3 home = node().Parent() ? node().Parent()->ToLocal(tank->CurrentTank->node().Position())
                                          : tank->CurrentTank->node().Position();
        Tween::LocalJump(node(), home, 3, 0.7f).SetEase(Ease::Linear).OnComplete(*this, [this] {
            // The instance is looked up again when the jump ends, as the tank may be gone by then.
            if (TankAnimation::instance) TankAnimation::instance->DestroyTankParticle();
            Park(kOutOfPlay);
        });
        return;
    }
    StopMoving();
    SetTrigger(false);
    const float a = static_cast<float>(Random::Shared().Range(15, 30));
    const float side = Random::Shared().Range(0, 2) == 0 ? -1.0f : 1.0f;
    // The random number sets the sideways drift: 20 with side -1 sends the ball to x = -2, z = -10
    // in its parent's space.
    Tween::LocalMove(node(), {side * a * 0.1f, 0, -10}, kBurstSpeed).SpeedBased().SetEase(Ease::Linear);
}

void BallElement::StopBall() {
    CollideAndBack();
}

}  // namespace cannon_tower
