#include "app/game_table.h"

namespace app {

// The ball-snake game. Its card loads "scene_Coilrun".
shell::GameHooks BallSnakeHooks() {
    return {};
}

}  // namespace app
