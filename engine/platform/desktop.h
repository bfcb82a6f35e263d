#pragma once

#include <string>

/// What the desktop's conventions decide.
namespace desktop {

/// Throws when the environment names no home.
std::string DefaultDataDir();
/// The file need not exist. Empty when the environment names no home.
std::string DefaultSettingsFile();
/// Beside the program, as it is built or installed. Throws when it is in neither place.
std::string FindAssets();
/// Such as "de_DE.UTF-8".
std::string Language();

/// From here on SIGINT and SIGTERM end nothing: they interrupt a blocking read and are noted.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace desktop
