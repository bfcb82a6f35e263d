/*
 * Two separate channels write to standard error. Log lines can be switched off and also go to
 * listeners, while error reports are kept in a list until they are taken. Exceptions reach that
 * list through ReportCurrentException, which puts the object's place in front of the message.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/core/node.h"

namespace {

constexpr size_t kMostErrorsKept = 200;

bool logEnabled = true;
// Empties only through Take; once it is full, further reports are neither printed nor kept.
std::vector<std::string> errors;

void Print(const char* prefix, std::string_view line) {
    // The length is passed along because a string_view need not end in a zero.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

std::string Describe(const Object* source) {
    if (!source) return {};
    if (const auto* node = dynamic_cast<const Node*>(source)) return node->Path() + ": ";
    const auto* component = dynamic_cast<const Component*>(source);
    return source->TypeName() + (component ? " on " + component->node().Path() : "") + ": ";
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    // Off silences the listeners as well as the printing.
    if (!logEnabled) return;
    Print(level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "", line);
    OnLine().Raise(level, line);
}

bool Log::Enabled() {
    return logEnabled;
}
void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

Event<Log::Level, std::string_view>& Log::OnLine() {
    // Made on first use, so that subscribing works even during static initialisation.
    static Event<Level, std::string_view> event;
    return event;
}

void Errors::Report(std::string message) {
    if (errors.size() >= kMostErrorsKept) return;
    // Printed first, since the next line moves the message away.
    Print("engine error: ", message);
    errors.push_back(std::move(message));
}

void Errors::ReportCurrentException(const Object* source) {
    try {
        // Rethrows the exception being handled to learn its type. Outside a catch block this would
        // end the program.
        throw;
    } catch (const std::exception& exception) {
        Report(Describe(source) + exception.what());
    } catch (...) {
        Report(Describe(source) + "unknown exception");
    }
}

const std::vector<std::string>& Errors::All() {
    return errors;
}
std::vector<std::string> Errors::Take() {
    return std::exchange(errors, {});
}

void Require(bool condition, std::string_view message) {
    if (!condition) throw std::logic_error(std::string(message));
}
