/*
 * Carries a tap through to a finished merge. OnPlayClick finds the cell, and OnClickTile gathers
 * the group of equal neighbours, saves the undo, scores and starts the glides, along with the
 * vanishing of the lowest number when a new maximum is due. Glides and vanish run side by side and
 * meet through two counters: m_CountMove is how many tiles must finish, m_CountMoveEnd how many
 * have. Whichever finishes last calls OnAllTileMoveEnd, which raises the tapped tile and has the
 * board refilled.
 */
#include "games/number_merge/Kvesta/play_controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "games/number_merge/Kvesta/layout.h"
#include "games/number_merge/Kvesta/skill_controller.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/Kvesta/ui_controller.h"

namespace Kvesta {
namespace {

using Kvesta::Component::MergerGameState;

BoardTileSystem& Rules() {
    return Systems::BoardTile();
}

BoardData& Tuning() {
    return *Rules().Data();
}

}  // namespace

void PlayController::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.PLAY_CLICK, [this](const EventParam&) { OnPlayClick(); });
}

void PlayController::OnPlayClick() {
    const auto state = Components::GameData.state;
    if (state != MergerGameState::PLAY && state != MergerGameState::BREAK_ONE) return;
    // From the breaking tap to the last landing the board belongs to the break.
    if (auto* skill = Controllers::Get<SkillController>(); skill && skill->IsBreakRunning()) return;
    Board& board = Components::GameBoard;
    const auto [row, col] = CellAt(board, XY(GetClickPos()));
    OnClickTile(board, row, col);
}

// The first touch wins over the pointer. Without a main camera the screen point is passed on
// unconverted.
Vec3 PlayController::GetClickPos() const {
    const auto touches = Input::Touches();
    const Vec2 screen = touches.empty() ? Input::PointerPosition() : touches.front().position;
    Camera* camera = CameraHelper::MainCam();
    return camera ? camera->ScreenToWorld(WithZ(screen)) : Vec3(screen, 0);
}

// Each loop looks for the first cell whose far edge lies beyond the point, and the last row or
// column is what remains. With offset -2, cells of 1 and size 4, y = -0.5 fails against -1 and
// passes against 0, giving row 1. A point exactly on an edge belongs to the next cell.
std::pair<int, int> PlayController::CellAt(const Board& board, Vec2 point) {
    const int n = board.size;
    const auto& area = board.playArea;
    int row = n - 1;
    for (int r = 0; r <= n - 2; ++r) {
        if (point.y < area.offset.y + area.gridSize.y * static_cast<float>(r + 1)) {
            row = r;
            break;
        }
    }
    int col = n - 1;
    for (int c = 0; c <= n - 2; ++c) {
        if (point.x < area.offset.x + area.gridSize.x * static_cast<float>(c + 1)) {
            col = c;
            break;
        }
    }
    return {row, col};
}

void PlayController::OnClickTile(Board& board, int row, int col) {
    StopShake();
    ResetLastMove();
    Tile* tapped = board.tiles(row, col);
    if (!tapped) return;
    auto& game = Components::GameData;

    if (game.state == MergerGameState::BREAK_ONE) {
        if (auto* skill = Controllers::Get<SkillController>()) skill->OnPlayBreakOne(*tapped);
        return;
    }
    if (game.state != MergerGameState::PLAY) return;

    Rules().ResetAllTileSortOrder(Tuning());
    // Marked as checked so that the search can't add it again; its isMove stays false, because it
    // is the tile that stands still.
    tapped->isMoveCheck = true;
    tapped->renderer->sortingOrder = Tuning().sortOrderTileTop;
    tapped->textMeshRender->sortingOrder = Tuning().sortOrderTileTextTop;

    m_CountMove = 1;
    m_SameTiles.push_back(tapped);
    // The list grows while it is walked, so it goes by index; an iterator could be invalidated by
    // push_back. Taking tiles in the order found makes each tileMoveBefore chain a shortest way
    // through the group back to the tapped tile.
    for (size_t next = 0; next < m_SameTiles.size(); ++next) {
        Tile* center = m_SameTiles[next];
        AddIfSameNumber(center, center->tileNorth);
        AddIfSameNumber(center, center->tileSouth);
        AddIfSameNumber(center, center->tileEast);
        AddIfSameNumber(center, center->tileWest);
    }
    m_SameTiles.clear();
    // The tapped tile is in m_CountMove but never glides, so it counts as arrived from the start.
    m_CountMoveEnd = 1;
    if (m_CountMove < 2) {
        ShakeLoneTile(*tapped);
        return;
    }

    // The undo must be taken before the merge changes any number or removes a tile. MOVE_DOWN then
    // keeps OnPlayClick from accepting another tap.
    Rules().SaveToUndo();
    game.state = MergerGameState::MOVE_DOWN;
    m_TileEnd = tapped;
    const int number = tapped->number;
    // With highest 7 and lowest 2, merging 7s makes an 8 and clears the 2s, while merging 6s
    // clears nothing.
    const int highest = board.maxNumber;
    const int lowest = Rules().GetMinNumber();
    // Scored before RemoveTilesByNumber adds the vanishing tiles to m_CountMove, so only the group
    // pays: three 4s give 12.
    AddScore(m_CountMove * number);
    // A new maximum clears the board's lowest number, unless that is the group's own.
    const bool vanish = number + 1 > highest && lowest != number;
    // Has to come before MoveSameTiles: a glide may finish at once, and the count must already
    // include the vanishing tiles or the move would end too early.
    if (vanish) RemoveTilesByNumber(lowest);
    Rules().RemoveAllMoveTileFill(tapped, vanish, lowest);
    MoveSameTiles(*tapped);
}

