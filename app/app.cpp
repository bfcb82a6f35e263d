/*
 * Hands the shell the table of games that `Games` builds.
 */
#include "app/app.h"

#include "app/game_table.h"

namespace app {

void Boot() {
    shell::Boot(Games());
}

}  // namespace app
