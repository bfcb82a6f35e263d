/*
 * Exercises the secure store, the data services and the full-screen ad callbacks through a booted
 * test app. Values are written under readable names, and the tests then reach past the interface
 * to the raw entry in app.Store() to compare or damage it. A damaged entry has to read as absent,
 * so callers get their default or an empty result.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/services/settings.h"
#include "games/number_merge/Root/data_modules.h"
#include "games/number_merge/Root/optional_modules.h"
#include "games/number_merge/Root/security_stashel.h"
#include "games/number_merge/Root/services_manager.h"
#include "tests/support/test_app.h"

namespace {

using Root::SecurityStashel;

TEST(NumberMergeStore, TheStoredFormIsTheWorkedExample) {
    // Fixed settings make the entry name and the stored text repeatable. If the literals below
    // stop matching, the stored form has changed, and entries written earlier may no longer be
    // readable.
    TestApp app({.settings = R"({"secure_store": {"salt": "0102030405060708",
                                                   "name_phrase": "00112233445566778899aabbccddeeff",
                                                   "value_phrase": "ffeeddccbbaa99887766554433221100"}})"});
    app.Boot();
    Root::ServicesManager::DataSecure().SetObject("SaveGame", Root::Json(nullptr));
    EXPECT_EQ(app.Store().GetString("d75813b338407be46cd2d980599af50f"),
              "jCakWCfnC7e11RP7bp+CNl0UKHLO0qdY2KXZqrjX3K97A4RzH3BQmUIeCx1Q1gn4");
    EXPECT_EQ(SecurityStashel::GetSecurityValue("SaveGame"), "null");
    // The entry exists and holds the text "null", yet a JSON null counts as no object.
    EXPECT_FALSE(Root::ServicesManager::DataSecure().GetObject("SaveGame").has_value());
}

TEST(NumberMergeStore, NamesAreHashedAndAnyChangeMakesAnEntryAbsent) {
    TestApp app;
    app.Boot();
    SecurityStashel::SetInt("stars", 42);
    const std::string name = SecurityStashel::EntryName("stars");
    EXPECT_THAT(name, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(name, SecurityStashel::EntryName("stars"));
    EXPECT_NE(name, SecurityStashel::EntryName("star"));
    EXPECT_FALSE(app.Store().HasKey("stars"));
    EXPECT_EQ(SecurityStashel::GetInt("stars", 0), 42);

    // The cases fail at different depths: no text, text that is not Base64, Base64 that Encrypt
    // did not make, and real Encrypt output. The last shows that being decryptable is not enough
    // for an entry to count.
    for (const std::string& damaged :
         std::vector<std::string>{"", "!!not base64!!", "QUJD", SecurityStashel::Encrypt("short")}) {
        app.Store().SetString(name, damaged);
        // The raw entry is still there, so HasKey has to judge its content and not just its
        // presence.
        EXPECT_FALSE(SecurityStashel::HasKey("stars")) << damaged;
        EXPECT_EQ(SecurityStashel::GetInt("stars", -1), -1);
    }
    SecurityStashel::SetString("word", "seven");
    EXPECT_EQ(SecurityStashel::GetInt("word", 3), 3) << "a value that does not parse gives the default";
}

TEST(NumberMergeStore, TheDataServicesReadBackWhatTheyWroteAndDefaultsOtherwise) {
    TestApp app;
    app.Boot();
    // Both services go through the same steps, so code that holds an IDataService can use either
    // one.
    for (Root::IDataService* data : {&Root::ServicesManager::DataNormal(), &Root::ServicesManager::DataSecure()}) {
        EXPECT_TRUE(data->GetBool("missing", true));
        data->SetBool("flag", false);
        EXPECT_FALSE(data->GetBool("flag", true));
        data->SetFloat("ratio", 0.25f);
        EXPECT_FLOAT_EQ(data->GetFloat("ratio", 1), 0.25f);
        data->SetObject("record", Root::Json{{"a", 1}});
        EXPECT_EQ((*data->GetObject("record"))["a"], 1);
        EXPECT_EQ(data->GetString("absent", "fallback"), "fallback");
    }
    // One locator for the scene, made once, with its modules made once.
    EXPECT_EQ(&Root::ServicesManager::DataSecure(), &Root::ServicesManager::DataSecure());
    EXPECT_EQ(Node::FindComponents<Root::ServicesManager>().size(), 1u);
    // Overwrites the raw entry that the loop's secure pass wrote, so the empty result below comes
    // from the damage and not from a missing record.
    app.Store().SetString(SecurityStashel::EntryName("record"), "tampered");
    EXPECT_FALSE(Root::ServicesManager::DataSecure().GetObject("record"));
}

TEST(NumberMergeStore, AFinishedFullScreenAdRunsItsCallbackOnceOnTheNextFrame) {
    TestApp app;
    app.Boot();
    Root::ServicesManager& services = *Root::ServicesManager::Instance();
    int finished = 0;
    int skipped = 0;
    services.SetWaitFullAdsClose([&finished] { ++finished; }, [&skipped] { ++skipped; });
    services.OnFullAdsFinish();
    // No frame has run yet, so a callback called directly from OnFullAdsFinish would already show
    // here as 1.
    EXPECT_EQ(finished, 0);
    app.RunFrames(2);
    // A second finish without a new SetWaitFullAdsClose must find nothing to run, or the count
    // would reach 2.
    services.OnFullAdsFinish();
    app.RunFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(skipped, 0);
}

}  // namespace
