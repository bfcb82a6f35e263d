/*
 * Checks how DataReader turns untrusted JSON values and text into usable settings: a good value
 * passes through, a number outside its range is clamped, and anything of the wrong type gives the
 * caller's fallback. Each test builds a reader under a file name, reads through it while an
 * ErrorLines collects the log, then compares both the results and the complaints. A reader
 * remembers which faults it has logged, so the order of reads and the lifetime of the reader
 * decide which lines appear.
 */
#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/data_reader.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace {

using nlohmann::json;

/// The error lines that the log gets while it lives.
class ErrorLines {
public:
    ErrorLines() {
        Log::SetEnabled(true);
        // The handler holds a pointer to this object, so the destructor has to unsubscribe before
        // the list goes away.
        Log::OnLine().Subscribe(owner, [this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLines() { Log::OnLine().Unsubscribe(owner); }

    std::vector<std::string> lines;

private:
    const Object owner;
};

TEST(DataReader, ANumberIsCheckedForItsTypeAndClampedIntoItsRange) {
    struct Case {
        // Raw JSON, pasted unquoted into the object below, so a text value carries its own escaped
        // quotes.
        const char* value;
        int asInt;
        float asFloat;
        bool logged;
    };
    // Read with the fallback 7 into the range -10 to 10.
    const Case cases[] = {
        {"3", 3, 3, false},
        {"-2.75", -2, -2.75f, false},
        {"10", 10, 10, false},
        {"12.5", 10, 10, true},
        {"99999999999999999999", 10, 10, true},  // beyond any integer, so stored as a double
        {"18446744073709551615", 10, 10, true},  // the largest unsigned
        {"-9223372036854775808", -10, -10, true},
        {"-1e39", -10, -10, true},  // beyond a float
        {"\"3\"", 7, 7, true},
        {"true", 7, 7, true},
        {"null", 7, 7, true},
        {"[3]", 7, 7, true},
    };
    for (const Case& c : cases) {
        // A new reader for each case, because one reader logs a repeated fault only once and later
        // rows would stay quiet.
        const DataReader file("game/table.json");
        const json object = json::parse(fmt::format(R"({{"speed": {}}})", c.value));
        ErrorLines errors;
        EXPECT_EQ(file.Number(object, "speed", 7, -10, 10), c.asInt) << c.value;
        EXPECT_EQ(file.Number(object, "speed", 7.0f, -10.0f, 10.0f), c.asFloat) << c.value;
        EXPECT_EQ(file.NumberOf(object.at("speed"), "speed", 7.0, -10.0, 10.0), static_cast<double>(c.asFloat))
            << c.value;
        EXPECT_EQ(!errors.lines.empty(), c.logged) << c.value;
        for (const std::string& line : errors.lines)
            EXPECT_THAT(line, testing::StartsWith(R"(game/table.json: "speed" )")) << c.value;
    }
}

TEST(DataReader, AnAbsentKeyIsQuietAndAnythingMisplacedGivesTheDefaultWithOneLineOnce) {
    const DataReader file("game/room.json");
    // The first three names are present with the wrong type; the 1 under "flag" is not taken as
    // true.
    const json room = json::parse(R"({"flag": 1, "name": 2, "pieces": {"x": 1}, "kind": "sofa", "on": false})");
    ErrorLines errors;
    EXPECT_EQ(file.Number(room, "length", 10, 1, 100), 10);
    EXPECT_TRUE(file.Flag(room, "spawnRoom", true));
    EXPECT_TRUE(file.List(room, "decor").empty());
    EXPECT_THAT(errors.lines, testing::IsEmpty());

    EXPECT_EQ(file.Text(room, "kind", "cabinet"), "sofa");
    EXPECT_FALSE(file.Flag(room, "on", true));
    EXPECT_TRUE(file.Flag(room, "flag", true));
    EXPECT_EQ(file.Text(room, "name", "room"), "room");
    EXPECT_TRUE(file.List(room, "pieces").empty());
    // Here the holder itself is an array, which is a fault, unlike an object that merely lacks the
    // key.
    EXPECT_EQ(file.Number(json::parse("[1, 2]"), "length", 10, 1, 100), 10);
    EXPECT_EQ(file.Text(room, "name", "room"), "room");  // the same fault, met again, is not logged again
    EXPECT_THAT(errors.lines,
                testing::ElementsAre(R"(game/room.json: "flag" is not true or false; using true)",
                                     R"(game/room.json: "name" is not a text; using "room")",
                                     R"(game/room.json: "pieces" is not a list; reading none)",
                                     R"(game/room.json: "length" is looked for in something that is not an object)"));
}

TEST(DataReader, AnObjectInTheFilesOrderIsReadInPlace) {
    const DataReader file("game/save.json");
    const auto record = nlohmann::ordered_json::parse(R"({"gems": 1e20, "bottles": [1, 2]})");
    ErrorLines errors;
    EXPECT_EQ(file.Number(record, "gems", 0, 0, 1000), 1000);
    // Comparing addresses shows that the list is a reference into the record, so the record has to
    // outlive it.
    EXPECT_EQ(&file.List(record, "bottles"), &record.at("bottles")) << "not a copy";
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(DataReader, ANumberWrittenAsTextReadsAlike) {
    const DataReader file("game/challenges.xml");
    ErrorLines errors;
    EXPECT_EQ(file.NumberOfText(" 42 ", "count", 1, 0, 100), 42);
    EXPECT_EQ(file.NumberOfText("4e12", "count", 1, 0, INT_MAX), INT_MAX);
    EXPECT_EQ(file.NumberOfText("0.25", "gap", 1.0f, 0.0f, 2.0f), 0.25f);
    EXPECT_EQ(file.NumberOfText("nan", "gap", 1.0f, 0.0f, 2.0f), 1.0f);
    EXPECT_EQ(file.NumberOfText("12a", "count", 1, 0, 100), 1);
    // "count" is reported twice, since being out of range and not being a number are different
    // faults. The surrounding spaces of " 42 " cause no line.
    EXPECT_THAT(errors.lines,
                testing::ElementsAre(
                    R"(game/challenges.xml: "count" is 4000000000000, outside 0 to 2147483647; using 2147483647)",
                    R"(game/challenges.xml: "gap" is not a number; using 1)",
                    R"(game/challenges.xml: "count" is not a number; using 1)"));
}

}  // namespace
