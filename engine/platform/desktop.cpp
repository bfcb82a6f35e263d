/*
 * Works out from the environment and the program's own location where progress, settings and
 * assets live and which language applies, and notes quit signals. A missing data or asset folder
 * throws, while a missing settings folder gives an empty path and a missing language gives "en".
 * Signals take a path of their own: the handler only sets a flag, which the main loop polls.
 */
#include "engine/platform/desktop.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "pocket-arcade";

volatile std::sig_atomic_t quitSignalled = 0;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Empty when there is no home. By the XDG rules a relative path in the variable is ignored.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    // With XDG_DATA_HOME=/data this gives /data/pocket-arcade; with it unset and HOME=/home/me,
    // /home/me/.local/share/pocket-arcade.
    if (const fs::path chosen = Environment(variable); chosen.is_absolute()) return chosen / kAppFolder;
    const fs::path home = Environment("HOME");
    return home.empty() ? home : home / belowHome / kAppFolder;
}

}  // namespace

std::string DefaultDataDir() {
    const fs::path folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    Require(!folder.empty(), "HOME is not set: say where to keep progress with --data-dir DIR");
    return folder;
}

std::string DefaultSettingsFile() {
    const fs::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    return folder.empty() ? folder : folder / "settings.json";
}

std::string FindAssets() {
    // The link names the running binary, so the working directory plays no part. For
    // /opt/bin/arcade the candidates are /opt/bin/assets and /opt/share/pocket-arcade/assets.
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {here / "assets", here.parent_path() / "share" / kAppFolder / "assets"}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw std::runtime_error("there is no asset folder beside the program: name one with --assets DIR");
}

std::string Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = Environment(variable);
        // A plain C locale ends the search, so LC_ALL=C gives "en" even when LANG names a
        // language. An empty variable is passed over.
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) break;
        if (!locale.empty()) return locale;
    }
    return "en";
}

void CatchQuitSignals() {
    // Zeroed flags leave SA_RESTART out, which is why a blocking read returns early instead of
    // being resumed.
    struct sigaction action = {};
    action.sa_handler = [](int) { quitSignalled = 1; };
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return quitSignalled != 0;
}

}  // namespace desktop
