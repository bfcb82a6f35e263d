/*
 * Runs the board from deal to game over. A new game measures the play area, takes saved or dealt
 * numbers and lets the tiles grow in; once they stand, neighbours and joins are set and play
 * opens. After a move, tiles drop into the gaps, and the last one to land triggers the goal and
 * game-over checks. Components::GameBoard holds the grid shared by these steps, while m_CountMove
 * and m_CountMoveEnd tell when a refill is complete. Reaching the goal suspends the checks until
 * the player has confirmed the new target.
 */
#include "games/number_merge/Kvesta/spawn_controller.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/number_merge/Kvesta/data_controller.h"
#include "games/number_merge/Kvesta/layout.h"
#include "games/number_merge/Kvesta/play_controller.h"
#include "games/number_merge/Kvesta/skill_controller.h"
#include "games/number_merge/Kvesta/ui_controller.h"

namespace Kvesta {
namespace {

using Kvesta::Component::MergerGameState;
using Kvesta::Component::Tile;
using Kvesta::Component::TileFill;

// The largest 32-bit integer as a loop count, so in practice the swing lasts until ClearLastGame
// kills it.
constexpr int kEndlessSwings = 2147483647;

BoardTileSystem& Rules() {
    return Systems::BoardTile();
}

Kvesta::Component::Board& GameBoard() {
    return Components::GameBoard;
}

}  // namespace

void SpawnController::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.GAME_INIT, [this](const EventParam&) { InitNewGame(); });
    // A restart calls InitNewGame directly and does not raise GAME_INIT. The old tiles must go
    // first, because InitNewGame replaces the grid that points to them.
    controller.ListenEvent(events.GAME_RESTART, [this](const EventParam&) {
        ClearLastGame();
        InitNewGame();
    });
}

void SpawnController::BehaviourStart() {
    Components::GameData.state = MergerGameState::NONE;
    // Fetched before GAME_INIT is raised, since InitNewGame, which listens for it, reads the size
    // and tile template from here.
    m_BoardData = Controllers::Get<BoardData>();
    Rules().SetBoardData(m_BoardData.Get());
    Raise(Controllers::Get<EventsList>()->GAME_INIT);
    KastelHelper::SetUpKastel(m_BoardData->kastelTile);
    KastelHelper::SetUpKastel(m_BoardData->kastelTileFill);
    KastelHelper::SetUpKastel(m_BoardData->kastelTileGameOver);
}

void SpawnController::InitNewGame() {
    if (auto* ui = Controllers::Get<UIController>()) ui->ShowInGame();
    GameBoard().playArea.transform = &m_PlayArea->node();
    // SpawnBoardTiles measures the board through this collider, so it has to be set before that
    // call.
    GameBoard().playArea.box = m_PlayArea;
    SpawnBoardTiles(m_BoardData->size, *m_TilesRoot, m_BoardData->kastelTile);
}

void SpawnController::ClearLastGame() {
    if (m_GameOverTween.IsPlaying()) m_GameOverTween.Kill();
    m_GameOverTween = {};
    // Whatever still moves the old board stops here, without its completion: drops, glides, vanishes and breaks.
    Tween::KillAll(*this);
    // Drop routines hold plain references to tiles and their nodes, so they have to end before
    // RemoveAllTile below. This also keeps an old drop from counting towards the next refill.
    StopAllRoutines();
    m_CountMove = m_CountMoveEnd = 0;
    if (auto* play = Controllers::Get<PlayController>()) play->StopMove();
    if (auto* skill = Controllers::Get<SkillController>()) skill->StopBreak();
    // Walks a copy of the id list. MapTile also holds the copies made for the game-over view, so
    // their tweens are stopped here as well.
    for (int id : std::vector<int>(Components::MapTile->GetListObjID())) {
        if (auto& tile = *Components::MapTile->Get(id); tile.transform) Tween::KillAll(*tile.transform);
    }
    Rules().RemoveAllTileFill();
    Rules().RemoveAllTile();
}

// Derives the cell geometry from the collider's world size. A box 5 wide around x = 0 with size 5
// and ratio 0.9 gives an offset of -2.5, cells of 1, half cells of 0.5 and tiles of 0.9. The
// centre comes from the node's position, so the box must be centred on its node. The size must not
// be 0, as it divides the extent.
Kvesta::Component::PlayArea SpawnController::Measure(BoxCollider2D& box, int size, float tileGridRatio) {
    Kvesta::Component::PlayArea area;
    area.transform = &box.node();
    area.box = box;
    const Bounds bounds = box.WorldBounds();
    const Vec3 extent{bounds.Size().x, bounds.Size().y, 0};
    Vec3 centre = box.node().Position();
    centre.z = 0;
    area.offset = centre - extent * 0.5f;
    area.gridSize = extent / static_cast<float>(size);
    area.halfGridSize = area.gridSize * 0.5f;
    area.tileSize = area.gridSize * tileGridRatio;
    return area;
}

