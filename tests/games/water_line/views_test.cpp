#include <gmock/gmock.h>

#include "games/water_line/ui/water_ui_manager.h"
#include "games/water_line/views/popups.h"
#include "games/water_line/views/score_view.h"
#include "games/water_line/views/start_view.h"
#include "tests/support/test_app.h"

namespace water_line {
namespace {

// Closing the upgrade popup opens the result view, so closing everything creates a view on the way; shutting down
// destroys every view, and the next opening makes a new one.
TEST(Views, CloseAllHidesEveryViewAndShutDownLeavesNone) {
    TestApp app;
    app.Enter("PlayWaterBall");
    app.WaitForButton("btnStartGame");
    auto& registry = MediatorMgr::Instance();
    ASSERT_EQ(registry.GetMediator(ScoreView::kName), nullptr);
    auto* popup = OpenView<StarUpView>();
    ASSERT_NE(popup, nullptr);
    Ref<Node> start = OpenView<StartView>()->ViewComponent();

    WaterUIManager::CloseAll();
    EXPECT_FALSE(popup->IsOpened);
    EXPECT_FALSE(start->Active());
    auto* score = registry.GetMediator(ScoreView::kName);
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->IsOpened) << "a view opened while the others close stays open";

    registry.ShutDown();
    app.RunFrames(1);
    EXPECT_FALSE(start);
    EXPECT_EQ(registry.GetMediator(StartView::kName), nullptr);
    EXPECT_EQ(registry.GetMediator(ScoreView::kName), nullptr);
    auto* again = OpenView<StartView>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsOpened);
    EXPECT_EQ(registry.GetMediator(StartView::kName), again);
}

}  // namespace
}  // namespace water_line
