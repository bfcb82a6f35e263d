#include "app/game_table.h"

namespace app {

// The cannon tower game. Its card loads "GamePlay".
shell::GameHooks CannonTowerHooks() {
    return {};
}

}  // namespace app
