/*
 * Drives the cannon tower game through a headless-style app object and checks how its managers
 * behave around actual play: laying out bases, building rings, colours and themes, character
 * movement, camera shakes, map, menus and day counting. The fixture enters the game and waits for
 * its menu, after which a test reaches into the managers through their static instances, changes a
 * flag, stored value or list, and calls the method under study. Time moves on just when the app is
 * told to wait or run frames, so effects that take time need a wait before their result is read.
 * Cases that need another screen size, or a level stored before entry, build their own app instead
 * of using the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>

#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/store.h"
#include "engine/ui/button.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/menu.h"
#include "kit/palette.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

/// The game entered from the hub, its first level built and its menu up.
class AroundPlay : public ::testing::Test {
protected:
    // The managers are reached through instances that belong to the entered game, so entering and
    // waiting for the play button must come before any test body. The extra half second lets the
    // menu settle.
    AroundPlay() {
        app.Enter("PlayFireBall");
        app.WaitForButton("PlayBtn");
        app.Wait(0.5f);
    }

    // Hands out the live flags by reference, so an assignment takes effect on whatever the game
    // builds next.
    static VariantFlags& Variants() { return FireBallGameManager::instance->flags; }

    /// How far a local point lies from an angle, in degrees measured from +x towards +z as the rings measure them.
    static float OffAngle(Vec3 local, float degrees) {
        // atan2 gives -180 to 180 while part angles run up to 360, so the remainder folds the
        // difference into -180 to 180. A point at -10 degrees compared with 350 gives 0, not -360.
        const float at = std::atan2(local.z, local.x) * kRadToDeg;
        return std::remainder(at - degrees, 360.0f);
    }

    // Each test gets a newly constructed fixture, and with it a new app, so flags and stored
    // values changed by one test do not carry over through it.
    TestApp app;
};

TEST_F(AroundPlay, BasesZigZagFromTowerToTowerAndTheChestWearsAndBurstsInTheTowersColours) {
    BaseManager& bases = *BaseManager::instance;
    // Five sub-levels give bases 0 to 4, hence four turns to examine, two each way.
    LevelManager::instance->subLevelCount = 5;
    bases.SetAllBase();
    app.RunFrames(1);
    // Starts at 1 because base 0 has no earlier tower to be measured from.
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE("base " + std::to_string(k));
        Vec3 previous = bases.BaseArray[k - 1]->StackPos->Position();
        // The tower's stack point has its own height. Putting it at the height of the bases makes
        // the 4.8 below a purely horizontal distance and keeps the direction level.
        previous.y = -2.5f;
        const Vec3 place = bases.BaseArray[k]->node().Position();
        EXPECT_NEAR(place.y, -2.5f, 1e-4f);
        EXPECT_NEAR(glm::length(place - previous), 4.8f, 1e-3f);
        // Odd bases turn one way, even ones the other, by 10 to 39 degrees from +z towards +x.
        const float angle = std::atan2(place.x - previous.x, place.z - previous.z) * kRadToDeg;
        EXPECT_GE(std::abs(angle), 10 - 1e-3f);
        EXPECT_LE(std::abs(angle), 39 + 1e-3f);
        // Bases 1 and 3 must turn to the negative side, 2 and 4 to the positive.
        EXPECT_EQ(angle < 0, k % 2 == 1);
        // A dot product of 1 between unit vectors means the base faces straight on along the
        // walkway, away from the tower before it.
        EXPECT_NEAR(glm::dot(bases.BaseArray[k]->node().Forward(), glm::normalize(place - previous)), 1, 1e-4f);
    }

    // The chest is the last entry of the gem list, told apart from ordinary gems by isGem being
    // false.
    Gem& chest = *bases.GemList.back();
    ASSERT_FALSE(chest.isGem);
    ASSERT_GE(chest.particleColorArray.size(), 2u);
    // Waiting on the far base, the chest already wears the colours its tower will bring.
    const auto& scheme = ColorManager::instance->CurrentColorObj.StackArray;
    ASSERT_GE(scheme.size(), 2u);
    for (const auto& [part, color] : {std::pair{chest.BodySkeleton, scheme[0]}, {chest.BodyMiddle, scheme[1]}}) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->Get<MeshRenderer>()->SharedMaterial()->color, color);
    }
    // Starts the chest on its full count, so that the loop below leaves exactly one hit over and
    // the Hit after it is the last.
    chest.hitCount = LevelManager::kChestHits;
    Particles_Manager& effects = *Particles_Manager::instance;
    // Taken before the first hit, so the payment is a difference and does not depend on what the
    // store already held.
    const int gems = Saved().GetInt("Gem");
    for (int hit = 0; hit < LevelManager::kChestHits - 1; ++hit) {
        chest.Hit();
        // The slot has to be read straight after its hit, since the next burst moves it on.
        const Node& burst = *effects.Ball_RightHit_Particles_Array[effects.LastBurstSlot()];
        // Bursts go round the colour list: with two colours, hits 0, 1 and 2 expect colours 0, 1
        // and 0.
        EXPECT_EQ(burst.Get<MeshRenderer>()->SharedMaterial()->color,
                  chest.particleColorArray[hit % chest.particleColorArray.size()])
            << "hit " << hit;
    }
    app.Wait(0.5f);
    EXPECT_EQ(chest.node().LocalEuler(), Vec3{}) << "the chest spun before its last hit";
    chest.Hit();
    // Long enough for the chest's ending to run out, after which 5 to 9 gems are paid and its
    // colliders are off.
    app.Wait(2.5f);
    const int paid = Saved().GetInt("Gem") - gems;
    EXPECT_GE(paid, 5);
    EXPECT_LE(paid, 9);
    for (auto* collider : chest.node().GetAllBelow<Collider3D>(Search::All)) EXPECT_FALSE(collider->Enabled());
}

TEST_F(AroundPlay, TheBossLabelStandsFacingThePlayerUntilTheLastBaseAndThenStampsDownBeforeItsRings) {
    BaseManager& bases = *BaseManager::instance;
    // The boss base stands at the last index in use, which is one less than the sub-level count.
    Base& boss = *bases.BaseArray[LevelManager::instance->subLevelCount - 1];
    Node& label = *boss.BossLevelText;
    // Taken in the menu, before any stamp has changed the scale, as the size to which the label
    // must come back.
    const Vec3 rest = label.LocalScale();
    const auto upright = [&] {
        // Its face turns back along the walkway, towards the bases before it.
        return std::abs(label.Forward().y) < 1e-3f && glm::dot(label.Forward(), boss.node().Forward()) > 0.999f;
    };
    EXPECT_TRUE(upright()) << "in the menu";
    app.Tap("PlayBtn");
    const TankAnimation& character = *TankAnimation::instance;
    // Arriving takes both conditions: the base becomes current before the character has finished
    // its path, and a path of n points ends when the counter reaches n - 1.
    app.AutoplayUntil(
        "the landing on the last base",
        [&] { return bases.Current() == &boss && character.moveCounter == std::ssize(character.posGlobalArray) - 1; },
        40);
    EXPECT_TRUE(upright()) << "until the landing";
    // A tenth of a second catches the stamp on its way down. By 0.7 seconds in all, the label must
    // lie flat at its resting size.
    app.Wait(0.1f);
    EXPECT_GT(label.LocalScale().x, rest.x) << "it lands larger than it rests";
    app.Wait(0.6f);
    EXPECT_NEAR(label.Forward().y, -1, 1e-3f) << "lying on the platform";
    EXPECT_NEAR(label.LocalScale().x, rest.x, 1e-6f);
    // Its letters lie between the platform's rim and the rings, however it turned to get there.
    const Vec3 letters = boss.BossLevelText->FindChild("Text")->Position() - boss.StackPos->Position();
    // The horizontal distance from the tower's middle ignores the direction in which the platform
    // was turned. With the 0.4 margins, it must fall between 4.3 and 5.3.
    const float out = std::hypot(letters.x, letters.z);
    EXPECT_GT(out, 3.9f + 0.4f);
    EXPECT_LT(out, 5.7f - 0.4f);

    // A level built again stands the label up at its own size, even in the middle of a stamp.
    boss.DropBossLabel();
    app.Wait(0.1f);
    bases.SetAllBase();
    app.Wait(0.6f);
    EXPECT_TRUE(upright());
    EXPECT_NEAR(label.LocalScale().x, rest.x, 1e-6f);
}

// The far base lies off to one side by its random turn, on some levels near the screen's edge: the standing label
// slides along its platform so that none of its letters is cut off, from the menu to the landing, and lands in its
// own place before the rings.
TEST(BossLabel, StaysWhollyOnTheScreenWhereverTheLastBaseLies) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        for (const int level : {1, 2, 4, 8}) {
            SCOPED_TRACE(std::to_string(size.y) + " level " + std::to_string(level));
            // Each combination has an app of its own, because the screen size is fixed at
            // construction and the level has to be in the store before the game is entered and
            // builds it.
            TestApp app({.size = size});
            app.Store().SetInt("CurrentLevel", level);
            app.Enter("PlayFireBall");
            app.WaitForButton("PlayBtn");
            app.Wait(0.5f);
            BaseManager& bases = *BaseManager::instance;
            Base& boss = *bases.BaseArray[LevelManager::instance->subLevelCount - 1];
            Node& letters = *boss.BossLevelText->FindChild("Text");
            const Camera& camera = *CameraManager::instance->GameCamera();
            // Half the text's size gives the four corners around the node's origin, so this takes
            // the letters to be centred on their node.
            const Vec2 half = letters.Get<ui::Text>()->PreferredSize() / 2.0f;
            // Holds the smallest margin to any screen edge seen so far, in viewport units from 0
            // to 1. A corner at (0.9, 0.3) has margins 0.9, 0.1, 0.3 and 0.7 and lowers it to 0.1;
            // below 0 means a corner is cut off.
            float worst = 1;
            const auto look = [&] {
                for (const Vec2 corner :
                     {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
                    const Vec3 at = camera.WorldToViewport(letters.ToWorld({corner, 0}));
                    worst = std::min({worst, at.x, 1 - at.x, at.y, 1 - at.y});
                }
            };
            look();
            EXPECT_GT(worst, 0) << "in the menu";
            app.Tap("PlayBtn");
            const TankAnimation& character = *TankAnimation::instance;
            app.AutoplayUntil(
                "the landing on the last base",
                [&] {
                    // Measuring inside the condition samples the label each time the condition is
                    // polled on the way, and coming before the return it includes the landing
                    // itself.
                    look();
                    return bases.Current() == &boss &&
                           character.moveCounter == std::ssize(character.posGlobalArray) - 1;
                },
                60);
            EXPECT_GT(worst, 0) << "on the way";
            app.Wait(0.6f);
            // The sideways slide that kept the letters on the screen has to be undone by the
            // landing, which leaves a local x of 0.
            const Vec3 place = boss.BossLevelText->LocalPosition();
            EXPECT_NEAR(place.x, 0, 1e-4f) << "it lands on the walkway's line";
        }
    }
}

TEST_F(AroundPlay, RingsStandAtTheirRadiiWithATriggerOnEveryPartAndNearMissStripsBesideEachBarrier) {
    LevelManager& levels = *LevelManager::instance;
    auto& pattern = Node::Create("Fixture").Add<PresetPattern>();
    // Builds one ring of 36 parts, where 1 marks a blocked part. The rotation values are the same
    // for every ring, as the placement checks do not depend on them.
    const auto ring = [](std::initializer_list<int> blocked) {
        Parts parts;
        for (int part : blocked) parts.partArray[part] = 1;
        parts.rotationType = 1;
        parts.rotationDuration = 500;
        return parts;
    };
    struct Case {
        bool nearMiss;
        int holders;  // of the wrapped barrier of four parts
    };
    // Four blocked parts make four holders, and near misses add one strip at either end, which
    // makes six.
    for (const Case c : {Case{false, 4}, Case{true, 6}}) {
        SCOPED_TRACE(c.nearMiss ? "near misses" : "plain");
        Variants().isV15_NearMiss = c.nearMiss;
        // Held off in both cases, so that near misses are the one difference between them.
        Variants().isV17_TNT = false;
        // Filled anew for each case because generating the rings leaves the part arrays zeroed, as
        // checked below. The first ring's barrier runs through 34, 35, 0 and 1 to cover the wrap
        // from the last part to the first.
        pattern.RingList = {ring({34, 35, 0, 1}), ring({}), ring({10, 11, 12})};
        levels.SelectedPatterns.at(levels.currentPatternNo) = pattern;
        RingsManager& rings = *RingsManager::instance;
        rings.GenerateRings();
        app.RunFrames(1);
        // In the second case, this count also shows that the rings of the first one are gone.
        ASSERT_EQ(rings.node().ChildCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pattern.RingList[i].partArray, (std::array<int, 36>{})) << "ring " << i;

        Node& inner = rings.node().Child(0);
        ASSERT_EQ(inner.ChildCount(), 1) << "a barrier across part 0 is one segment";
        EXPECT_EQ(rings.node().Child(1).ChildCount(), 0) << "a free ring has only its band";
        Node& segment = inner.Child(0);
        ASSERT_EQ(segment.ChildCount(), c.holders);
        for (int j = 0; j < segment.ChildCount(); ++j) {
            Node& trigger = segment.Child(j).Child(0);
            // Working in the ring's own space takes its rotation out of the measured radius and
            // angle.
            const Vec3 local = inner.ToLocal(trigger.Position());
            const bool strip = c.nearMiss && (j == 0 || j == segment.ChildCount() - 1);
            // Holders follow the barrier in order, and with near misses they start one part
            // earlier. Plain holder 2 gives (34 + 2 + 36) % 36 = 0; with near misses, holder 0
            // gives 33 and holder 5 gives 2, the free parts on either side.
            const int part = (34 + j - (c.nearMiss ? 1 : 0) + 36) % 36;
            EXPECT_NEAR(glm::length(Vec2{local.x, local.z}), strip ? 3.6f : 4.1f, 1e-3f) << "holder " << j;
            // Part p is centred at 10 + 10p degrees, so part 0 lies at 10 and part 35 at 360,
            // which OffAngle treats as 0.
            EXPECT_NEAR(OffAngle(local, 10 + 10.0f * static_cast<float>(part)), 0, 1e-2f) << "holder " << j;
            EXPECT_EQ(trigger.Tag(), strip ? "NearMissPart" : "Border") << "holder " << j;
        }
        Node& outer = rings.node().Child(2).Child(0);
        for (int j = 0; j < outer.ChildCount(); ++j) {
            const Vec3 local = rings.node().Child(2).ToLocal(outer.Child(j).Child(0).Position());
            const bool strip = c.nearMiss && (j == 0 || j == outer.ChildCount() - 1);
            // Two places further out, both radii have grown by 1.2 over the first ring's 3.6 and
            // 4.1, or 0.6 for each ring.
            EXPECT_NEAR(glm::length(Vec2{local.x, local.z}), strip ? 4.8f : 5.3f, 1e-3f) << "outer holder " << j;
        }
    }
}

TEST_F(AroundPlay, ColoursFollowTheLevelTheFeverTouchesOnlyTheBaseAndBandsAndIceOutranksDesert) {
    ColorManager& colors = *ColorManager::instance;
    colors.ColorIndexes = {3, 5, 7, 9};
    // Levels go round the four indexes from the first: level 1 takes entry 0, level 4 entry 3, and
    // level 6 wraps to entry 1, which is 5.
    for (auto [level, index] : {std::pair{1, 3}, {4, 9}, {6, 5}}) {
        Saved().SetInt("CurrentLevel", level);
        colors.SetColor();
        EXPECT_EQ(colors.CurrentColorObj.BaseColor, colors.AllColors[index].BaseColor) << "level " << level;
        EXPECT_EQ(colors.CurrentColorObj.StackArray, colors.AllColors[index].StackArray) << "level " << level;
    }
    // A copy of the scheme before the fever, needed because the current colours are changed in
    // place below.
    const ColorClass scheme = colors.CurrentColorObj;
    colors.ActivateBoostMode();
    EXPECT_EQ(colors.CurrentColorObj.BaseColor, colors.BoostTheme.BaseColor);
    EXPECT_EQ(colors.CurrentColorObj.ColliderParentColor, colors.BoostTheme.ColliderParentColor);
    EXPECT_EQ(colors.CurrentColorObj.FogColor, scheme.FogColor);
    EXPECT_EQ(colors.CurrentColorObj.PillarColor, scheme.PillarColor);
    EXPECT_EQ(colors.CurrentColorObj.StackArray, scheme.StackArray);
    auto* painter = Node::FindComponent<ColorAssigner>();
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->BaseMat->color, colors.BoostTheme.BaseColor) << "the shared material was not repainted";
    // Emptied on purpose, so that ending the fever has to bring back the whole scheme and not just
    // the two colours the fever replaced.
    colors.CurrentColorObj.StackArray.clear();
    colors.DeactivateBoostMode();
    EXPECT_EQ(colors.CurrentColorObj.BaseColor, scheme.BaseColor);
    EXPECT_EQ(colors.CurrentColorObj.StackArray, scheme.StackArray);
    EXPECT_EQ(painter->BaseMat->color, scheme.BaseColor);

    ThemeManager& themes = *ThemeManager::instance;
    themes.ClearThemes();
    // Theme flags are independent, so two can be on at once and SetTheme must choose one of them.
    themes.isIceTheme = themes.isDesertTheme = true;
    themes.SetTheme();
    EXPECT_TRUE(themes.IceTerrain->Active());
    EXPECT_FALSE(themes.DesertTerrain->Active());
    EXPECT_FALSE(themes.SeaWater->Active());
    // Without this, the ice and desert flags would still be on beside the chocolate one.
    themes.ClearThemes();
    themes.isChocolateTheme = true;
    themes.SetTheme();
    EXPECT_TRUE(themes.ChocolateThemeTerrain->Active());
    EXPECT_TRUE(themes.ChocolateWater->Active());
    EXPECT_FALSE(themes.SeaTerrain->Active());
}

TEST_F(AroundPlay, TheCharacterTravelsAllButTheLastPointAtItsOwnHeightAndDragsOnlySoFar) {
    TankAnimation& holder = *TankAnimation::instance;
    // On the second base, so that the sub-level a path starts leaves the character where the path put it.
    LevelManager::instance->currentPatternNo = 1;
    // legs is the number of points the character really visits, one less than the path holds.
    struct Case {
        const char* what;
        std::vector<Vec3> path;
        int legs;
    };
    const Case cases[] = {
        {"two points make one leg, to the first", {{1, 3, -7}, {2, 0, -5}}, 1},
        {"four points make three legs; the fourth is never reached",
         {{0, 0, -6}, {1.5f, 9, -3}, {3, -8, 0}, {4, 0, 3}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        holder.AssignPosition(c.path);
        app.WaitUntil(
            "the path's end", [&] { return holder.moveCounter == c.legs; }, 10);
        // The last visited point is at legs - 1: for the path of four that is (3, -8, 0). Its
        // height is ignored, so the character ends at (3, -1.65, 0).
        const Vec3 end = c.path[c.legs - 1];
        EXPECT_NEAR(glm::length(holder.node().Position() - Vec3{end.x, -1.65f, end.z}), 0, 1e-3f);
        // Waits on to show that the counter stays put and no leg to the last point begins.
        app.Wait(0.5f);
        EXPECT_EQ(holder.moveCounter, c.legs);
    }

    TankElement& character = *holder.CurrentTank;
    // Centres the character sideways and keeps its height, so the drags below start from x = 0.
    character.node().SetLocalPosition({0, character.node().LocalPosition().y, 0});
    struct Drag {
        std::vector<float> steps;
        float x;
    };
    // The drags carry on from one another without a reset: 0.5 + 0.5 stops at 0.7, then -2 stops
    // at -0.7, and 0.3 from there gives -0.4.
    for (const Drag& d : {Drag{{0.5f, 0.5f}, 0.7f}, Drag{{-2}, -0.7f}, Drag{{0.3f}, -0.4f}}) {
        for (float step : d.steps) holder.MoveTankParent(step);
        EXPECT_NEAR(character.node().LocalPosition().x, d.x, 1e-5f);
    }
}

TEST_F(AroundPlay, ShakesLastTheirTimeAndEndAtTheirRest) {
    ShakeEffect& shake = CameraManager::instance->Shake();
    struct Case {
        const char* what;
        void (ShakeEffect::*start)();
        // Both times count from the start of the shake: at the first it must still be running, and
        // by the second a timed one must have ended.
        float runningAt, overBy;
    };
    const Case cases[] = {
        {"lite", &ShakeEffect::EnableLiteShake, 0.15f, 0.3f},
        {"small", &ShakeEffect::EnableShake_Small, 0.15f, 0.3f},
        {"for some time", &ShakeEffect::ShakeForSomeTime, 0.9f, 1.1f},
        {"unlimited", &ShakeEffect::ShakeUnlimited, 3, 3.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read before each start, since the position is displaced while shaking. The comparison at
        // the end is exact, so the shake must put back the stored position and not drift close to
        // it.
        const Vec3 rest = shake.node().LocalPosition();
        (shake.*c.start)();
        app.Wait(c.runningAt);
        EXPECT_TRUE(shake.canShake);
        app.Wait(c.overBy - c.runningAt);
        // An unlimited shake has no end of its own. After being stopped by hand, it must pass the
        // same checks as the timed ones.
        if (c.start == &ShakeEffect::ShakeUnlimited) {
            EXPECT_TRUE(shake.canShake) << "an unlimited shake ran down";
            shake.StopShake();
        }
        EXPECT_FALSE(shake.canShake);
        EXPECT_FALSE(shake.Enabled());
        EXPECT_EQ(shake.node().LocalPosition(), rest);
    }
}

TEST_F(AroundPlay, TheMapRecyclesOneWorldAtATimeAndOpensOnTheWorldOfItsLevel) {
    MapScreen& map = *MapScreen::instance;
    map.EnableScreen(8);
    app.RunFrames(1);
    ASSERT_EQ(map.RepositionedWorldsArray.size(), 6u);
    // The world of the opened level is put at position 3 of the six. Level 8 is the first base of
    // world 1.
    EXPECT_EQ(map.RepositionedWorldsArray[3], map.AllWorldsArray[1]) << "level 8 is in the chocolate world";
    EXPECT_EQ(map.AllWorldsArray[1]->AllBase[0]->levelNumber, 8);
    EXPECT_EQ(map.AllWorldsArray[1]->LevelThemeNumber, 1);

    const auto numbers = [&] {
        std::vector<int> shown;
        for (auto& world : map.RepositionedWorldsArray) shown.push_back(world->LevelThemeNumber);
        return shown;
    };
    // Takes a position, not a world, and looks it up at the time of the call, so the same number
    // can mean another world after a move.
    const auto touch = [&](int position) { map.ChangeMap(*map.RepositionedWorldsArray[position]->Background); };
    EXPECT_EQ(numbers(), (std::vector<int>{-2, -1, 0, 1, 2, 3}));
    touch(3);
    // Position 4 holds world 2 here. The move shifts the row by one, dropping world -2 and adding
    // world 4, which leaves world 2 at position 3.
    touch(4);
    EXPECT_EQ(numbers(), (std::vector<int>{-1, 0, 1, 2, 3, 4})) << "a move on to a later world";
    // World 1 is now at position 2, and touching it brings the row back to where it began.
    touch(2);
    EXPECT_EQ(numbers(), (std::vector<int>{-2, -1, 0, 1, 2, 3})) << "and back";
    for (int i = 0; i < 6; ++i) {
        // After recycling, a world's own number must match its new position, and its gap to the
        // world before it must be the one it carries itself.
        EXPECT_EQ(map.RepositionedWorldsArray[i]->myNumber, i);
        if (i > 0) {
            EXPECT_NEAR(map.RepositionedWorldsArray[i]->node().LocalPosition().z -
                            map.RepositionedWorldsArray[i - 1]->node().LocalPosition().z,
                        map.RepositionedWorldsArray[i]->myDifferenceInZ, 1e-3f)
                << "world " << i;
        }
    }
    // World -2 shows every base as cleared, world 3 every base as still to play.
    for (auto& base : map.RepositionedWorldsArray[0]->AllBase) EXPECT_TRUE(base->Flag->Active());
    for (auto& base : map.RepositionedWorldsArray[5]->AllBase) EXPECT_FALSE(base->Flag->Active());
    map.BackBtnClick();
}

TEST_F(AroundPlay, TheMenuStacksItsShownSwitchesFlipsStoredValuesAndStepsNoLowerThanLevelOne) {
    Menu& menu = *Menu::instance;
    Node& panel = *menu.SettingsPanelAB;
    // An extra switch at the end of the panel, with the one at index 1 hidden before it, shows
    // whether hidden ones are counted. If they were, the spare would lie lower than the second
    // place at -80.
    Node& spare = panel.AddChild("Spare");
    panel.Child(1).SetActive(false);
    menu.SettingsBtn();
    ASSERT_TRUE(panel.Active());
    EXPECT_FLOAT_EQ(panel.Child(0).LocalPosition().y, -40 * kUiScale);
    EXPECT_FLOAT_EQ(spare.LocalPosition().y, -80 * kUiScale) << "a hidden switch takes no place in the column";
    // The switches grow in after opening, so full size is read after a wait. Closing sets them to
    // 0 at once, ready to grow again.
    app.Wait(0.5f);
    EXPECT_FLOAT_EQ(spare.LocalScale().x, 1);
    menu.SettingsBtn();
    EXPECT_FALSE(panel.Active());
    EXPECT_FLOAT_EQ(spare.LocalScale().x, 0);

    // Any stored value but 1 counts as off: SetVolumeBtn shows the cross for 5 without changing
    // it, and a press then stores 1.
    Saved().SetInt("Sound", 5);
    menu.SetVolumeBtn();
    EXPECT_TRUE(menu.VolumeCrossAB->Active());
    menu.VolumeBtn();
    EXPECT_EQ(Saved().GetInt("Sound"), 1);
    EXPECT_FALSE(menu.VolumeCrossAB->Active());
    menu.HapticBtn();
    EXPECT_EQ(Saved().GetInt("Haptic"), 0);
    EXPECT_TRUE(menu.HapticCrossAB->Active());

    // Level 2 steps down to 1, and level 1 stays where it is.
    for (auto [from, to] : {std::pair{1, 1}, {2, 1}}) {
        Saved().SetInt("CurrentLevel", from);
        menu.LeftBtnClick();
        EXPECT_EQ(Saved().GetInt("CurrentLevel"), to) << "from " << from;
    }
    // The step down is drawn in mist where it would do nothing.
    EXPECT_FALSE(menu.LeftStepBtn->Interactable());
    // Moves up from level 1 to 2, where a step down is possible again.
    menu.RightBtnClick();
    EXPECT_TRUE(menu.LeftStepBtn->Interactable());
}

TEST_F(AroundPlay, TheMenuOffersNoVideoSoNoneOfItsButtonsWearsTheVideosGrape) {
    // Both layouts, the one shown and the one that it replaces.
    const std::vector<ui::Button*> buttons = Menu::instance->CanvasObj->GetAllBelow<ui::Button>(Search::All);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(buttons.size(), 10u);
    for (const ui::Button* button : buttons) {
        // A button without a face has no tint to compare.
        if (!button->face) continue;
        const Color face = button->face->Tint();
        EXPECT_TRUE(face != kit::kGrape && face != kit::kDeepGrape) << button->node().Name();
    }
}

}  // namespace

namespace {

TEST(MenuDays, AStartOnTheNextDayReadsBackTheLastOneAndAnUnreadableDateCountsAsNow) {
    TestApp app;
    // From noon on some day, local time.
    const std::time_t someDay = 1700000000;
    std::tm local{};
    localtime_r(&someDay, &local);
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    // A negative value makes mktime work out for itself whether daylight saving applies on that
    // date.
    local.tm_isdst = -1;
    const double noon = static_cast<double>(std::mktime(&local));
    struct Visit {
        const char* what;
        double hoursLater;
        const char* storedBefore;  // or none to keep what the last start wrote
        int days;
    };
    // Hours count from the first noon, so the later starts fall at 15:00, then 10:00, 08:00 and
    // 06:00 on the three following days. Each new day comes less than 24 hours after the start
    // before it, so the count must follow calendar dates and not full days elapsed. The unreadable
    // date is taken as now, which leaves the count at 2, and the start writes a good date for the
    // next visit.
    const Visit visits[] = {
        {"a first start leaves the count unset", 0, nullptr, 1},
        {"later the same day", 3, nullptr, 1},
        {"the next day", 22, nullptr, 2},
        {"a date that cannot be read", 44, "not a date", 2},
        {"the day after, from the date that replaced it", 66, nullptr, 3},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        // Has to be stored before entering, as the start is what reads it.
        if (v.storedBefore) app.Store().SetString("LastDateTime", v.storedBefore);
        Time::SetWall(noon + v.hoursLater * 3600);
        app.Enter("PlayFireBall");
        app.WaitForButton("PlayBtn");
        // The default of 1 stands in for a count that has not been stored yet, as on the first
        // start.
        EXPECT_EQ(app.Store().GetInt("PlayDaysInRow", 1), v.days);
        EXPECT_EQ(app.Store().GetInt("FirstTimeGameOpen"), 1);
        EXPECT_FALSE(app.Store().GetString("FirstDateTime").empty());
        // Leaving the game makes the next Enter a new start, while the app's store carries the
        // dates and count across.
        app.ReturnToHub();
    }
}

}  // namespace

namespace {

TEST(MapAsMenu, TheMapsOwnMenuStartsPlayAndClosesTheMap) {
    TestApp app;
    app.Enter("PlayFireBall");
    app.WaitForButton("PlayBtn");
    app.Wait(0.5f);
    VariantFlags& flags = FireBallGameManager::instance->flags;
    flags.isV112_MapScreen_HomeBtn = flags.isV112_MapScreen_WorldOver_CloundAnimation = false;
    flags.isV112_MapScreen_AsMainMenu = true;
    // The game was entered with the former flags, so it has to be initiated again for the changed
    // ones to take effect.
    FireBallGameManager::instance->InitiateGame();
    app.WaitForButton("MapPlayBtn", 5);
    EXPECT_TRUE(MapScreen::instance->IsShown());
    // The shared menu instance must now be the one inside the map, so that code going through it
    // reaches the menu on screen.
    EXPECT_EQ(Menu::instance.Get(), MapScreen::instance->MapScreen_MainMenuObj->Get<Menu>());
    app.Tap("MapPlayBtn");
    // Play does not take input at once after the tap. The balls manager holds its current step as
    // a member function pointer, and GetInput there means that the game is ready for the player.
    app.WaitUntil(
        "input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; }, 10);
    EXPECT_FALSE(MapScreen::instance->IsShown());
}

}  // namespace
