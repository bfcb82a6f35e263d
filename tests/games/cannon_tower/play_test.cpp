#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics3d/physics3d.h"
#include "engine/services/analytics.h"
#include "engine/services/store.h"
#include "games/cannon_tower/play/ball_element.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "tests/support/harness/sight.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

int CountEvents(std::string_view name, std::string_view parameter, std::string_view value) {
    return static_cast<int>(std::ranges::count_if(Analytics::Events(), [&](const AnalyticsEvent& event) {
        return event.name == name && event.parameter == parameter && event.value == value;
    }));
}

int Stored(const char* key) {
    return Saved().GetInt(key);
}

// From the hub's tile through a near miss, a fail and its close, then a won level, and back; then in again.
TEST(CannonTower, TheMainRoadRunsByTouchThroughAFailAndItsCloseToAClearedLevelAndBackTwice) {
    TestApp app;
    app.Enter("PlayFireBall");
    EXPECT_EQ(CountEvents("Game", "PlayFireBall", "Click"), 1);
    EXPECT_EQ(app.Scene(), "GamePlay");
    app.WaitForText("TAP TO PLAY");
    EXPECT_TRUE(sight::HasText("LEVEL 1"));
    // The power bar waits for play, on the first menu as on those after a fail.
    EXPECT_FALSE(sight::HasText("0%"));
    app.Wait(3.5f);
    HUD_Manager& hud = *HUD_Manager::instance;
    const int startHits = hud.GetHitCount();
    EXPECT_EQ(BaseManager::instance->Current()->HitText->Value(), std::to_string(startHits));
    EXPECT_GE(startHits, 48 + 1);  // the tower's blocks and the gem
    EXPECT_LE(startHits, 62 + 1);

    app.Tap("PlayBtn");
    app.WaitUntil(
        "input", [] { return BallsManager::instance->thisUpdate == &BallsManager::GetInput; }, 3);
    app.RunFrames();
    EXPECT_TRUE(sight::HasText("0%"));
    // Held down, a finger sends balls past the barrier's edge, clears the tower, takes the gem, goes on to the next
    // base and meets its barrier there.
    app.Press({Screen::Width() * 0.5f, Screen::Height() * 0.42f});
    int64_t scoreBefore = 0;
    app.WaitUntil(
        "a near miss",
        [&] {
            if (Stored("NearMissCounter") >= 1) return true;
            scoreBefore = FireBallGameManager::instance->score;
            return false;
        },
        15);
    // A block scores the level's number, a near miss ten times that; at most a block or two came in the same frame.
    const int64_t gained = FireBallGameManager::instance->score - scoreBefore;
    EXPECT_GE(gained, 10 * Stored("NearMissCounter"));
    EXPECT_LE(gained, 10 * Stored("NearMissCounter") + 2);
    EXPECT_LT(hud.GetHitCount(), startHits);
    app.WaitUntil(
        "the character to be blown up", [] { return Stored("GetDestroyedCounter") == 1; }, 20);
    app.Release();
    const int64_t score = FireBallGameManager::instance->score;
    EXPECT_GT(score, 10);
    app.Wait(1.5f);
    EXPECT_FALSE(app.CanTap("CloseBtn"));
    app.WaitForButton("CloseBtn", 1);
    EXPECT_EQ(Saved().GetString("BestScore"), std::to_string(score));

    // Closing ends the run: the score goes, the menu comes back on the same level, the best stays.
    app.Tap("CloseBtn");
    app.CloseAnyAd();
    app.WaitForButton("PlayBtn", 5);
    EXPECT_EQ(FireBallGameManager::instance->score, 0);
    EXPECT_TRUE(sight::HasText("LEVEL 1"));
    EXPECT_EQ(Saved().GetInt("CurrentLevel", 1), 1);
    EXPECT_EQ(Saved().GetString("BestScore"), std::to_string(score));

    app.AutoplayUntil(
        "the first level to be cleared",
        [] { return Saved().GetInt("CurrentLevel", 1) >= 2 && sight::CanTap("BackMM"); }, 240);
    EXPECT_GE(Stored("Gem"), 1 + 5);
    const int64_t won = FireBallGameManager::instance->score;
    EXPECT_GT(won, 0);
    EXPECT_EQ(Saved().GetString("BestScore"), std::to_string(std::max(won, score)));
    app.ReturnToHub();

    app.Enter("PlayFireBall");
    app.WaitForText("LEVEL 2");
    app.AutoplayUntil(
        "the second level to be cleared",
        [] { return Saved().GetInt("CurrentLevel", 1) >= 3 && sight::CanTap("BackMM"); }, 300);
    app.ReturnToHub();
    EXPECT_EQ(app.Scene(), "MainMenuGame");
}

}  // namespace

namespace {

using namespace cannon_tower;

TEST(CannonTower, TheAutomaticPlayerWinsTheFirstWorldGoesThroughTheMapAndBeatsEachTier) {
    TestApp app;
    app.Enter("PlayFireBall");
    bool sawMap = false;
    app.AutoplayUntil(
        "level 9",
        [&] {
            sawMap = sawMap || (MapScreen::instance && MapScreen::instance->IsShown());
            return Saved().GetInt("CurrentLevel", 1) >= 9;
        },
        1200);
    EXPECT_TRUE(sawMap);
    EXPECT_EQ(FireBallGameManager::instance->currentTheme, 1);
    // The first level with a medium, a hard and an expert sub-level.
    const auto firstWithTier = [](int tier, int from) {
        for (int level = from;; ++level) {
            Saved().SetInt("CurrentLevel", level);
            LevelManager::instance->CreateNewLevel();
            for (const auto& pattern : LevelManager::instance->SelectedPatterns) {
                if (pattern->RingList.front().rotationType == tier) return level;
            }
        }
    };
    for (auto [tier, from] : {std::pair{2, 10}, {3, 30}, {4, 40}}) {
        app.AutoplayUntil(
            "the menu", [] { return sight::CanTap("RightBtnClick"); }, 60);
        const int level = firstWithTier(tier, from);
        Saved().SetInt("CurrentLevel", level - 1);
        app.Tap("RightBtnClick");
        app.Wait(0.5f);
        app.AutoplayUntil(
            "level " + std::to_string(level + 1), [level] { return Saved().GetInt("CurrentLevel", 1) > level; }, 600);
    }
}

}  // namespace

