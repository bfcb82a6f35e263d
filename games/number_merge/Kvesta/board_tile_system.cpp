/*
 * Deals the starting numbers, dresses the tiles, links neighbours, removes tiles and their joins,
 * and keeps the undo history and the best number. Nearly all of it works on the shared board and
 * on the records in MapTile and MapTileFill: the board's grid says which tile stands where, and
 * the records own the list that the walks go through. Linking neighbours and saving an undo step
 * read every cell without a check, so the grid must be full by then.
 */
#include "games/number_merge/Kvesta/board_tile_system.h"

#include "engine/core/random.h"
#include "games/number_merge/Kvesta/data_controller.h"
#include "games/number_merge/Kvesta/layout.h"
#include "games/number_merge/Kvesta/ui_controller.h"

namespace Kvesta {
namespace {

using Kvesta::Component::Tile;

auto& Store() {
    return Components::GameBoard;
}

/// The ids of the current tiles, copied: the walk may remove records.
std::vector<int> TileIds() {
    return Components::MapTile->GetListObjID();
}

void ClearFills(Tile& tile) {
    tile.fillNorth = tile.fillSouth = tile.fillEast = tile.fillWest = nullptr;
    tile.fillNorthEast = tile.fillSouthWest = nullptr;
}

}  // namespace

Grid<int> BoardTileSystem::GetStartNumbers(int size) {
    Random& random = Random::Shared();
    while (true) {
        std::vector<int> numbers(1, size + 1);
        int low = 0;
        std::vector<int> counted;
        for (int k = size; k >= 2; --k) {
            // The upper end is exclusive. At size 5 the 5s number 0 to 2, the 4s up to 4, the 3s
            // up to 6 and the 2s up to 8. Once a number gets none, low becomes 1 and every smaller
            // one gets at least one, so at most one number from 2 to size is absent.
            const int count = random.Range(low, 3 + 2 * (size - k));
            if (count == 0) low = 1;
            for (int i = 0; i < count; ++i) counted.push_back(k);
        }
        // The ones fill what is left beside the top tile. At size 5 the counts reach at most 2 + 4
        // + 6 + 8 = 20, which leaves at least 4 ones and makes the list exactly 25 long.
        const int ones = size * size - 1 - static_cast<int>(counted.size());
        // Ascending: the ones, then each number from 2 up, then the single top tile.
        std::vector<int> list(static_cast<size_t>(std::max(ones, 0)), 1);
        list.insert(list.end(), counted.rbegin(), counted.rend());
        list.push_back(size + 1);

        Grid<int> grid(size, size);
        for (int row = 0; row < size; ++row) {
            for (int col = 0; col < size; ++col) {
                // Drawing without putting back shuffles the list; it runs empty at the last cell.
                const int index = random.Range(0, static_cast<int>(list.size()));
                grid(row, col) = list[static_cast<size_t>(index)];
                list.erase(list.begin() + index);
            }
        }
        // A deal without a move would never end; deal again.
        if (HasPair(grid)) return grid;
    }
}

// Looking just at the next row and the next column tests each adjacent pair once.
bool BoardTileSystem::HasPair(const Grid<int>& numbers) {
    for (int row = 0; row < numbers.Rows(); ++row) {
        for (int col = 0; col < numbers.Cols(); ++col) {
            if (row + 1 < numbers.Rows() && numbers(row, col) == numbers(row + 1, col)) return true;
            if (col + 1 < numbers.Cols() && numbers(row, col) == numbers(row, col + 1)) return true;
        }
    }
    return false;
}

// Numbers count from 1 and indices from 0; a number below 1 takes the first entry. Past the end it
// wraps: with 13 entries, number 14 gives index 13 and so 0. The length must not be zero, as the
// remainder divides by it.
size_t BoardTileSystem::LookUp(int number, size_t length) {
    const auto index = static_cast<size_t>(std::max(number - 1, 0));
    return index < length ? index : index % length;
}

// A length of zero returns the id unchanged, which avoids dividing by it.
int BoardTileSystem::GetSafeId(int id, int length) {
    return id < length || length == 0 ? id : id % length;
}

void BoardTileSystem::SetTileNumber(Tile& tile, int number) {
    const Board& board = Store();
    tile.number = number;
    if (tile.textMesh) {
        tile.textMesh->SetText(std::to_string(number));
        tile.textMesh->SetTint(GetColorTextNumber(number, board));
    }
    if (tile.renderer) tile.renderer->sprite = GetColorNumber(number, board);
    ShowIsMaxNumber(tile, board);
}

Sprite BoardTileSystem::GetColorNumber(int number, const Board& /*board*/) const {
    const auto& sprites = m_BoardData->colorNumbers;
    return sprites.at(LookUp(number, sprites.size()));
}

Color BoardTileSystem::GetColorTextNumber(int number, const Board& /*board*/) const {
    const auto& colors = m_BoardData->colorNumbersInside;
    return colors.at(LookUp(number, colors.size()));
}

Sprite BoardTileSystem::GetColorFillNumber(int number, const Board& /*board*/, bool isLeftRight) const {
    // The index is wrapped by the length of colorFills alone, so colorFillsV needs at least as
    // many entries or at() throws.
    const size_t index = LookUp(number, m_BoardData->colorFills.size());
    return isLeftRight ? m_BoardData->colorFillsV.at(index) : m_BoardData->colorFills.at(index);
}

void BoardTileSystem::ShowIsMaxNumber(Tile& tile, const Board& board) {
    if (tile.star) tile.star->SetActive(tile.number >= board.maxNumber);
}

int BoardTileSystem::GetMinNumber() {
    // Starting from the board's maximum means that an empty board returns that maximum. The walk
    // stops at 1, the lowest number dealt.
    int lowest = Store().maxNumber;
    for (int id : TileIds()) {
        if (lowest == 1) break;
        lowest = std::min(lowest, Components::MapTile->Get(id)->number);
    }
    return lowest;
}

int BoardTileSystem::GetMaxNumber(const Grid<int>& numbers) {
    int highest = 1;
    // The size comes from the board and not from the grid passed in, which must be at least that
    // large.
    const int size = Store().size;
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) highest = std::max(highest, numbers(row, col));
    }
    return highest;
}

