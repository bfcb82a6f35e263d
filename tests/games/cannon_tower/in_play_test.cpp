/*
 * Enters the cannon tower game as a player would, taps play, and then checks scoring, shooting,
 * the tower, barrels, fever and the rating prompt from inside the running scene. The fixture hands
 * over once the balls manager runs GetInput as its per-frame step, so a test can fire straight
 * away. Some tests pass colliders directly to a ball's collision method, which skips flight;
 * others hold a finger down and step frames. The managers are reached through their static
 * instances and share score, counters, flags and saved values, so steps inside one test depend on
 * the order they stand in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics3d/physics3d.h"
#include "engine/services/store.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/play/ball_element.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/menu.h"
#include "shell/prompts/my_rate.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

/// The first level in play, the finger up.
class InPlay : public ::testing::Test {
protected:
    InPlay() {
        app.Enter("PlayFireBall");
        app.WaitForButton("PlayBtn");
        app.Wait(0.5f);
        app.Tap("PlayBtn");
        // The tests compare counters and press at once, so the balls manager must already have
        // GetInput as its current step when the constructor ends.
        app.WaitUntil("input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; });
    }

    /// A trigger with this tag, far from anything that flies.
    static Collider3D& Trigger(Node& parent, const std::string& tag, Vec3 at = {}) {
        Node& node = parent.AddChild(tag, at);
        node.SetTag(tag);
        return node.Add<BoxCollider3D>(Vec3{0.2f}).SetTrigger(true);
    }
    /// A barrier: segment, collider holder, trigger.
    static Collider3D& Barrier(Node& ring, const std::string& name, Vec3 at = {}) {
        // A hit must destroy the whole segment, which stands two parents above the trigger, so the
        // depth here matters. The offset goes to the holder; the named segment itself stays at the
        // ring's origin.
        return Trigger(ring.AddChild(name).AddChild("Holder", at), "Border");
    }

    // Hands out the ball that would be fired next without moving the counter. Whoever uses that
    // ball up must raise the counter, or the next call returns the same one; at() throws once the
    // list has run out.
    BallElement& NextBall() { return *BallsManager::instance->BallsList.at(BallsManager::instance->counter); }

    TestApp app;
};

// Later steps rely on earlier ones: balls are used up in sequence, the tower shrinks to three
// blocks on the way, and the ordinary hit on a barrier comes last because it ends the level for
// the manager.
TEST_F(InPlay, EachKindOfHitScoresByTheLevelAndCountsOnce) {
    FireBallGameManager& manager = *FireBallGameManager::instance;
    HUD_Manager& hud = *HUD_Manager::instance;
    StackManager& stack = *StackManager::instance;
    BallsManager& balls = *BallsManager::instance;
    Node& far = Node::Create("Far", {100, 0, 0});
    Collider3D& tower = Trigger(far, "Base");
    Saved().SetInt("CurrentLevel", 3);  // the level is read at the moment of the hit

    // Score and spent balls are kept as rises, hits and blocks as falls, so the expected numbers
    // are zero or positive.
    struct Change {
        int64_t score;
        int hits, blocks, spentBalls;
    };
    // Reads the four values, runs the hit and takes the differences. The list size becomes an int
    // before the subtraction, so a tower that grew would show as a negative number and not wrap
    // around.
    const auto measure = [&](const std::function<void()>& hit) {
        const int64_t score = manager.score;
        const int hits = hud.hitCount, blocks = static_cast<int>(stack.stackList.size()), counter = balls.counter;
        hit();
        return Change{manager.score - score, hits - hud.hitCount, blocks - static_cast<int>(stack.stackList.size()),
                      balls.counter - counter};
    };
    const auto expect = [](Change got, Change want) {
        EXPECT_EQ(got.score, want.score);
        EXPECT_EQ(got.hits, want.hits);
        EXPECT_EQ(got.blocks, want.blocks);
        EXPECT_EQ(got.spentBalls, want.spentBalls);
    };

    {
        SCOPED_TRACE("a near miss, then the tower, then the tower again with the same ball");
        BallElement& ball = NextBall();
        const int nearMisses = Saved().GetInt("NearMissCounter");
        // Three calls give two results: 10 * 3 = 30 for the near miss and 3 for the block. The
        // first tower hit turns canAcceptCall off, so the second adds nothing and hits and blocks
        // fall by 1.
        expect(measure([&] {
                   ball.CheckCollistion(Trigger(far, "NearMissPart"));
                   ball.CheckCollistion(tower);
                   ball.CheckCollistion(tower);
               }),
               {10 * 3 + 3, 1, 1, 0});
        EXPECT_EQ(Saved().GetInt("NearMissCounter"), nearMisses + 1);
        EXPECT_FALSE(ball.canAcceptCall);
        // A hit leaves the counter alone, so it is moved by hand; otherwise NextBall would return
        // a ball that takes no more hits.
        ++balls.counter;
    }
    {
        SCOPED_TRACE("a second near miss while the first label shows takes its place");
        NextBall().CheckCollistion(Trigger(far, "NearMissPart"));
        ++balls.counter;
        // A replaced label can still be among the children while it waits to be removed, so doomed
        // ones are left out of the count.
        const auto labels = std::ranges::count_if(
            hud.node().Children(), [](const Node* child) { return child->Name() == "NearMiss" && !child->IsDoomed(); });
        EXPECT_EQ(labels, 1);
    }
    {
        SCOPED_TRACE("a fire ball of the button's fever takes one block for twice the level");
        BallElement& ball = NextBall();
        ball.isFireBall = true;
        expect(measure([&] { ball.CheckCollistion(tower); }), {2 * 3, 1, 1, 0});
        ++balls.counter;
    }
    {
        SCOPED_TRACE("a single fire ball on a tower of three takes all three and the balls they would have needed");
        while (stack.stackList.size() > 3) stack.RemoveLast();
        // With this flag off the fire ball is the single kind that takes three blocks. It is set
        // back at the end, since the steps below use the same manager.
        manager.flags.isV17_FeverMode_Trigger = false;
        BallElement& ball = NextBall();
        ball.isFireBall = true;
        // The ball counts as fired before the measurement, so that just the skipped balls show in
        // it: three blocks need three balls, one has hit, two are passed over. The score is 3
        // blocks * level 3 = 9.
        ++balls.counter;
        // Input is stopped first, so finding GetInput after the hit proves that the hit restored
        // it.
        balls.StopInput();
        expect(measure([&] { ball.CheckCollistion(tower); }), {3 * 3, 3, 3, 2});
        EXPECT_EQ(balls.thisUpdate, &BallsManager::GetInput) << "input comes back after the single fire ball";
        manager.flags.isV17_FeverMode_Trigger = true;
    }
    {
        SCOPED_TRACE("a fire ball bursts two barriers on its way and flies on without failing the level");
        BallElement& ball = NextBall();
        ball.isFireBall = true;
        Collider3D& first = Barrier(far, "First");
        Collider3D& second = Barrier(far, "Second");
        expect(measure([&] {
                   ball.CheckCollistion(first);
                   ball.CheckCollistion(second);
               }),
               {0, 0, 0, 0});
        // From the trigger up to the holder and then to the segment: the named node must go, not
        // just its trigger.
        EXPECT_TRUE(first.node().Parent()->Parent()->IsDoomed());
        EXPECT_TRUE(second.node().Parent()->Parent()->IsDoomed());
        EXPECT_TRUE(ball.canAcceptCall);
        EXPECT_TRUE(manager.canAcceptCall);
        ++balls.counter;
    }
    {
        SCOPED_TRACE("an ordinary ball on a barrier fails the level once");
        BallElement& ball = NextBall();
        const int fails = Saved().GetInt("GetDestroyedCounter");
        ball.CheckCollistion(Barrier(far, "Fail"));
        // The first barrier has already turned the manager's canAcceptCall off, so this second hit
        // must not raise the saved fail counter again: two hits, one fail.
        ball.CheckCollistion(Barrier(far, "Again"));
        EXPECT_FALSE(manager.canAcceptCall);
        EXPECT_EQ(Saved().GetInt("GetDestroyedCounter"), fails + 1);
        EXPECT_FALSE(ball.node().IsDoomed()) << "it is sent back, not destroyed";
    }
}

TEST_F(InPlay, ABarrelTakesItsOwnBarrierAndAtMostOneNearOnePerRing) {
    Node& rings = RingsManager::instance->node();
    Node& first = rings.AddChild("FarRing", {100, 0, 0});
    Node& own = first.AddChild("Own");
    Collider3D& barrel = Trigger(own.AddChild("Holder").AddChild("Barrel"), "TNT");
    Barrier(first, "Near");
    // Closer than the 0.9 that still bursts in the second ring, so it is the limit of one barrier
    // per ring that spares it, not its distance.
    Barrier(first, "AlsoNear", {0.6f, 0, 0});
    Node& second = rings.AddChild("FarRing2", {100, 0, 0});
    // Added ahead of the one within reach, so a search that gave up after a ring's first barrier
    // would be caught.
    Barrier(second, "FarOff", {3, 0, 0});
    Barrier(second, "WithinReach", {0, 0.9f, 0});

    BallElement& ball = NextBall();
    const int64_t score = FireBallGameManager::instance->score;
    ball.CheckCollistion(barrel);
    // No frame runs between the hit and these checks, so a burst segment can still be found by
    // name and asked whether it is doomed.
    const auto burst = [](Node& ring, const char* name) { return ring.FindChild(name)->IsDoomed(); };
    // The barrel's own segment does not use up its ring's share: Near bursts as well.
    EXPECT_TRUE(own.IsDoomed());
    EXPECT_TRUE(burst(first, "Near"));
    EXPECT_FALSE(burst(first, "AlsoNear")) << "one barrier of each ring";
    EXPECT_TRUE(burst(second, "WithinReach"));
    EXPECT_FALSE(burst(second, "FarOff"));
    EXPECT_EQ(FireBallGameManager::instance->score, score);
    EXPECT_TRUE(ball.canAcceptCall) << "the ball flies on";
}

TEST_F(InPlay, AHeldFingerFiresFasterAndFillsTheBarOnItsHundredAndFirstFrame) {
    // No barrier may end the hold.
    RingsManager::instance->node().SetActive(false);
    BallsManager& balls = *BallsManager::instance;
    std::vector<int> shots;
    int filled = 0;
    // Plays one numbered frame. Number 1 is the press, which runs a frame itself; the others
    // advance one frame with the finger still down. A shot shows as a rise of the counter, and
    // filled keeps the first frame that found the bar full.
    const auto frame = [&](int number) {
        const int counter = balls.counter;
        if (number == 1) {
            app.Press({270, 500});
        } else {
            app.RunFrames(1);
        }
        if (balls.counter > counter) shots.push_back(number);
        if (filled == 0 && balls.barCounter >= 1) filled = number;
    };
    for (int number = 1; number <= 108; ++number) frame(number);
    std::vector<int> gaps;
    for (size_t i = 1; i < shots.size(); ++i) gaps.push_back(shots[i] - shots[i - 1]);
    // The beat quickens while the finger stays down: from frame 1, eleven gaps of 5 lead to frame
    // 56, ten of 4 to frame 96 and four of 3 to frame 108. That is why the hold lasts 108 frames;
    // another length would change the list.
    std::vector<int> want(11, 5);
    want.insert(want.end(), 10, 4);
    want.insert(want.end(), 4, 3);
    EXPECT_EQ(shots.front(), 1) << "the first press after a rest fires at once";
    EXPECT_EQ(gaps, want);
    EXPECT_EQ(filled, 101);
    EXPECT_TRUE(balls.isPrevEnable) << "the fire button is offered once the bar is full";

    // A frame with the finger up brings back the slowest beat; the full bar stays full.
    app.Release();
    shots.clear();
    // Numbering restarts at 1 so that the lambda presses again. Had the fast beat survived the
    // release, the first gap would be 3 and not 5.
    for (int number = 1; number <= 12; ++number) frame(number);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_EQ(shots[1] - shots[0], 5);
    EXPECT_GE(balls.barCounter, 1);

    // The finger on the fire button fires nothing itself; the button charges the fever, which then fires alone.
    app.Release();
    app.Wait(0.5f);
    const int before = balls.counter;
    app.Tap("FireBtnClick");
    EXPECT_EQ(balls.counter, before);
    EXPECT_EQ(balls.thisUpdate, &BallsManager::StartFiring_Fever);
    EXPECT_EQ(balls.barCounter, 0);
    // While it charges, sparks gather on the character, not back at the tower.
    const Node& sparks = *Particles_Manager::instance->FeverModeGatherParticle;
    EXPECT_TRUE(sparks.ActiveInTree());
    EXPECT_LT(glm::distance(sparks.Position(), TankAnimation::instance->CurrentTank->node().Position()), 1.0f);
    app.Wait(1.5f);
    // The charge gives way to automatic fire within these 1.5 seconds, and more than three balls
    // leave with no finger on the screen.
    EXPECT_EQ(balls.thisUpdate, &BallsManager::PowerBallsFire_Auto);
    EXPECT_GT(balls.counter, before + 3);
    EXPECT_FALSE(sparks.ActiveInTree());
}

TEST_F(InPlay, TheTowerSpinsItsBlocksInTurnAndSinksOneStepForEachBlockTaken) {
    StackManager& stack = *StackManager::instance;
    Node& tower = stack.node();
    ASSERT_TRUE(stack.isStackOut);
    const int m = static_cast<int>(stack.StackMaterials.size());
    ASSERT_GE(m, 2);
    for (int k = 0; k < 6; ++k) {
        // Materials repeat in list order; with two of them, blocks 0 to 5 use 0, 1, 0, 1, 0, 1.
        EXPECT_EQ(stack.stackList[k]->Need<StackElement>().MyMaterial, stack.StackMaterials[k % m]) << "block " << k;
    }

    // The reward is child 0, so it turns with the even children.
    std::vector<float> before;
    before.reserve(4);
    for (int i = 0; i < 4; ++i) before.push_back(tower.Child(i).LocalEuler().y);
    const float towerBefore = tower.LocalEuler().y;
    app.Wait(1);
    const float way = static_cast<float>(stack.stackRotateDir);
    for (int i = 0; i < 4; ++i) {
        // The remainder folds the difference into -180 to 180, so a turn from 350 to 10 degrees
        // reads as 20 and not -340. One second of an 18-second turn is 360 / 18 = 20 degrees.
        const float turned = std::remainder(tower.Child(i).LocalEuler().y - before[i], 360.0f);
        EXPECT_NEAR(turned, (i % 2 == 0 ? way : -way) * 20, 2) << "child " << i << " turns a full turn in 18 s";
    }
    EXPECT_NEAR(tower.LocalEuler().y, towerBefore, 0.01f) << "the tower itself stays still";

    const float rest = stack.defaultPos.y;
    const size_t blocks = stack.stackList.size();
    // Two single blocks and one group of three go with no frame between them, so the drops must
    // add up to five steps. A drop measured from the height reached so far would lose some.
    stack.RemoveLast();
    stack.RemoveLast();
    stack.Remove_FireBallEffect(3);
    app.Wait(0.4f);
    EXPECT_EQ(stack.stackList.size(), blocks - 5);
    EXPECT_NEAR(tower.LocalPosition().y, rest - 5 * stack.spaceDiffInHeight, 1e-3f);
    EXPECT_FLOAT_EQ(tower.LocalScale().x, 0.9f);

    // A new tower over a standing one: the old one sinks for a second first, then the new one rises.
    stack.AssignCurrentTower(0, 12);
    app.Wait(0.5f);
    EXPECT_EQ(stack.stackList.size(), blocks - 5);
    // At 0.5 + 0.7 = 1.2 seconds the new twelve blocks exist but are still rising. After 1.6 more
    // the tower stands at its default height, with nothing left of the five steps it had sunk.
    app.Wait(0.7f);
    EXPECT_EQ(stack.stackList.size(), 12u);
    EXPECT_FALSE(stack.isStackOut);
    app.Wait(1.6f);
    EXPECT_TRUE(stack.isStackOut);
    EXPECT_NEAR(tower.LocalPosition().y, rest, 1e-3f);
}

TEST_F(InPlay, TheDotsCentreTheirRowAndOnlyTheLastSubLevelWaitsForTwentyRewardHits) {
    HUD_Manager& hud = *HUD_Manager::instance;
    LevelManager& levels = *LevelManager::instance;
    ASSERT_GE(hud.DotsList.size(), 5u);
    struct Row {
        int count;
        std::vector<float> xs;
    };
    // Dots stand 15 apart around zero, so dot i of n is at (i - (n - 1) / 2) * 15: three give -15,
    // 0, 15 and two give -7.5, 7.5. Dots beyond the row are parked at 2048, which is not scaled.
    for (const Row& row : {Row{2, {-7.5f, 7.5f}}, {3, {-15, 0, 15}}, {5, {-30, -15, 0, 15, 30}}}) {
        levels.subLevelCount = row.count;
        hud.CreateDots();
        for (int i = 0; i < std::ssize(hud.DotsList); ++i) {
            const float want = i < row.count ? row.xs[i] * kUiScale : 2048;
            EXPECT_FLOAT_EQ(hud.DotsList[i]->LocalPosition().x, want) << row.count << " dots, dot " << i;
        }
    }

    // Level 1 has two sub-levels: a gem, then the chest.
    levels.subLevelCount = 2;
    EXPECT_EQ(hud.rewardHitCount, 1);
    EXPECT_EQ(hud.hitCount, levels.HitValuesArray[0] + 1);
    Node& opening = *BaseManager::instance->Current()->StaticCollider;
    // Leaves two hits, one block and the gem. With 50 blocks the count starts at 51; 49 hits bring
    // it to 2, and one more to the gem's 1, which opens the base.
    hud.BallHit(hud.hitCount - 2);
    EXPECT_TRUE(opening.Active()) << "one hit more than the gem's is still to come";
    hud.BallHit(1);
    EXPECT_FALSE(opening.Active()) << "the rings sink and the base opens as the count reaches the gem's";
    // Index 1 is the last of two sub-levels, so its reward takes 20 hits. The HUD's counts follow
    // only when SetHitCountValues runs again.
    levels.currentPatternNo = 1;
    hud.SetHitCountValues();
    EXPECT_EQ(hud.rewardHitCount, 20);
    EXPECT_EQ(hud.hitCount, levels.HitValuesArray[1] + 20);
}

TEST_F(InPlay, TheSwallowFeverTakesUpToEightBlocksAndTheBallsInFlightThenGivesInputBack) {
    FireBallGameManager& manager = *FireBallGameManager::instance;
    manager.flags.isV112_SwallowFever = true;
    manager.flags.isV17_FeverMode_Trigger = false;
    manager.flags.isV110_NoFeverChest = true;
    RingsManager::instance->node().SetActive(false);
    BallsManager& balls = *BallsManager::instance;
    StackManager& stack = *StackManager::instance;
    HUD_Manager& hud = *HUD_Manager::instance;

    // Two balls on their way, then the bar fills.
    app.Press({270, 500});
    // The press fires in its own frame and the slowest beat is five frames, so five more frames
    // bring exactly the second ball.
    app.RunFrames(5);
    ASSERT_EQ(balls.counter, 2);
    std::vector<Ref<BallElement>> flying{balls.BallsList[0], balls.BallsList[1]};
    const int64_t score = manager.score;
    const size_t blocks = stack.stackList.size();
    const int hits = hud.hitCount;
    // Just short of full, so the next frame with the finger down fills the bar and sets off the
    // swallowing. On level 1 eight blocks score 8.
    balls.barCounter = 0.995f;
    app.RunFrames(1);
    EXPECT_EQ(stack.stackList.size(), blocks - 8);
    EXPECT_EQ(hud.hitCount, hits - 8);
    EXPECT_EQ(manager.score - score, 8);
    for (const auto& ball : flying) EXPECT_TRUE(!ball || ball->node().IsDoomed()) << "a ball in flight is swallowed";
    // Two swallowed in flight and five skipped for eight hits: one ball is left over, which the reward ignores.
    int inFlight = 0;
    for (const auto& ball : balls.BallsList) {
        if (ball && !ball->node().IsDoomed() && ball->isBallFired && ball->canAcceptCall) ++inFlight;
    }
    // Say 50 balls were meant for 50 hits: two swallowed and five skipped leave 43 balls for 42
    // hits, hence the 1.
    EXPECT_EQ(balls.BallCount() - balls.counter + inFlight, hud.hitCount + 1);
    app.Release();
    app.Wait(1.1f);
    EXPECT_EQ(balls.thisUpdate, &BallsManager::GetInput) << "input comes back a second later";
    EXPECT_FALSE(balls.isPrevEnable);

    // A continue after it starts with the first of the new balls, not one past the spare.
    manager.LevelFail();
    app.WaitForButton("CountinueBtnClick", 5);
    app.Tap("CountinueBtnClick");
    app.WatchVideo();
    app.WaitUntil(
        "the continue", [] { return !CountinueScreen::instance->node().Active(); }, 5);
    // Checked before the counter is used as an index. After the continue, unfired balls match the
    // hits exactly, so the spare is no longer counted.
    ASSERT_LT(balls.counter, balls.BallCount());
    EXPECT_FALSE(balls.BallsList[balls.counter]->isBallFired);
    EXPECT_EQ(balls.BallCount() - balls.counter, hud.GetHitCount());
}

TEST_F(InPlay, TheRatingPromptIsOfferedOnlyAsALevelAfterAFifthBegins) {
    auto rate = shell::MyRate::GetInstance();
    ASSERT_TRUE(rate);
    // If the prompt were barred from the start, the two steps that expect no prompt would pass
    // without testing anything.
    ASSERT_TRUE(rate->_isCanShowRate());
    struct Step {
        int next;
        bool prompt;
    };
    // The prompt is shown once at most, so the levels without it come first; all are in the first world.
    for (const Step step : {Step{7, false}, {3, false}, {6, true}}) {
        // The saved level is already the next one when the button is pressed, so 6 means that the
        // fifth has just been cleared.
        Saved().SetInt("CurrentLevel", step.next);
        LevelClearScreen::instance->NextLevelBtn();
        app.RunFrames(2);
        EXPECT_EQ(rate->node().Active(), step.prompt) << "as level " << step.next << " begins";
        EXPECT_TRUE(Menu::instance->node().Active()) << "the next level opens on the menu";
        rate->CloseRate();
    }
}

}  // namespace
