#include "games/ball_snake/ball_snake.h"

#include "app/game_table.h"

namespace app {

// The ball-snake game. Its card loads "scene_Coilrun".
shell::GameHooks BallSnakeHooks() {
    return {.registerContent = Coilrun::RegisterContent,
            .reward = Coilrun::Reward,
            .videoFailed = Coilrun::VideoFailed,
            .cleanUp = Coilrun::CleanUp};
}

}  // namespace app
