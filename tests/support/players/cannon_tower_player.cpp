/*
 * Plays each step in stages and stops at the first that applies: tapping through the screens
 * between levels, using a charged fever, and otherwise pressing or lifting as the barrier forecast
 * says. The forecast works in the horizontal plane around the stack and turns each barrier ahead
 * by the time a ball needs to reach it. The spin comes from yaws saved in lastAngles, so one
 * forecast depends on the one before.
 */
#include <cmath>
#include <map>

#include "engine/core/screen.h"
#include "engine/physics3d/physics3d.h"
#include "games/cannon_tower/play/ball_element.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "tests/support/auto_player.h"
#include "tests/support/harness/sight.h"

namespace {

using namespace cannon_tower;

/// Holds while no barrier will be on the firing line when the next ball gets there, and lets go otherwise. It
/// reads the rings' angles and how fast they turn; it acts only by touch.
class CannonTowerPlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        if (TapScreens(hand)) return;
        auto* balls = BallsManager::instance.Get();
        if (!balls || balls->thisUpdate != &BallsManager::GetInput) {
            // Yaws from before a break would make the next difference span it, so the first
            // forecast afterwards starts with no spin.
            lastAngles.clear();
            if (hand.IsDown()) hand.Release();
            return;
        }
        if (balls->isPrevEnable && balls->barCounter >= 1 && sight::CanTap("FireBtnClick")) {
            // A charged fever burns through the barriers.
            if (hand.IsDown()) {
                hand.Release();
            } else {
                hand.Tap("FireBtnClick");
            }
            return;
        }
        // Asked once a step, since the call replaces lastAngles: a second call on the same yaws
        // would measure a spin of zero.
        const bool safe = IsSafe();
        const Vec2 aim{Screen::Width() * 0.5f, Screen::Height() * 0.42f};
        if (safe && !hand.IsDown()) {
            hand.Press(aim);
        } else if (!safe && hand.IsDown()) {
            hand.Release();
        }
    }

private:
    static constexpr float kBallSpeed = BallElement::kSpeed;
    static constexpr float kBallRadius = 0.325f;
    static constexpr float kBarrierHalfLength = 0.35f;
    static constexpr float kMargin = 0.22f;

    bool TapScreens(Hand& hand) {
        if (sight::CanTap("CountinueBtnClick")) {
            if (hand.IsDown()) hand.Release();
            hand.Tap("CountinueBtnClick");
            hand.Rest(1);
            return true;
        }
        for (std::string_view target : {"NextLevelBtn", "BossLevelBtnClick", "SelectionBack"}) {
            if (sight::CanTap(target)) {
                if (hand.IsDown()) hand.Release();
                hand.Tap(target);
                hand.Rest(0.5f);
                return true;
            }
        }
        if (MapScreen::instance && MapScreen::instance->IsShown()) {
            // Let the clear effect and the cloud play before going home.
            if (mapSeen < 0) mapSeen = 0;
            // The count rises by one for each step with the map shown, so the earliest tap comes
            // on the 241st.
            if (++mapSeen > 240 && sight::CanTap("MapHome")) {
                hand.Tap("MapHome");
                hand.Rest(0.5f);
                mapSeen = -1;
            }
            return true;
        }
        mapSeen = -1;
        if (sight::CanTap("PlayBtn")) {
            if (hand.IsDown()) hand.Release();
            hand.Tap("PlayBtn");
            hand.Rest(0.5f);
            return true;
        }
        return false;
    }

    /// Whether a ball fired in the coming frame clears every barrier.
    bool IsSafe() {
        auto* tank = TankAnimation::instance.Get();
        auto* rings = RingsManager::instance.Get();
        auto* stack = StackManager::instance.Get();
        if (!tank || !tank->CurrentTank || !tank->CurrentTank->FirePos || !rings || !stack) return true;
        const Vec3 center = stack->defaultPos;
        const Vec3 muzzle = tank->CurrentTank->FirePos->Position();
        const Vec2 toCannon = glm::normalize(Vec2{muzzle.x - center.x, muzzle.z - center.z});
        const float firingAngle = std::atan2(toCannon.y, toCannon.x);
        const float reach = glm::length(Vec2{muzzle.x - center.x, muzzle.z - center.z});

        std::map<int, float> angles;
        // A hit clears this flag without leaving the loops, because the remaining rings' yaws must
        // still be recorded for the next forecast.
        bool safe = true;
        for (Node* ring : rings->node().Children()) {
            if (ring->IsDoomed()) continue;
            const float yaw = ring->LocalEuler().y;
            angles[ring->Id()] = yaw;
            float spin = 0;  // degrees per frame, as the node's yaw grows
            if (auto last = lastAngles.find(ring->Id()); last != lastAngles.end()) {
                // The remainder keeps a turn across the wrap short: from 359 to 1 degrees the raw
                // difference is -358, which becomes 2.
                spin = std::remainder(yaw - last->second, 360.0f);
            }
            for (auto* trigger : ring->GetAllBelow<BoxCollider3D>(Search::Active)) {
                if (trigger->node().Tag() != "Border" || trigger->node().IsDoomed()) continue;
                const Vec3 p = trigger->node().Position();
                const Vec2 off{p.x - center.x, p.z - center.z};
                const float radius = glm::length(off);
                // One frame, then the flight from the muzzle in to the barrier's radius at 60
                // frames a second. At a speed of 30, for example, a gap of 5 units takes 10
                // frames, which gives 11.
                const float frames = 1 + (reach - radius) / (kBallSpeed / 60);
                // A positive yaw turns +z towards +x: the angle from +x towards +z falls.
                const float now = std::atan2(off.y, off.x);
                // The summed half-widths become an angle seen from the centre, so barriers nearer
                // to it block a wider one: 0.895 / 2 is about 0.45 radians at radius 2, and half
                // that at radius 4.
                const float clearance = (kBarrierHalfLength + kBallRadius + kMargin) / radius;
                for (float ahead : {frames - 3, frames, frames + 3}) {
                    const float at = now - spin * ahead * kDegToRad;
                    // Angles are compared around the circle: 3.1 and -3.1 radians are only about
                    // 0.08 apart.
                    if (std::abs(std::remainder(at - firingAngle, 2 * kPi)) < clearance) safe = false;
                }
            }
        }
        lastAngles = std::move(angles);
        return safe;
    }

    std::map<int, float> lastAngles;
    int mapSeen = -1;
};

const PlayerFor<CannonTowerPlayer> kEntry{"GamePlay"};

}  // namespace
