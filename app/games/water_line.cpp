#include "games/water_line/water_line.h"

#include "app/game_table.h"

namespace app {

// The water-line puzzle. Its card loads "main".
shell::GameHooks WaterLineHooks() {
    return {.registerContent = water_line::RegisterContent,
            .enter = water_line::Enter,
            .reward = water_line::Reward,
            .cleanUp = water_line::CleanUp};
}

}  // namespace app
