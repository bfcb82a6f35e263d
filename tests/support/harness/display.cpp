/*
 * Starts Xvfb, takes the display number it reports when ready, and points this process's
 * environment at that display before windows are opened.
 */
#include "tests/support/harness/display.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

VirtualDisplay::VirtualDisplay(int width, int height)
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height)}) {
    const std::string number = server.ReadLine();
    // An empty line means no number came, and the environment then stays untouched.
    up = !number.empty();
    if (!up) return;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

VirtualDisplay::~VirtualDisplay() {
    server.Signal(SIGTERM);
    server.Finish();
}
