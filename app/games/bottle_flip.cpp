#include "games/bottle_flip/bottle_flip.h"

#include "app/game_table.h"

namespace app {

// The bottle-flip game. Its card loads "SampleScene".
shell::GameHooks BottleFlipHooks() {
    return {.registerContent = bottle_flip::RegisterContent,
            .reward = bottle_flip::Reward,
            .cleanUp = bottle_flip::CleanUp};
}

}  // namespace app
