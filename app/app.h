#pragma once

namespace app {

/// Registers the scenes and the games, and asks for the first scene. The engine is up, and no frame has run.
void Boot();

}  // namespace app
