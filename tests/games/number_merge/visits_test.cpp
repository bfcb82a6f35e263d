#include <gmock/gmock.h>

#include "engine/animation/particles.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "games/number_merge/Kvesta/art_controllers.h"
#include "games/number_merge/Kvesta/ui_controller.h"
#include "games/number_merge/scenes/scenes.h"
#include "tests/games/number_merge/merge_fixture.h"

namespace {

using Kvesta::Components;

/// The confetti flying about the game-over panel's heading.
int Confetti() {
    const auto* art = Kvesta::Controllers::Get<Kvesta::ArtNewController>();
    const Node* confetti = art && art->m_GameOver ? art->m_GameOver->FindDescendant("Confetti") : nullptr;
    return confetti ? confetti->Need<ParticleSystem>().Count() : -1;
}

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

// The new best of a finished game is not claimed again by the games after it.
TEST(NumberMergeVisits, ANewBestIsShownOnlyAtTheGameOverThatMadeIt) {
    TestApp app;
    auto nine = kNoMoveBoard;
    nine[0][0] = 9;
    StoreBoard(app, nine);
    StoreRecord(app, R"({"bestNumber":8})");
    app.Enter("PlayMerger13");
    app.WaitForText("NEW BEST!");
    app.Wait(0.3f);
    EXPECT_GT(Confetti(), 0) << "a new best is celebrated";
    app.ReturnToHub();

    // The next visit starts a fresh board below the best of 9.
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    EXPECT_FALSE(Components::GameData.isNewBest);
    EXPECT_EQ(Record()["isNewBest"], false);
    app.Tap("Pause");
    app.ReturnToHub();

    // That board, taken up again, ends at 4.
    Root::SecurityStashel::SetSecurityValue("SaveGame", BoardText(kNoMoveBoard));
    app.Enter("PlayMerger13");
    app.WaitForText("GAME OVER");
    EXPECT_FALSE(app.Sees("NEW BEST!"));
    app.Wait(0.3f);
    EXPECT_EQ(Confetti(), 0);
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

namespace {

/// How far a button's centre sits below the centre of the board's bottom row, in screen pixels.
float BelowTheBoard(std::string_view button) {
    const auto found = sight::FindButton(button);
    EXPECT_TRUE(found) << button << " in " << sight::Describe();
    return found ? CellPoint(0, 2).y - found->center.y : 0;
}

/// How far a node's centre sits above the centre of the board's top row, in screen pixels.
float AboveTheBoard(const Node& node) {
    return ui::FrameOf(node).ToScreen({}).y - CellPoint(Components::GameBoard.size - 1, 2).y;
}

float AboveTheBoard(std::string_view text) {
    for (const auto* shown : Node::FindComponents<ui::Text>()) {
        if (shown->Value() == text && shown->node().ActiveInTree()) return AboveTheBoard(shown->node());
    }
    ADD_FAILURE() << "no " << text << " in " << sight::Describe();
    return 0;
}

// On a taller screen the board stays in the middle, and the controls under it and the counters and results above it
// come along.
TEST(NumberMergeVisits, TheControlsUnderTheBoardKeepTheirPlaceOnATallScreen) {
    struct Gaps {
        float undo, breakOne, stars, restart, results;
    };
    std::vector<Gaps> gaps;
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        Components::ResetForTests();
        TestApp app({.size = size});
        StoreBoard(app, kNoMoveBoard);
        app.Enter("PlayMerger13");
        app.WaitForScene("_Game");
        app.Draw();
        const Node& stars = Kvesta::Controllers::Get<Kvesta::UIController>()->m_TextStar->node();
        Gaps gap{BelowTheBoard("Undo"), BelowTheBoard("BreakOne"), AboveTheBoard(stars), 0, 0};
        app.WaitForButton("RestartAtGameOver");
        gap.restart = BelowTheBoard("RestartAtGameOver");
        gap.results = AboveTheBoard("HIGHEST");
        gaps.push_back(gap);
    }
    EXPECT_NEAR(gaps[1].undo, gaps[0].undo, 2);
    EXPECT_NEAR(gaps[1].breakOne, gaps[0].breakOne, 2);
    EXPECT_NEAR(gaps[1].stars, gaps[0].stars, 2);
    EXPECT_NEAR(gaps[1].restart, gaps[0].restart, 2);
    EXPECT_NEAR(gaps[1].results, gaps[0].results, 2);
    EXPECT_GT(gaps[0].undo, 0);
}

// Each visit, with a merge and a restart, gives back every node that it made.
TEST(NumberMergeVisits, RepeatedVisitsLeaveNothingBehind) {
    TestApp app;
    std::vector<int> nodes;
    for (int visit = 0; visit < 4; ++visit) {
        app.Enter("PlayMerger13");
        WaitForBoard(app);
        TapAMerge(app);
        app.WaitUntil("the refill", BoardIsReady);
        app.Tap("Pause");
        app.Tap("RestartAtPause");
        app.CloseAnyAd();
        WaitForBoard(app);
        app.Tap("Pause");
        app.ReturnToHub();
        nodes.push_back(World::Current().NodeCount());
    }
    EXPECT_EQ(nodes.back(), nodes[1]) << "nodes at the menu after each visit";
}

}  // namespace
