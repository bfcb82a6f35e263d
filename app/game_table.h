#pragma once

#include "shell/hub.h"

namespace app {

/// What the hub calls in each game, by game id.
shell::GameTable Games();

// The rows, one to a file in app/games/ so that no source includes two games. A row reads like this:
//
//     return {
//         .registerContent = springs::RegisterContent,
//         .reward = [] { if (springs::Run::current) springs::Run::current->Continue(); },
//         .cleanUp = [] { springs::Pool::Clear(); },
//     };
shell::GameHooks TowerDescentHooks();
shell::GameHooks CannonTowerHooks();
shell::GameHooks WaterLineHooks();
shell::GameHooks NumberMergeHooks();
shell::GameHooks BallSnakeHooks();
shell::GameHooks BottleFlipHooks();
shell::GameHooks HoopFlapHooks();
shell::GameHooks RisingShieldHooks();

}  // namespace app
