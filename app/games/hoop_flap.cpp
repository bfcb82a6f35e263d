#include "app/game_table.h"

namespace app {

// The hoop-flap game. Its card loads "Launch".
shell::GameHooks HoopFlapHooks() {
    return {};
}

}  // namespace app
