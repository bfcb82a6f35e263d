#pragma once

#include "games/number_merge/Kvesta/board_data.h"
#include "games/number_merge/Kvesta/components.h"

namespace Kvesta {

/// The board's rules that do not depend on the scene: the start board, a tile's look, the lowest, highest and best
/// numbers, neighbour links, removals, the undo stack and the star reward.
class BoardTileSystem {
public:
    using Tile = Kvesta::Component::Tile;
    using TileFill = Kvesta::Component::TileFill;
    using Board = Kvesta::Component::Board;

    void SetBoardData(BoardData* boardData) { m_BoardData = boardData; }
    BoardData* Data() const { return m_BoardData.Get(); }

    /// A shuffled start board that always has a move.
    Grid<int> GetStartNumbers(int size);
    /// Whether two orthogonal neighbours are equal.
    static bool HasPair(const Grid<int>& numbers);

    void SetTileNumber(Tile& tile, int number);
    Sprite GetColorNumber(int number, const Board& board) const;
    Color GetColorTextNumber(int number, const Board& board) const;
    Sprite GetColorFillNumber(int number, const Board& board, bool isLeftRight) const;
    void ShowIsMaxNumber(Tile& tile, const Board& board);
    static int GetSafeId(int id, int length);

    int GetMinNumber();
    int GetMaxNumber(const Grid<int>& numbers);
    void UpdateMaxNumber();
    void UpdateAllColorNumber();
    void UpdateBestNumber();

    void SetNeighbourTile(Board& board);
    void ResetAllTileSortOrder(const BoardData& boardData);

    void RemoveTileFill(TileFill& fill);
    void RemoveAllTileFill();
    void RemoveAllMoveTileFill(Tile* tileClick, bool isRemoveMinNumber, int minNumber);
    void RemoveAllTile();
    void RemoveMergeTiles();
    void RemoveTile(Tile& tile);

    void SaveToUndo();
    Grid<int> LoadFromUndo();
    bool IsHaveSavedUndo() const;

    int GetStarGameOver();
    int RandomRangeInclusive(int min, int max);

    /// The entry of a number's look, n - 1, repeating every `length` numbers.
    static size_t LookUp(int number, size_t length);

private:
    Ref<BoardData> m_BoardData;
};

}  // namespace Kvesta
