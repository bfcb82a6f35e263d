/*
 * Checks the rules of play on the real scene, entered from the menu and driven partly by simulated
 * touches and partly by direct calls on the scene's singletons. A small fixture enters the scene,
 * hands out blocks from the factory and can run the snake down to its last ball; the tests build
 * on it. Calling a ball's or a block's hit directly makes the outcome independent of steering and
 * timing. Frames are run only where a result needs them, such as movement, animation or sound, so
 * a check straight after a call covers what that call did by itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/game.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/play/movement.h"
#include "games/ball_snake/play/snake.h"
#include "games/ball_snake/play/spawner.h"
#include "kit/palette.h"
#include "tests/support/test_app.h"

namespace Coilrun {
namespace {

using GameFramework::Game;
using GameFramework::SimpleGame::ContinueManager;
using GameFramework::SimpleGame::ScoreManager;

/// The game's scene on its cover, entered from the menu.
struct Play {
    // The scene's singletons exist only once the app has entered the game, so the helpers below
    // look them up on each call instead of keeping pointers.
    TestApp app;

    Play() { app.Enter("PlaySnake"); }
    BallSnake& Snake() { return *BallSnake::Instance(); }
    // The block comes from the factory's pool, so its value and place are set here on every use
    // rather than assumed to be fresh.
    Block& NewBlock(Vec3 at, int value) {
        Block& block = BlockFactory::Instance()->CreateBlock();
        block.SetValue(value);
        block.node().SetPosition(at);
        return block;
    }
    /// Loses every ball on one block.
    Block& LoseAllOn(int value) {
        // The value should exceed the number of balls if the block is to outlast them: 50 against
        // five balls leaves it standing for the continue cases. The head is fetched anew on each
        // pass, and the count is tested first because there is no main ball once the snake is
        // empty.
        Block& block = NewBlock({0, 20, 0}, value);
        while (Snake().BallCount() > 0) Snake().MainBall()->Hit(block);
        return block;
    }
};

TEST(SnakeRules, TheTrailUnfoldsBehindTheHeadAndFollowersStayBehindAfterAHit) {
    Play play;
    BallSnake& snake = play.Snake();
    ASSERT_EQ(snake.BallCount(), 5);
    for (const Ref<Ball>& ball : snake.Balls()) EXPECT_EQ(ball->node().Position(), Vec3(0, -4, 0));
    play.app.Tap(Screen::Size() * Vec2{0.5f, 0.4f});
    // All five balls start stacked at y -4. Past -3 the head has climbed more than the 0.75
    // spacing, so the first follower has had to leave the stack too.
    play.app.WaitUntil("the head to climb a unit", [&] { return snake.MainBall()->node().Position().y > -3; });
    play.app.RunFrames();
    const float head = snake.MainBall()->node().Position().y;
    EXPECT_NEAR(snake.Balls()[1]->node().Position().y, head - 0.75f, 0.11f);

    // Twenty units ahead, the block is out of the snake's own reach, so the single direct hit
    // accounts for the drop from five balls to four.
    Block& block = play.NewBlock({0, head + 20, 0}, 9);
    snake.MainBall()->Hit(block);
    EXPECT_EQ(snake.BallCount(), 4);
    const float newHead = snake.MainBall()->node().Position().y;
    for (size_t i = 1; i < snake.Balls().size(); ++i) {
        // The small margin absorbs float rounding; a follower level with the head is allowed, one
        // in front is not.
        EXPECT_LE(snake.Balls()[i]->node().Position().y, newHead + 1e-4f) << "ball " << i << " is ahead of the head";
    }
}

TEST(SnakeRules, MendedFaults) {
    const struct {
        const char* fault;
        std::function<void(Play&)> check;
    } cases[] = {
        {"a continue while a snake is out relaunches nothing",
         [](Play& play) {
             // No frame runs between this reading and the check, so the position can be compared
             // exactly although the snake is moving.
             const Vec3 at = play.Snake().MainBall()->node().Position();
             ContinueManager::Instance()->Continue();
             EXPECT_EQ(play.Snake().BallCount(), 5);
             EXPECT_EQ(play.Snake().MainBall()->node().Position(), at);
         }},
        {"the death block is forgotten once it is back in its pool",
         [](Play& play) {
             Block& death = play.LoseAllOn(50);
             EXPECT_TRUE(Game::Instance()->IsGameOver());
             death.Kill();
             // The same object comes back for a new line; the continue must leave it alone.
             Block& reused = BlockFactory::Instance()->CreateBlock();
             reused.SetValue(3);
             ContinueManager::Instance()->Continue();
             EXPECT_FALSE(reused.PoolInstanceIsDestroyed());
             EXPECT_EQ(play.Snake().BallCount(), 5);
         }},
        {"the continue removes the block that is still in play",
         [](Play& play) {
             // Unlike the case before, the block is not killed first, so the continue itself has
             // to take it out of play.
             Block& death = play.LoseAllOn(50);
             ContinueManager::Instance()->Continue();
             EXPECT_TRUE(death.PoolInstanceIsDestroyed());
             EXPECT_EQ(play.Snake().BallCount(), 5);
         }},
        {"a snake that died across two columns comes back under the death block, clear of its neighbour",
         [](Play& play) {
             BallSnake& snake = play.Snake();
             Ball& head = *snake.MainBall();
             // Half in the column at 2 and half in the one at 4, just under a block in each.
             const Vec3 at = head.node().Position() + Vec3{3, 0, 0};
             // The head stands at x 0, so this puts it at x 3, the border between the columns; the
             // blocks then go to x 2 and x 4.
             head.movementController->SetPosition_Physical(at);
             Block& death = play.NewBlock(at + Vec3{-1, 1.3f, 0}, 50);
             Block& neighbour = play.NewBlock(at + Vec3{1, 1.3f, 0}, 9);
             while (snake.BallCount() > 0) snake.MainBall()->Hit(death);
             const int score = ScoreManager::Instance()->Score();
             ContinueManager::Instance()->Continue();
             // A second of play gives a snake that came back too near the neighbour time to hit
             // it, which would show in the block's value, the ball count or the score.
             play.app.Wait(1);
             EXPECT_EQ(neighbour.Value(), 9);
             EXPECT_EQ(snake.BallCount(), 5);
             EXPECT_EQ(ScoreManager::Instance()->Score(), score);
         }},
        {"a curve that gives no delay keeps the hit animation at its own pace",
         [](Play& play) {
             BallMovementManager& movement = *BallMovementManager::Instance();
             // A single key at zero makes the curve give a delay of 0 for whatever hit count, so
             // no pace can be drawn from it and the speed must stay 1.
             movement.delayBetweenHitByHitCountCurve = Curve::Linear({{0, 0}});
             movement.NotifyBallHitBlock(play.NewBlock({0, 20, 0}, 5));
             EXPECT_EQ(movement.BlockHitAnimationSpeed(), 1);
         }},
        {"more starting pick-ups than cells fill the cells and stop",
         [](Play& play) {
             // The count has to be set before the game is loaded again, since loading lays out the
             // pick-ups. Of the 100 asked for, 25 find a cell.
             SpawnManager::Instance()->startingPhase.ballCount = 100;
             Game::Instance()->LoadGame();
             EXPECT_EQ(Spawner::Instance()->StartingPhaseBallCoordinates().size(), 25u);
             (void)play;
         }},
        {"a camera that first loads while there is no head keeps its offset and its place",
         [](Play& play) {
             play.LoseAllOn(50);
             ASSERT_EQ(BallManager::Instance()->MainBall(), nullptr);
             // The camera is made only after the last ball is gone, so its first load finds no
             // head to measure an offset from.
             Node& camera = Node::Create("Late camera", {1, 7, -10});
             auto& follow = camera.Add<CameraFollowController>();
             play.app.RunFrames();
             EXPECT_TRUE(follow.HaveLevelStartAtLeastOnce());
             EXPECT_EQ(follow.Offset(), 0);
             EXPECT_EQ(follow.InitialPosition(), Vec3(1, 7, -10));
             EXPECT_EQ(camera.Position(), Vec3(1, 7, -10));
         }},
        {"the last ball lost ends the play and hides the count",
         [](Play& play) {
             play.LoseAllOn(50);
             play.app.RunFrames();
             EXPECT_TRUE(Game::Instance()->IsGameOver());
             EXPECT_FALSE(play.app.Find<BallSnake_BallCounter>().valueTextComponent->Enabled());
         }},
    };
    // Each case gets a scene of its own, because some change settings on shared managers or end
    // the play.
    for (const auto& entry : cases) {
        Play play;
        play.app.Tap(Screen::Size() * Vec2{0.5f, 0.4f});
        play.app.RunFrames();
        entry.check(play);
        // Two further frames let errors from work put off to a later frame turn up before the list
        // is read.
        play.app.RunFrames(2);
        EXPECT_TRUE(Errors::All().empty()) << entry.fault;
    }
}

TEST(SnakeRules, SpeedBlocksColoursAndWalls) {
    Play play;
    auto* scores = GameFramework::SimpleGame::ScoreManager::Instance();
    BallMovementManager& movement = *BallMovementManager::Instance();
    const std::pair<int, float> speeds[] = {{0, 5}, {49, 5}, {50, 6}, {600, 15}};
    // 49 and 50 pin both sides of the first step. One more unit for every 50 points would make 17
    // at 600, so the 15 pins an upper limit.
    for (const auto [score, speed] : speeds) {
        // Adds only the difference, so the total lands on the wanted score: from 49 to 50 it adds
        // 1.
        scores->AddScore(score - scores->Score());
        EXPECT_FLOAT_EQ(movement.VerticalSpeed(), speed) << score;
    }

    const BlockColorManager& colors = *BlockColorManager::Instance();
    EXPECT_EQ(colors.GetBlockColor(20), colors.GetBlockColor(60));
    const Vec3 red = colors.GetBlockColor(1).ToHsv();
    EXPECT_NEAR(red.x, 0, 1e-3f);

    // Every number reads on its face: at 4.5:1, or set off by a rim that does.
    Block& sample = play.NewBlock({0, 30, 0}, 1);
    // Running to 25 covers the changing colours as well as values beyond 20, where 20 and 60
    // already share one.
    for (int value = 1; value <= 25; ++value) {
        sample.SetValue(value);
        const WorldText& number = *sample.valueTextComponent;
        const Color face = sample.colorImage->Tint();
        const bool plain = kit::Contrast(number.Tint(), face) >= 4.5f;
        // A rim counts only if it has width; its colour alone would draw nothing.
        const bool rimmed = number.block.style.outlineWidth > 0 &&
                            kit::Contrast(number.Tint(), number.block.style.outlineColor) >= 4.5f;
        EXPECT_TRUE(plain || rimmed) << "the number " << value;
    }

    Block& one = play.NewBlock({0, 20, 0}, 1);
    one.Hit();
    EXPECT_TRUE(one.PoolInstanceIsDestroyed());
    Block& three = play.NewBlock({2, 20, 0}, 3);
    three.Hit();
    // Value, text and colour change within the hit itself, while the animator's state is read only
    // after frames have run.
    EXPECT_EQ(three.Value(), 2);
    EXPECT_EQ(three.valueTextComponent->Text(), "2");
    EXPECT_EQ(three.colorImage->Tint(), colors.GetBlockColor(2));
    play.app.RunFrames();
    EXPECT_EQ(three.animator->StateName(), "Hit");

    // Three voices for the hit: a fourth hit within one tick is silent.
    const auto hits = [] { return std::ranges::count(Audio::Started(), std::string("hit")); };
    // The list of started sounds also holds earlier ones, so the test compares counts: four
    // requests may add just three.
    const auto before = hits();
    for (int i = 0; i < 4; ++i) SoundSnake::Instance->PlaySoundFXLoop(0);
    play.app.RunFrames();
    EXPECT_EQ(hits() - before, 3);

    Bar& bar = BarFactory::Instance()->CreateBar();
    // Setting the height it already has must not count as a resize; a new height must reach the
    // collider, with the width kept.
    const int resized = bar.ResizeCount();
    bar.SetHeight(bar.Height());
    EXPECT_EQ(bar.ResizeCount(), resized);
    bar.SetHeight(4);
    EXPECT_EQ(bar.boxCollider->Size(), Vec2(bar.Width(), 4));
}

}  // namespace
}  // namespace Coilrun

namespace Coilrun {
namespace {

TEST(SnakeSteering, TheHeadFollowsTheFingerOneToOneAndNeverPassesTheOuterColumn) {
    Play play;
    TestApp& app = play.app;
    // The screen is 10.8 world units wide, so on a frame of 540 pixels one unit is 50 pixels and
    // the two-unit drag below is 100.
    const float pixelsPerUnit = static_cast<float>(Screen::Width()) / 10.8f;
    const Vec2 start = Screen::Size() * Vec2{0.5f, 0.3f};
    app.Press(start);
    app.Wait(0.3f);
    const float before = play.Snake().MainBall()->node().Position().x;
    app.Move(start + Vec2{2 * pixelsPerUnit, 0});
    app.Wait(0.6f);
    EXPECT_NEAR(play.Snake().MainBall()->node().Position().x - before, 2, 0.05f);
    // A finger that slides on past either edge leaves the head at the edge of its reach.
    Vec2 finger = start + Vec2{2 * pixelsPerUnit, 0};
    for (const float direction : {-1.0f, 1.0f}) {
        for (int step = 0; step < 60; ++step) {
            // Sixty steps of 10 pixels add up to 600, enough to cross a 540-pixel frame; the clamp
            // keeps the finger one pixel inside the screen.
            finger.x = Clamp(finger.x + direction * 10, 1, static_cast<float>(Screen::Width()) - 1);
            app.Move(finger);
        }
        app.Wait(0.5f);
        const float head = play.Snake().MainBall()->node().Position().x;
        // The outer block spans 3 to 5: a ball of radius 0.3 at 4.7 still meets it.
        EXPECT_NEAR(head, 4.7f * direction, 0.05f);
    }
    app.Release();
}

}  // namespace
}  // namespace Coilrun
