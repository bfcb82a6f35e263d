#pragma once

#include "engine/core/node.h"

namespace shell {

void BuildSplashScene();
void BuildLaunchScene();
void BuildMenuScene();
void BuildReturnScene();
/// Where an entry of the menu leads when it has no game.
void BuildPlaceholderScene();

/// The kept root: ads, sound, the back key, and the overlay above every game. Part of the launch scene.
void BuildServices();

}  // namespace shell