// Clears the marks of the previous search. AddIfSameNumber passes over tiles with isMoveCheck set,
// so a leftover mark would cut a tile out of the next group.
void PlayController::ResetLastMove() {
    for (int id : Components::MapTile->GetListObjID()) {
        Tile& tile = *Components::MapTile->Get(id);
        tile.isMove = tile.isMoveCheck = false;
        tile.tileMoveBefore = nullptr;
    }
    m_SameTiles.clear();
    m_CountMove = m_CountMoveEnd = 0;
}

void PlayController::AddIfSameNumber(Tile* center, Tile* tile) {
    if (!tile) return;
    if (!tile->isMoveCheck && tile->number == center->number) {
        m_SameTiles.push_back(tile);
        tile->isMove = true;
        tile->tileMoveBefore = center;
        ++m_CountMove;
    }
    // Also set on a tile that doesn't match. The whole group shares one number, so a tile refused
    // by one member would be refused by the others too.
    tile->isMoveCheck = true;
}

void PlayController::AddScore(int score) {
    auto& game = Components::GameData;
    game.score += score;
    if (game.bestScore < game.score) {
        game.bestScore = game.score;
        if (auto* ui = Controllers::Get<UIController>()) ui->UpdateBestScore();
    }
}

void PlayController::RemoveTilesByNumber(int number) {
    std::vector<Ref<Node>> vanishing;
    for (int id : Components::MapTile->GetListObjID()) {
        Tile& tile = *Components::MapTile->Get(id);
        if (tile.number == number && tile.transform) vanishing.emplace_back(*tile.transform);
    }
    // A group of 3 with 2 vanishing tiles makes 5. The arrivals start at 1, two glides bring them
    // to 3 and the vanish adds the last 2, in whichever order they finish.
    m_CountMove += static_cast<int>(vanishing.size());
    Sequence sequence(*this);
    for (const Ref<Node>& object : vanishing) {
        sequence.Join(Tween::Scale(*object, 0, Tuning().timeMergeTile));
        sequence.Join(Tween::LocalRotate(*object, {0, 0, 360}, Tuning().timeMergeTile, Turn::Additive));
    }
    sequence.OnComplete([alive = Ref<PlayController>(this), number] {
        if (!alive) return;
        int removed = 0;
        // The tiles are looked up again by number, from a copy of the ids because tiles are
        // removed on the way. The group can't match, since its number differs from the vanishing
        // one and is raised only after the whole move has ended.
        for (int id : std::vector<int>(Components::MapTile->GetListObjID())) {
            Tile& tile = *Components::MapTile->Get(id);
            if (tile.number != number) continue;
            Rules().RemoveTile(tile);
            ++removed;
        }
        alive->m_CountMoveEnd += removed;
        if (alive->m_CountMoveEnd == alive->m_CountMove) alive->OnAllTileMoveEnd(*alive->m_TileEnd);
    });
}

void PlayController::MoveSameTiles(Tile& end) {
    // A copy: a glide may finish in its first run, and the end of the move refills the very list being walked.
    for (int id : std::vector<int>(Components::MapTile->GetListObjID())) {
        // If the last glide ends inside this loop, merged tiles are already removed and their ids
        // in the copy are stale.
        if (!Components::MapTile->IsContain(id)) continue;
        Tile* tile = Components::MapTile->Get(id);
        if (tile->isMove) StartRoutine(IEMoveSameTile(tile, &end));
    }
}

// Measures along the links, not straight across: round a corner of two unit cells it gives 2, not
// 1.41.
float PlayController::GetDistMove(const Tile& begin, const Tile& end) const {
    float length = 0;
    for (const Tile* step = &begin; step != &end && step->tileMoveBefore; step = step->tileMoveBefore) {
        length += glm::distance(step->transform->Position(), step->tileMoveBefore->transform->Position());
    }
    return length;
}

Vec3 PlayController::GetGridPos(const Tile& tile) const {
    return Components::GameBoard.gridPos(tile.row, tile.col);
}

void PlayController::CheckMoveEnd() {
    if (m_CountMove == m_CountMoveEnd && m_TileEnd) OnAllTileMoveEnd(*m_TileEnd);
}

