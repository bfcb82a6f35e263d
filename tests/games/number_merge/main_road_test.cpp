#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ui/graphic.h"
#include "games/number_merge/Kvesta/components.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/Root/security_stashel.h"
#include "games/number_merge/scenes/scenes.h"
#include "tests/games/number_merge/merge_fixture.h"

namespace {

using Kvesta::Components;
using Kvesta::Component::MergerGameState;

TEST(NumberMerge, AGameGoesFromTheHubToGameOverAndBackAndAgain) {
    TestApp app;
    app.Enter("PlayMerger13");
    EXPECT_EQ(app.Scene(), "FirstScene");
    // Its 13 is the board's own tile for that number, which its colour reads on.
    const Kvesta::BoardData& board = number_merge::Content().board;
    const Node& tile = *Node::Find("Canvas/Tile");
    EXPECT_EQ(tile.Need<ui::Image>().sprite, board.colorNumbers[12]);
    EXPECT_EQ(tile.GetBelow<ui::Text>()->Tint(), board.colorNumbersInside[12]);
    WaitForBoard(app);
    EXPECT_THAT(sight::Texts(), testing::Contains("UNDO"));

    // The first board is written with its record; a merge writes the record again.
    const auto first = Record();
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["countAppPlay"], 1);
    const auto dealt = BoardNumbers();
    TapAMerge(app);
    app.WaitUntil("the refill", BoardIsReady);
    EXPECT_GT(Record()["score"].get<int>(), 0);

    // A video takes the merge back.
    app.Tap("Undo");
    app.WatchVideo();
    EXPECT_EQ(BoardNumbers(), dealt);

    // Pausing keeps the board.
    app.Tap("Pause");
    EXPECT_TRUE(app.Sees("PAUSED"));
    EXPECT_EQ(StoredBoard(), BoardNumbers());
    app.Tap("Resume");

    app.AutoplayUntil(
        "the game over", [] { return sight::HasText("GAME OVER") || sight::HasText("NEW BEST!"); }, 600);
    EXPECT_EQ(Components::GameData.state, MergerGameState::NONE);
    EXPECT_GE(Components::GameData.star, 10);
    EXPECT_EQ(Root::SecurityStashel::GetSecurityValue("SaveGame"), "null");
    EXPECT_EQ(Record()["star"], Components::GameData.star);

    // A restart deals a new board; leaving from the pause panel keeps it for the next visit.
    app.WaitAndTap("RestartAtGameOver", 1);
    app.CloseAnyAd();
    WaitForBoard(app);
    ExpectSettledBoard();
    const auto kept = BoardNumbers();
    app.Tap("Pause");
    app.Tap("BackMM");
    app.GoToMenu();
    app.Enter("PlayMerger13");
    WaitForBoard(app);
    EXPECT_EQ(BoardNumbers(), kept);
    EXPECT_EQ(Record()["countAppPlay"], 2);
    TapAMerge(app);
    app.WaitUntil("the refill", BoardIsReady);
    ExpectSettledBoard();
}

}  // namespace
