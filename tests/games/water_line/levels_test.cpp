#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/water_line/data/data_module.h"
#include "games/water_line/data/level_data_module.h"
#include "tests/games/water_line/level_play.h"

namespace water_line {
namespace {

using namespace water_line::testing;

// Out of the way of every level: water that a stroke here meets has missed the glass already.
const std::vector<Vec2> kCornerStroke{{-2.5f, -3.7f}, {-2.35f, -3.7f}, {-2.2f, -3.7f}};
constexpr float kLevelPatience = 40;
// A stroke that misses is told soon: the water's short quiet wait and the 3-2-1 fit in this from the stroke's end.
constexpr float kMissToldWithin = 10;

class EveryLevel : public ::testing::TestWithParam<uint64_t> {};

// Each level is first lost with a short stroke in a corner, then won, with three crowns and before the 3-2-1, by
// tracing its hint with a finger. Nothing of it lies where the house ad comes during play.
TEST_P(EveryLevel, IsLostByAStrokeInACornerAndWonByItsHint) {
    TestApp app({.seed = GetParam()});
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnStartGame");
    const int levels = static_cast<int>(Module<LevelDataModule>().list.size());
    ASSERT_EQ(levels, 30);

    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        const std::string number = std::to_string(level);
        WaitForDrawing(app);
        ASSERT_EQ(Module<LevelDataModule>().NowSelectLevel(), level);
        EXPECT_THAT(ThingsInThePlayAdCorner(), ::testing::IsEmpty()) << "the house ad would hide them";

        DrawStroke(app, kCornerStroke);
        app.WaitUntil(
            "the loss", [&] { return CountEvents("Level", "Lose", number) == 1; }, kMissToldWithin);
        EXPECT_FALSE(app.Store().HasKey(fmt::format("Level_{}_SucceedNum", level)));

        WaitForDrawing(app);
        const std::vector<Vec2> hint = HintOfThisLevel();
        ASSERT_GE(hint.size(), 2);
        TraceByFinger(app, hint);
        // With a margin: the glass fills while the water still runs, before the last 3-2-1.
        bool countedDown = false;
        app.WaitUntil(
            "the win",
            [&] {
                countedDown = countedDown || Node::Find("GroupOutTime");
                return app.CanTap("btnNextLevel");
            },
            kLevelPatience);
        EXPECT_FALSE(countedDown) << "the hint won only in the 3-2-1";
        EXPECT_EQ(app.Store().GetInt(fmt::format("LevelCrownCount_{}_", level)), 3);
        EXPECT_EQ(CountEvents("Level", "Lose", number), 1) << "the hint lost once before it won";
        app.Tap("btnNextLevel");
    }
    EXPECT_EQ(app.Store().GetInt("UnlockLevelStarNum"), 3 * levels);
    EXPECT_TRUE(app.Sees("The new level will be released soon!"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, EveryLevel, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace water_line
