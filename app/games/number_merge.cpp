#include "app/game_table.h"

namespace app {

// The number-merge game. Its card loads "FirstScene".
shell::GameHooks NumberMergeHooks() {
    return {};
}

}  // namespace app
