/*
 * Sets up the static record store at program start and swaps out its maps later; each map made
 * through NewMap also joins one list, which lets Remove reach them all by id.
 */
#include "games/number_merge/Kvesta/components.h"

#include "games/number_merge/Kvesta/board_tile_system.h"

namespace Kvesta {
namespace {

// The first use of the store makes its maps, in this order.
const bool kMade = [] {
    Components::ResetForTests();
    return true;
}();

}  // namespace

void Kvesta::Component::Board::InitUndo(int undoMax, int boardSize) {
    undoCount = 0;
    // With depth and size unchanged the old grids are kept, numbers and all; the zeroed count
    // alone marks them as unused.
    if (static_cast<int>(undo.size()) == undoMax && tempUndo.numbers.Rows() == boardSize) return;
    tempUndo.numbers = Grid<int>(boardSize, boardSize);
    undo.assign(static_cast<size_t>(undoMax), Undo{Grid<int>(boardSize, boardSize)});
}

std::vector<std::shared_ptr<IComponentMap>>& Components::s_ListMap() {
    static std::vector<std::shared_ptr<IComponentMap>> list;
    return list;
}

void Components::Remove(int objID) {
    for (const auto& map : s_ListMap()) map->Remove(objID);
}

void Components::ResetALl() {
    // The replaced maps stay in s_ListMap, which keeps their records alive, so tile pointers still
    // held by GameBoard do not dangle.
    MapTile = NewMap<Kvesta::Component::Tile>();
    MapTileFill = NewMap<Kvesta::Component::TileFill>();
    Temp = {};
}

void Components::ResetForTests() {
    (void)kMade;
    s_ListMap().clear();
    TestMapEmpty = NewMap<Kvesta::Component::Empty>();
    MapTile = NewMap<Kvesta::Component::Tile>();
    MapTileFill = NewMap<Kvesta::Component::TileFill>();
    TestStaticEmpty = {};
    GameBoard = {};
    GameData = {};
    Temp = {};
}

EmptySystem& Systems::Empty() {
    static EmptySystem system;
    return system;
}

BoardTileSystem& Systems::BoardTile() {
    static BoardTileSystem system;
    return system;
}

}  // namespace Kvesta
