/*
 * Runs the app on a private copy of the assets in which one file is spoilt, or on a spoilt
 * settings file, and asks that the game reading it can still be entered and left by touch. The 16
 * entries of `kFiles` and the 3 of `kDamages` multiply to 48 cases. For each, the test copies the
 * assets, does the damage and then starts the app, since the damage has to be on disk before the
 * app reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/log.h"
#include "engine/platform/desktop.h"
#include "engine/platform/options.h"
#include "tests/app/ways_out.h"

namespace {

namespace fs = std::filesystem;

/// One file of each kind that a game reads, and the game that reads it.
struct DataFile {
    const char* name;
    const char* path;  // in the asset folder; null for the player's settings file
    const char* tile;
};

constexpr DataFile kFiles[] = {
    {"PlayerSettings", nullptr, "PlaySnake"},  // the player's own settings file, on the shipped defaults
    {"TowerLevels", "tower_descent/levels.json", "PlayBallDown"},
    {"TowerShapes", "tower_descent/towers.json", "PlayBallDown"},
    {"CannonTowers", "cannon_tower/towers.json", "PlayFireBall"},
    {"CannonPatterns", "cannon_tower/patterns.json", "PlayFireBall"},
    {"CannonTexts", "cannon_tower/Localization/Localization_English.json", "PlayFireBall"},
    {"WaterMap", "water_line/Kastels/Map/map1.json", "PlayWaterBall"},
    {"WaterLines", "water_line/Json/LinePrompt/Line1.json", "PlayWaterBall"},
    {"WaterTable", "water_line/Pack/ExcelData/Level_Item.bytes", "PlayWaterBall"},
    {"MergeTile", "number_merge/tiles/join_side_01.svg", "PlayMerger13"},
    {"SnakeTexts", "ball_snake/strings/en/strings.xml", "PlaySnake"},
    {"BottleLevels", "bottle_flip/RandomLevels.json", "PlayBootle"},
    {"BottleRoom", "bottle_flip/rooms/level_00.json", "PlayBootle"},
    {"HoopChallenges", "hoop_flap/challenges.xml", "PlayPevvyDunk"},
    {"ShieldLevel", "rising_shield/levels/level00.json", "PlayVaulto"},
    {"HubSound", "shell/sounds/click.ogg", "PlayVaulto"},
};

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Damage {
    const char* name;
    std::string (*spoil)(const std::string& contents);
};

const Damage kDamages[] = {
    {"CutShort", [](const std::string& contents) { return contents.substr(0, contents.size() / 2); }},
    {"Garbage",
     [](const std::string& contents) {
         std::string garbage = contents;
         // Overwrites one byte in seven with a value computed from its position, so a failing case
         // meets the same bytes again: offset 0 becomes 0, offset 7 becomes 217, offset 14 becomes
         // 434 % 256 = 178.
         for (size_t at = 0; at < garbage.size(); at += 7) garbage[at] = static_cast<char>(at * 31 % 256);
         return garbage;
     }},
    {"Extreme",
     [](const std::string& contents) {
         static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
         std::string extreme;
         int count = 0;
         for (std::sregex_iterator at(contents.begin(), contents.end(), number), end; at != end; ++at) {
             extreme += at->prefix();
             // Alternates between a number too big for 64 bits and one below the range of a float,
             // so `[3, 0.5]` turns into `[99999999999999999999, -1e39]`. The pattern also finds
             // digits inside names and strings, and these are replaced too.
             extreme += ++count % 2 ? "99999999999999999999" : "-1e39";
             if (std::next(at) == end) extreme += at->suffix();
         }
         // Without a number the loop adds nothing, and the contents go back as they were rather
         // than empty.
         return count ? extreme : contents;
     }},
};

struct Case {
    const DataFile* file;
    const Damage* damage;
};

class DamagedFile : public testing::TestWithParam<Case> {};

TEST_P(DamagedFile, TheAppStillReachesAPlayableScreenAndTheWayBack) {
    const auto [file, damage] = GetParam();
    const TempFolder folder;
    const fs::path assets = folder.File("assets");
    fs::copy(desktop::FindAssets(), assets, fs::copy_options::recursive);
    std::string settings = "{}";
    if (file->path) {
        const fs::path damaged = assets / file->path;
        // Read to the end before the stream below opens the same path, since `trunc` empties the
        // file.
        const std::string spoilt = damage->spoil(Read(damaged));
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << spoilt;
    } else {
        // The shipped settings are spoilt in memory and written outside the assets, whose own copy
        // stays whole.
        settings = damage->spoil(Read(assets / "settings.json"));
    }

    TestApp app(LaunchOptions{.dataDir = folder.File("data"),
                              .settingsFile = folder.Write("settings.json", settings),
                              .assetsDir = assets,
                              .seed = 1,
                              .language = "en",
                              .assumeOnline = true});
    app.Enter(file->tile);
    if (PlayerEntry::For(app.Scene())) app.Autoplay(3);
    TouchYourWayToTheHub(app);
    Errors::Take();  // a damaged file may well be reported
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const DataFile& file : kFiles) {
        for (const Damage& damage : kDamages) cases.push_back({&file, &damage});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachKind, DamagedFile, testing::ValuesIn(Cases()), [](const auto& info) {
    return fmt::format("{}_{}", info.param.file->name, info.param.damage->name);
});

}  // namespace