Routine PlayController::IEMoveSameTile(Tile* begin, Tile* end) {
    // Speed follows from the length of the way, so near and far tiles all take about
    // timeMergeTile. At 0.3 seconds, a way of 3 runs at 10 units a second.
    const float speed = GetDistMove(*begin, *end) / Tuning().timeMergeTile;
    const Vec3 target = GetGridPos(*end);
    // Never null here: MoveSameTiles starts only tiles with isMove set, and AddIfSameNumber sets
    // the link along with it.
    Tile* waypointOf = begin->tileMoveBefore;
    Vec3 waypoint = GetGridPos(*waypointOf);
    Node& object = *begin->transform;
    // The group pours into the tapped tile: the others' numbers fade in the first fifth of the way, before any two
    // of them come close enough to stack up on a tile, and their stars go, so that only the tapped tile's number is
    // read.
    // A tile taken from the pool again gets its colours back when it is placed.
    if (begin->star) begin->star->SetActive(false);
    const float numberAlpha = begin->textMeshRender ? begin->textMeshRender->Alpha() : 1;
    float glided = 0;
    while (object.Position() != target) {
        float budget = speed * Time::Delta();
        float distance = glm::distance(object.Position(), waypoint);
        // Spends one frame's distance, over several waypoints if need be, so that a slow frame
        // doesn't cut corners or lose ground. With a budget of 1.5 and unit cells, the tile
        // reaches the first waypoint and goes 0.5 towards the next.
        while (true) {
            if (distance >= budget) {
                const Vec3 now = object.Position();
                // A zero distance would divide by zero.
                if (distance > 0) object.SetPosition(now + (waypoint - now) / distance * budget);
                break;
            }
            if (waypointOf == end) {
                // Placed exactly on the target, because the loops end on an exact comparison of
                // positions.
                object.SetPosition(target);
                break;
            }
            object.SetPosition(waypoint);
            budget -= distance;
            const Vec3 reached = waypoint;
            waypointOf = waypointOf->tileMoveBefore;
            waypoint = GetGridPos(*waypointOf);
            distance = glm::distance(reached, waypoint);
        }
        glided += Time::Delta();
        if (begin->textMeshRender) {
            // With timeMergeTile at 0.5 the fade lasts 0.1 seconds, so after 0.05 the number is at
            // half its starting alpha.
            const float left = 1 - glided / (kNumberFadeShare * Tuning().timeMergeTile);
            begin->textMeshRender->SetAlpha(numberAlpha * std::clamp(left, 0.0f, 1.0f));
        }
        if (object.Position() == target) break;
        co_await NextFrame{};
    }
    ++m_CountMoveEnd;
    if (m_CountMoveEnd == m_CountMove) OnAllTileMoveEnd(*end);
}

// The merged tiles go before the maximum is worked out and before the spawner looks for empty
// cells. The state is not set back to PLAY here.
void PlayController::OnAllTileMoveEnd(Tile& end) {
    end.renderer->sortingOrder = Tuning().sortOrderTile;
    end.textMeshRender->sortingOrder = Tuning().sortOrderTileText;
    Rules().SetTileNumber(end, end.number + 1);
    PopMergedTile(end);
    Rules().RemoveMergeTiles();
    Rules().UpdateMaxNumber();
    Rules().UpdateBestNumber();
    Rules().UpdateAllColorNumber();
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->SpawnTileAtEmptyGrids();
}

void PlayController::ShakeLoneTile(Tile& tile) {
    if (!tile.transform) return;
    m_Shaken = tile.transform;
    m_Shake = Tween::Progress(*this, kShakeTime, [object = m_Shaken](float t) {
                  if (!object) return;
                  // Three swings either way, dying out, and upright at the end.
                  const float angle = t >= 1 ? 0 : kShakeAngle * (1 - t) * std::sin(t * 6 * kPi);
                  object->SetLocalEuler({0, 0, angle});
              }).SetEase(Ease::Linear);
}

void PlayController::StopShake() {
    m_Shake.Kill();
    // Killing the tween leaves the tile at whatever angle it had reached.
    if (m_Shaken) m_Shaken->SetLocalEuler({});
    m_Shaken = nullptr;
}

void PlayController::PopMergedTile(Tile& tile) {
    if (!tile.transform) return;
    Ref<Node> object = tile.transform;
    // Read before the swell and restored at the end, so the tile must be at its resting size when
    // this is called. Halfway through it stands at 1.15 times that.
    const Vec3 fitted = object->LocalScale();
    Tween::Progress(*this, kPopTime, [object, fitted](float t) {
        if (!object) return;
        object->SetLocalScale(t >= 1 ? fitted : fitted * (1 + kPopSwell * std::sin(t * kPi)));
    }).SetEase(Ease::Linear);
}

// The tweens and routines are stopped before the counters are cleared, so nothing is left to
// report an arrival. The null m_TileEnd keeps CheckMoveEnd from taking 0 == 0 for a finished move.
void PlayController::StopMove() {
    StopShake();
    Tween::KillAll(*this);
    StopAllRoutines();
    m_SameTiles.clear();
    m_CountMove = m_CountMoveEnd = 0;
    m_TileEnd = nullptr;
}

}  // namespace Kvesta
