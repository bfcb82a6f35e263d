#include "app/game_table.h"

namespace app {

// The tower-descent game. Its card loads "gameBallDown".
shell::GameHooks TowerDescentHooks() {
    return {};
}

}  // namespace app