// Fills the board from the last save if there is one, otherwise from freshly dealt numbers, then
// starts the entrance animation. Play does not open here but in OnBoardAppeared, when the
// animation completes. The number grid must cover size by size cells.
void SpawnController::SpawnBoardTiles(int size, Node& tilesRoot, const ObjectTemplate& kastel) {
    auto* data = Controllers::Get<DataController>();
    const std::optional<Grid<int>> saved = data ? data->LastSaveGame() : std::nullopt;
    const Grid<int> numbers = saved ? *saved : Rules().GetStartNumbers(size);

    auto& board = GameBoard();
    board.size = size;
    // Has to be known before the first tile is spawned, because the colour and star rules receive
    // the board along with the number.
    board.maxNumber = Rules().GetMaxNumber(numbers);
    board.tiles = Grid<Tile*>(size, size, nullptr);
    board.gridPos = Grid<Vec3>(size, size);
    board.InitUndo(m_BoardData->undoMax, size);
    Rules().UpdateBestNumber();

    const Kvesta::Component::PlayArea measured = Measure(*board.playArea.box, size, m_BoardData->tileGridRatio);
    // Only the geometry is copied; the transform and box stay as InitNewGame set them.
    board.playArea.offset = measured.offset;
    board.playArea.gridSize = measured.gridSize;
    board.playArea.halfGridSize = measured.halfGridSize;
    board.playArea.tileSize = measured.tileSize;
    const auto& area = board.playArea;

    m_IsAppearing = true;
    Sequence appear(*this);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            Tile& tile = SpawnNewTile(numbers(row, col), row, col, area.tileSize, tilesRoot, kastel);
            board.tiles(row, col) = &tile;
            const Vec3 position{GetPosition(row, col, area.offset, area.gridSize, area.halfGridSize), 0};
            tile.transform->SetPosition(position);
            // The resting place of the cell, kept for later: drops aim at it and joins are placed
            // between two of them.
            board.gridPos(row, col) = position;
            // SpawnNewTile has already set the fitted scale. It is read before being zeroed, as it
            // is the value the tile grows back to.
            const Vec3 fitted = tile.transform->LocalScale();
            tile.transform->SetLocalScale(0);
            appear.Join(Tween::Scale(*tile.transform, fitted, m_BoardData->timeMergeTile));
            appear.Join(Tween::LocalRotate(*tile.transform, {0, 0, 360}, m_BoardData->timeMergeTile, Turn::Additive));
        }
    }
    const bool isRestored = saved.has_value();
    // The controller may be gone when the animation ends, so the callback holds a Ref and tests
    // it.
    appear.OnComplete([alive = Ref<SpawnController>(this), isRestored] {
        if (alive) alive->OnBoardAppeared(isRestored);
    });
}

// Puts the finished board into play. It must run after the entrance animation, since a join copies
// the scale of its tile and the tiles start at scale 0.
void SpawnController::OnBoardAppeared(bool isRestored) {
    auto& board = GameBoard();
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) board.tiles(row, col)->transform->SetLocalEuler({});
    }
    Rules().SetNeighbourTile(board);
    const int pairs = ShowTileFill();
    m_IsAppearing = false;
    // Set before the check below, because GameOver puts the state back to NONE.
    Components::GameData.state = MergerGameState::PLAY;
    // A stored board without a move would never end; a dealt one always has a move.
    if (isRestored && pairs == 0) GameOver();
}

