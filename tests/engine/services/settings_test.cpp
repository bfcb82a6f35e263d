#include "engine/services/settings.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "tests/engine/services/scratch_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SettingsFile : public testing::Test {
protected:
    SettingsFile() {
        Resources::StandIn(
            "settings.json",
            R"({"online": null, "list": [], "game": {"lives": 3, "speed": 1.5, "key": "k", "hard": false}})");
    }

    ScratchFolder folder;
    World world;
};

TEST_F(SettingsFile, TheUsersFileAndOverridesLieOverTheDefaultsKeyByKey) {
    World::Use<Settings>(folder.Write("mine.json", R"({"online": true, "list": ["mine"], "game": {"key": "mine"}})"));
    Settings::Override(R"({"online": null, "game": {"key": "over"}})");
    // The user's list replaces the default one, while objects are merged key by key.
    EXPECT_EQ(Settings::GetStrings("list"), std::vector<std::string>{"mine"});
    EXPECT_EQ(Settings::GetString("game.key"), "over");
    // A null in the override counts as a value and hides the file's true.
    EXPECT_EQ(Settings::GetOptionalBool("online"), std::nullopt);
    EXPECT_THAT(MessageOf([] { Settings::GetString("game.key.left"); }), HasSubstr("game.key.left"));
    EXPECT_THAT(MessageOf([] { Settings::GetBool("game.key"); }), HasSubstr("game.key"));

    // The default for "hard" is false. It is still true after the half-written text, so a failed
    // reload keeps what was last read, and the override survives both reloads.
    for (const char* text : {R"({"game": {"hard": true}})", "half written {"}) {
        folder.Write("mine.json", text);
        Settings::Reload();
        EXPECT_TRUE(Settings::GetBool("game.hard"));
        EXPECT_EQ(Settings::GetString("game.key"), "over");
    }
}

TEST_F(SettingsFile, AFaultyUsersFileIsLeftAsItIsAndTheDefaultsHoldWithOneLineNamingTheFileAndKeyButNoValue) {
    const Object listener;
    std::vector<std::string> errors;
    Log::SetEnabled(true);
    Log::OnLine().Subscribe(listener, [&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // "lives" is a whole number because its default is 3, and 4000000000 does not fit 32 bits.
    // 1e999 is too large even for a double, while -1e39 fits a double but not a float.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"game\":\n{\"key\": \"SECRET}}", "line 2, after the key \"key\""},
        {"", "malformed"},
        {R"(["SECRET"])", "one JSON object"},
        {R"({"game": {"kee": "SECRET"}})", "unknown key \"game.kee\""},
        {R"({"game": "SECRET"})", "\"game\" must be an object"},
        {R"({"game": {"lives": 1.5}})", "\"game.lives\" must be a whole number"},
        {R"({"game": {"lives": 4000000000}})", "\"game.lives\" must be a whole number"},
        {R"({"game": {"speed": 1e999}})", "too large"},
        {R"({"game": {"speed": -1e39}})", "\"game.speed\" must be a number within 3.4e38 of 0"},
        {R"({"online": "SECRET"})", "\"online\" must be true, false or null"},
        {R"({"list": ["SECRET", 1]})", "\"list\" must be a list of texts"},
    };
    for (const auto& [text, complaint] : cases) {
        errors.clear();
        const std::string file = folder.Write("mine.json", text);
        EXPECT_EQ(MessageOf([&] { Settings settings(file); }), "") << text;
        // Stops the test here if no line came, as errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_THAT(errors[0], AllOf(HasSubstr(file), HasSubstr(complaint), Not(HasSubstr("SECRET"))));
        EXPECT_EQ(folder.Read("mine.json"), text);
    }
    errors.clear();
    // A folder in place of the file exists but cannot be read, which is an error; a file that does
    // not exist is none.
    Settings unreadable(folder.path);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("cannot be read"));
    errors.clear();
    Settings absent(folder.File("absent.json"));
    EXPECT_THAT(errors, testing::IsEmpty());

    // A good key beside a faulty one is not laid over the defaults either: the file is taken whole or not at all.
    World::Use<Settings>(folder.Write("mine.json", R"({"game": {"key": "mine", "lives": "many"}})"));
    EXPECT_EQ(Settings::GetString("game.key"), "k");
    // The callback refers to the local list, which ends before the fixture's world does.
    Log::OnLine().Unsubscribe(listener);
}

}  // namespace
