#include <gmock/gmock.h>

#include "games/number_merge/scenes/scenes.h"
#include "tests/games/number_merge/merge_fixture.h"

namespace {

using Kvesta::Components;

TEST(NumberMergeArt, TheOldResultPanelShowsACopyOfTheBoardThatTheRestartTakesAway) {
    number_merge::useNewArt = false;
    TestApp app;
    StoreBoard(app, kNoMoveBoard);
    StoreRecord(app, R"({"bestNumber":9})");
    app.Enter("PlayMerger13");
    app.WaitForText("YOUR BOARD");
    EXPECT_TRUE(app.Sees("GAME OVER"));
    EXPECT_EQ(Components::MapTile->Count(), 50) << "the board and its copy";
    EXPECT_FALSE(Node::Find("Board")) << "the board itself is hidden";

    app.Tap("RestartAtOldGameOver");
    app.CloseAnyAd();
    WaitForBoard(app);
    ExpectSettledBoard();
    EXPECT_FALSE(app.Sees("YOUR BOARD"));
}

TEST(NumberMergeVisits, ABoardAndItsRecordSurviveQuittingTheApp) {
    const TempFolder folder;
    Kvesta::Grid<int> atQuit;
    int stars = 0;
    {
        TestApp app({.dataDir = folder.Path()});
        StoreRecord(app, R"({"star":33})");
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        TapAMerge(app);
        app.WaitUntil("the refill", BoardIsReady);
        atQuit = BoardNumbers();
        stars = Components::GameData.star;
    }
    Components::ResetForTests();
    TestApp app({.dataDir = folder.Path()});
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    EXPECT_EQ(BoardNumbers(), atQuit);
    EXPECT_EQ(Components::GameData.star, stars);
    EXPECT_EQ(Components::GameData.countAppPlay, 2);
}

}  // namespace

namespace {

TEST(NumberMergeVisits, QuittingInMidMoveKeepsTheBoardOfTheLastPause) {
    const TempFolder folder;
    Kvesta::Grid<int> paused;
    {
        TestApp app({.dataDir = folder.Path()});
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        app.Tap("Pause");
        paused = BoardNumbers();
        app.Tap("Resume");
        TapAMerge(app);
        ASSERT_EQ(Kvesta::Components::GameData.state, Kvesta::Component::MergerGameState::MOVE_DOWN);
    }
    Kvesta::Components::ResetForTests();
    TestApp app({.dataDir = folder.Path()});
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    EXPECT_EQ(BoardNumbers(), paused);
}

}  // namespace