// Clones the template, registers the tile in MapTile under the node's id and dresses it for its
// number. The template needs the star as child 0 and a child 1 carrying the WorldText. The tile is
// neither placed nor entered in the board grid; that is left to the caller, which is how the
// game-over view can use it too.
Tile& SpawnController::SpawnNewTile(int number, int row, int col, Vec3 tileSize, Node& tilesRoot,
                                    const ObjectTemplate& kastel) {
    Node& object = KastelHelper::CloneTransform(kastel);
    Tile& tile = *Components::MapTile->AddNew(object.Id());
    object.SetParent(&tilesRoot, Keep::World);

    tile.number = number;
    tile.transform = object;
    tile.renderer = object.Get<SpriteRenderer>();
    tile.star = object.Child(0);
    tile.textMesh = object.Child(1).Get<WorldText>();
    tile.textMeshRender = tile.textMesh;
    tile.row = row;
    tile.col = col;

    const auto& board = GameBoard();
    tile.renderer->sprite = Rules().GetColorNumber(number, board);
    Rules().ShowIsMaxNumber(tile, board);
    tile.textMesh->SetText(std::to_string(number));
    tile.textMesh->SetTint(Rules().GetColorTextNumber(number, board));
    tile.renderer->sortingOrder = m_BoardData->sortOrderTile;
    tile.textMeshRender->sortingOrder = m_BoardData->sortOrderTileText;

    // One cell without gaps, so the scale is simply tile size over sprite size: a sprite 2 wide in
    // a tile of 0.9 gets 0.45.
    object.SetLocalScale(GetScaleSpriteFit(tile.renderer->sprite, {tileSize.x, tileSize.y}, 1, 1, 0));

    // Null joins matter to ShowTileFill, which creates a join where it finds null and merely
    // recolours one it finds set.
    tile.fillNorth = tile.fillSouth = tile.fillEast = tile.fillWest = nullptr;
    tile.fillNorthEast = tile.fillSouthWest = nullptr;
    tile.tileNorth = tile.tileSouth = tile.tileEast = tile.tileWest = nullptr;
    tile.tileNorthEast = tile.tileSouthWest = nullptr;
    return tile;
}

// Returns the centre of a cell, with rows counted upwards from the bottom: offset -2.5, cell 1 and
// column 2 give -2.5 + 2 + 0.5 = 0.
Vec2 SpawnController::GetPosition(int row, int col, Vec3 offset, Vec3 gridSize, Vec3 halfGridSize) {
    return {offset.x + gridSize.x * static_cast<float>(col) + halfGridSize.x,
            offset.y + gridSize.y * static_cast<float>(row) + halfGridSize.y};
}

Vec3 SpawnController::GetScaleSpriteFit(const Sprite& sprite, Vec2 gridSize, int width, int height, float space) {
    const Vec2 bounds = sprite.Size() * SpriteRenderer::kUnitsPerSpriteUnit;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return {gridSize.x * (w + (w - 1) * space) / bounds.x, gridSize.y * (h + (h - 1) * space) / bounds.y, 1};
}

// Closes the gaps in two passes: existing tiles fall first, then new ones fill what is left. A
// column reading 0, 3, 0, 5 from the bottom, with 0 for empty, becomes 3, 5 and two new tiles,
// which makes four drops. The grid is final on return, while the nodes are still falling.
void SpawnController::SpawnTileAtEmptyGrids() {
    auto& board = GameBoard();
    m_CountMoveEnd = 0;
    int count = 0;
    for (int r = 0; r < board.size; ++r) {
        for (int c = 0; c < board.size; ++c) {
            if (board.tiles(r, c)) continue;
            // Takes the nearest tile above. As rows are filled from the bottom up, a tile moves at
            // most once and so gets a single drop routine.
            for (int above = r + 1; above < board.size; ++above) {
                Tile* tile = board.tiles(above, c);
                if (!tile) continue;
                MoveTileDown(*tile, above, r, c);
                // Row and column must follow the grid, since joins are later positioned by them.
                tile->row = r;
                tile->col = c;
                board.tiles(r, c) = tile;
                board.tiles(above, c) = nullptr;
                ++count;
                break;
            }
        }
    }
    for (int r = 0; r < board.size; ++r) {
        for (int c = 0; c < board.size; ++c) {
            if (board.tiles(r, c)) continue;
            board.tiles(r, c) = &NewTileDownTo(r, c);
            ++count;
        }
    }
    // Storing the total last works because a drop waits at least one frame before it can land and
    // compare the counters.
    m_CountMove = count;
}

void SpawnController::MoveTileDown(Tile& tile, int rowFrom, int rowTo, int col) {
    const auto& area = GameBoard().playArea;
    const Vec3 from{GetPosition(rowFrom, col, area.offset, area.gridSize, area.halfGridSize), 0};
    StartRoutine(IEMoveTileDown(&tile, from, GameBoard().gridPos(rowTo, col)));
}

