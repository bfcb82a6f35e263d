#include "games/tower_descent/tower_descent.h"

#include "app/game_table.h"

namespace app {

// The tower-descent game. Its card loads "gameBallDown".
shell::GameHooks TowerDescentHooks() {
    return {.registerContent = tower_descent::RegisterContent,
            .reward = tower_descent::Reward,
            .cleanUp = tower_descent::CleanUp};
}

}  // namespace app
