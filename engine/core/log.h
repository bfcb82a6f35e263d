#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// The games' own log, on standard error. The app may switch it off.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    static bool Enabled();
    static void SetEnabled(bool enabled);
    /// Raised for each line written while the log is on.
    static Event<Level, std::string_view>& OnLine();
};

/// The engine's error channel, for faults in the program. Nothing silences it, and a report fails a test.
class Errors {
public:
    static void Report(std::string message);
    /// Reports the exception being handled, with the object whose code threw it, if known.
    static void ReportCurrentException(const Object* source);
    /// The reports so far; only the first few hundred are kept.
    static const std::vector<std::string>& All();
    /// Hands the reports over and forgets them.
    static std::vector<std::string> Take();
};

/// Runs game code at the engine's edge: an exception is reported and the frame goes on.
template <class Function>
void Guarded(const Object* source, Function&& function) {
    try {
        function();
    } catch (...) {
        Errors::ReportCurrentException(source);
    }
}

/// Checks a precondition. The message should say what to do about it.
void Require(bool condition, std::string_view message);
