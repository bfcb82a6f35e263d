#include "engine/core/screen.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/play/scenery.h"
#include "games/tower_descent/tower/figure.h"
#include "games/tower_descent/tower/road_builder.h"
#include "tests/support/auto_player.h"

namespace {

using namespace tower_descent;

/// Presses when no wall of the top figure will come under the ball in the next moment, holds until a wall stops the
/// ball, and lifts at once. It goes on through the windows and plays the next level.
class TowerDescentPlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        const auto game = BallDownGame::_instance;
        const BallMover* mover = game ? game->m_ballMover.Get() : nullptr;
        if (!mover) return;
        if (mover->isKilled() || game->m_finished) {
            if (hand.IsDown()) {
                hand.Release();
            } else if (hand.TapAny({"onClickNext", "onClickRestart", "onClickContinueCancel"})) {
                hand.Rest(kRestAfterTap);
            }
            return;
        }
        if (hand.IsDown()) {
            if (mover->isStopped()) {
                hand.Release();
                hand.Rest(kRestAfterLift);
            }
            return;
        }
        if (IsSafe(*game)) hand.Press(Screen::Size() * Vec2{0.5f, 0.45f});
    }

    /// Whether the part under the ball is passable now and for the next while, seam included.
    static bool IsSafe(const BallDownGame& game) {
        if (game.m_ball && game.m_ball->IsFireMode()) return true;
        const RoadBuilder* road = game.m_roadBuilder.Get();
        const Node* core = road ? road->m_objCore.Get() : nullptr;
        if (!core) return true;
        const Figure* top = nullptr;
        for (const Node* child : core->Children()) {
            const auto* figure = child->Get<Figure>();
            if (figure && child->Active() && !figure->IsKilled() && !child->IsDoomed()) {
                top = figure;
                break;
            }
        }
        if (!top) return true;
        const auto* spin = core->Get<RotateSpin>();
        const float speed = spin ? spin->m_speed : 0;
        const Vec3 axis = core->Position();
        const Vec3 ball = game.m_ballMover->node().Position();
        const float ballAngle = std::atan2(ball.x - axis.x, ball.z - axis.z);
        const float reach = kPi / static_cast<float>(std::max(top->m_numParts, 1)) + kBallWidth;
        for (const Ref<FigurePart>& part : top->m_parts) {
            if (!part || !part->m_wall) continue;
            const Vec3 at = part->node().Position();
            const float angle = std::atan2(at.x - axis.x, at.z - axis.z);
            for (float t = 0; t <= kLookAhead; t += kLookStep) {
                if (std::abs(Wrapped(angle + speed * t - ballAngle)) < reach) return false;
            }
        }
        return true;
    }

private:
    static constexpr float kRestAfterTap = 0.3f;
    static constexpr float kRestAfterLift = 0.15f;
    static constexpr float kLookAhead = 0.25f;  // seconds
    static constexpr float kLookStep = 0.02f;
    static constexpr float kBallWidth = 0.3f;  // radians either side of the ball's line, with room to spare

    static float Wrapped(float angle) { return std::remainder(angle, 2 * kPi); }
};

const PlayerFor<TowerDescentPlayer> kEntry{"gameBallDown"};

}  // namespace