void BoardTileSystem::UpdateMaxNumber() {
    int highest = 1;
    for (int id : TileIds()) highest = std::max(highest, Components::MapTile->Get(id)->number);
    Store().maxNumber = highest;
}

// Setting each tile to its own number looks redundant, but it refreshes the star markers after the
// board's maximum has changed.
void BoardTileSystem::UpdateAllColorNumber() {
    for (int id : TileIds()) {
        Tile& tile = *Components::MapTile->Get(id);
        SetTileNumber(tile, tile.number);
    }
}

void BoardTileSystem::UpdateBestNumber() {
    auto& game = Components::GameData;
    // Equalling the best does not count as a new one; the display and the save follow either way.
    if (game.bestNumber < Store().maxNumber) {
        game.isNewBest = true;
        game.bestNumber = Store().maxNumber;
    }
    if (auto* ui = Controllers::Get<UIController>()) ui->UpdateBestNumber();
    if (auto* data = Controllers::Get<DataController>()) data->SaveData();
}

// Rows count upwards, so north is row + 1. Of the diagonals just north-east and south-west are
// linked, matching the fills a tile can hold. Clearing first leaves null at the edges.
void BoardTileSystem::SetNeighbourTile(Board& board) {
    const int size = board.size;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            Tile& tile = *board.tiles(r, c);
            tile.tileNorth = tile.tileEast = tile.tileNorthEast = nullptr;
            tile.tileSouth = tile.tileWest = tile.tileSouthWest = nullptr;
            if (r < size - 1) tile.tileNorth = board.tiles(r + 1, c);
            if (c < size - 1) tile.tileEast = board.tiles(r, c + 1);
            if (r < size - 1 && c < size - 1) tile.tileNorthEast = board.tiles(r + 1, c + 1);
            if (r > 0) tile.tileSouth = board.tiles(r - 1, c);
            if (c > 0) tile.tileWest = board.tiles(r, c - 1);
            if (r > 0 && c > 0) tile.tileSouthWest = board.tiles(r - 1, c - 1);
        }
    }
}

void BoardTileSystem::ResetAllTileSortOrder(const BoardData& boardData) {
    for (int id : TileIds()) {
        Tile& tile = *Components::MapTile->Get(id);
        if (tile.renderer) tile.renderer->sortingOrder = boardData.sortOrderTile;
        if (tile.textMeshRender) tile.textMeshRender->sortingOrder = boardData.sortOrderTileText;
    }
}

void BoardTileSystem::RemoveTileFill(TileFill& fill) {
    Node* object = fill.transform.Get();
    // The id is read before the node is destroyed, since the record is removed by it afterwards.
    const int id = object ? object->Id() : 0;
    if (object) KastelHelper::Destroy(*object);
    Components::Remove(id);
}

void BoardTileSystem::RemoveAllTileFill() {
    for (int id : std::vector<int>(Components::MapTileFill->GetListObjID())) {
        RemoveTileFill(*Components::MapTileFill->Get(id));
    }
    for (int id : TileIds()) ClearFills(*Components::MapTile->Get(id));
}

