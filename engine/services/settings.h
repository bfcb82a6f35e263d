#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

/// The app's settings, read by dotted key ("ads.fill.video"). assets/settings.json holds every key with its default,
/// and a new setting needs only a line there. Asking for a key that is not there, or as the wrong type, throws.
/// No message ever holds a value, since some are secrets.
class Settings : public System {
public:
    /// The defaults, with the user's file over them if it is named and exists. A user's file that is malformed, or has
    /// an unknown key or a wrong type, is left as it is and the defaults hold, with one line in the log that names the
    /// file and the key.
    explicit Settings(const std::string& userFile = {});
    ~Settings() override;

    static bool GetBool(std::string_view key);
    /// For a key whose default is null, which may be true, false or null.
    static std::optional<bool> GetOptionalBool(std::string_view key);
    static std::string GetString(std::string_view key);
    static std::vector<std::string> GetStrings(std::string_view key);

    /// Lays JSON text over the settings, checked like the user's file: `R"({"online": false})"`.
    static void Override(std::string_view json);
    /// Reads the user's file again. If it has become faulty, the settings stay as they are.
    static void Reload();

private:
    struct State;
    static State& Current();

    std::unique_ptr<State> state;
};