Tile& SpawnController::NewTileDownTo(int row, int col) {
    auto& board = GameBoard();
    // The highest number dealt trails the board's maximum by 3, held between 3 and 6: a maximum of
    // 5 gives 3, 8 gives 5 and 12 gives 6.
    const int highest = std::min(std::max(3, board.maxNumber - 3), 6);
    // The upper end is excluded, hence the + 1.
    const int number = Random::Shared().Range(1, highest + 1);
    Tile& tile = SpawnNewTile(number, row, col, board.playArea.tileSize, *m_TilesRoot, m_BoardData->kastelTile);
    // Starts a whole board height above its cell, outside the grid. New tiles in one column
    // therefore keep their spacing: on a board of 5, rows 3 and 4 start from 8 and 9.
    MoveTileDown(tile, row + board.size, row, col);
    return tile;
}

Routine SpawnController::IEMoveTileDown(Tile* tile, Vec3 posFrom, Vec3 posTo) {
    // Speed grows with distance, so long and short drops both take about timeSpawnTile and land
    // together.
    const float speed = glm::distance(posFrom, posTo) / m_BoardData->timeSpawnTile;
    Node& object = *tile->transform;
    object.SetPosition(posFrom);
    while (object.Position() != posTo) {
        co_await NextFrame{};
        const Vec3 now = object.Position();
        const float step = speed * Time::Delta();
        const float left = glm::distance(now, posTo);
        // The last step sets posTo itself, which prevents overshoot and suits the exact comparison
        // that ends the loop.
        object.SetPosition(left <= step ? posTo : now + (posTo - now) / left * step);
    }
    // Counted before the check, so the last drop to land is the one that finds both counters
    // equal.
    ++m_CountMoveEnd;
    CheckMoveDownEnd();
}

// Draws joins between equal neighbours and returns how many it found; 0 means no move is left.
// Looking only north and east visits each pair once. The board must be full, as cells are
// dereferenced unchecked. Joins are added or recoloured here, not removed.
int SpawnController::ShowTileFill() {
    auto& board = GameBoard();
    const int n = board.size;
    int count = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            Tile& origin = *board.tiles(r, c);
            if (r < n - 1 && board.tiles(r + 1, c)->number == origin.number) {
                ++count;
                Tile& upper = *board.tiles(r + 1, c);
                if (origin.fillNorth) {
                    origin.fillNorth->renderer->sprite = Rules().GetColorFillNumber(origin.number, board, false);
                } else {
                    // Both tiles point to the same join, so it can be reached from either side.
                    origin.fillNorth = upper.fillSouth = &ShowTileFill(origin, upper, false);
                }
            }
            if (c < n - 1 && board.tiles(r, c + 1)->number == origin.number) {
                ++count;
                Tile& right = *board.tiles(r, c + 1);
                if (origin.fillEast) {
                    origin.fillEast->renderer->sprite = Rules().GetColorFillNumber(origin.number, board, true);
                } else {
                    origin.fillEast = right.fillWest = &ShowTileFill(origin, right, true);
                }
            }
            // Four equal tiles in a square get an extra join in the middle, centred between the
            // upper left and lower right tiles. It raises the count, so such a square alone gives
            // 5, but never from 0, because its pairs are already counted.
            if (m_BoardData->isShowTileFillNorthEast && r < n - 1 && c < n - 1 &&
                board.tiles(r + 1, c)->number == origin.number && board.tiles(r, c + 1)->number == origin.number &&
                board.tiles(r + 1, c + 1)->number == origin.number) {
                ++count;
                if (origin.fillNorthEast) {
                    origin.fillNorthEast->renderer->sprite = Rules().GetColorFillNumber(origin.number, board, true);
                } else {
                    origin.fillNorthEast = board.tiles(r + 1, c + 1)->fillSouthWest =
                        &ShowTileFill(*board.tiles(r + 1, c), *board.tiles(r, c + 1), true);
                }
            }
        }
    }
    return count;
}

TileFill& SpawnController::ShowTileFill(Tile& tileOrigin, Tile& tileConnect, bool isLeftRight) {
    auto& board = GameBoard();
    Node& object = KastelHelper::CloneTransform(m_BoardData->kastelTileFill);
    TileFill& fill = *Components::MapTileFill->AddNew(object.Id());
    fill.transform = object;
    fill.renderer = object.Get<SpriteRenderer>();
    object.SetLocalScale(tileOrigin.transform->LocalScale());
    object.SetPosition(
        (board.gridPos(tileOrigin.row, tileOrigin.col) + board.gridPos(tileConnect.row, tileConnect.col)) * 0.5f);
    object.SetParent(m_TilesRoot.Get(), Keep::World);
    fill.renderer->sprite = Rules().GetColorFillNumber(tileOrigin.number, board, isLeftRight);
    fill.renderer->sortingOrder = isLeftRight ? m_BoardData->sortOrderFillLeftRight : m_BoardData->sortOrderFillUpDown;
    return fill;
}

