#include "games/cannon_tower/ui/selection.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/mesh_renderer.h"
#include "engine/services/store.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "tests/support/harness/sight.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

std::string Playing() {
    return TankAnimation::instance->CurrentTank->myName;
}

TEST(Characters, EveryCharacterStandsOnTheWalkwayOrHoversRatherThanSinkingIntoIt) {
    TestApp app;
    app.Enter("PlayFireBall");
    app.WaitForButton("PlayBtn");
    const float ground = BaseManager::instance->BaseArray[0]->TankPos->Position().y;
    for (const auto& tank : TankAnimation::instance->AllTankArray) {
        const MeshRenderer& model = *tank->node().GetBelow<MeshRenderer>(Search::All);
        // At rest a character sits at its holder's height, unscaled.
        const float feet = tank->node().Parent()->Position().y + model.mesh->LocalBounds().min.y;
        EXPECT_GT(feet, ground - 0.05f) << tank->myName << " sinks into the walkway";
        if (tank->_characterBehaviour == CharacterBehaviour::Jumping) {  // the others hover
            EXPECT_LT(feet, ground + 0.05f) << tank->myName << " walks above the walkway";
        }
    }
}

TEST(Characters, GemsBuyACharacterThatPlaysOnceSelectedAndLevelsUnlockOthers) {
    TestApp app;
    app.Store().SetInt("Gem", 30);
    app.Enter("PlayFireBall");
    app.WaitForButton("BallSkinBtn");
    app.Tap("BallSkinBtn");
    app.WaitForButton("SelectBtnClick");
    // Every character on offer is drawn at the size it is posed at, not only the one in the middle.
    CannonSelectionScreen& screen = *CannonSelectionScreen::instance;
    const float posed = screen.curr_CannonElement->tankElement->node().WorldScale().y;
    for (const auto& entry : screen.CannonElementsArray) {
        EXPECT_GT(entry->tankElement->node().WorldScale().y, 0.3f * posed) << entry->Name();
    }
    // One swipe to the left brings the next character to the middle.
    app.Press({420, 480});
    for (float x = 400; x >= 180; x -= 20) app.Move({x, 480});
    app.Release();
    app.WaitForText("X 25");
    app.Tap("BuyBtnClick");
    EXPECT_EQ(app.Store().GetInt("Gem"), 5);
    EXPECT_EQ(app.Store().GetInt("Unlock_Cannon_Pony"), 1);
    EXPECT_TRUE(sight::HasText("NEW! TRY ME"));
    EXPECT_EQ(Playing(), "DefaultSkin");  // bought, but not yet chosen
    app.Tap("SelectBtnClick");
    EXPECT_EQ(Playing(), "Pony");
    EXPECT_EQ(app.Store().GetInt("SelectedOnce_Pony"), 1);
    app.WaitForButton("PlayBtn");

    // Too few gems: the price stays and nothing is spent.
    app.Store().SetString("SelectedCannon", "Pig");
    app.Tap("BallSkinBtn");
    app.WaitForText("X 100");
    app.Tap("BuyBtnClick");
    EXPECT_EQ(app.Store().GetInt("Gem"), 5);
    EXPECT_EQ(app.Store().GetInt("Unlock_Cannon_Pig"), 0);
    app.Tap("SelectionBack");

    // Past level 5 the octopus opens by itself and is shown first.
    app.Store().SetInt("CurrentLevel", 6);
    app.Tap("BallSkinBtn");
    app.Wait(1);
    EXPECT_EQ(CannonSelectionScreen::instance->curr_CannonElement->Name(), "Octopus");
    EXPECT_EQ(app.Store().GetInt("Unlock_Cannon_Octopus"), 1);
    EXPECT_TRUE(sight::CanTap("SelectBtnClick"));
}

// The SELECT button belongs to the character over it: on a taller screen the two keep their distance, instead of the
// button sinking towards the banner and leaving the character alone in the middle.
TEST(Characters, TheButtonUnderTheCharacterKeepsToItOnEveryScreenHeight) {
    std::optional<float> gap;
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1080}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        app.Enter("PlayFireBall");
        app.WaitForButton("BallSkinBtn");
        app.Tap("BallSkinBtn");
        app.WaitForButton("SelectBtnClick");
        const float below = sight::FindButton("Carousel")->center.y - sight::FindButton("SelectBtnClick")->center.y;
        if (!gap) gap = below;
        EXPECT_NEAR(below, *gap, 2) << size.y;
    }
}

TEST(Characters, TheTowerViewerStepsWithinTheShapes) {
    TestApp app;
    app.Enter("PlayFireBall");
    app.WaitForButton("TowerSkinBtn");
    app.Wait(0.5f);
    const int shapes = static_cast<int>(StackManager::instance->StackTowerArray.size());
    ASSERT_EQ(shapes, 26);
    app.Tap("TowerSkinBtn");
    SkinScreen& viewer = *SkinScreen::instance;
    viewer.counter = 0;
    viewer.SetLeftRightBtn();
    EXPECT_FALSE(sight::CanTap("SkinLeft"));
    viewer.counter = shapes - 2;
    viewer.SetLeftRightBtn();
    app.Tap("SkinRight");
    EXPECT_EQ(viewer.counter, shapes - 1);
    EXPECT_FALSE(sight::CanTap("SkinRight"));
    app.Tap("SkinBack");
    app.Tap("SkinBack");  // a second press during the swap is ignored
    app.WaitForButton("PlayBtn", 5);
}

}  // namespace
