#include "app/game_table.h"

namespace app {

// The rising-shield game. Its card loads "RiseGame".
shell::GameHooks RisingShieldHooks() {
    return {};
}

}  // namespace app
