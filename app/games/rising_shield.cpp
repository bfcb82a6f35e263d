#include "games/rising_shield/rising_shield.h"

#include "app/game_table.h"

namespace app {

// The rising-shield game. Its card loads "RiseGame".
shell::GameHooks RisingShieldHooks() {
    return {.registerContent = rising_shield::RegisterContent,
            .reward = rising_shield::Reward,
            .cleanUp = rising_shield::CleanUp};
}

}  // namespace app
