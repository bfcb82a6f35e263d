#include "engine/platform/options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/strings.h"
#include "program_version.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Blocks this large or larger are mapped on their own and handed back when freed.
constexpr int kMappedBlock = 128 * 1024;

constexpr int kNarrowest = 90;
constexpr int kWidest = 2160;
// Height over width, with room for sizes that were rounded to whole pixels.
constexpr float kShortest = 16.0f / 9 * 0.99f;
constexpr float kTallest = 20.0f / 9 * 1.01f;

Vec2i ParseSize(const std::string& text) {
    const auto parts = Split(ToLower(text), 'x');
    const int width = ParseInt(parts.front()).value_or(0);
    const int height = ParseInt(parts.back()).value_or(0);
    if (parts.size() != 2 || width < kNarrowest || width > kWidest || height < width * kShortest ||
        height > width * kTallest) {
        throw CLI::ValidationError(
            "--size", fmt::format("give a phone's shape from 9:16 to 9:20, {} to {} pixels wide, such as 540x960",
                                  kNarrowest, kWidest));
    }
    return {width, height};
}

uint64_t ParseSeed(const std::string& text) {
    const auto seed = ParseLong(text);
    if (!seed) throw CLI::ValidationError("--seed", "give a whole number");
    return static_cast<uint64_t>(*seed);
}

void Describe(CLI::App& parser, LaunchOptions& options) {
    parser.add_option("--data-dir", options.dataDir, "Where progress is kept (pocket-arcade in the XDG data folder)")
        ->type_name("DIR");
    parser
        .add_option("--settings", options.settingsFile,
                    "Your settings (pocket-arcade/settings.json in the XDG configuration folder)")
        ->type_name("FILE");
    parser
        .add_option(
            "--assets", options.assetsDir,
            "The art, sounds and levels (assets beside the program, or ../share/pocket-arcade/assets once installed)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "The frame in pixels, from 9:16 to 9:20 (540x960)")
        ->type_name("WxH");
    parser
        .add_option_function<std::string>(
            "--seed", [&options](const std::string& text) { options.seed = ParseSeed(text); },
            "Seeds the games' random numbers")
        ->type_name("N");
    parser.add_option("--language", options.language, "Such as en or vi (the system's)")->type_name("CODE");
}

// The C library raises its threshold for mapping big blocks to the largest one freed so far, and keeps anything
// smaller in its heap from then on. A scene that makes and frees megabytes, as the tower game's physics does, then
// leaves that heap fragmented and a little larger after every visit. A fixed threshold keeps the app's size flat.
void KeepBigBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedBlock);
#endif
}

void Complain(const std::string& program, const std::string& problem) {
    fmt::print(stderr, "{}: {}\n", program, ReplaceAll(problem, "\n", " "));
}

}  // namespace

int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const LaunchOptions&)>& run) {
    LaunchOptions options;
    CLI::App parser(description, name);
    Describe(parser, options);
    parser.set_version_flag("--version", name + " " + kVersion);
    try {
        parser.parse(argc, argv);
        KeepBigBlocksMapped();
        run(options);
        return 0;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        Complain(name, fmt::format("{} (see {} --help)", error.what(), name));
        return kBadUsage;
    } catch (const std::exception& error) {
        Complain(name, error.what());
        return kFailed;
    }
}
