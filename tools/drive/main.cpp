#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "engine/core/world.h"
#include "engine/platform/desktop.h"
#include "engine/platform/options.h"
#include "tests/support/test_app.h"
#include "tools/drive/commands.h"

namespace {

/// Takes standard output for the answers alone: whatever else is printed there goes to standard error.
std::FILE* ClaimStandardOutput() {
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    Require(answers != nullptr, "standard output is closed: the answers need somewhere to go");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

void Drive(const LaunchOptions& options) {
    desktop::CatchQuitSignals();
    std::signal(SIGPIPE, SIG_IGN);  // a reader that leaves ends the run properly, as the end of input does
    std::FILE* answers = ClaimStandardOutput();

    TestApp app(options);
    app.SetFrameRunner([](float length) {
        Require(!desktop::QuitSignalled(), "interrupted");
        World::Current().RunFrame(length);
    });
    for (std::string line; !desktop::QuitSignalled() && std::getline(std::cin, line);) {
        std::fprintf(answers, "%s\n", Answer(app, line).c_str());
        if (std::fflush(answers) != 0) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, "arcade-drive",
                      "Pocket Arcade without a window, run by commands on standard input: wait, tap, press, move, "
                      "release, key, autoplay, get, set, state, tree, shot, stats.",
                      Drive);
}
