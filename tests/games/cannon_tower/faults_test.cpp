#include <functional>

#include "engine/core/resources.h"
#include "engine/services/store.h"
#include "games/cannon_tower/cannon_tower.h"
#include "games/cannon_tower/play/ball_element.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/selection.h"
#include "tests/support/harness/sight.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

/// The game entered from the hub, its first level built and its menu up.
class InGame : public ::testing::Test {
protected:
    InGame() {
        app.Enter("PlayFireBall");
        app.WaitForButton("PlayBtn");
        app.Wait(0.5f);
    }

    void Play() {
        app.Tap("PlayBtn");
        app.WaitUntil("input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; });
    }

    Gem& FirstReward() { return *BaseManager::instance->GemList.at(0); }

    TestApp app;
};

TEST_F(InGame, RebuildingTheTowerInTheViewerKeepsTheGemOnIt) {
    app.Tap("TowerSkinBtn");
    app.Wait(2);
    app.Tap("SkinRight");
    app.Wait(2);
    app.Tap("SkinBack");
    app.WaitForButton("PlayBtn", 10);
    ASSERT_TRUE(BaseManager::instance->GemList.at(0));
    EXPECT_EQ(FirstReward().node().Parent(), &StackManager::instance->node());
    app.AutoplayUntil(
        "the first gem", [] { return Saved().GetInt("Gem") >= 1; }, 120);
}

TEST_F(InGame, ALowFrameRateStillHitsEveryTriggerOnTheWay) {
    app.SetFrameLength(1.0f / 20);
    app.AutoplayUntil(
        "the first level to be cleared", [] { return Saved().GetInt("CurrentLevel", 1) >= 2; }, 400);
}

TEST_F(InGame, AHitEndsTheCountUpAndTheButtonsActOnlyWhenTheyMay) {
    Play();
    HUD_Manager& hud = *HUD_Manager::instance;
    hud.StartHitLabelAnim(0);
    hud.BallHit(1);
    app.Wait(2.5f);
    Base& base = *BaseManager::instance->Current();
    EXPECT_EQ(base.HitText->Value(), std::to_string(hud.hitCount));

    BallsManager& balls = *BallsManager::instance;
    balls.barCounter = 1;
    balls.isPrevEnable = false;  // the button is sliding out
    balls.FireBtnClick();
    EXPECT_EQ(balls.thisUpdate, &BallsManager::GetInput);

    // A video that pays after its popup is gone starts nothing.
    balls.StopInput();
    cannon_tower::Reward();
    EXPECT_EQ(balls.thisUpdate, nullptr);
}

TEST_F(InGame, AContinueFiresTheFirstOfTheNewBallsAndTheRewardTakesNoExtraHits) {
    Play();
    app.Press({270, 500});
    app.Wait(0.6f);
    app.Release();
    app.RunFrames(2);
    FireBallGameManager::instance->LevelFail();
    app.WaitForButton("CountinueBtnClick", 5);
    app.Tap("CountinueBtnClick");
    app.WaitForButton("AdClose", 10);
    app.Tap("AdClose");
    app.WaitUntil(
        "the video's reward", [] { return !CountinueScreen::instance->node().Active(); }, 5);
    BallsManager& balls = *BallsManager::instance;
    ASSERT_LT(balls.counter, balls.BallCount());
    ASSERT_TRUE(balls.BallsList[balls.counter]);
    EXPECT_FALSE(balls.BallsList[balls.counter]->isBallFired);
    EXPECT_EQ(balls.BallCount() - balls.counter, HUD_Manager::instance->GetHitCount());

    Gem& gem = FirstReward();
    gem.hitCount = 1;
    const int gems = Saved().GetInt("Gem");
    gem.Hit();
    gem.Hit();
    EXPECT_EQ(Saved().GetInt("Gem"), gems + 1);
}

TEST_F(InGame, SelectionControlsStartHiddenNoTouchIsALiftAndOnlyShownBasesGetRewards) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the selection screen opens with every control hidden until the carousel has centred an entry",
         [this] {
             CannonSelectionScreen& screen = *CannonSelectionScreen::instance;
             screen.ActivateCannonSelection(true);
             for (const Ref<Node>* part : {&screen.Select, &screen.Gem, &screen.Lock, &screen.ExplainObj}) {
                 ASSERT_TRUE(*part);
                 EXPECT_FALSE((*part)->Active()) << (*part)->Name();
             }
             app.Wait(0.5f);
             EXPECT_TRUE(screen.Select->ActiveInTree());
             screen.ActivateCannonSelection(false);
         }},
        {"waiting for the finger to lift, no touch at all counts as lifted",
         [] {
             BallsManager& balls = *BallsManager::instance;
             balls.thisUpdate = &BallsManager::LiftFinger_FireBall;
             balls.LiftFinger_FireBall();
             EXPECT_EQ(balls.thisUpdate, &BallsManager::StartFiring_Fever);
             balls.thisUpdate = nullptr;
         }},
        {"laying out fewer bases than there are places rewards only the shown ones, the chest on the last",
         [] {
             BaseManager& bases = *BaseManager::instance;
             LevelManager::instance->subLevelCount = 2;
             bases.SetAllBase();
             ASSERT_EQ(bases.GemList.size(), 2U);
             ASSERT_TRUE(bases.GemList[1]);
             EXPECT_FALSE(bases.GemList[1]->isGem);
             for (int k = 0; k < std::ssize(bases.BaseArray); ++k) {
                 EXPECT_EQ(bases.BaseArray[k]->node().Active(), k < 2) << "base " << k;
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST_F(InGame, TheMapKeepsToItsWorldsAndStartsAfreshEachTime) {
    app.Tap("MapScreenBtn");
    app.Wait(1);
    MapScreen& map = *MapScreen::instance;
    ASSERT_TRUE(map.IsShown());
    ASSERT_EQ(map.RepositionedWorldsArray.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(map.RepositionedWorldsArray[i]->myNumber, i);
        EXPECT_EQ(map.RepositionedWorldsArray[i]->LevelThemeNumber, i - 3);
    }
    // A drag from world -1 down past the first world stops at its bound.
    map.currentMap = map.RepositionedWorldsArray[2];
    MapCamera& camera = *MapCamera::instance;
    camera.node().SetPosition({499, 21, -500});
    camera.ApplyBounds();
    EXPECT_GT(camera.node().Position().z, 100);
    camera.node().SetPosition({499, 21, 5000});
    map.currentMap = map.RepositionedWorldsArray[3];
    camera.ApplyBounds();
    EXPECT_LT(camera.node().Position().z, 210);

    app.Tap("MapHome");
    app.Wait(1);
    app.Tap("MapScreenBtn");
    app.Wait(1);
    EXPECT_FALSE(map.currentMap);
    EXPECT_FALSE(map.prevTouchBG);
}

}  // namespace

namespace {

TEST(DamagedData, ABrokenPatternFileStillGivesAPlayableLevel) {
    TestApp app;
    app.GoToMenu();
    Resources::StandIn("cannon_tower/patterns.json", R"({"easy": [{"name": 1, "rings": "none"}], "hard": 7})");
    app.Enter("PlayFireBall");
    ASSERT_EQ(LevelManager::instance->EasyPatterns.size(), 10u);
    app.AutoplayUntil(
        "the first level to be cleared", [] { return Saved().GetInt("CurrentLevel", 1) >= 2; }, 240);
}

}  // namespace
