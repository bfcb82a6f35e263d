/*
 * Divides the head's control into shared tuning with hit timing, movement on each ball, and touch
 * input. The movement reaches the other parts through their static instances, so they need no
 * links to each other in the scene. Input is read as a distance or a direction, and the movement
 * alone turns it into velocity.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/physics2d/physics2d.h"
#include "framework/VornButton/touch_controller.h"

namespace Coilrun {

class Ball;
class Block;

/// The tuning of the head's movement, and the pacing of hits.
class BallMovementManager : public Component {
public:
    // The vertical speed rises by one step for every 50 points and reaches verticalSpeedMax after
    // 10 steps.
    int verticalSpeedAccelerationStepValue = 50;
    int verticalSpeedAccelerationStepCount = 10;
    float verticalSpeedMax = 15;
    float verticalSpeed = 5;
    float verticalSmoothTime = 0.15f;
    // World units the target moves for each centimetre of drag while normalStickControl is off.
    float horizontalCentimeterToWorldUnit = 5;
    bool limitHorizontalSpeed = true;
    float horizontalSpeedMax = 5;
    float horizontalSmoothTime = 0.15f;
    // The furthest the target may lie from x = 0 on either side.
    float horizontalAmplitudeMax = 5.275f;
    // MoveHead divides by this, so it must not be 0. At this sideways speed the slow-down reaches
    // its full weight.
    float verticalToHorizontalTreshold = 20;
    float verticalToHorizontalWeight = 1;
    bool maxSpeedRectification = true;
    bool normalStickControl = false;
    float normalStickHorizontalSpeed = 5;
    // The drag that counts as full deflection. It is a divisor, so it must not be 0.
    float normalStickHorizontalAmplitudeInCentimeter = 3;
    bool useSwipe = false;
    float swipeVelocityMax = 5;
    // Maps the number of hits in a row on a block to the delay before the next; by default the
    // first hit gives a delay of 1.
    Curve delayBetweenHitByHitCountCurve = Curve::Linear({{0, 0}, {1, 1}});
    float minBlockHitAnimationSpeed = 1;  // not read

    static inline Ref<BallMovementManager> instance;
    static BallMovementManager* Instance() { return instance.Get(); }

    bool CanHit() const { return !isHitting; }
    // Not const, since it stores the speed needed to reach the block for use once the gap has
    // closed.
    float VerticalSpeed();
    Block* CurrentHitBlock() const;
    void SetCurrentHitBlock(Block* block);
    float BlockHitAnimationSpeed() const;
    int CurrentBlockHitCount() const { return currentBlockHitCount; }
    float CurrentDelayBetweenHits() const { return currentDelayBetweenHits; }
    float VerticalSmoothTime() const { return verticalSmoothTime; }
    float HorizontalCentimeterToWorldUnit() const { return horizontalCentimeterToWorldUnit; }
    float HorizontalSpeedMax() const { return horizontalSpeedMax; }
    float HorizontalSmoothTime() const { return horizontalSmoothTime; }
    float HorizontalAmplitudeMax() const { return horizontalAmplitudeMax; }

    /// Starts a hit delay.
    void NotifyBallHitBlock(Block& block);

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    bool wasHittingLastFrame = true;
    // Starts true with no time remaining, so the first FixedUpdate opens hitting.
    bool isHitting = true;
    // Stays 0 until a hit is reported; the code that divides by it checks for that first.
    float currentDelayBetweenHits = 0;
    float currentBlockAnimationSpeed = 0;  // not read
    float remainingTimeBeforeCanHitAgain = 0;
    // Set through SetCurrentHitBlock, which keeps the subscription to the block's return in step
    // with it.
    Ref<Block> currentHitBlock;
    int currentBlockHitCount = 0;
    float currentMinSpeedForHit = 0;
};

/// Moves a ball while it is the head; a follower gives up its body and collider at its first step.
class Ball_MovementController : public Component {
public:
    Event<> onChangeDirection;  // never raised
    Ref<Ball> ball;

    // Where the drag is measured from, in world units. It moves when a command falls short or
    // passes the side limit.
    static inline float dragStartHorizontalPosition = 0;

    bool Active() const { return active; }
    void SetActive(bool value);
    Vec3 Position_Visual() const { return node().Position(); }
    Vec3 Position_Physical() const;
    void SetPosition_Physical(Vec3 position);
    float VerticalVelocity() const { return currentVerticalVelocity; }
    Body2D* RigidBody() const { return rigidbodyComponent.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTouchDown();
    void MoveHead(Body2D& body);
    void StopForTouch(Body2D& body);

    Ref<Body2D> rigidbodyComponent;
    float currentHorizontalSmoothVelocity = 0;
    float currentVerticalSmoothVelocity = 0;
    float lastCommand_NextHorizontal = 0;
    float currentVerticalVelocity = 0;
    bool active = false;
};

/// Turns the held touch into a sideways distance in centimetres.
class GameStick : public Component {
public:
    Ref<VornButton::TouchButtonController> touchButtonController;
    float defaultDPI = 326;
    float inchToCentimeters = 2.54f;
    float debug_dpi = 0;
    float debug_distanceInCentimeters = 0;
    float debug_horizontal = 0;

    // Being static, it outlives its listeners, so each must unsubscribe, as the ball does in
    // OnDisable.
    static inline Event<> onDown;
    static inline Ref<GameStick> instance;
    static GameStick* Instance() { return instance.Get(); }

    // Not const, because it also records its working values in the debug fields.
    float Horizontal();
    bool Pressed() const;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// Turns a swipe into one of four directions.
class GameSwipe : public Component {
public:
    Ref<VornButton::TouchButtonController> touchButtonController;

    static inline Ref<GameSwipe> instance;
    static GameSwipe* Instance() { return instance.Get(); }

    Vec3 CurrentDirection() const { return direction; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSwipe(bool swiping);

    // Keeps the last swipe until another replaces it, and starts pointing up.
    Vec3 direction;
};

}  // namespace Coilrun
