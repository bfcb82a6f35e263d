#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/frame.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/views/shop_view.h"
#include "kit/buttons.h"
#include "tests/games/water_line/level_play.h"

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

// Three rows of colours reach down to Get Gold on every shape of screen, rather than ending over an empty band.
TEST(Shop, TheTilesFillTheHeightDownToGetGold) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        app.Enter("PlayWaterBall");
        app.WaitAndTap("btnShop");
        app.Wait(1);
        float lowest = static_cast<float>(size.y);
        for (const WaterItem* item : Node::FindComponents<WaterItem>()) {
            if (item->node().ActiveInTree()) lowest = std::min(lowest, ui::FrameOf(item->node()).ScreenRect().min.y);
        }
        const Rect gold = ui::FrameOf(*Node::Find("Get Gold")).ScreenRect();
        EXPECT_GT(lowest, gold.max.y);
        EXPECT_LT(lowest - gold.max.y, 0.08f * size.y);
    }
}

// The shop's tabs shrink under the finger as its kit buttons do, so that a press on one is seen at once.
TEST(Shop, ItsTabsShrinkWhilePressedAsItsOtherButtonsDo) {
    TestApp app;
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnShop");
    app.Wait(1);
    for (const char* name : {"btnFlower", "btnPen", "btnWater", "Get Gold", "btnHome"}) {
        const auto button = sight::FindButton(name);
        ASSERT_TRUE(button && button->obstacle.empty()) << name;
        const Node& node = *Node::Find(name);
        app.Press(button->center);
        EXPECT_NEAR(node.LocalScale().x, kit::kPressedScale, 0.01f) << name;
        app.Release();
        app.RunFrames(1);
        EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << name;
    }
}

// Once every item is owned, the result view offers gold, with no price to compare it with; before that, an item.
TEST(ResultOffer, OffersGoldOnlyWhenEverythingIsOwned) {
    for (const bool ownsAll : {false, true}) {
        TestApp app;
        if (ownsAll) {
            for (int item = 1; item <= 31; ++item) app.Store().SetInt(fmt::format("Player_IsHave_{}", item), 1);
        }
        app.Enter("PlayWaterBall");
        app.WaitAndTap("btnStartGame");
        water_line::testing::WaitForDrawing(app);
        water_line::testing::DrawStroke(app, water_line::testing::HintOfThisLevel());
        app.WaitForButton("btnNextLevel", 8);
        EXPECT_EQ(Node::Find("RewardGold") != nullptr, ownsAll);
        if (ownsAll) {
            EXPECT_FALSE(app.Sees("worth"));
        }
    }
}

}  // namespace
}  // namespace water_line
