/*
 * Checks the number-merge rules without booting an app: start boards, star rewards, the undo
 * stack, the mapping from a tap to a cell, and some small helpers. The reward and undo cases set
 * up the shared Components::GameBoard first, because the rules take their input from it and not
 * from arguments.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/Kvesta/play_controller.h"
#include "games/number_merge/Kvesta/spare.h"

namespace {

using Kvesta::BoardTileSystem;
using Kvesta::Components;
using Kvesta::Grid;

TEST(NumberMergeRules, AStartBoardHasOneTopTileBoundedCountsAndAlwaysAMove) {
    BoardTileSystem rules;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        Random::Shared().Seed(seed);
        const Grid<int> numbers = rules.GetStartNumbers(5);
        std::map<int, int> counts;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) ++counts[numbers(row, col)];
        }
        ASSERT_EQ(counts[6], 1) << seed;
        ASSERT_LE(counts[5], 2);
        ASSERT_LE(counts[4], 4);
        ASSERT_LE(counts[3], 6);
        ASSERT_LE(counts[2], 8);
        // The upper limits above add up to 1 + 2 + 4 + 6 + 8 = 21, so at least 4 of the 25 cells
        // are left for ones.
        ASSERT_GE(counts[1], 4);
        // With one number absent, the 6 and a single tile of each of the three others take 4
        // cells, which leaves 21.
        ASSERT_LE(counts[1], 21);
        const int absent = (counts[5] == 0) + (counts[4] == 0) + (counts[3] == 0) + (counts[2] == 0);
        ASSERT_LE(absent, 1) << "at most one number of the range has no tile";
        ASSERT_TRUE(BoardTileSystem::HasPair(numbers));
        // The lookups above insert missing keys with a count of zero, so this loop checks the
        // range of the keys, not that each number is present.
        for (const auto& [number, count] : counts) ASSERT_TRUE(number >= 1 && number <= 6);
    }
}

TEST(NumberMergeRules, TheStarRewardFollowsTheHighestNumber) {
    BoardTileSystem rules;
    struct Case {
        int highest, low, high;
    };
    for (const Case& c :
         {Case{3, 10, 15}, Case{6, 10, 15}, Case{7, 15, 20}, Case{8, 20, 27}, Case{9, 27, 40}, Case{10, 40, 55},
          Case{11, 55, 80}, Case{12, 80, 100}, Case{13, 100, 130}, Case{14, 130, 140}, Case{20, 190, 200}}) {
        Components::GameBoard.maxNumber = c.highest;
        int seenLow = 1000;
        int seenHigh = 0;
        // Both ends of the range are inclusive and must turn up within the 600 draws; the widest
        // range here, 100 to 130, has 31 values.
        for (int i = 0; i < 600; ++i) {
            const int stars = rules.GetStarGameOver();
            seenLow = std::min(seenLow, stars);
            seenHigh = std::max(seenHigh, stars);
        }
        EXPECT_EQ(seenLow, c.low) << c.highest;
        EXPECT_EQ(seenHigh, c.high) << c.highest;
    }
}

TEST(NumberMergeRules, TheUndoStackKeepsTheNewestAndDropsTheOldest) {
    BoardTileSystem rules;
    auto& board = Components::GameBoard;
    board.size = 2;
    std::vector<Kvesta::Component::Tile> records(4);
    board.tiles = Grid<Kvesta::Component::Tile*>(2, 2);
    // The board holds raw pointers into records, so the vector must not be resized while the board
    // uses them.
    for (int i = 0; i < 4; ++i) board.tiles(i / 2, i % 2) = &records[static_cast<size_t>(i)];
    board.InitUndo(2, 2);
    const auto boardOf = [&](int first) {
        for (int i = 0; i < 4; ++i) records[static_cast<size_t>(i)].number = first + i;
    };
    boardOf(1);
    rules.SaveToUndo();
    boardOf(10);
    rules.SaveToUndo();
    boardOf(20);
    rules.SaveToUndo();
    EXPECT_EQ(board.undoCount, 2);
    // Three saves met room for two, so the board starting at 1 is gone. Cell (1, 1) is the fourth
    // tile: 20 + 3 = 23.
    EXPECT_EQ(rules.LoadFromUndo()(1, 1), 23);
    // Each load takes its entry off the stack. The tiles still hold 20 to 23, so getting 10 + 1 =
    // 11 shows that a save keeps the numbers themselves.
    EXPECT_EQ(rules.LoadFromUndo()(0, 1), 11);
    EXPECT_FALSE(rules.IsHaveSavedUndo());
}

TEST(NumberMergeRules, ATapCountsForTheNearestEdgeCellOutsideTheBoard) {
    Kvesta::Component::Board board;
    board.size = 5;
    board.playArea.offset = {-5, -5.6f, 0};
    board.playArea.gridSize = {2, 2, 0};
    using Cell = std::pair<int, int>;
    EXPECT_EQ(Kvesta::PlayController::CellAt(board, {-4, -5}), (Cell{0, 0}));
    EXPECT_EQ(Kvesta::PlayController::CellAt(board, {4.9f, 4.3f}), (Cell{4, 4}));
    EXPECT_EQ(Kvesta::PlayController::CellAt(board, {-20, -20}), (Cell{0, 0}));
    // Distance from the offset over the cell size, cut to a whole number: 5.5 / 2 and 5.1 / 2 both
    // give 2.
    EXPECT_EQ(Kvesta::PlayController::CellAt(board, {0.5f, -0.5f}), (Cell{2, 2}));
    board.size = 1;
    EXPECT_EQ(Kvesta::PlayController::CellAt(board, {9, 9}), (Cell{0, 0}));
}

TEST(NumberMergeSpares, TheFixedStepRunsOwedStepsAndRefusesWhatWouldNeverEnd) {
    int steps = 0;
    CustomFixedUpdate timer(0.1f, [&steps](float) { ++steps; });
    timer.Update(0.35f);
    // 0.35 holds three whole steps of 0.1 and half of another; the step that has begun counts too.
    EXPECT_EQ(steps, 4);
    timer.SetUpdateRate(-5);
    // A negative rate does not throw here; it leaves a tiny step that is still above zero.
    EXPECT_FLOAT_EQ(timer.deltaTime(), 0.000001f);
    EXPECT_THROW(CustomFixedUpdate(0, [](float) {}), std::invalid_argument);
    EXPECT_THROW(CustomFixedUpdate(0.1f, nullptr), std::invalid_argument);

    EXPECT_EQ(RandomHelper::Range(5, 5), 5);
    EXPECT_EQ(RandomHelper::Range(5, 3), 5);
    // When the bounds are crossed, the last argument wins.
    EXPECT_EQ(MathHelper::ClampInt(7, 10, 2), 2);
    // Comparing addresses shows that repeated calls return the same string object.
    EXPECT_EQ(&StringHelper::GetNumber(12), &StringHelper::GetNumber(12));
    EXPECT_EQ(StringHelper::GetNumber(-3), "-3");
}

}  // namespace
