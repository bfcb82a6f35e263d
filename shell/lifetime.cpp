/*
 * Checks for the Escape key each frame and minimises the app instead of ending it.
 */
#include "shell/lifetime.h"

#include "engine/core/input.h"
#include "engine/services/device.h"

namespace shell {

void ApplicationQuitOnBackButton::Update() {
    if (!Input::KeyDown(Key::Escape)) return;
    Log::Info("ApplicationQuitOnBackButton : Quit");
    Device::Minimize();
}

}  // namespace shell
