/*
 * Picks benchmark rows by name, measures them one after another and prints a table or JSON. Each
 * chosen row runs in a forked child that leaves its result as JSON in a temporary file, which the
 * parent reads once the child has ended. A crash therefore costs only that row. The exit status is
 * 1 if a row reported an error and 2 if no row matched the names.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "tests/support/harness/temp_folder.h"
#include "tools/bench/bench.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "Usage: arcade-bench [--json] [NAME...]\n"
    "Measures each row whose name contains one of the NAMEs, or every row. The rows are:\n";

// If measuring throws, the list of figures stays empty and the exception's text is the error. If
// the engine merely logged errors, the figures are kept and the first logged error is added.
Json Measure(const bench::Row& row) {
    Json result{{"name", row.name}, {"figures", Json::array()}};
    try {
        for (const bench::Figure& figure : row.measure()) {
            // Reaching the budget exactly still keeps it, and a figure without a budget always
            // counts as kept.
            result["figures"].push_back({{"name", figure.name},
                                         {"value", figure.value},
                                         {"unit", figure.unit},
                                         {"budget", figure.budget ? Json(*figure.budget) : Json()},
                                         {"kept", !figure.budget || figure.value <= *figure.budget}});
        }
        if (!Errors::All().empty()) result["error"] = Errors::All().front();
    } catch (const std::exception& error) {
        result["error"] = error.what();
    }
    return result;
}

Json MeasureInOwnProcess(const bench::Row& row) {
    const TempFolder folder;
    const std::string file = folder.File("row.json");
    // Text still in the buffer would be copied into the child and might be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // Whatever a row prints goes to standard error, so it cannot get into the table or the
        // JSON.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before _exit.
        std::ofstream(file) << Measure(row).dump(-1, ' ', false, Json::error_handler_t::replace);
        // Skips destructors and exit handlers, so the child does not tear down what it has in
        // common with the parent.
        _exit(0);
    }
    if (child > 0) waitpid(child, nullptr, 0);
    // Parsing without exceptions gives a discarded value for a missing or truncated file. A fork
    // that failed ends up there too.
    const Json result = Json::parse(std::ifstream(file), nullptr, false);
    if (!result.is_discarded()) return result;
    return {{"name", row.name}, {"figures", Json::array()}, {"error", "its process ended early"}};
}

void Print(const Json& row) {
    fmt::print("{}\n", row["name"].get<std::string>());
    for (const Json& figure : row["figures"]) {
        const Json& budget = figure["budget"];
        // JSON has no NaN or infinity; dump writes them as null, which is shown here as NAN.
        const double value = figure["value"].is_number() ? figure["value"].get<double>() : NAN;
        const std::string verdict =
            budget.is_null() ? ""
                             : fmt::format("at most {:<5g} {}", budget.get<double>(), figure["kept"] ? "ok" : "OVER");
        fmt::print("  {:<44} {:>9.4g} {:<6} {}\n", figure["name"].get<std::string>(), value,
                   figure["unit"].get<std::string>(), verdict);
    }
    if (row.contains("error")) fmt::print("  FAILED: {}\n", row["error"].get<std::string>());
}

// A part of the name is enough: "cup" chooses circles_in_a_cup. Several names widen the choice.
bool IsChosen(const bench::Row& row, const std::vector<std::string>& names) {
    return names.empty() ||
           std::ranges::any_of(names, [&](const std::string& name) { return row.name.find(name) != name.npos; });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names(argv + 1, argv + argc);
    // Options are taken out of the list wherever they stand, so what is left are names. A mistyped
    // option is taken for a name.
    const bool asJson = std::erase(names, "--json") > 0;
    const bool wantsHelp = std::erase(names, "--help") > 0;
    const auto isChosen = [&names](const bench::Row& row) { return IsChosen(row, names); };
    if (wantsHelp || std::ranges::none_of(bench::Row::All(), isChosen)) {
        std::FILE* out = wantsHelp ? stdout : stderr;
        std::fputs(kUsage, out);
        for (const bench::Row& row : bench::Row::All()) fmt::print(out, "  {}\n", row.name);
        return wantsHelp ? 0 : 2;
    }

    // A missed budget is shown but is no failure: the figures depend on what else the machine is doing.
    Json rows = Json::array();
    bool failed = false;
    for (const bench::Row& row : bench::Row::All()) {
        if (!isChosen(row)) continue;
        rows.push_back(MeasureInOwnProcess(row));
        failed |= rows.back().contains("error");
        if (!asJson) Print(rows.back());
    }
    if (asJson) fmt::print("{}\n", Json{{"rows", rows}}.dump(2));
    return failed ? 1 : 0;
}
