#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

struct AnalyticsEvent {
    std::string name;
    std::string parameter;
    std::string value;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Events with one text parameter, written to a local JSON-lines file. Nothing leaves the machine.
class Analytics : public System {
public:
    /// A file that would outgrow this becomes "<file>.old", in place of the one before.
    static constexpr size_t kFileLimit = 256 * 1024;

    /// With no file, events are only kept in memory.
    explicit Analytics(std::string file = {}) : file(std::move(file)) {}

    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    /// Whether events can be recorded.
    static bool CheckDependencies();
    /// Since the start.
    static const std::vector<AnalyticsEvent>& Events() { return World::Use<Analytics>().events; }

private:
    void Append(const AnalyticsEvent& event) const;

    std::string file;
    std::vector<AnalyticsEvent> events;
};
