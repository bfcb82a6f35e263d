/*
 * Runs Device and Analytics with the system replaced by hooks and scratch files. Each test makes a
 * world and installs the service in it with World::Use, then calls the static functions, which act
 * on the installed service. What was opened or launched is read back from Device::Record, and
 * events from the file they were written to.
 */
#include "engine/services/device.h"

#include <gmock/gmock.h>

#include "engine/services/analytics.h"
#include "engine/services/settings.h"
#include "tests/engine/services/scratch_folder.h"

namespace {

using testing::ElementsAre;

TEST(Device, OnlyAddressesReachTheSystemsOpener) {
    const World world;
    std::vector<std::string> handed;
    World::Use<Device>(DeviceHooks{.openUrl = [&](const std::string& url) { handed.push_back(url); }});
    // Refused are texts without a scheme, one that reads like an option, a file address in
    // capitals and one with a line break. The shell characters and the space in the accepted
    // address arrive unchanged.
    for (const char* url : {"", "--help:", "/bin/sh", "run.desktop", "./a:b", "FILE:///bin/sh", "https://a\nb",
                            "https://example.org/?a=$(b); c", "mailto:us@example.org"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(handed, ElementsAre("https://example.org/?a=$(b); c", "mailto:us@example.org"));
    EXPECT_EQ(Device::Record().opened, handed);
}

TEST(Device, TheSettingsDecideWhatIsInstalledAndWhetherItIsOnline) {
    const ScratchFolder folder;
    const World world;
    World::Use<Settings>(folder.File("settings.json"));
    World::Use<Device>(DeviceHooks{.isOnline = [] { return false; }});
    EXPECT_FALSE(Device::IsOnline());
    // A refused launch leaves no trace in the record, which ends with the later one alone.
    EXPECT_FALSE(Device::Launch("org.example.other"));

    folder.Write("settings.json", R"({"online": true, "installed_packages": ["org.example.other"]})");
    // Nothing calls Settings::Reload after the file is written, so Launch itself has to see the
    // change. The file's "online" then outweighs the hook, which still says false.
    EXPECT_TRUE(Device::Launch("org.example.other"));
    EXPECT_TRUE(Device::IsOnline());
    EXPECT_THAT(Device::Record().launched, ElementsAre("org.example.other"));
}

TEST(Device, ALanguageIsReadInAnyOfItsUsualSpellings) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"zh-Hant", "zh-Hant"}, {"DE", "de"}, {"C.UTF-8", "en"}, {"", "en"}};
    for (const auto& [given, locale] : cases) {
        const World world;
        World::Use<Device>(DeviceHooks{.language = given});
        EXPECT_EQ(Device::Locale(), locale) << given;
    }
}

TEST(Analytics, EachEventIsOneLineOfAFileThatStaysBounded) {
    const ScratchFolder folder;
    const World world;
    World::Use<Analytics>(folder.File("events.jsonl"));
    Time::SetWall(1000);
    Analytics::LogEvent("Play", "Game", "two\nlines\xff");
    // The line break stays escaped, which keeps the event on one line, and the byte that is not
    // UTF-8 becomes U+FFFD. The first literal is raw, so its \n is two characters; the second ends
    // in a real line break.
    EXPECT_EQ(folder.Read("events.jsonl"), R"({"event":"Play","parameter":"Game","time":1000,"value":"two\nlines)"
                                           "\uFFFD\"}\n");

    for (int i = 0; i < 100; ++i) Analytics::LogEvent("Filler", std::to_string(i), std::string(10'000, 'x'));
    EXPECT_THAT(folder.Read("events.jsonl"), testing::HasSubstr(R"("parameter":"99")"));
    // About a megabyte was logged, and any file set aside beside the current one must keep to the
    // limit too.
    for (const auto& file : std::filesystem::directory_iterator(folder.path))
        EXPECT_LE(file.file_size(), Analytics::kFileLimit);
}

}  // namespace
