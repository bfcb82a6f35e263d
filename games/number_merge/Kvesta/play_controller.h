#pragma once

#include "engine/animation/tween.h"
#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/Kvesta/events.h"

namespace Kvesta {

/// Turns a tap on the board into a move: the tapped tile's group of equal neighbours glides into it, which then
/// carries the next number.
class PlayController final : public ControllerBase, public IEventStart {
public:
    using Tile = Kvesta::Component::Tile;
    using Board = Kvesta::Component::Board;

    void LocateController() override { Controllers::Add<PlayController>(this); }
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override {}

    void OnPlayClick();
    Vec3 GetClickPos() const;
    /// The cell under a world point; points outside the board count as the nearest edge cell.
    static std::pair<int, int> CellAt(const Board& board, Vec2 point);
    void OnClickTile(Board& board, int row, int col);
    void ResetLastMove();
    void AddIfSameNumber(Tile* center, Tile* tile);
    void AddScore(int score);
    void RemoveTilesByNumber(int number);
    void MoveSameTiles(Tile& end);
    float GetDistMove(const Tile& begin, const Tile& end) const;
    Vec3 GetGridPos(const Tile& tile) const;
    void CheckMoveEnd();
    void OnAllTileMoveEnd(Tile& end);

    /// Stops the glides and the vanish without finishing them, for a restart.
    void StopMove();

    int CountMove() const { return m_CountMove; }
    int CountMoveEnd() const { return m_CountMoveEnd; }

    /// A tap on a tile with no equal neighbour shakes it, so that the tap is seen to be taken and refused.
    void ShakeLoneTile(Tile& tile);
    /// The tile that a merge has just raised swells for a moment.
    void PopMergedTile(Tile& tile);

    static constexpr float kShakeTime = 0.3f;        // seconds
    static constexpr float kShakeAngle = 12;         // degrees, at its start
    static constexpr float kPopTime = 0.2f;          // seconds; shorter than a drop, so no tap can meet it
    static constexpr float kPopSwell = 0.15f;        // of the tile's size, at its height
    static constexpr float kNumberFadeShare = 0.2f;  // of a glide, in which a glider's number fades out

private:
    Routine IEMoveSameTile(Tile* begin, Tile* end);
    void StopShake();

    std::vector<Tile*> m_SameTiles;
    int m_CountMove = 0;
    int m_CountMoveEnd = 0;
    Tile* m_TileEnd = nullptr;
    Tween m_Shake;
    Ref<Node> m_Shaken;
};

}  // namespace Kvesta
