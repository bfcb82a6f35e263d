/*
 * Steers the head ball and paces its hits on blocks. On each physics step Ball_MovementController
 * reads the drag from GameStick, or the direction from GameSwipe, and sets a velocity on its body
 * from the tuning in BallMovementManager. That manager also times hits: a reported hit closes
 * CanHit for a delay taken from a curve, and VerticalSpeed uses the same delay to bring the head
 * back to the block. The start of the drag is static, so whichever ball is the head works from the
 * same anchor.
 */
#include "games/ball_snake/play/movement.h"

#include <cmath>

#include "engine/core/screen.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/game.h"
#include "framework/GameFramework/singleton.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/play/snake.h"

namespace Coilrun {

using GameFramework::ReleaseSingletonSlot;
using GameFramework::TakeSingletonSlot;

// BallMovementManager

void BallMovementManager::Awake() {
    TakeSingletonSlot(instance, *this);
}

void BallMovementManager::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
}

// A block back in its pool can still be referenced, so the destroyed flag is checked as well as
// the pointer.
Block* BallMovementManager::CurrentHitBlock() const {
    Block* block = currentHitBlock.Get();
    return block && !block->PoolInstanceIsDestroyed() ? block : nullptr;
}

// The old block is unsubscribed first, so its later return to the pool can't clear the reference
// to the new one.
void BallMovementManager::SetCurrentHitBlock(Block* block) {
    if (currentHitBlock) currentHitBlock->onDestroyPoolInstance.Unsubscribe(*this);
    currentHitBlock = block;
    if (!block) return;
    block->onDestroyPoolInstance.Subscribe(*this, [this] {
        if (currentHitBlock) currentHitBlock->onDestroyPoolInstance.Unsubscribe(*this);
        currentHitBlock = nullptr;
    });
}

// The curve's first key is the reference pace: with 0.2 there and a current delay of 0.1, the
// animation runs at twice its speed.
float BallMovementManager::BlockHitAnimationSpeed() const {
    // A curve may give a delay of 0; the animation then keeps its own pace.
    if (currentDelayBetweenHits <= 0) return 1;
    const auto& keys = delayBetweenHitByHitCountCurve.keys;
    const float first = keys.empty() ? 0 : keys.front().value;
    return first / currentDelayBetweenHits;
}

// With the default tuning, a score of 120 makes 2 steps of 10, so t is 0.2 and the speed is 7.
// From 500 points on it stays at 15. A step value or step count of 0 switches the acceleration
// off.
float BallMovementManager::VerticalSpeed() {
    const auto* scores = GameFramework::SimpleGame::ScoreManager::Instance();
    const int score = scores ? scores->Score() : 0;
    float t = 0;
    if (verticalSpeedAccelerationStepValue != 0 && verticalSpeedAccelerationStepCount != 0) {
        const int stepsTaken = score / verticalSpeedAccelerationStepValue;  // whole steps only
        t = static_cast<float>(stepsTaken) / static_cast<float>(verticalSpeedAccelerationStepCount);
    }
    float speed = Lerp(verticalSpeed, verticalSpeedMax, Clamp01(t));

    const BallManager* manager = BallManager::Instance();
    const Ball* head = manager ? manager->MainBall() : nullptr;
    const Block* block = CurrentHitBlock();
    // During a hit delay, the speed is raised to close the gap within one delay: a gap of 0.5 with
    // a delay of 0.1 asks for 5. Once the gap is closed, the last such speed is kept, so the head
    // goes on pressing against the block. The score's speed remains the lower bound.
    if (wasHittingLastFrame && currentDelayBetweenHits > 0 && head && block) {
        const float gap = block->node().Position().y - (head->node().Position().y + head->Radius());
        float v = currentMinSpeedForHit;
        if (gap > 0) {
            v = gap / currentDelayBetweenHits;
            currentMinSpeedForHit = v;
        }
        speed = std::max(v, speed);
    }
    if (speed > 100) Log::Error("speed : " + std::to_string(speed));
    return speed;
}

// Hits in a row on one block raise the count and read further along the curve; another block
// starts again at 1.
void BallMovementManager::NotifyBallHitBlock(Block& block) {
    isHitting = true;
    if (&block != CurrentHitBlock()) {
        SetCurrentHitBlock(&block);
        currentBlockHitCount = 1;
    } else {
        ++currentBlockHitCount;
    }
    const float delay = delayBetweenHitByHitCountCurve.Evaluate(static_cast<float>(currentBlockHitCount));
    currentDelayBetweenHits = delay;
    remainingTimeBeforeCanHitAgain = delay;
}

