#include "games/number_merge/number_merge.h"

#include "app/game_table.h"

namespace app {

// The number-merge game. Its card loads "FirstScene".
shell::GameHooks NumberMergeHooks() {
    return {.registerContent = number_merge::RegisterContent,
            .reward = number_merge::Reward,
            .cleanUp = number_merge::CleanUp};
}

}  // namespace app