namespace {

using namespace cannon_tower;

int Frames60(float seconds) {
    return static_cast<int>(seconds * 60);
}

/// Where the barriers' triggers stand in each frame, seen from above.
using Frames = std::vector<std::vector<Vec2>>;

Frames RecordBarriers(TestApp& app, float seconds) {
    Frames frames;
    for (int frame = 0; frame < Frames60(seconds); ++frame) {
        app.RunFrames();
        std::vector<Vec2>& barriers = frames.emplace_back();
        for (auto* trigger : RingsManager::instance->node().GetAllBelow<BoxCollider3D>()) {
            if (trigger->node().Tag() != "Border" || trigger->node().IsDoomed()) continue;
            const Vec3 at = trigger->node().Position();
            barriers.push_back({at.x, at.z});
        }
    }
    return frames;
}

// Each ring pattern of the data file, in the turns that its tier may give each ring, lets a ball fired at the right
// moment through every ring: its flight is followed frame by frame past the barriers as they turn.
TEST(CannonTower, EveryRingPatternOpensForABallWhateverTurnsItsRingsAreGiven) {
    TestApp app;
    app.Enter("PlayFireBall");
    app.WaitForButton("PlayBtn");
    app.Wait(0.5f);
    Saved().SetInt("CurrentLevel", 60);  // past the first levels, which turn every ring the plain way
    LevelManager& levels = *LevelManager::instance;
    const Base& base = *BaseManager::instance->Current();
    const Vec3 tank = base.TankPos->Position();
    const Vec3 tower = base.StackPos->Position();
    const Vec2 muzzle = Vec2{tank.x, tank.z} + glm::normalize(Vec2{tower.x - tank.x, tower.z - tank.z}) * 0.7f;
    const Vec2 step = glm::normalize(Vec2{tower.x, tower.z} - muzzle) * (BallElement::kSpeed * app.FrameLength());
    const int flight = static_cast<int>(glm::distance(muzzle, Vec2{tower.x, tower.z}) / glm::length(step));
    // A fired ball's radius and half the length of a barrier's trigger: closer than that, they touch.
    constexpr float kTouch = 0.325f + 0.41f;
    const auto passes = [&](const Frames& frames, int fired) {
        for (int j = 1; j <= flight && fired + j < std::ssize(frames); ++j) {
            for (float part : {0.0f, 0.5f}) {
                const Vec2 ball = muzzle + step * (static_cast<float>(j) - part);
                for (const Vec2& barrier : frames[fired + j]) {
                    if (glm::distance(ball, barrier) < kTouch) return false;
                }
            }
        }
        return true;
    };

    struct Run {
        int through = 0;  // frames from which a fired ball gets through
        int stopped = 0;
        std::string turns;
    };
    // Builds the rings of a copy, since building uses up its parts, and fires in each frame of ten seconds.
    const auto simulate = [&](const std::vector<Parts>& rings, int tier) {
        auto& copy = levels.node().AddChild("Copy").Add<PresetPattern>();
        copy.RingList = rings;
        for (Parts& ring : copy.RingList) ring.rotationType = tier;
        levels.SelectedPatterns.at(levels.currentPatternNo) = copy;
        RingsManager::instance->GenerateRings();
        copy.node().Destroy();
        Run run;
        for (Node* child : RingsManager::instance->node().Children()) {
            auto* ring = child->Get<RingElement>();
            if (ring && !child->IsDoomed())
                run.turns += fmt::format(" {}x{}s", ring->myRotationType * ring->rotateDir, ring->duration);
        }
        const Frames frames = RecordBarriers(app, 14);
        const int from = Frames60(2);  // once the rings are up
        for (int fired = from; fired < from + Frames60(10); ++fired)
            ++(passes(frames, fired) ? run.through : run.stopped);
        return run;
    };

    Random::Shared().Seed(5);
    const std::pair<std::vector<Ref<PresetPattern>>*, int> tiers[] = {
        {&levels.EasyPatterns, 1}, {&levels.MediumPatterns, 2}, {&levels.HardPatterns, 3}, {&levels.ExpertPatterns, 4}};
    int checked = 0;
    for (auto [patterns, tier] : tiers) {
        for (const Ref<PresetPattern>& pattern : *patterns) {
            for (int draw = 0; draw < 3; ++draw) {
                const Run run = simulate(pattern->RingList, tier);
                EXPECT_GT(run.through, 0) << pattern->node().Name() << " turned" << run.turns;
                // The barriers do cross the line, or the check would prove nothing.
                EXPECT_GT(run.stopped, 0) << pattern->node().Name() << " turned" << run.turns;
                ++checked;
            }
        }
    }
    // A ring with a gap narrower than a ball never lets one through.
    Parts narrow{.rotationDuration = 500};
    narrow.partArray.fill(1);
    narrow.partArray[26] = 0;
    EXPECT_EQ(simulate({narrow}, 1).through, 0);
    EXPECT_EQ(checked, 3 * 40);
}

}  // namespace