void BallMovementManager::FixedUpdate() {
    if (isHitting) {
        // This flag stays set for the step in which the delay runs out and clears on the next one,
        // so the speed-up in VerticalSpeed outlasts isHitting by a step.
        wasHittingLastFrame = true;
        remainingTimeBeforeCanHitAgain -= Time::Delta();
        if (remainingTimeBeforeCanHitAgain <= 0) {
            remainingTimeBeforeCanHitAgain = 0;
            isHitting = false;
        }
    } else {
        wasHittingLastFrame = false;
    }
}

// Ball_MovementController

void Ball_MovementController::SetActive(bool value) {
    active = value;
    if (value) SetEnabled(true);
}

// The body is interpolated, so the drawn node can trail it. The body has no depth, so z comes from
// the node.
Vec3 Ball_MovementController::Position_Physical() const {
    return rigidbodyComponent ? WithZ(rigidbodyComponent->Position(), node().Position().z) : node().Position();
}

void Ball_MovementController::SetPosition_Physical(Vec3 position) {
    if (rigidbodyComponent) {
        rigidbodyComponent->Teleport(XY(position));
    } else {
        node().SetPosition(position);
    }
}

void Ball_MovementController::OnEnable() {
    if (!rigidbodyComponent) {
        Body2D& body = node().Add<Body2D>();
        // MoveHead sets the velocity outright, so gravity and rotation are off. Continuous
        // detection keeps a fast head from passing through thin colliders.
        body.SetGravityScale(0).SetFixedRotation().SetInterpolated().SetContinuous();
        rigidbodyComponent = body;
    }
    if (ball && ball->sphereCollider) ball->sphereCollider->SetEnabled(true);
    GameStick::onDown.Subscribe(*this, [this] { OnTouchDown(); });
    StopForTouch(*rigidbodyComponent);
}

void Ball_MovementController::OnDisable() {
    GameStick::onDown.Unsubscribe(*this);
}

void Ball_MovementController::StopForTouch(Body2D& body) {
    // Taking the present position as the last command leaves no shortfall for MoveHead to correct
    // on its next step.
    lastCommand_NextHorizontal = body.Position().x;
    currentVerticalSmoothVelocity = 0;
    body.SetVelocity({0, 0});
    currentVerticalVelocity = 0;
}

void Ball_MovementController::OnTouchDown() {
    Body2D* body = rigidbodyComponent.Get();
    if (!body) return;
    dragStartHorizontalPosition = body->Position().x;
    StopForTouch(*body);
}

void Ball_MovementController::FixedUpdate() {
    if (active) {
        if (Body2D* body = rigidbodyComponent.Get()) MoveHead(*body);
        return;
    }
    if (Body2D* body = rigidbodyComponent.Get()) body->DestroyNow();
    // The reference is cleared so that OnEnable builds a new body if this ball becomes the head
    // again.
    rigidbodyComponent = nullptr;
    if (ball && ball->sphereCollider) ball->sphereCollider->SetEnabled(false);
    SetEnabled(false);
}

