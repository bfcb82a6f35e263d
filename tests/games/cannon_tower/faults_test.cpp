/*
 * Plays the cannon game through taps, holds and direct calls, and checks it in awkward conditions
 * such as slow frames, very early taps, damaged data files and popups. Tests on the InGame fixture
 * start with the menu up, and those that shoot by hand call Play first. Tests that need another
 * screen size, a tap during start-up or a replaced data file build their own TestApp, because the
 * fixture has already entered the game and waited. State is read from the managers' static
 * instances and from Saved(). BallsManager's thisUpdate, a pointer to a member function, tells
 * which input step is in force, and null means none.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/store.h"
#include "games/cannon_tower/cannon_tower.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/play/ball_element.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/menu.h"
#include "games/cannon_tower/ui/selection.h"
#include "tests/support/harness/sight.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

/// The game entered from the hub, its first level built and its menu up.
class InGame : public ::testing::Test {
protected:
    // The app member is declared further down, yet it is fully built before this body runs,
    // because members are initialised first.
    InGame() {
        app.Enter("PlayFireBall");
        app.WaitForButton("PlayBtn");
        app.Wait(0.5f);
    }

    void Play() {
        app.Tap("PlayBtn");
        // The tap alone does not mean that touches are accepted yet. Waiting for GetInput gives
        // the tests that follow a known starting step.
        app.WaitUntil("input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; });
    }

    // The call to at throws on an empty list instead of reading past its end.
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
    // The gem hangs under the tower's own node, so a rebuild that cleared everything there would
    // take the gem with it.
    EXPECT_EQ(FirstReward().node().Parent(), &StackManager::instance->node());
    // Playing on until the gem is paid out shows that it can still be won and is not merely
    // present.
    app.AutoplayUntil(
        "the first gem", [] { return Saved().GetInt("Gem") >= 1; }, 120);
}

TEST_F(InGame, ALowFrameRateStillHitsEveryTriggerOnTheWay) {
    // A frame now lasts 50 ms, three times as long as at 60 frames a second, so a moving ball
    // covers far more ground between two checks.
    app.SetFrameLength(1.0f / 20);
    // The default of 1 stands for a save with no level in it yet, so 2 means that the first level
    // was cleared.
    app.AutoplayUntil(
        "the first level to be cleared", [] { return Saved().GetInt("CurrentLevel", 1) >= 2; }, 400);
}

TEST_F(InGame, AHitEndsTheCountUpAndTheButtonsActOnlyWhenTheyMay) {
    Play();
    HUD_Manager& hud = *HUD_Manager::instance;
    hud.StartHitLabelAnim(0);
    // The hit lands while the label is still counting up. After the wait the label has to agree
    // with hitCount, not with the figure the animation was heading for.
    hud.BallHit(1);
    app.Wait(2.5f);
    Base& base = *BaseManager::instance->Current();
    EXPECT_EQ(base.HitText->Value(), std::to_string(hud.hitCount));

    BallsManager& balls = *BallsManager::instance;
    // The bar is set to full so that isPrevEnable is what holds the button back.
    balls.barCounter = 1;
    balls.isPrevEnable = false;  // the button is sliding out
    balls.FireBtnClick();
    EXPECT_EQ(balls.thisUpdate, &BallsManager::GetInput);

    // A video that pays after its popup is gone starts nothing.
    balls.StopInput();
    // StopInput has left thisUpdate null. A reward that set a step here would bring input back
    // with no popup behind it.
    cannon_tower::Reward();
    EXPECT_EQ(balls.thisUpdate, nullptr);
}

// A fail comes while the finger holds to fire, low on the screen: the popup's CONTINUE keeps to the upper half.
TEST(CannonTowerLayout, TheContinuePopupKeepsItsVideoButtonInTheUpperHalf) {
    // Both sizes have the same width, so the button keeps its height in pixels while the middle of
    // the screen moves from 480 to 600.
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        app.Enter("PlayFireBall");
        app.WaitForButton("PlayBtn");
        app.Wait(0.5f);
        app.Tap("PlayBtn");
        app.WaitUntil("input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; });
        FireBallGameManager::instance->LevelFail();
        app.WaitForButton("CountinueBtnClick", 5);
        // At a width of 540 this gives 75 * 540 / 1080 = 37.5 pixels. The button's lower edge, its
        // centre less 37.5, has to lie above the middle, with y growing upwards.
        const float halfHeight = 75 * Screen::Size().x / 1080;  // of a button 150 high on a canvas 1080 wide
        EXPECT_GT(sight::FindButton("CountinueBtnClick")->center.y - halfHeight, Screen::Size().y / 2) << size.y;
        EXPECT_TRUE(sight::FindButton("CloseBtn"));
    }
}

TEST_F(InGame, AContinueFiresTheFirstOfTheNewBallsAndTheRewardTakesNoExtraHits) {
    Play();
    // Holding for 0.6 seconds fires some balls, so the continue has to pick up from a list that is
    // already partly used.
    app.Press({270, 500});
    app.Wait(0.6f);
    app.Release();
    app.RunFrames(2);
    FireBallGameManager::instance->LevelFail();
    app.WaitForButton("CountinueBtnClick", 5);
    app.Tap("CountinueBtnClick");
    app.WaitForButton("AdClose", 10);
    app.Tap("AdClose");
    // The popup going away is taken as the sign that the video has paid out, and the balls are
    // looked at only after that.
    app.WaitUntil(
        "the video's reward", [] { return !CountinueScreen::instance->node().Active(); }, 5);
    BallsManager& balls = *BallsManager::instance;
    // The counter is the index of the next ball to fire. When it equals BallCount none is left,
    // and the index below would run past the end.
    ASSERT_LT(balls.counter, balls.BallCount());
    ASSERT_TRUE(balls.BallsList[balls.counter]);
    EXPECT_FALSE(balls.BallsList[balls.counter]->isBallFired);
    // The balls left to fire and the number shown to the player have to agree after the new balls
    // are added.
    EXPECT_EQ(balls.BallCount() - balls.counter, HUD_Manager::instance->GetHitCount());

    Gem& gem = FirstReward();
    // With one hit to go, the first Hit pays the gem and the second has to pay nothing, so the
    // total rises by exactly one.
    gem.hitCount = 1;
    const int gems = Saved().GetInt("Gem");
    Node& diamonds = *Particles_Manager::instance->DiamondCollectParticle;
    // Switched off beforehand, so if it is active afterwards, the hits must have started it.
    diamonds.SetActive(false);
    gem.Hit();
    gem.Hit();
    EXPECT_EQ(Saved().GetInt("Gem"), gems + 1);
    EXPECT_FALSE(diamonds.Active()) << "the diamond shower is the chest's";
}

TEST_F(InGame, SelectionControlsStartHiddenNoTouchIsALiftAndOnlyShownBasesGetRewards) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    // The cases share one game and run in order. The first closes the selection screen again and
    // the second clears thisUpdate; the third leaves its two-base layout behind, which is harmless
    // because nothing follows it.
    const Case cases[] = {
        {"the selection screen opens with every control hidden until the carousel has centred an entry",
         [this] {
             CannonSelectionScreen& screen = *CannonSelectionScreen::instance;
             screen.ActivateCannonSelection(true);
             for (const Ref<Node>* part : {&screen.Select, &screen.Gem, &screen.Lock, &screen.ExplainObj}) {
                 // Tells a control that was not assigned from one that is just hidden, and guards
                 // the dereference below.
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
             // Called by hand with no finger down. The step has to move on within this one call,
             // since no release will come for it to wait for.
             balls.LiftFinger_FireBall();
             EXPECT_EQ(balls.thisUpdate, &BallsManager::StartFiring_Fever);
             // Cleared so that the fever firing just selected does not run on into the next case.
             balls.thisUpdate = nullptr;
         }},
        {"laying out fewer bases than there are places rewards only the shown ones, the chest on the last",
         [] {
             BaseManager& bases = *BaseManager::instance;
             LevelManager::instance->subLevelCount = 2;
             bases.SetAllBase();
             ASSERT_EQ(bases.GemList.size(), 2U);
             ASSERT_TRUE(bases.GemList[1]);
             // The second of the two shown bases is the last one, and isGem being false marks its
             // reward as the chest.
             EXPECT_FALSE(bases.GemList[1]->isGem);
             for (int k = 0; k < std::ssize(bases.BaseArray); ++k) {
                 // Bases 0 and 1 are shown. The others stay in BaseArray but are inactive, which
                 // is why GemList is shorter than BaseArray may be.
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
        // Slots 0 to 5 show worlds -3 to 2, so slot 2 shows world -1 and slot 3 shows world 0. The
        // bounds below rely on these positions.
        EXPECT_EQ(map.RepositionedWorldsArray[i]->LevelThemeNumber, i - 3);
    }
    // A drag from world -1 down past the first world stops at its bound.
    map.currentMap = map.RepositionedWorldsArray[2];
    MapCamera& camera = *MapCamera::instance;
    camera.node().SetPosition({499, 21, -500});
    camera.ApplyBounds();
    EXPECT_GT(camera.node().Position().z, 100);
    camera.node().SetPosition({499, 21, 5000});
    // Slot 3 shows world 0, and its upper bound comes from the world that shows 1. The camera, put
    // at 5000, has to be brought back below 210.
    map.currentMap = map.RepositionedWorldsArray[3];
    camera.ApplyBounds();
    EXPECT_LT(camera.node().Position().z, 210);

    // A bound whose world is not in the ring is skipped, and the camera stays where it was.
    struct Bound {
        const char* what;
        int touched, showing;
        float z;
    };
    const Bound skipped[] = {
        {"no world shows world 0 for the lower bound", 2, -1, -500},
        {"no world shows the next one for the upper bound", 3, 0, 5000},
    };
    for (const Bound& c : skipped) {
        SCOPED_TRACE(c.what);
        std::vector<int> kept;
        for (auto& world : map.RepositionedWorldsArray) {
            kept.push_back(world->LevelThemeNumber);
            // Adding 100 turns -3 to 2 into 97 to 102, so no world shows 0 or 1. The touched slot
            // then gets -1 or 0, and the neighbour its bound depends on cannot be found.
            world->LevelThemeNumber += 100;
        }
        map.currentMap = map.RepositionedWorldsArray[c.touched];
        map.currentMap->LevelThemeNumber = c.showing;
        camera.node().SetPosition({499, 21, c.z});
        camera.ApplyBounds();
        // Exact equality is right here: a skipped bound leaves the position as it was set, with no
        // arithmetic in between.
        EXPECT_EQ(camera.node().Position().z, c.z);
        // Puts the numbers back to -3 to 2, so the next case, and the map when it is opened again,
        // start from a proper ring.
        for (size_t i = 0; i < kept.size(); ++i) map.RepositionedWorldsArray[i]->LevelThemeNumber = kept[i];
    }
    map.currentMap = nullptr;

    app.Tap("MapHome");
    app.Wait(1);
    app.Tap("MapScreenBtn");
    app.Wait(1);
    EXPECT_FALSE(map.currentMap);
    EXPECT_FALSE(map.prevTouchBG);
}

TEST_F(InGame, MapDragsScrollOnlyOverTheWorldsAndStayCalmWhenFramesAreSlow) {
    app.Tap("MapScreenBtn");
    app.Wait(1);
    MapScreen& map = *MapScreen::instance;
    MapCamera& camera = *MapCamera::instance;
    const auto z = [&] { return camera.node().Position().z; };
    // A touch finds the worlds through these colliders. Disabling them makes the finger meet
    // nothing without changing what is drawn.
    const auto backgrounds = [&](bool on) {
        for (auto& world : map.AllWorldsArray) world->Background->Need<Collider3D>().SetEnabled(on);
    };
    // A finger that moves up the screen by a few pixels a frame, from a third of the way up.
    const auto drag = [&](int frames, float pixels, const std::function<void(int)>& each = {}) {
        Vec2 at{270, 320};
        app.Press(at);
        for (int i = 0; i < frames; ++i) {
            at.y += pixels;
            app.Move(at);
            if (each) each(i);
        }
        app.Release();
        app.RunFrames(2);
    };

    // Over nothing the map neither scrolls nor recycles.
    backgrounds(false);
    const float start = z();
    drag(10, 8);
    EXPECT_EQ(z(), start);
    EXPECT_FALSE(map.currentMap);
    EXPECT_FALSE(map.prevTouchBG);

    // Begun on nothing, a drag that reaches the worlds takes no step from the no-hit mark.
    drag(6, 4, [&](int i) {
        if (i == 2) backgrounds(true);
    });
    EXPECT_TRUE(map.currentMap);
    EXPECT_LT(std::abs(z() - start), 3);

    // At 20 frames a second the feedback through the camera stays damped: the camera eases one way and stops.
    app.SetFrameLength(1.0f / 20);
    const float slowStart = z();
    std::vector<float> path{slowStart};
    drag(12, 6, [&](int) { path.push_back(z()); });
    app.SetFrameLength(1.0f / 60);
    for (size_t i = 1; i < path.size(); ++i) {
        // The finger moves up, so z may only fall. A rise would mean that the camera overshot and
        // swung back; the 0.001 allows for rounding.
        EXPECT_LE(path[i], path[i - 1] + 0.001f) << "frame " << i;
        EXPECT_LT(path[i - 1] - path[i], 3) << "frame " << i;
    }
    // A camera that stood still would pass the loop above, so the total distance is checked as
    // well.
    EXPECT_LT(z(), slowStart - 1) << "the drag did not scroll";
}

TEST_F(InGame, BurstsTakeTheirPoolSlotsInTurnEachInItsOwnColour) {
    Particles_Manager& effects = *Particles_Manager::instance;
    ASSERT_EQ(effects.Ball_RightHit_Particles_Array.size(), size_t{Particles_Manager::kBurstPool});
    const MeshPtr mesh = effects.CubeMesh();
    std::vector<int> slots;
    // One burst more than the pool holds. With ten slots the red values run 0, 20, 40 and so on up
    // to 200, and the last burst has to take a used slot.
    for (int i = 0; i < Particles_Manager::kBurstPool + 1; ++i) {
        effects.Play_RightHit_Particle(mesh, Color::Bytes(20 * i, 0, 0, 255), 0, {}, Vec3{1});
        slots.push_back(effects.LastBurstSlot());
    }
    // The last burst is left out. As many different slots as the pool has means that none was used
    // twice before the pool ran out.
    EXPECT_EQ(std::set<int>(slots.begin(), slots.end() - 1).size(), size_t{Particles_Manager::kBurstPool});
    EXPECT_EQ(slots.back(), slots.front()) << "the eleventh burst restarts the oldest";
    const auto colour = [&](int slot) {
        return effects.Ball_RightHit_Particles_Array[slot]->Get<MeshRenderer>()->SharedMaterial()->color;
    };
    // If the slots shared one material, the latest colour would show in both, and these two would
    // be equal.
    EXPECT_NE(colour(slots[1]), colour(slots[2]));
    EXPECT_EQ(colour(slots.back()), Color::Bytes(20 * Particles_Manager::kBurstPool, 0, 0, 255));
}

TEST_F(InGame, AnAutomaticFeverThatFillsWithOnlyTheRewardsBallLeftStillFiresThatFrame) {
    Play();
    BallsManager& balls = *BallsManager::instance;
    FireBallGameManager::instance->flags.isV17_FeverMode_Auto = true;
    balls.counter = balls.BallCount() - 1;
    // Just short of full, so the hold that follows fills the bar while a single ball is left.
    balls.barCounter = 0.995f;
    balls.timer = 0;
    app.Press({270, 500});
    EXPECT_EQ(balls.counter, balls.BallCount()) << "the gem's ball was held back a frame";
    app.Release();
    FireBallGameManager::instance->flags.isV17_FeverMode_Auto = false;
}

TEST_F(InGame, VariantsThatAreOffStillBehave) {
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"removing more balls than are left stops at the end of the list",
         [] {
             BallsManager& balls = *BallsManager::instance;
             const int count = balls.BallCount();
             // The removals start with up to 3 balls left, so the counter, count less left, must
             // not fall below zero.
             ASSERT_GT(count, 3);
             struct Removal {
                 int left, removed, leftAfter;
             };
             // With 2 left and 9 to remove, plain addition would put the counter 7 past the end,
             // so it has to stop at 0 left. Removing -2 must not bring fired balls back: 3 stay 3.
             for (const Removal r : {Removal{3, 1, 2}, {3, 3, 0}, {2, 9, 0}, {0, 4, 0}, {3, -2, 3}}) {
                 balls.counter = count - r.left;
                 balls.RemoveBalls(r.removed);
                 EXPECT_EQ(balls.BallCount() - balls.counter, r.leftAfter) << r.left << " left, " << r.removed;
             }
             balls.counter = 0;
         }},
        {"with the new skins, the next level still opens on the menu, and level 2 on the characters over it",
         [] {
             FireBallGameManager& manager = *FireBallGameManager::instance;
             manager.flags.isV112_NewSkins = true;
             for (int level : {3, 2}) {
                 Saved().SetInt("CurrentLevel", level);
                 // The menu is hidden first, so finding it active afterwards shows that
                 // NextLevelBtn opened it.
                 Menu::instance->EnableObj(false);
                 LevelClearScreen::instance->NextLevelBtn();
                 EXPECT_TRUE(Menu::instance->node().Active()) << "level " << level;
                 // The menu's node is active for both levels. For level 2 just its canvas is
                 // hidden, which makes room for the selection screen over it.
                 EXPECT_EQ(Menu::instance->CanvasObj->Active(), level != 2) << "level " << level;
                 EXPECT_EQ(CannonSelectionScreen::instance->UiRootObj->ActiveInTree(), level == 2) << "level " << level;
             }
             // Level 2 ran last, so the selection screen is still open and has to be left here.
             CannonSelectionScreen::instance->BackBtn();
             manager.flags.isV112_NewSkins = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

}  // namespace

namespace {

TEST(CannonTower, AStepTappedBeforeTheFirstLevelIsBuiltStillLetsPlayStart) {
    TestApp app;
    app.Enter("PlayFireBall");
    // Within the first frames: the start-up's own build of the level is still to come.
    app.Tap("RightBtnClick");
    app.Tap("PlayBtn");
    app.WaitUntil(
        "input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; }, 10);
    // The step takes the level from 1 to 2, and the start-up's later build must not set it back.
    EXPECT_EQ(Saved().GetInt("CurrentLevel", 1), 2);
}

TEST(CannonTower, APlayTapBeforeTheFirstLevelIsBuiltLeavesTheMenuUpAndTheNextOneStartsPlay) {
    TestApp app;
    app.Enter("PlayFireBall");
    // Zero sub-levels means that nothing is built yet. Were the level ready, the first tap would
    // simply start play and the test would prove nothing.
    ASSERT_EQ(LevelManager::instance->subLevelCount, 0) << "the level was built before the first tap";
    app.Tap("PlayBtn");
    app.Wait(3);
    // The level has had time to appear by now. The early tap must not have been kept and acted on
    // late, so the menu is still up.
    EXPECT_TRUE(Menu::instance->node().Active());
    EXPECT_NE(BallsManager::instance->thisUpdate, &BallsManager::GetInput);
    app.Tap("PlayBtn");
    app.WaitUntil(
        "input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; }, 5);
}

TEST(DamagedData, ABrokenPatternFileStillGivesAPlayableLevel) {
    TestApp app;
    app.GoToMenu();
    // This is valid JSON with the wrong kinds of value, so trouble appears only when the fields
    // are read. It has to be in place before Enter, where the game starts to use the file.
    Resources::StandIn("cannon_tower/patterns.json", R"({"easy": [{"name": 1, "rings": "none"}], "hard": 7})");
    app.Enter("PlayFireBall");
    // The file offers one unusable easy entry, yet ten patterns are expected, so the game cannot
    // depend on the file for their number.
    ASSERT_EQ(LevelManager::instance->EasyPatterns.size(), 10u);
    app.AutoplayUntil(
        "the first level to be cleared", [] { return Saved().GetInt("CurrentLevel", 1) >= 2; }, 240);
}

TEST(DamagedData, ABrokenTowerFileStillGivesTowersToShootAt) {
    struct Case {
        const char* what;
        const char* text;
    };
    // The damage sits at three depths: fields of the wrong kind, a whole section left out, and
    // text that does not parse. In the first, 99 and -4 also lie outside a list of two towers.
    const Case cases[] = {
        {"wrong kinds everywhere", R"({"towers": [{"shape": "round", "twist": [], "scales": 3}, 5],
                                       "sets": {"fruit": [0, 99, "a", -4], "sharp": {}}})"},
        {"no sets", R"({"towers": [{"shape": 3}]})"},
        {"not JSON", "towers: many"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new app for each case keeps anything loaded from the previous text out of this one.
        TestApp app;
        app.GoToMenu();
        Resources::StandIn("cannon_tower/towers.json", c.text);
        app.Enter("PlayFireBall");
        app.WaitForButton("PlayBtn");
        app.Wait(2);
        EXPECT_GT(StackManager::instance->stackList.size(), 30u);
        // Starting from zero gems, the one awaited below has to be won in this run.
        EXPECT_EQ(Saved().GetInt("Gem"), 0);
        app.AutoplayUntil(
            "the first gem", [] { return Saved().GetInt("Gem") >= 1; }, 120);
    }
}

}  // namespace
