#pragma once

#include "engine/animation/tween.h"
#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/Kvesta/events.h"

namespace Kvesta {

/// Builds the board, refills it after each move, draws the joins between equal neighbours, checks the goal and ends
/// the game when no move is left.
class SpawnController final : public ControllerBase, public IEventStart {
public:
    using Tile = Kvesta::Component::Tile;
    using TileFill = Kvesta::Component::TileFill;

    Ref<BoardData> m_BoardData;
    Ref<BoxCollider2D> m_PlayArea;
    Ref<BoxCollider2D> m_ViewAreaGameOver;
    Ref<Node> m_TilesRoot;
    Ref<Node> m_TilesGameOverRoot;

    void LocateController() override { Controllers::Add<SpawnController>(this); }
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override;

    void InitNewGame();
    /// Stops everything that still moves the old board, then takes its tiles and joins back.
    void ClearLastGame();
    void SpawnBoardTiles(int size, Node& tilesRoot, const ObjectTemplate& kastel);
    Tile& SpawnNewTile(int number, int row, int col, Vec3 tileSize, Node& tilesRoot, const ObjectTemplate& kastel);
    static Vec2 GetPosition(int row, int col, Vec3 offset, Vec3 gridSize, Vec3 halfGridSize);
    static Vec3 GetScaleSpriteFit(const Sprite& sprite, Vec2 gridSize, int width, int height, float space);
    void SpawnTileAtEmptyGrids();
    void MoveTileDown(Tile& tile, int rowFrom, int rowTo, int col);
    Tile& NewTileDownTo(int row, int col);

    // Joins, goal and game over
    int ShowTileFill();
    TileFill& ShowTileFill(Tile& tileOrigin, Tile& tileConnect, bool isLeftRight);
    void CheckMoveDownEnd();
    void GetTargetNumber();
    void CheckGameOverAfterShowGetTarget();
    void GameOver();
    void ShowTweenGameOver();
    void ShowGameOverBoardView();
    void SpawnGameOverViewTiles(Node& tilesRoot, const ObjectTemplate& kastel);

    /// From a restart until the new board has appeared.
    bool IsAppearing() const { return m_IsAppearing; }
    int CountMove() const { return m_CountMove; }
    int CountMoveEnd() const { return m_CountMoveEnd; }
    const Tween& GameOverTween() const { return m_GameOverTween; }

private:
    Routine IEMoveTileDown(Tile* tile, Vec3 posFrom, Vec3 posTo);
    void OnBoardAppeared(bool isRestored);
    /// The geometry of a board inside this collider's bounds.
    static Kvesta::Component::PlayArea Measure(BoxCollider2D& box, int size, float tileGridRatio);

    int m_CountMove = 0;
    int m_CountMoveEnd = 0;
    Tween m_GameOverTween;
    bool m_IsAppearing = false;
};

}  // namespace Kvesta
