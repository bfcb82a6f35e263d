/*
 * Runs arcade-drive and pocket-arcade as separate processes and checks their answers, exit status
 * and complaints. The usual course is to start a Program, send it commands through Ask, call
 * Finish for the exit status and then compare Complaints. Where values must outlive a run,
 * successive processes are given the same TempFolder through --data-dir.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/bitmap.h"
#include "tests/support/harness/program.h"

using nlohmann::json;
using testing::HasSubstr;

namespace {

const json kDone = {{"ok", true}};

// Pairs one line sent with one line read. A caller that writes without reading, and then calls
// Ask, would get the answer to the earlier line. A reply that is not JSON throws here and fails
// the test.
json Ask(const Program& driver, const std::string& line) {
    driver.WriteLine(line);
    return json::parse(driver.ReadLine());
}

TEST(Driver, StoredValuesKeepTheirKindAndOutliveTheRun) {
    const TempFolder data;
    Program first({"arcade-drive", "--data-dir", data.Path()});
    // The last line is a raw string, so its quotes and backslashes reach the driver as typed. The
    // driver unescapes them, and the stored text ends in a backslash and a newline.
    for (const char* line : {"set int best -7", "set float best 0.1", R"(set string "two words" "a \"b\"\\\n")"})
        EXPECT_EQ(Ask(first, line), kDone) << line;

    // Started while the first process still holds the folder: the newcomer must give up with
    // status 1 and leave the first undisturbed.
    Program rival({"arcade-drive", "--data-dir", data.Path()});
    EXPECT_EQ(rival.Finish(), 1);
    EXPECT_EQ(first.Finish(), 0) << first.Complaints();

    const Program second({"arcade-drive", "--data-dir", data.Path()});
    EXPECT_EQ(Ask(second, "get int best")["value"], -7);
    // The value is stored as a float, yet it must equal the double 0.1 exactly. That works only
    // because the driver answers with the float's short digits, not with 0.10000000149.
    EXPECT_EQ(Ask(second, "get float best")["value"], 0.1);
    EXPECT_EQ(Ask(second, R"(get string "two words")")["value"], "a \"b\"\\\n");
    // The key holds an int and a float but no string. Kinds are kept apart, and a missing value is
    // a null, not an error.
    EXPECT_EQ(Ask(second, "get string best"), (json{{"ok", true}, {"value", nullptr}}));
}

TEST(Driver, EachBadLineGetsOneErrorAndTheRunGoesOn) {
    Program driver({"arcade-drive"});
    // The lines fail at different checks: "wait 1e30" passes the longest wait, "tap 1 2 3" has a
    // word too many, and the byte FF is not valid UTF-8 but must still come back inside valid
    // JSON.
    for (const char* line : {"", "jump", "wait", "wait soon", "wait -1", "wait 1e30", "tap NoSuchButton", "tap 1 2 3",
                             "tap \"open", "tap \xFF", "press 1 nan", "key Pedal", "get bool x", "set int x 1.5",
                             "autoplay 1", "shot /no/such/folder/a.png"}) {
        const json answer = Ask(driver, line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer.value("error", ""), "") << line;
    }
    // The carriage return after Space counts as a blank, so lines that end in CR LF work too.
    for (const char* line : {"wait 0.1", "press 5 5", "move 9 9", "release", "tap 5 5", "key Space\r"})
        EXPECT_EQ(Ask(driver, line), kDone) << line;
    EXPECT_EQ(Ask(driver, "state")["errors"], json::array());
    EXPECT_EQ(driver.Finish(), 0) << driver.Complaints();
}

TEST(Driver, ItDescribesAndDrawsTheAppWithNoDisplay) {
    Program driver({"arcade-drive", "--size", "270x600"}, {"DISPLAY"});
    const json state = Ask(driver, "state");
    EXPECT_EQ(state["scene"], "Logo");
    EXPECT_EQ(state["time_scale"], 1);
    // A missing key makes at() throw, so this passes only if "ad" is present and null.
    EXPECT_EQ(state.at("ad"), nullptr);
    for (const char* list : {"texts", "buttons", "events", "opened", "sounds", "errors"})
        EXPECT_TRUE(state.at(list).is_array()) << list;

    // Not an equality, because the tree leaves out inactive nodes together with all that hangs
    // below them.
    EXPECT_GE(Ask(driver, "stats").at("nodes"), Ask(driver, "tree").at("nodes").size());
    ASSERT_EQ(Ask(driver, R"(shot "a shot.png")"), kDone);
    std::ifstream file(driver.Home().File("a shot.png"), std::ios::binary);
    EXPECT_EQ(Bitmap::Decode(std::string(std::istreambuf_iterator<char>(file), {})).value().size, Vec2i(270, 600));
    EXPECT_EQ(driver.Finish(), 0) << driver.Complaints();
}

TEST(Driver, ASignalQuitsProperlyEvenInALongWait) {
    const TempFolder data;
    Program driver({"arcade-drive", "--data-dir", data.Path()});
    Ask(driver, "set int kept 1");
    // Sent without Ask, since the answer to a wait of a whole day would hold up the test.
    driver.WriteLine("wait 86400");
    driver.Signal(SIGTERM);
    EXPECT_EQ(driver.Finish(), 0);
    // The value was set before the signal, so finding it shows that quitting on SIGTERM still
    // saved the store.
    EXPECT_EQ(Ask(Program({"arcade-drive", "--data-dir", data.Path()}), "get int kept")["value"], 1);
}

TEST(Programs, WhatKeepsOneFromStartingGetsOneLineOfAdvice) {
    const TempFolder folder;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"arcade-drive", "--fast"}, "--help"},
        {{"arcade-drive", "--size", "960x540"}, "such as 540x960"},
        {{"arcade-drive", "--seed", "many"}, "whole number"},
        {{"arcade-drive", "--assets", folder.Path()}, "--assets"},
        {{"arcade-drive", "--settings", folder.File("none.json")}, "none.json"},
        {{"pocket-arcade"}, "no display"},
    };
    for (const auto& [arguments, advice] : cases) {
        Program program(arguments, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
        EXPECT_GT(program.Finish(), 0) << advice;
        EXPECT_THAT(program.Complaints(), HasSubstr(advice));
        EXPECT_EQ(std::ranges::count(program.Complaints(), '\n'), 1) << program.Complaints();
    }
}

TEST(Programs, AFaultySettingsFileIsNamedInOneLineAndTheAppStartsOnTheDefaults) {
    const TempFolder folder;
    const std::string settings = folder.Write("odd.json", R"({"colour": 1})");
    Program driver({"arcade-drive", "--data-dir", folder.Path(), "--settings", settings});
    EXPECT_EQ(Ask(driver, "wait 11"), kDone);
    EXPECT_EQ(Ask(driver, "state")["scene"], "MainMenuGame");
    EXPECT_EQ(driver.Finish(), 0);
    EXPECT_THAT(driver.Complaints(), HasSubstr("odd.json: unknown key \"colour\""));
    EXPECT_EQ(std::ranges::count(driver.Complaints(), '\n'), 1) << driver.Complaints();
}

}  // namespace
