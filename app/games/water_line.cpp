#include "app/game_table.h"

namespace app {

// The water-line puzzle. Its card loads "main".
shell::GameHooks WaterLineHooks() {
    return {};
}

}  // namespace app
