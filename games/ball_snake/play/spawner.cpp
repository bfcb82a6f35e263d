/*
 * Lays the field line by line as the spawner climbs. A load resets the counters and draws the
 * pick-ups of the opening lines; updates then fill every line whose bottom the window's top has
 * reached. Two nested countdowns decide what a line holds: one runs to the next block line, the
 * other, counted in block lines, to the next barrage, which tries a block in every column. The
 * opening has a starting phase that ends with a barrage, then a quiet second phase, before the
 * random mix begins.
 */
#include "games/ball_snake/play/spawner.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/random.h"
#include "framework/GameFramework/singleton.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/play/snake.h"

namespace Coilrun {

using GameFramework::ReleaseSingletonSlot;
using GameFramework::TakeSingletonSlot;

namespace {

/// Both ends included.
int Between(int low, int high) {
    // Range leaves out its upper end, as the picks by index below also rely on.
    return Random::Shared().Range(low, high + 1);
}

bool Chance(float probability) {
    return Random::Shared().Value() <= probability;
}

// Without a live SpawnManager the defaults from the class declaration apply, so callers need no
// null check.
const SpawnManager& Tuning() {
    static const SpawnManager defaults;
    const SpawnManager* live = SpawnManager::Instance();
    return live ? *live : defaults;
}

}  // namespace

// SpawnManager

void SpawnManager::Awake() {
    TakeSingletonSlot(instance, *this);
}

void SpawnManager::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
}

// Spawner

void Spawner::OnAwake() {
    TakeSingletonSlot(instance, *this);
}

void Spawner::OnAwakeEnd() {
    ReleaseSingletonSlot(instance, *this);
}

void Spawner::OnLoadGame() {
    const SpawnManager& tuning = Tuning();
    // Taken at the first start only; later loads count their lines from the same height.
    if (FirstLevelStart()) startOffset = node().Position().y;
    currentLine = 0;
    // Zero makes the very first block line a barrage, because SpawnLine counts down before it
    // tests.
    blockLineRemainingBeforeNextBarrage = 0;
    currentBlockLineCountBetweenBarrage = 0;
    startingPhase = true;
    secondPhase = false;
    currentIntervalHeight = tuning.startingPhase.intervalHeight;
    lineRemainingBeforeNextBlockLine = currentIntervalHeight + 1;

    std::vector<Coordinates> cells;
    for (int r = 0; r < tuning.startingPhase.intervalHeight; ++r) {
        for (int c = 0; c < column; ++c) cells.push_back({r, c});
    }
    startingPhaseBallCoordinates.clear();
    for (int n = 0; n < tuning.startingPhase.ballCount && !cells.empty(); ++n) {
        const int pick = Random::Shared().Range(0, static_cast<int>(cells.size()));
        startingPhaseBallCoordinates.insert(cells[pick]);
        // A drawn cell leaves the list, so the pick-ups never share one; with fewer cells than
        // pick-ups, each cell gets one.
        cells.erase(cells.begin() + pick);
    }
}

void Spawner::Update() {
    const auto* game = Game();
    if (!game || !game->IsGameLoaded()) return;
    // A loop, so that a fast climb fills several lines in one frame. It ends only because each
    // line lies higher, which needs a positive cellSize.y.
    while (node().Position().y + windowTopOffset >= LineBottom(currentLine)) {
        SpawnLine();
        ++currentLine;
    }
}

void Spawner::SelectNextIntervalHeight() {
    const SpawnManager& tuning = Tuning();
    SelectNextIntervalHeight(Between(tuning.intervalHeightMin, tuning.intervalHeightMax));
}

void Spawner::SelectNextIntervalHeight(int intervalHeight) {
    currentIntervalHeight = intervalHeight;
    lineRemainingBeforeNextBlockLine = intervalHeight + 1;
}

void Spawner::SelectNextBarrage() {
    const SpawnManager& tuning = Tuning();
    const int period = Between(tuning.barragePeriodMin, tuning.barragePeriodMax);
    // The period is the number of ordinary block lines between two barrages. A period of 2 sets 3:
    // the next block lines count 2 and 1, and the one that reaches 0 is the barrage.
    blockLineRemainingBeforeNextBarrage = period + 1;
    currentBlockLineCountBetweenBarrage = period;
}

