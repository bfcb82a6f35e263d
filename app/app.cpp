#include "app/app.h"

#include "engine/core/scenes.h"

namespace app {

void Boot() {
    Scenes::Register("Logo", [] {});
    Scenes::Load(0);
}

}  // namespace app
