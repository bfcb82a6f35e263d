#pragma once

#include <vector>

#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/GameFramework/game.h"
#include "framework/VornPool/pool.h"

namespace Coilrun {

class Ball;
class Ball_MovementController;
class Block;
class BallItem;

/// The snake of balls: only the first, the head, is a physical body; the others follow its trail.
class BallSnake : public GameFramework::GameBehaviour {
public:
    int startBallCount = 5;
    float trailResolution = 0.1f;  // world units the head moves before a new trail point
    float spacing = 0.75f;         // between balls along the trail

    static inline Ref<BallSnake> instance;
    static BallSnake* Instance() { return instance.Get(); }

    int BallCount() const { return static_cast<int>(balls.size()); }
    Ball* MainBall() const { return mainBall.Get(); }
    const std::vector<Vec3>& Points() const { return points; }
    const std::vector<Ref<Ball>>& Balls() const { return balls; }
    Vec3 DeathPosition() const { return deathPosition; }
    Block* DeathBlock() const { return deathBlock.Get(); }

    bool CanHit(const Ball& ball) const;
    /// Takes the head off after it hit a block; false, doing nothing, for any other ball.
    bool Hit(Ball& ball, Block& block);
    /// Adds balls at the tail.
    void Give(int ballCount) { CreateBalls(ballCount); }

protected:
    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;

private:
    void LateUpdate() override;

    void CreateBalls(int count);
    void CreateBalls() { CreateBalls(startBallCount); }
    void LaunchSnake(Vec3 position);
    void SetMainBall();
    void UpdateSnake();
    void OnContinue();
    void ForgetDeathBlock();

    Ref<Block> deathBlock;
    Vec3 deathPosition;
    // The column of the block that took the last ball: a head that died across two columns comes back under it.
    float deathColumn = 0;
    std::vector<Vec3> points;
    Ref<Ball> mainBall;
    std::vector<Ref<Ball>> balls;
};

/// One ball of the snake, from its pool.
class Ball : public VornPool::PoolInstance {
public:
    Event<> onFall;  // never raised
    Ref<Ball_MovementController> movementController;
    Ref<CircleCollider2D> sphereCollider;
    Ref<BallSnake> ballSnake;

    float Radius() const { return sphereCollider ? sphereCollider->Radius() : 0; }
    BallSnake* OwningSnake() const { return ballSnake.Get(); }
    /// No hit delay runs and this is the head.
    bool CanHit() const;
    void Hit(Block& block);
};

/// Marks a collider as a snake ball's.
class Ball_Collider : public Component {
public:
    Ref<Ball> ball;
};

/// A block's solid: a ball that meets it from below loses the head.
class Block_Collider : public Component {
public:
    Ref<Block> block;

private:
    void OnContactBegin(const Contact2D& contact) override { Touched(contact); }
    void OnContactStay(const Contact2D& contact) override { Touched(contact); }
    void Touched(const Contact2D& contact);
};

/// A pick-up's trigger: a ball that enters grows the snake.
class BallItem_Collider : public Component {
public:
    Ref<BallItem> ballItem;

private:
    void OnTriggerBegin(const Contact2D& contact) override;
};

/// Holds the current head for those who follow it.
class BallManager : public Component {
public:
    static inline Ref<BallManager> instance;
    static BallManager* Instance() { return instance.Get(); }

    /// None once that ball has gone back to its pool.
    Ball* MainBall() const;
    void SetMainBall(Ball* ball);

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<Ball> mainBall;
};

/// The number of balls, floating over the head.
class BallSnake_BallCounter : public Component {
public:
    Ref<BallSnake> ballSnake;
    Ref<WorldText> valueTextComponent;
    bool place = true;

    int Value() const { return ballSnake ? ballSnake->BallCount() : 0; }

private:
    void LateUpdate() override;
};

}  // namespace Coilrun
