#include "tools/bench/game_run.h"

namespace bench {
namespace {

// Each run should pass through its game's busiest moment. After the seconds come the stored values to start from, if
// any: {{"level", 12}, {"skin", "gold"}}.
const std::vector<GameRun> kRuns = {
    // Two cups filling from one stream, split by the stroke.
    {"water_line", "PlayWaterBall", k2D, 20, {{"NowSelectLevel_", 26}, {"MaxUnLockLevel_", 25}}},
    // Fever.
    {"cannon_tower", "PlayFireBall", k3D, 20},
    // A streak of clean hoops.
    {"hoop_flap", "PlayPevvyDunk", k2D, 20},
    // Four furnished rooms with a kitchen, a cleaner and a fan.
    {"bottle_flip", "PlayBootle", k3D, 20, {{"GameData_save_v001", "{\"CurrentLevel\":47}"}}},
    // A chain of merges.
    {"number_merge", "PlayMerger13", k2D, 20},
    // The fire ball.
    {"tower_descent", "PlayBallDown", k3D, 20},
    // A falling wall.
    {"rising_shield", "PlayVaulto", k2D, 20},
    // A row of blocks breaking.
    {"ball_snake", "PlaySnake", k2D, 20},
};

const std::vector<Row> kRows = [] {
    std::vector<Row> rows;
    for (const GameRun& run : kRuns) rows.emplace_back(Row::Section::Games, run.name, [&run] { return Play(run); });
    rows.emplace_back(Row::Section::WholeApp, "tours", [] { return Tour(kRuns); });
    return rows;
}();

}  // namespace
}  // namespace bench
