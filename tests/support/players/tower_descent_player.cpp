#include "engine/core/screen.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/play/scenery.h"
#include "games/tower_descent/scenes/meshes.h"
#include "games/tower_descent/tower/figure.h"
#include "games/tower_descent/tower/road_builder.h"
#include "tests/support/auto_player.h"

namespace {

using namespace tower_descent;

/// Presses when no wall of the top figure will come under the ball before the ball reaches it, holds until a wall stops
/// the ball, and lifts at once. It goes on through the windows and plays the next level.
///
/// The ball hops twelve times in one turn of the tower, so a narrow gap comes round at the same point of the hop every
/// turn. When a whole turn has passed without a chance, a short press high in the hop, lifted before the ball gets
/// near the figure, starts the hops afresh at another point of the turn.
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
        const float now = Time::Now();
        if (hand.IsDown()) {
            if (feinting || mover->isStopped()) {
                hand.Release();
                hand.Rest(kRestAfterLift);
                feinting = false;
                waitingSince = now;
            }
            return;
        }
        if (IsSafe(*game)) {
            hand.Press(kPoint * Screen::Size());
            return;
        }
        const Figure* top = TopFigure(*game);
        if (now - waitingSince > kTurnWait && top && HeightAbove(*game, *top) > kFeintHeight) {
            hand.Press(kPoint * Screen::Size());
            feinting = true;
        }
    }

    /// The first figure still standing, if any.
    static const Figure* TopFigure(const BallDownGame& game) {
        const RoadBuilder* road = game.m_roadBuilder.Get();
        const Node* core = road ? road->m_objCore.Get() : nullptr;
        if (!core) return nullptr;
        for (const Node* child : core->Children()) {
            const auto* figure = child->Get<Figure>();
            if (figure && child->Active() && !figure->IsKilled() && !child->IsDoomed()) return figure;
        }
        return nullptr;
    }

    /// From the bottom of the ball down to the top face of the figure.
    static float HeightAbove(const BallDownGame& game, const Figure& figure) {
        return game.m_ballMover->node().Position().y - (figure.node().Position().y + kPartTop);
    }

    /// Whether no wall of the top figure will be under the ball from now until the ball, driven down from where it is,
    /// has reached that figure: a press then smashes the figure through its gap, however narrow.
    static bool IsSafe(const BallDownGame& game) {
        if (game.m_ball && game.m_ball->IsFireMode()) return true;
        const Figure* top = TopFigure(game);
        if (!top) return true;
        const Node* core = game.m_roadBuilder->m_objCore.Get();
        const auto* spin = core->Get<RotateSpin>();
        const float speed = spin ? spin->m_speed : 0;
        const Vec3 axis = core->Position();
        const BallMover& mover = *game.m_ballMover;
        const Vec3 ball = mover.node().Position();
        const float ballAngle = std::atan2(ball.x - axis.x, ball.z - axis.z);
        const float fromAxis = std::hypot(ball.x - axis.x, ball.z - axis.z);
        const float ballHalf = std::asin(std::min(kBallRadius / std::max(fromAxis, kBallRadius), 1.0f));
        const float reach = kPi / static_cast<float>(std::max(top->m_numParts, 1)) + ballHalf + kAngleMargin;
        const float lookAhead =
            std::max(HeightAbove(game, *top), 0.0f) / std::max(mover.m_velocity, 1.0f) + kTimeMargin;
        for (const Ref<FigurePart>& part : top->m_parts) {
            if (!part || !part->m_wall) continue;
            const Vec3 at = part->node().Position();
            const float angle = std::atan2(at.x - axis.x, at.z - axis.z);
            for (float t = 0; t <= lookAhead + kLookStep / 2; t += kLookStep) {
                if (std::abs(Wrapped(angle + speed * t - ballAngle)) < reach) return false;
            }
        }
        return true;
    }

private:
    static constexpr float kRestAfterTap = 0.3f;
    static constexpr float kRestAfterLift = 0.15f;
    static constexpr Vec2 kPoint{0.5f, 0.45f};    // of the screen, from the bottom left
    static constexpr float kTurnWait = 7;         // seconds: a turn of the tower and a little more
    static constexpr float kFeintHeight = 0.7f;   // the short press takes two frames, a fifth of this
    static constexpr float kLookStep = 0.01f;     // seconds
    static constexpr float kTimeMargin = 0.04f;   // the press's frame, a physics step and some to spare
    static constexpr float kAngleMargin = 0.02f;  // radians beyond the ball's edge

    static float Wrapped(float angle) { return std::remainder(angle, 2 * kPi); }

    float waitingSince = 0;
    bool feinting = false;
};

const PlayerFor<TowerDescentPlayer> kEntry{"gameBallDown"};

}  // namespace
