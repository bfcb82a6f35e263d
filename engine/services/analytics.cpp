/*
 * Keeps events in memory and, if a file is set, also appends each as one line of JSON. LogEvent
 * stores the event first, so it stays in Events even when writing fails.
 */
#include "engine/services/analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Analytics& analytics = World::Use<Analytics>();
    analytics.events.push_back({std::string(name), std::string(parameter), std::string(value)});
    if (!analytics.file.empty()) analytics.Append(analytics.events.back());
}

bool Analytics::CheckDependencies() {
    const std::string& file = World::Use<Analytics>().file;
    // Opening to append creates a missing file and leaves the content of an existing one alone.
    return file.empty() || std::ofstream(file, std::ios::app).good();
}

void Analytics::Append(const AnalyticsEvent& event) const {
    const nlohmann::json record = {{"time", static_cast<long long>(Time::Wall())},
                                   {"event", event.name},
                                   {"parameter", event.parameter},
                                   {"value", event.value}};
    // A value may come from a download, and need not be valid UTF-8.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Such a line would not fit even in a new file.
    if (line.size() > kFileLimit) return;

    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A missing file sets the error and needs no renaming. At 262,000 bytes, a line of 200 would
    // pass 262,144, so it starts a new file.
    if (!error && size + line.size() > kFileLimit) std::filesystem::rename(file, file + ".old", error);
    if (!(std::ofstream(file, std::ios::app) << line << std::flush))
        Log::Warning("analytics cannot be written to " + file);
}
