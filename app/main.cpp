/*
 * Starts the windowed engine, boots the app and then runs it. `Boot` comes after the engine is
 * built and before `Run`, since it needs the engine but no frame.
 */
#include "app/app.h"
#include "engine/platform/desktop.h"
#include "engine/platform/engine.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv, "pocket-arcade", "Eight touch arcade games behind one menu.",
                      [](const LaunchOptions& options) {
                          desktop::CatchQuitSignals();
                          Engine engine(options, Engine::Mode::Windowed);
                          engine.ShowIcon("shell/emblem");
                          app::Boot();
                          engine.Run();
                      });
}
