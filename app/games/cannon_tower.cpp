#include "games/cannon_tower/cannon_tower.h"

#include "app/game_table.h"

namespace app {

// The cannon tower game. Its card loads "GamePlay".
shell::GameHooks CannonTowerHooks() {
    return {.registerContent = cannon_tower::RegisterContent,
            .reward = cannon_tower::Reward,
            .cleanUp = cannon_tower::CleanUp};
}

}  // namespace app