void Ball_MovementController::MoveHead(Body2D& body) {
    const auto* game = GameFramework::Game::Instance();
    if (!game || !game->IsGameStarted()) return;
    BallMovementManager* tuning = BallMovementManager::Instance();
    if (!tuning) return;
    const float step = Time::Delta();

    // Swipe mode sets the full velocity at once and skips the smoothing and sideways limits below.
    // Without a GameSwipe the head goes straight up.
    if (tuning->useSwipe) {
        const GameSwipe* swipe = GameSwipe::Instance();
        const Vec3 direction = swipe ? swipe->CurrentDirection() : Vec3{0, 1, 0};
        body.SetVelocity(XY(direction) * tuning->swipeVelocityMax);
        return;
    }

    float vx = 0;
    GameStick* stick = GameStick::Instance();
    // Without a held touch vx stays 0. A step of 0 is kept out because vx is divided by it.
    if (stick && stick->Pressed() && step > 0) {
        const float x = body.Position().x;
        // Moves the anchor by what the last step fell short: if 2.0 was commanded and 1.6 reached,
        // it shifts by -0.4. Otherwise the head would later catch up on movement that a wall or
        // the speed limit had held back.
        if (tuning->maxSpeedRectification) dragStartHorizontalPosition += x - lastCommand_NextHorizontal;
        float target = 0;
        if (tuning->normalStickControl) {
            // Here the stick sets a speed: 1.5 cm of 3 is half deflection, so with speed 5 and a
            // step of 0.02 the target lies 0.05 ahead.
            target = x + Clamp(stick->Horizontal() / tuning->normalStickHorizontalAmplitudeInCentimeter, -1, 1) *
                             tuning->normalStickHorizontalSpeed * step;
        } else {
            target = dragStartHorizontalPosition + stick->Horizontal() * tuning->HorizontalCentimeterToWorldUnit();
        }
        if (std::abs(target) > tuning->HorizontalAmplitudeMax()) {
            // A target of 6 with a limit of 5.275 gives -0.725. The anchor shifts by the same
            // amount, so the head responds as soon as the finger turns back.
            const float excess = (tuning->HorizontalAmplitudeMax() - std::abs(target)) * Sign(target);
            target += excess;
            dragStartHorizontalPosition += excess;
        }
        const float next = SmoothDamp(x, target, currentHorizontalSmoothVelocity, tuning->HorizontalSmoothTime());
        lastCommand_NextHorizontal = next;
        // This velocity takes the body to the smoothed position in one step. If the limit then
        // cuts it, the next step sees the shortfall through lastCommand_NextHorizontal.
        vx = (next - x) / step;
        if (tuning->limitHorizontalSpeed) vx = Clamp(vx, -tuning->HorizontalSpeedMax(), tuning->HorizontalSpeedMax());
    }

    // Sideways speed costs upward speed: with weight 1 and threshold 20, a vx of 5 leaves 0.75 of
    // the vertical speed.
    const float slowDown =
        1 - tuning->verticalToHorizontalWeight * Clamp01(std::abs(vx) / tuning->verticalToHorizontalTreshold);
    // Smoothing starts from the body's real velocity, so a collision that slowed the head is taken
    // into account.
    const float vy = SmoothDamp(body.Velocity().y, tuning->VerticalSpeed() * slowDown, currentVerticalSmoothVelocity,
                                tuning->VerticalSmoothTime());
    currentVerticalVelocity = vy;
    body.SetVelocity({vx, vy});
}

// GameStick

void GameStick::Awake() {
    if (!TakeSingletonSlot(instance, *this)) return;
    if (touchButtonController && touchButtonController->controlledButton) {
        // The button's press is passed on through the static event, so balls can listen without
        // knowing the stick.
        touchButtonController->controlledButton->onDown.Subscribe(*this, [] { onDown.Raise(); });
    }
}

void GameStick::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
    if (touchButtonController && touchButtonController->controlledButton) {
        touchButtonController->controlledButton->onDown.Unsubscribe(*this);
    }
}

bool GameStick::Pressed() const {
    return touchButtonController && touchButtonController->controlledButton &&
           touchButtonController->controlledButton->Pressed();
}

float GameStick::Horizontal() {
    if (!touchButtonController) return 0;
    const float pixels =
        touchButtonController->CurrentTouchPosition().x - touchButtonController->StartTouchPosition().x;
    float dpi = Screen::Dpi();
    // Some screens report no density, and defaultDPI then stands in. At 326 dpi, a drag of 326
    // pixels is one inch, or 2.54 cm.
    if (dpi <= 0) dpi = defaultDPI;
    debug_dpi = dpi;
    debug_distanceInCentimeters = pixels / dpi * inchToCentimeters;
    debug_horizontal = debug_distanceInCentimeters;
    return debug_distanceInCentimeters;
}

// GameSwipe

void GameSwipe::Awake() {
    if (!TakeSingletonSlot(instance, *this)) return;
    if (touchButtonController) touchButtonController->onSwipe.Subscribe(*this, [this](bool on) { OnSwipe(on); });
    direction = {0, 1, 0};
}

void GameSwipe::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
    if (touchButtonController) touchButtonController->onSwipe.Unsubscribe(*this);
}

void GameSwipe::OnSwipe(bool swiping) {
    if (!swiping || !touchButtonController) return;
    const Vec2 d = touchButtonController->CurrentTouchPosition() - touchButtonController->StartTouchPosition();
    // The longer side of the swipe decides, and a tie counts as vertical: a swipe of (30, -40)
    // points down.
    if (std::abs(d.x) > std::abs(d.y)) {
        direction = {Sign(d.x), 0, 0};
    } else {
        direction = {0, Sign(d.y), 0};
    }
}

}  // namespace Coilrun
