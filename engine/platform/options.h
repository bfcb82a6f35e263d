#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

/// What the command line says. An empty folder, file or language stands for its default.
struct LaunchOptions {
    std::string dataDir;
    std::string settingsFile;
    std::string assetsDir;
    Vec2i size{540, 960};
    std::optional<uint64_t> seed;
    std::string language;
    /// For tests: stands in for the system's answer when the setting "online" is null.
    bool assumeOnline = false;
};

/// The body of a program's `main`: reads the options, answers --help and --version, and calls `run`. A bad option or an
/// exception becomes one line on standard error and a non-zero result.
int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const LaunchOptions&)>& run);