void Spawner::SpawnLine() {
    const SpawnManager& tuning = Tuning();
    bool blockLine = false;
    bool barrage = false;
    if (--lineRemainingBeforeNextBlockLine <= 0) {
        blockLine = true;
        SelectNextIntervalHeight();
        if (--blockLineRemainingBeforeNextBarrage <= 0) {
            barrage = true;
            SelectNextBarrage();
        }
    }

    std::vector<bool> chosen(static_cast<size_t>(column), false);
    if (blockLine && !barrage) {
        std::vector<int> candidates(static_cast<size_t>(column));
        std::iota(candidates.begin(), candidates.end(), 0);
        const int wanted = Between(tuning.blockLineCountMin, tuning.blockLineCountMax);
        for (int n = 0; n < wanted && !candidates.empty(); ++n) {
            const int c = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
            chosen[c] = true;
            // The pick and its neighbours drop out, so chosen columns never touch. Of 5 columns,
            // picking 1 and then 3 leaves none, and a wish for 3 blocks ends with 2.
            std::erase_if(candidates, [c](int other) { return std::abs(other - c) <= 1; });
        }
    }
    const int weakColumn = barrage ? Random::Shared().Range(0, column) : -1;
    // The first and the last block line between two barrages, whose blocks are capped as well.
    const bool edgeLine = blockLine && !barrage &&
                          (blockLineRemainingBeforeNextBarrage == 1 ||
                           blockLineRemainingBeforeNextBarrage == currentBlockLineCountBetweenBarrage);
    const bool phases = startingPhase || secondPhase;

    const float y = LineBottom(currentLine) + cellSize.y / 2;
    for (int c = 0; c < column; ++c) {
        const Vec3 at{ColumnCenter(c), y, 0};
        if (barrage) {
            const bool capped = c == weakColumn || startingPhase;
            SpawnBlock(at, capped, tuning.minBarrageBlockValueFactor);
        } else if (startingPhase) {
            if (startingPhaseBallCoordinates.contains({currentLine, c})) SpawnBallItem(at);
        } else if (secondPhase) {
            // Quiet lines.
        } else if (blockLine) {
            if (chosen[c]) {
                SpawnBlock(at, edgeLine, tuning.minFirstAndLastBlockLineValueFactor);
            } else if (Chance(tuning.intervalBallProbability)) {
                SpawnBallItem(at);
            }
        } else if (Chance(tuning.intervalBallProbability)) {
            SpawnBallItem(at);
        }
        // No wall after the last column, which has no neighbour to be parted from.
        if (blockLine && !phases && c < column - 1 && Chance(tuning.barProbability)) SpawnBar(at);
    }

    // The flags change after the cells are filled, so the line that ends a phase is still laid out
    // by that phase's rules.
    if (startingPhase && barrage) {
        startingPhase = false;
        secondPhase = true;
        // Replaces the random interval drawn earlier in this call.
        SelectNextIntervalHeight(tuning.secondPhase.intervalHeight);
    } else if (secondPhase && !startingPhase && blockLine) {
        secondPhase = false;
    }
}

void Spawner::SpawnBlock(Vec3 at, bool capped, float factor) {
    const SpawnManager& tuning = Tuning();
    int low = tuning.minBlockValue;
    int high = tuning.maxBlockValue;
    if (capped) {
        const BallSnake* snake = BallSnake::Instance();
        // Rounded down: 5 balls with a factor of 0.5 allow a value of 2, while 3 balls with 0.25
        // allow 0, and the column then stays empty.
        const int cap = static_cast<int>(factor * static_cast<float>(snake ? snake->BallCount() : 0));
        low = std::min(low, cap);
        high = std::min(high, cap);
    }
    if (high < 1) return;
    BlockFactory* blocks = BlockFactory::Instance();
    if (!blocks) return;
    Block& block = blocks->CreateBlock();
    block.SetValue(Between(low, high));
    block.node().SetPosition(at);
}

void Spawner::SpawnBallItem(Vec3 at) {
    const SpawnManager& tuning = Tuning();
    BallItemFactory* items = BallItemFactory::Instance();
    if (!items) return;
    BallItem& item = items->CreateBallItem();
    item.SetValue(Between(tuning.minBallValue, tuning.maxBallValue));
    item.node().SetPosition(at);
}

void Spawner::SpawnBar(Vec3 cellCenter) {
    BarFactory* bars = BarFactory::Instance();
    if (!bars) return;
    Bar& bar = bars->CreateBar();
    // SpawnLine has already drawn the next interval, so the wall fills the free lines above this
    // block line.
    const float height = cellSize.y * static_cast<float>(currentIntervalHeight);
    bar.SetHeight(height);
    // Measured to the wall's middle: with cells 2 high and an interval of 2, the height is 4 and
    // the offset 3, so it runs from 1 to 5 above the cell's centre.
    bar.node().SetPosition(cellCenter + Vec3{(cellSize.x + bar.Width()) / 2, (cellSize.y + height) / 2, 0});
}

}  // namespace Coilrun
