#pragma once

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "games/number_merge/Kvesta/components.h"
#include "games/number_merge/Kvesta/layout.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/Root/security_stashel.h"
#include "tests/support/test_app.h"

// Helpers of the number-merge tests: reading the board and the stored entries, and tapping cells.

inline Kvesta::Grid<int> BoardNumbers() {
    const auto& board = Kvesta::Components::GameBoard;
    Kvesta::Grid<int> numbers(board.size, board.size);
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            const auto* tile = board.tiles(row, col);
            numbers(row, col) = tile ? tile->number : 0;
        }
    }
    return numbers;
}

inline nlohmann::json Record() {
    return nlohmann::json::parse(Root::SecurityStashel::GetSecurityValue("SaveData"), nullptr, false);
}

/// The stored board, or an empty grid.
inline Kvesta::Grid<int> StoredBoard() {
    const auto json = nlohmann::json::parse(Root::SecurityStashel::GetSecurityValue("SaveGame"), nullptr, false);
    if (!json.is_array()) return {};
    const int size = static_cast<int>(json.size());
    Kvesta::Grid<int> numbers(size, size);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) numbers(row, col) = json[row][col].get<int>();
    }
    return numbers;
}

/// "[[...],...]" from rows given top row first, as they are read on screen.
inline std::string BoardText(const std::vector<std::vector<int>>& topFirst) {
    nlohmann::json rows = nlohmann::json::array();
    for (auto row = topFirst.rbegin(); row != topFirst.rend(); ++row) rows.push_back(*row);
    return rows.dump();
}

/// The screen point of a cell's centre.
inline Vec2 CellPoint(int row, int col) {
    const Vec3 world = Kvesta::Components::GameBoard.gridPos(row, col);
    return XY(Kvesta::CameraHelper::MainCam()->WorldToScreen(world));
}

inline void TapCell(TestApp& app, int row, int col) {
    app.Tap(CellPoint(row, col));
}

inline bool BoardIsReady() {
    const auto* spawn = Node::FindComponent<Kvesta::SpawnController>();
    return spawn && !spawn->IsAppearing() &&
           Kvesta::Components::GameData.state == Kvesta::Component::MergerGameState::PLAY;
}

inline void WaitForBoard(TestApp& app) {
    app.WaitForScene("_Game");
    app.WaitUntil("the board", BoardIsReady);
}

/// A cell that has an equal neighbour above or to its right.
inline std::pair<int, int> FindPair() {
    const auto numbers = BoardNumbers();
    for (int row = 0; row < numbers.Rows(); ++row) {
        for (int col = 0; col < numbers.Cols(); ++col) {
            if (row + 1 < numbers.Rows() && numbers(row + 1, col) == numbers(row, col)) return {row, col};
            if (col + 1 < numbers.Cols() && numbers(row, col + 1) == numbers(row, col)) return {row, col};
        }
    }
    throw std::runtime_error("the board has no pair");
}

inline void TapAMerge(TestApp& app) {
    const auto [row, col] = FindPair();
    TapCell(app, row, col);
}

/// Boots the app and stores a board, given top row first, for the game to find.
inline void StoreBoard(TestApp& app, const std::vector<std::vector<int>>& topFirst) {
    app.Boot();
    Root::SecurityStashel::SetSecurityValue("SaveGame", BoardText(topFirst));
}

inline void StoreRecord(TestApp& app, const std::string& json) {
    app.Boot();
    Root::SecurityStashel::SetSecurityValue("SaveData", json);
}

/// No two orthogonal neighbours are equal.
inline const std::vector<std::vector<int>> kNoMoveBoard = {
    {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {1, 2, 1, 2, 1}};
/// Two neighbouring 12s in row 1; nothing else is paired.
inline const std::vector<std::vector<int>> kTwelvesBoard = {
    {1, 2, 3, 4, 5}, {2, 3, 4, 5, 1}, {3, 4, 5, 1, 2}, {4, 5, 12, 12, 3}, {5, 1, 2, 3, 4}};

/// Every tile of the board is in its cell and has a record, and no record is left over. Each shows its number, and
/// those of the highest number their star.
inline void ExpectSettledBoard() {
    const auto& board = Kvesta::Components::GameBoard;
    int tiles = 0;
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            const auto* tile = board.tiles(row, col);
            ASSERT_NE(tile, nullptr) << row << "," << col;
            EXPECT_EQ(tile->row, row);
            EXPECT_EQ(tile->col, col);
            ASSERT_TRUE(tile->transform);
            EXPECT_NEAR(glm::distance(tile->transform->Position(), board.gridPos(row, col)), 0, 1e-4f);
            EXPECT_NEAR(tile->transform->LocalScale().x, 0.703f, 0.01f);
            ASSERT_TRUE(tile->textMeshRender && tile->star);
            EXPECT_EQ(tile->textMeshRender->Alpha(), 1) << row << "," << col;
            EXPECT_EQ(tile->star->Active(), tile->number >= board.maxNumber) << row << "," << col;
            ++tiles;
        }
    }
    EXPECT_EQ(Kvesta::Components::MapTile->Count(), tiles);
}