// Called by each landing drop and goes on only for the last one. When the goal is reached, it
// returns without drawing joins or testing for game over; CheckGameOverAfterShowGetTarget does
// both after the player confirms.
void SpawnController::CheckMoveDownEnd() {
    if (m_CountMove != m_CountMoveEnd) return;
    auto& game = Components::GameData;
    game.state = MergerGameState::PLAY;
    if (auto* skill = Controllers::Get<SkillController>()) skill->OnRefillLanded();
    Rules().SetNeighbourTile(GameBoard());
    if (GameBoard().maxNumber >= game.targetNumber) {
        // The goal rises by one per completed refill: with target 10 and maximum 10 it becomes 11,
        // while the event reports the 10 reached.
        game.targetNumber += 1;
        GetTargetNumber();
        return;
    }
    if (ShowTileFill() == 0) GameOver();
}

void SpawnController::GetTargetNumber() {
    Raise(Controllers::Get<EventsList>()->GAME_GET_TARGET, EventParam(&node(), GameBoard().maxNumber));
}

void SpawnController::CheckGameOverAfterShowGetTarget() {
    if (ShowTileFill() == 0) GameOver();
}

// Closes the game: joins go, input state returns to NONE and the stars earned are added. The total
// is updated before GAME_OVER is raised, because UIController answers that event by showing it.
void SpawnController::GameOver() {
    Rules().RemoveAllTileFill();
    Components::GameData.state = MergerGameState::NONE;
    Components::Temp.starAdd = Rules().GetStarGameOver();
    // Held at the largest integer instead of overflowing past it.
    Components::GameData.star =
        TruncateToInt(static_cast<double>(Components::GameData.star) + Components::Temp.starAdd);
    ShowTweenGameOver();
    Raise(Controllers::Get<EventsList>()->GAME_OVER);
}

// Tilts the tiles from upright to one side, then rocks them between both sides. The first tilt
// covers half the arc in half the time: with angle 5 and 1 second, 0 to 5 takes 0.5 s and 5 to -5
// takes 1 s.
void SpawnController::ShowTweenGameOver() {
    const float angle = m_BoardData->angleGameOverTween;
    const float seconds = m_BoardData->timeGameOverTween;
    std::vector<Ref<Node>> tiles;
    auto& board = GameBoard();
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            if (Tile* tile = board.tiles(row, col); tile && tile->transform) tiles.emplace_back(*tile->transform);
        }
    }
    Sequence first(*this);
    for (const Ref<Node>& tile : tiles) {
        tile->SetLocalEuler({});
        first.Join(Tween::LocalRotate(*tile, {0, 0, angle}, seconds / 2, Turn::Shortest));
    }
    // Holds whichever phase is running, so that ClearLastGame can kill it; the completion below
    // replaces it with the swing.
    m_GameOverTween = first;
    first.OnComplete([alive = Ref<SpawnController>(this), tiles, angle, seconds] {
        if (!alive) return;
        Sequence swing(*alive);
        for (const Ref<Node>& tile : tiles) {
            if (!tile) continue;
            swing.Join(Tween::LocalRotate(*tile, {0, 0, -angle}, seconds, Turn::Shortest)
                           .SetEase(Ease::Linear)
                           .Loops(kEndlessSwings, Loop::Yoyo));
        }
        alive->m_GameOverTween = swing;
    });
}

void SpawnController::ShowGameOverBoardView() {
    SpawnGameOverViewTiles(*m_TilesGameOverRoot, m_BoardData->kastelTileGameOver);
}

// Copies the final numbers into a second board measured from its own collider. The copies stay out
// of board.tiles, so joins and move checks do not see them.
void SpawnController::SpawnGameOverViewTiles(Node& tilesRoot, const ObjectTemplate& kastel) {
    auto& board = GameBoard();
    const Kvesta::Component::PlayArea view = Measure(*m_ViewAreaGameOver, board.size, m_BoardData->tileGridRatio);
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            const Tile* source = board.tiles(row, col);
            if (!source) continue;
            Tile& tile = SpawnNewTile(source->number, row, col, view.tileSize, tilesRoot, kastel);
            tile.transform->SetPosition({GetPosition(row, col, view.offset, view.gridSize, view.halfGridSize), 0});
        }
    }
}

}  // namespace Kvesta