void BoardTileSystem::RemoveAllMoveTileFill(Tile* /*tileClick*/, bool isRemoveMinNumber, int minNumber) {
    Board& board = Store();
    struct Direction {
        TileFill* Tile::*fill;
        Tile* Tile::*neighbour;
        TileFill* Tile::*opposite;
    };
    // Each row names a fill, the neighbour it reaches and the field in which that neighbour holds
    // the same fill, so both ends can be cleared together.
    static constexpr Direction kDirections[] = {
        {&Tile::fillNorth, &Tile::tileNorth, &Tile::fillSouth},
        {&Tile::fillSouth, &Tile::tileSouth, &Tile::fillNorth},
        {&Tile::fillEast, &Tile::tileEast, &Tile::fillWest},
        {&Tile::fillWest, &Tile::tileWest, &Tile::fillEast},
        {&Tile::fillNorthEast, &Tile::tileNorthEast, &Tile::fillSouthWest},
        {&Tile::fillSouthWest, &Tile::tileSouthWest, &Tile::fillNorthEast},
    };
    for (int col = 0; col < board.size; ++col) {
        bool above = false;  // a tile below this one leaves its cell, so this one falls
        for (int row = 0; row < board.size; ++row) {
            Tile* tile = board.tiles(row, col);
            if (!tile) continue;
            // The flag carries up the column: if the tile in row 1 moves away, those in rows 2, 3
            // and 4 lose their joins too, while row 0 keeps its own unless it is affected itself.
            const bool affected = tile->isMove || (isRemoveMinNumber && tile->number == minNumber) || above;
            above = affected;
            if (!affected) continue;
            for (const Direction& way : kDirections) {
                TileFill* fill = tile->*way.fill;
                Tile* neighbour = tile->*way.neighbour;
                if (!fill || !neighbour) continue;
                RemoveTileFill(*fill);
                tile->*way.fill = nullptr;
                neighbour->*way.opposite = nullptr;
            }
        }
    }
}

// Leaves the board's grid as it is, so the cells must be filled anew before they are read.
void BoardTileSystem::RemoveAllTile() {
    for (int id : TileIds()) {
        Tile& tile = *Components::MapTile->Get(id);
        if (tile.transform) KastelHelper::Destroy(*tile.transform);
        Components::Remove(id);
    }
}

void BoardTileSystem::RemoveMergeTiles() {
    Board& board = Store();
    for (int id : TileIds()) {
        Tile& tile = *Components::MapTile->Get(id);
        if (!tile.isMove) continue;
        // The cell is emptied just when it still holds this tile; another may have taken the
        // place.
        if (board.tiles(tile.row, tile.col) == &tile) board.tiles(tile.row, tile.col) = nullptr;
        if (tile.transform) KastelHelper::Destroy(*tile.transform);
        Components::Remove(id);
    }
}

void BoardTileSystem::RemoveTile(Tile& tile) {
    Board& board = Store();
    if (board.tiles(tile.row, tile.col) == &tile) board.tiles(tile.row, tile.col) = nullptr;
    // Node and id are copied out first, because the tile's record is gone after the removal below.
    Node* object = tile.transform.Get();
    const int id = object ? object->Id() : 0;
    Components::Remove(id);
    if (object) KastelHelper::Destroy(*object);
}

void BoardTileSystem::SaveToUndo() {
    Board& board = Store();
    const int k = std::min(board.undoCount + 1, static_cast<int>(board.undo.size()));
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            // Shifts from the oldest step to the newest, so none is overwritten before it is
            // copied; slot 0 then takes the current board. With two slots both in use, step 0
            // moves to 1 and the former step 1 is lost.
            for (int m = k - 2; m >= 0; --m) board.undo[m + 1].numbers(row, col) = board.undo[m].numbers(row, col);
            board.undo[0].numbers(row, col) = board.tiles(row, col)->number;
        }
    }
    board.undoCount = k;
    if (auto* ui = Controllers::Get<UIController>()) ui->UpdateUndo();
}

Grid<int> BoardTileSystem::LoadFromUndo() {
    Board& board = Store();
    // Call only when IsHaveSavedUndo holds, or the count goes negative. With two steps saved it
    // drops to 1: slot 0 is handed out through tempUndo and slot 1 moves into its place.
    --board.undoCount;
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            board.tempUndo.numbers(row, col) = board.undo[0].numbers(row, col);
            for (int m = 0; m < board.undoCount; ++m)
                board.undo[m].numbers(row, col) = board.undo[m + 1].numbers(row, col);
        }
    }
    if (auto* ui = Controllers::Get<UIController>()) ui->UpdateUndo();
    return board.tempUndo.numbers;
}

bool BoardTileSystem::IsHaveSavedUndo() const {
    return Components::GameBoard.undoCount > 0;
}

int BoardTileSystem::GetStarGameOver() {
    const int m = Store().maxNumber;
    // Neighbouring ranges meet at their ends. Beyond 13 the formula carries on from 130: a maximum
    // of 14 gives 130 to 140.
    switch (m) {
        case 7: return RandomRangeInclusive(15, 20);
        case 8: return RandomRangeInclusive(20, 27);
        case 9: return RandomRangeInclusive(27, 40);
        case 10: return RandomRangeInclusive(40, 55);
        case 11: return RandomRangeInclusive(55, 80);
        case 12: return RandomRangeInclusive(80, 100);
        case 13: return RandomRangeInclusive(100, 130);
        default: return m <= 6 ? RandomRangeInclusive(10, 15) : RandomRangeInclusive(10 * (m - 1), 10 * m);
    }
}

int BoardTileSystem::RandomRangeInclusive(int min, int max) {
    return Random::Shared().Range(min, max + 1);
}

}  // namespace Kvesta
