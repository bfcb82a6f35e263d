#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/services/analytics.h"
#include "games/water_line/play/draw_line_manager.h"
#include "tests/games/water_line/level_play.h"

namespace water_line {
namespace {

using namespace water_line::testing;

// From the hub's card to the first pass and back, as a new player meets it, then in again for the next level.
TEST(MainRoad, FromTheHubThroughTheFirstLevelAndBackThenInAgain) {
    TestApp app;
    app.Enter("PlayWaterBall");
    EXPECT_EQ(CountEvents("Game", "PlayWaterBall", "Click"), 1);
    EXPECT_EQ(app.Scene(), "main");
    app.WaitForButton("btnStartGame", 3);
    EXPECT_TRUE(app.Sees("100"));
    EXPECT_EQ(app.Store().GetInt("Player_Gold_"), 100);
    EXPECT_EQ(app.Store().GetInt("UnlockLevelStarNum"), 0);
    for (const auto& [selection, item] :
         {std::pair{"Player_Select_Water_ID_", 1}, {"Player_Select_Flower_ID_", 11}, {"Player_Select_Pen_ID_", 21}}) {
        EXPECT_EQ(app.Store().GetInt(selection), item) << selection;
        EXPECT_EQ(app.Store().GetInt(fmt::format("Player_IsHave_{}", item)), 1) << item;
    }

    app.Tap("btnStartGame");
    app.Wait(1);
    EXPECT_TRUE(app.Sees("Level 1"));
    EXPECT_TRUE(app.Sees("100%"));
    for (const char* key : {"LevelEnterLevel_1_", "Level_1_EnterNum", "GameTimes_Intersti"}) {
        EXPECT_EQ(app.Store().GetInt(key), 1) << key;
    }

    WaitForDrawing(app);
    DrawStroke(app, HintOfThisLevel());
    app.WaitForButton("btnNextLevel", 8);
    EXPECT_EQ(app.Store().GetInt("MaxUnLockLevel_"), 1);
    EXPECT_EQ(app.Store().GetInt("Level_1_SucceedNum"), 1);
    EXPECT_EQ(app.Store().GetInt("LevelCrownCount_1_"), 3);
    EXPECT_EQ(app.Store().GetInt("UnlockLevelStarNum"), 3);

    app.Tap("btnNextLevel");
    EXPECT_EQ(app.Store().GetInt("NowSelectLevel_"), 2);
    EXPECT_EQ(CountEvents("Level", "Win", "2"), 1);
    WaitForDrawing(app);
    EXPECT_TRUE(app.Sees("Level 2"));

    app.Tap("BtnHome");
    app.Wait(1);
    app.Tap("BackMM");
    app.WaitForScene("LoadingBackMM");
    app.Wait(2.5f);
    EXPECT_FALSE(app.Sees("TOUCH TO CONTINUE!"));
    app.WaitForText("TOUCH TO CONTINUE!", 1);
    app.GoToMenu();

    // The second visit starts on what the first one stored, and its player wins the next level by touch.
    app.Enter("PlayWaterBall");
    app.WaitForButton("btnStartGame", 3);
    EXPECT_EQ(app.Store().GetInt("UnlockLevelStarNum"), 3);
    app.Tap("btnStartGame");
    app.AutoplayUntil(
        "the second level's pass", [&] { return app.Store().GetInt("Level_2_SucceedNum") == 1; }, 30);
    EXPECT_EQ(app.Store().GetInt("LevelCrownCount_2_"), 3);
    EXPECT_TRUE(app.Sees("6/90"));
    app.WaitAndTap("btnHome");
    app.ReturnToHub();
    EXPECT_EQ(app.Scene(), "MainMenuGame");
}

// On a screen narrower than 9:16 the view shows more of the page, and a stroke still lands under the finger.
TEST(MainRoad, ATallScreenDrawsUnderTheFinger) {
    TestApp app({.size = {540, 1200}});
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnStartGame");
    WaitForDrawing(app);
    const std::vector<Vec2> hint = HintOfThisLevel();
    DrawStroke(app, hint);
    // The camera that draws the page shows the stroke's last point where the finger left it.
    const Vec2 finger = DrawLineManager::DrawingToScreen(hint.back());
    const Vec3 shown = Node::Find("GameCamera")->Need<Camera>().WorldToScreen(WithZ(hint.back()));
    EXPECT_NEAR(shown.x, finger.x, 1);
    EXPECT_NEAR(shown.y, finger.y, 1);
    app.WaitForButton("btnNextLevel", 8);
    EXPECT_EQ(app.Store().GetInt("LevelCrownCount_1_"), 3);
}

}  // namespace
}  // namespace water_line
