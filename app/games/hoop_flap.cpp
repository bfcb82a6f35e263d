#include "games/hoop_flap/hoop_flap.h"

#include "app/game_table.h"

namespace app {

// The hoop-flap game. Its card loads "Launch".
shell::GameHooks HoopFlapHooks() {
    return {.registerContent = hoop_flap::RegisterContent, .reward = hoop_flap::Reward, .cleanUp = hoop_flap::CleanUp};
}

}  // namespace app
