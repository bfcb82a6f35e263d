#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/water_line/play/game_control.h"
#include "tests/support/test_app.h"

namespace water_line {
namespace {

// The lemonade colour costs 50 gold.
TEST(Shop, BuysWithExactlyThePriceAndNotWithOneLess) {
    for (const auto [gold, affords] : {std::pair{49, false}, {50, true}}) {
        TestApp app;
        app.Store().SetInt("Player_Gold_", gold);
        app.Enter("PlayWaterBall");
        app.WaitAndTap("btnShop");
        app.WaitAndTap("Item2");
        if (!affords) {
            EXPECT_TRUE(app.Sees("Not enough gold coins!"));
            EXPECT_EQ(app.Store().GetInt("Player_Gold_"), 49);
            EXPECT_EQ(app.Store().GetInt("Player_IsHave_2"), 0);
            continue;
        }
        app.WaitAndTap("btnOk");
        EXPECT_EQ(app.Store().GetInt("Player_Gold_"), 0);
        EXPECT_EQ(app.Store().GetInt("Player_IsHave_2"), 1);
        EXPECT_EQ(app.Store().GetInt("Player_Select_Water_ID_"), 1) << "a bought colour is not selected yet";
        EXPECT_EQ(sight::FindButton("Item2")->caption, "Use");

        app.Tap("Item2");
        EXPECT_EQ(app.Store().GetInt("Player_Select_Water_ID_"), 2);
        EXPECT_EQ(sight::FindButton("Item1")->caption, "Use");
        EXPECT_EQ(sight::FindButton("Item2")->caption, "");
        const Color water = app.Find<GameControl>().metaballPlane->SharedMaterial()->GetColor("_WaterColor");
        EXPECT_EQ(water, Color::Hex(0xFFD23F));
    }
}

}  // namespace
}  // namespace water_line
