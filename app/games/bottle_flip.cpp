#include "app/game_table.h"

namespace app {

// The bottle-flip game. Its card loads "SampleScene".
shell::GameHooks BottleFlipHooks() {
    return {};
}

}  // namespace app
