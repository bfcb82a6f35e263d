/*
 * Declares the spawner, which turns its own height into line numbers and fills the lines that come
 * within reach, and the component that holds the numbers it draws from. Lines count up from 0 at
 * each load, above a start height that later loads keep, and the columns are centred on x = 0.
 */
#pragma once

#include <unordered_set>

#include "framework/GameFramework/game.h"

namespace Coilrun {

/// Places the lines of blocks, pick-ups and walls above the window as it climbs.
class Spawner : public GameFramework::GameBehaviour {
public:
    struct Coordinates {
        int i = 0;  // line
        int j = 0;  // column
        bool operator==(const Coordinates&) const = default;
    };
    struct CoordinatesHash {
        // Mirrored cells such as (1, 2) and (2, 1) share a hash; the equality above tells them
        // apart.
        size_t operator()(const Coordinates& c) const { return static_cast<size_t>(c.i ^ c.j); }
    };

    float windowTopOffset = 9.6f;
    float windowBottomOffset = -9.6f;
    float beginLineBottom = 9.6f;
    int column = 5;
    Vec2 cellSize{2, 2};

    static inline Ref<Spawner> instance;
    static Spawner* Instance() { return instance.Get(); }

    /// Below this, spawned objects go back to their pools.
    float Bottom() const { return node().Position().y + windowBottomOffset; }
    int CurrentLine() const { return currentLine; }
    bool InStartingPhase() const { return startingPhase; }
    bool InSecondPhase() const { return secondPhase; }
    float StartOffset() const { return startOffset; }
    const std::unordered_set<Coordinates, CoordinatesHash>& StartingPhaseBallCoordinates() const {
        return startingPhaseBallCoordinates;
    }

    float LineBottom(int line) const { return beginLineBottom + startOffset + cellSize.y * line; }
    // Five columns of width 2 give -4, -2, 0, 2 and 4.
    float ColumnCenter(int c) const { return -(column - 1) * cellSize.x / 2 + cellSize.x * c; }

    void SelectNextIntervalHeight();
    void SelectNextIntervalHeight(int intervalHeight);
    void SelectNextBarrage();

protected:
    void OnAwake() override;
    void OnAwakeEnd() override;
    void OnLoadGame() override;

private:
    void Update() override;
    void SpawnLine();
    void SpawnBlock(Vec3 at, bool capped, float factor);
    void SpawnBallItem(Vec3 at);
    void SpawnBar(Vec3 cellCenter);

    int currentLine = 0;
    int currentIntervalHeight = 0;
    // Both countdowns are lowered before they are tested, so they are set to one more than the
    // lines to pass.
    int lineRemainingBeforeNextBlockLine = 0;
    int blockLineRemainingBeforeNextBarrage = 0;
    // The period last drawn; the countdown equals it on the first block line after a barrage.
    int currentBlockLineCountBetweenBarrage = 0;
    bool startingPhase = false;
    bool secondPhase = false;
    std::unordered_set<Coordinates, CoordinatesHash> startingPhaseBallCoordinates;
    float startOffset = 0;
};

/// The tuning of the spawner.
class SpawnManager : public Component {
public:
    struct StartingPhase {
        int intervalHeight = 5;
        int ballCount = 3;
    };
    struct SecondPhase {
        int intervalHeight = 3;
    };

    StartingPhase startingPhase;
    SecondPhase secondPhase;
    // The min and max pairs here are drawn with both ends included.
    int intervalHeightMin = 1;
    int intervalHeightMax = 3;
    float intervalBallProbability = 0.1f;
    int minBallValue = 1;
    int maxBallValue = 5;
    int barragePeriodMin = 2;
    int barragePeriodMax = 4;
    int blockLineCountMin = 1;
    // A wish, not a promise: chosen columns may not be neighbours, so fewer can fit.
    int blockLineCountMax = 3;
    int minBlockValue = 1;
    int maxBlockValue = 20;
    // In spite of their names, this factor and the next set an upper limit: the share of the
    // snake's ball count that a capped block may reach.
    float minBarrageBlockValueFactor = 0.5f;
    float minFirstAndLastBlockLineValueFactor = 0.25f;
    float barProbability = 0.2f;

    static inline Ref<SpawnManager> instance;
    static SpawnManager* Instance() { return instance.Get(); }

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Coilrun
