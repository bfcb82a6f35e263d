/*
 * Moves the snake and settles what its balls touch. While the game is not over, late updates
 * record the head's path in points and set the other balls along it at equal spacing, so the
 * followers need no steering of their own. A block contact goes from the collider to the ball,
 * which scores, then to the snake, which drops its head and promotes the next ball, and last to
 * the block. Losing the last ball ends the game but keeps its place, where a continue launches a
 * fresh snake.
 */
#include "games/ball_snake/play/snake.h"

#include <cmath>

#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/singleton.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/play/movement.h"

namespace Coilrun {

using GameFramework::ReleaseSingletonSlot;
using GameFramework::TakeSingletonSlot;
using GameFramework::SimpleGame::ContinueManager;
using GameFramework::SimpleGame::ScoreManager;

// BallSnake

void BallSnake::OnAwake() {
    // An object that does not get the slot stops here, so a continue does not make it launch a
    // second snake.
    if (!TakeSingletonSlot(instance, *this)) return;
    ContinueManager::onContinue.Subscribe(*this, [this] { OnContinue(); });
}

void BallSnake::OnAwakeEnd() {
    ContinueManager::onContinue.Unsubscribe(*this);
    ReleaseSingletonSlot(instance, *this);
}

void BallSnake::OnLoadGame() {
    LaunchSnake(node().Position());
}

bool BallSnake::CanHit(const Ball& ball) const {
    // Compares identity: once the last ball is lost, mainBall is null and no ball passes.
    return mainBall.Get() == &ball;
}

void BallSnake::CreateBalls(int count) {
    BallFactory* factory = BallFactory::Instance();
    if (!factory) return;
    for (int i = 0; i < count; ++i) {
        Ball& ball = factory->CreateBall();
        ball.ballSnake = this;
        if (ball.movementController) ball.movementController->SetActive(false);
        // New balls join the tail without a position; the next UpdateSnake gives them one.
        balls.emplace_back(&ball);
    }
}

void BallSnake::SetMainBall() {
    if (balls.empty()) return;
    mainBall = balls.front();
    if (BallManager* manager = BallManager::Instance()) manager->SetMainBall(mainBall.Get());
    if (mainBall->movementController) {
        mainBall->movementController->SetActive(true);
        mainBall->movementController->SetEnabled(true);
    }
}

// The old balls are sent back from a copy of the list, so a handler that changes balls meanwhile
// cannot break the loop.
void BallSnake::LaunchSnake(Vec3 position) {
    // Balls of an earlier snake that are still out go back, so that none is left behind in the level.
    for (const Ref<Ball>& ball : std::vector<Ref<Ball>>(balls)) {
        if (ball && !ball->PoolInstanceIsDestroyed()) ball->DestroyPoolInstance();
    }
    points.clear();
    balls.clear();
    CreateBalls();
    SetMainBall();
    if (Ball* head = mainBall.Get()) {
        if (head->movementController) {
            head->movementController->SetPosition_Physical(position);
        } else {
            head->node().SetPosition(position);
        }
        // Two equal points make a trail of no length: the whole snake sits on its head and unrolls
        // as the head moves.
        points = {position, position};
    }
}

void BallSnake::LateUpdate() {
    const auto* game = Game();
    if (game && !game->IsGameOver()) UpdateSnake();
}

void BallSnake::UpdateSnake() {
    // The layout follows the first ball of the list, which is the head even in the middle of a hit.
    if (points.empty() || balls.empty() || !balls.front()) return;
    points[0] = balls.front()->node().Position();
    if (points.size() == 1) {
        points.push_back(points[0]);
    } else {
        const Vec3 step = points[0] - points[1];
        // points[0] moves with the head at every call; a copy of it becomes a fixed trail point
        // only once it is trailResolution away from the last one.
        if (glm::dot(step, step) >= trailResolution * trailResolution) points.insert(points.begin() + 1, points[0]);
    }

    const int count = BallCount();
    int k = 1;
    // The way still to go to the next ball, carried from segment to segment. With spacing 0.75 and
    // two segments of 0.5, the first leaves 0.25, so ball 1 lies 0.25 into the second; the 0.25
    // left of that segment then brings the new 0.75 down to 0.5.
    float d = spacing;
    size_t lastUsedEnd = 0;
    for (size_t i = 0; i + 1 < points.size() && k < count; ++i) {
        Vec3 start = points[i];
        const Vec3 end = points[i + 1];
        float length = glm::length(end - start);
        // Repeated points have no direction, and dividing by their length would give NaN
        // positions.
        if (length <= 0) continue;
        const Vec3 direction = (end - start) / length;
        while (d <= length && k < count) {
            start += direction * d;
            if (balls[k]) balls[k]->node().SetPosition(start);
            length -= d;
            d = spacing;
            ++k;
            lastUsedEnd = i + 1;
        }
        d -= length;
    }
    const bool placedAll = k >= count;
    for (; k < count; ++k) {
        // While the trail is too short, after a launch or a pick-up, the remaining balls wait on
        // its oldest point.
        if (balls[k]) balls[k]->node().SetPosition(points.back());
    }
    // Every ball found its place on the trail: what lies beyond the tail is not needed.
    if (placedAll && lastUsedEnd + 1 < points.size()) {
        points.erase(points.begin() + static_cast<long>(lastUsedEnd) + 1, points.end());
    }
}

bool BallSnake::Hit(Ball& ball, Block& block) {
    if (!CanHit(ball)) return false;
    // Brings the followers up to the head's present place, since the cut below depends on where
    // the next ball lies.
    UpdateSnake();
    const Vec3 lost = ball.node().Position();
    std::erase_if(balls, [&](const Ref<Ball>& entry) { return entry.Get() == &ball; });
    if (balls.empty()) {
        deathPosition = lost;
        deathColumn = block.node().Position().x;
        deathBlock = &block;
        // Blocks are pooled: the reference must go when this one does, or a continue could kill
        // the block in its next use.
        block.onDestroyPoolInstance.Subscribe(*this, [this] { ForgetDeathBlock(); });
        // Cleared before GameOver, so that listeners find a snake without a head.
        mainBall = nullptr;
        if (auto* game = Game()) game->GameOver();
        return true;
    }
    const Vec3 next = balls.front()->node().Position();
    const Vec3 toLost = lost - next;
    const float gap = glm::length(toLost);
    if (gap > 0) {
        const Vec3 u = toLost / gap;
        // Counts the trail points between the lost head and the new one, where the product is
        // negative. One of them is kept as the slot that the new head's position overwrites.
        size_t j = 0;
        while (j < points.size() && glm::dot(next - points[j], u) < 0) ++j;
        // Trail points ahead of the new first ball go; the walk also stops at the end of the trail.
        if (j > 1) points.erase(points.begin(), points.begin() + static_cast<long>(j - 1));
    }
    // The new head takes the lost one's x but keeps its own height: lost at (2, 5) and next at
    // (1.4, 4.4) give (2, 4.4).
    const Vec3 placed{lost.x, next.y, next.z};
    Ball& first = *balls.front();
    if (first.movementController) {
        first.movementController->SetPosition_Physical(placed);
    } else {
        first.node().SetPosition(placed);
    }
    if (points.empty()) points.push_back(placed);
    points[0] = placed;
    UpdateSnake();
    SetMainBall();
    return true;
}

void BallSnake::ForgetDeathBlock() {
    if (deathBlock) deathBlock->onDestroyPoolInstance.Unsubscribe(*this);
    deathBlock = nullptr;
}

void BallSnake::OnContinue() {
    // A reward that comes while a snake is out (after a restart, say) has nothing to relaunch.
    if (!balls.empty()) return;
    Log::Info("OnContinue");
    // Straight under the cell that the death block leaves free, so that a neighbouring block does not take a ball of
    // the paid snake at once.
    LaunchSnake({deathColumn, deathPosition.y, deathPosition.z});
    if (Block* block = deathBlock.Get(); block && !block->PoolInstanceIsDestroyed()) {
        // Forgetting comes first, so that the kill does not call back here; the local pointer
        // still holds the block.
        ForgetDeathBlock();
        block->Kill();
    }
}

// Ball

bool Ball::CanHit() const {
    const BallMovementManager* movement = BallMovementManager::Instance();
    return (!movement || movement->CanHit()) && ballSnake && ballSnake->CanHit(*this);
}

void Ball::Hit(Block& block) {
    if (SoundSnake::Instance) SoundSnake::Instance->PlaySoundFXLoop(0);
    // Scored before the snake can end the game, so the score read at game over includes the last
    // ball.
    if (ScoreManager* scores = ScoreManager::Instance()) scores->AddScore(1);
    if (BallFxFactory* effects = BallFxFactory::Instance()) {
        BallFx& effect = effects->CreateBallFx();
        effect.node().SetPosition(node().Position());
    }
    // The snake reads this ball's position and takes it off its list, so this must precede the
    // return to the pool.
    if (ballSnake) ballSnake->Hit(*this, block);
    DestroyPoolInstance();
}

// Contacts

void Block_Collider::Touched(const Contact2D& contact) {
    const Vec2 n = contact.normal;
    // The normal must point more up than sideways: (0.6, 0.8) counts, (0.8, 0.6) is a touch on the
    // side.
    if (!(n.y > 0 && std::abs(n.x) < std::abs(n.y))) return;
    const auto* marker = contact.node.Get<Ball_Collider>();
    if (!marker || !marker->ball || !block) return;
    Ball& ball = *marker->ball;
    if (!ball.CanHit()) return;
    // Ball::Hit does not ask about the delay again, so this notice cannot refuse the hit in
    // progress.
    if (BallMovementManager* movement = BallMovementManager::Instance()) movement->NotifyBallHitBlock(*block);
    Ref<Block> target = block;
    ball.Hit(*target);
    if (target) target->Hit();
}

void BallItem_Collider::OnTriggerBegin(const Contact2D& contact) {
    const auto* marker = contact.node.Get<Ball_Collider>();
    // The pool check keeps a second ball from collecting an item that is already taken.
    if (!marker || !marker->ball || !ballItem || ballItem->PoolInstanceIsDestroyed()) return;
    if (SoundSnake::Instance) SoundSnake::Instance->PlaySoundFXLoop(1);
    if (BallSnake* snake = marker->ball->OwningSnake()) snake->Give(ballItem->Value());
    ballItem->DestroyPoolInstance();
}

// BallManager

void BallManager::Awake() {
    TakeSingletonSlot(instance, *this);
}

void BallManager::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
}

Ball* BallManager::MainBall() const {
    Ball* ball = mainBall.Get();
    return ball && !ball->PoolInstanceIsDestroyed() ? ball : nullptr;
}

void BallManager::SetMainBall(Ball* ball) {
    // Leaving early keeps the same ball from being subscribed twice.
    if (mainBall.Get() == ball) return;
    if (mainBall) mainBall->onDestroyPoolInstance.Unsubscribe(*this);
    mainBall = ball;
    if (!ball) return;
    ball->onDestroyPoolInstance.Subscribe(*this, [this] {
        if (mainBall) mainBall->onDestroyPoolInstance.Unsubscribe(*this);
        mainBall = nullptr;
    });
}

// BallSnake_BallCounter

void BallSnake_BallCounter::LateUpdate() {
    if (!valueTextComponent) return;
    const int count = Value();
    valueTextComponent->SetEnabled(count > 0);
    valueTextComponent->SetText(std::to_string(count));
    const BallSnake* snake = ballSnake.Get();
    if (place && snake && snake->MainBall()) node().SetPosition(snake->MainBall()->node().Position());
}

}  // namespace Coilrun
