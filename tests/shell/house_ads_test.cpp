/*
 * Runs the hub against a real HTTP server on this machine that hands out a list of house ads and
 * their icons. The list is fetched during the launch scene, and its apps then fill the slots, the
 * banner and the interstitial when the ad network has none. Game time and the server's real time
 * differ, so most tests move the clock with `Pass`, which nearly halts it during a download. The
 * list or the server's behaviour is set before the step that fetches it.
 */
#include <thread>

#include "engine/services/http.h"
#include "engine/ui/graphic.h"
#include "shell/house_ads/inter_my_ads.h"
#include "tests/shell/list_server.h"
#include "tests/shell/test_hub.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNoNetwork = "Please connect network!";

/// The hub with no network interstitial or banner, so that the house ads stand in.
class HouseHub : public TestHub {
public:
    // The address goes into the JSON as it is, so it must hold no quote or backslash.
    explicit HouseHub(const std::string& listUrl)
        : TestHub({.settings = R"({"ads": {"fill": {"interstitial": false, "banner": false}}, "house_ads": {"url": ")" +
                               listUrl + "\"}}"}) {}

    // The list is fetched while the launch scene is up, so its answer is in before the menu opens.
    void Load() {
        WaitForScene("Looogo");
        Pass(0.2f);
        OpenMenu();
    }

    /// As `Wait`, but time all but stands while the real server is answering.
    void Pass(float seconds) {
        // Before each normal frame, frames of 1 ms run until no request is pending, with a real
        // pause in each for the server's threads. A request that gets no answer holds the loop
        // until the hub gives it up, so `Wait` is used for those.
        for (float left = seconds; left > 0; left -= Time::kFrame) {
            SetFrameLength(0.001f);
            for (; Http::Pending() > 0; RunFrames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            SetFrameLength(Time::kFrame);
            RunFrames();
        }
    }

    // In a slot, child 0 is the icon and child 1 the name.
    static std::string NameOn(int slot) { return List()._WERE_APP_APPEAR[slot]->Child(1).Need<ui::Text>().Value(); }
    static Sprite IconOn(int slot) { return List()._WERE_APP_APPEAR[slot]->Child(0).Need<ui::Image>().sprite; }
    static MyAds& List() { return *MyAds::instance; }
};

TEST(HouseAdChoice, TakesTheFirstAppNotInstalledFromTheStartAndNeverWraps) {
    struct Case {
        std::vector<bool> installed;
        int start;
        int chosen;
    };
    // The cases fit a search from the start index to the end, then one from index 0, with 0 as the
    // answer when every app is installed. For {true, false, true} from 2, index 2 is installed and
    // the end is reached, so the second search gives 1. A start of 3 in a list of three finds
    // nothing and also begins again at 0, and -1 counts as the beginning.
    const Case cases[] = {
        {{}, 0, 0},
        {{true}, 0, 0},
        {{true}, 1, 0},
        {{false, true, false}, 1, 2},
        {{false, true, false}, 3, 0},
        {{false, true, true}, 1, 0},
        {{true, true, true}, 1, 0},
        {{false, false, true}, 2, 0},
        {{true, false, true}, 2, 1},
        {{true, true, false}, -1, 2},
    };
    // No hub is needed: a bare world holds the node, and the test fills the list's fields itself.
    // The count and the flags are set together because the search reads both.
    World world;
    MyAds& list = Node::Create("MyAds").Add<MyAds>();
    for (const Case& c : cases) {
        list._numberAds = static_cast<int>(c.installed.size());
        list.isAppInstall = c.installed;
        EXPECT_EQ(list.IndexShowAdsAfterCheckInstall(c.start), c.chosen)
            << testing::PrintToString(c.installed) << " from " << c.start;
    }
}

class HouseAds : public testing::Test {
protected:
    HouseAds() {
        // The bonus of the first record becomes the delay before the first interstitial and that
        // of the second the delay between later ones, here 10 and 20. The spaces and the plus sign
        // check that the number is still read.
        server.SetList("apps" + server.Record("red", " 10 ") + server.Record("green", "+20") + server.Record("blue"));
    }

    // Belongs to the fixture, so it outlives the hub that each test makes in its own body.
    ListServer server;
};

TEST_F(HouseAds, AGoodListFillsTheSlotsAndRotates) {
    HouseHub hub(server.Url("/list"));
    hub.Load();
    EXPECT_EQ(AdsAll::firstDelayBetweenInterstitial, 10);
    EXPECT_EQ(AdsAll::delayBetweenInterstitial, 20);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(hub.IconOn(slot), hub.List().Icon(0));
    EXPECT_TRUE(hub.Sees("The red app"));
    EXPECT_NE(hub.NameOn(MyAds::_SHOW_TOP_RIGHT), "The red app");

    hub.Pass(28);  // the icons are counted at 20 s, and the first turn comes at 35 s
    EXPECT_EQ(hub.NameOn(MyAds::_SHOW_MIDLE_MAIN), "The red app");
    hub.Pass(2);
    // A turn comes every 15 s. The banner runs one app ahead of the icon slots, and both go back
    // to the first app after the last.
    for (const auto [icon, banner] : {std::pair{1, 2}, {2, 0}, {0, 1}}) {
        EXPECT_EQ(hub.IconOn(MyAds::_SHOW_TOP_RIGHT), hub.List().Icon(icon));
        EXPECT_EQ(hub.NameOn(MyAds::_SHOW_Banner), hub.List().Entry(banner)->_Name);
        hub.Pass(15);
    }

    // The loop's last wait brought the turn round to icon 1 and banner 2 again, so these taps open
    // green and blue. The offline tap opens nothing, which leaves two links in the record.
    hub.Tap("ClickMyads");
    hub.Tap("ClickMyadsBanner");
    Settings::Override(R"({"online": false})");
    hub.Tap("ClickMyads");
    EXPECT_TRUE(hub.Sees(kNoNetwork));
    EXPECT_THAT(Device::Record().opened, ElementsAre("https://example.org/green", "https://example.org/blue"));
}

TEST_F(HouseAds, TheInterstitialFreezesTheGameAndSkipsInstalledApps) {
    HouseHub hub(server.Url("/list"));
    Settings::Override(R"({"installed_packages": ["org.example.green"]})");
    hub.Load();
    EXPECT_THAT(TestHub::Logged("Myads"), ElementsAre("OKgreen_key"));

    for (const char* name : {"The red app", "The blue app", "The red app"}) {
        // A speed other than 1 shows that closing the ad sets the scale to 1 and does not bring
        // back the earlier value.
        Time::SetScale(1.2f);
        AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
        EXPECT_EQ(InterMyAds::_current->_name->Value(), name);
        // The first tap comes too early: the ad stays and the game remains frozen until the text
        // appears.
        hub.Tap("CloseAds");
        EXPECT_EQ(Time::Scale(), 0);
        hub.WaitForText("Touch To Continue", 1.1f);
        hub.Tap("CloseAds");
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_THAT(TestHub::Logged("Internstital"), ElementsAre("InterMyAds", "InterMyAds", "InterMyAds"));

    // The turns went red, blue, red, so this ad is blue. Following its link ends the freeze as
    // closing does.
    AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    hub.Tap("ClickAds");
    EXPECT_THAT(Device::Record().opened, ElementsAre("https://example.org/blue"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HouseAds, InstallingTheFirstAppEndsPacedAds) {
    HouseHub hub(server.Url("/list"));
    hub.Load();
    hub.Tap("Show");
    hub.Tap("Check");
    EXPECT_TRUE(hub.Sees("You must installed this game!"));
    hub.Tap("Get it");
    EXPECT_THAT(Device::Record().opened, ElementsAre("https://example.org/red"));

    // The check for the installed app also has to work offline.
    Settings::Override(R"({"installed_packages": ["org.example.red"], "online": false})");
    hub.Tap("Check");
    EXPECT_TRUE(hub.Sees("Full screen Ads Removed!"));
    // The first delay is 10 s with this list, so the paced call is due and its stored value
    // changes, yet no ad covers the menu. The unpaced call below still shows one.
    hub.Pass(11);
    AdsAll::Instance->ShowInterstitial();
    EXPECT_EQ(hub.Store().FindInt("AdsManager_FirstInterstitial8"), 0);
    EXPECT_TRUE(hub.CanTap("PlayHole"));
    AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    EXPECT_TRUE(hub.CanTap("ClickAds"));
}

TEST_F(HouseAds, ABadRecordStopsTheListThere) {
    // In turn: a number with a letter behind it, a number one above the largest 32-bit signed
    // value, a record cut short and a lone star.
    for (const std::string& bad : {server.Record("green", "45x"), server.Record("green", "2147483648"),
                                   std::string("*,key,Name"), std::string("*")}) {
        SCOPED_TRACE(bad);
        server.SetList(server.Record("red") + bad + server.Record("blue"));
        HouseHub hub(server.Url("/list"));
        hub.Load();
        hub.Pass(40);
        // The count still takes in the bad record and the one behind it, but no entry exists for
        // the last. The delay stays at 35 because the second record gave no usable number.
        EXPECT_EQ(hub.List()._numberAds, 3);
        EXPECT_FALSE(hub.List().Entry(2));
        EXPECT_EQ(AdsAll::delayBetweenInterstitial, 35);
        EXPECT_EQ(hub.NameOn(MyAds::_SHOW_MIDLE_MAIN), "The red app");
        for (int i = 0; i < 3; ++i) AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
        EXPECT_THAT(TestHub::Logged("Internstital"), ElementsAre("InterMyAds"));
    }
}

TEST_F(HouseAds, WithoutAUsableListEveryTapAsksForTheNetwork) {
    // The extra star puts an empty record first, so reading stops before red. The other addresses
    // give a good list with an error status, no answer at all, and no address to ask.
    server.SetList("*" + server.Record("red"));
    for (const std::string& url : {server.Url("/list"), server.Url("/error"), server.Url("/silent"), std::string()}) {
        SCOPED_TRACE(url);
        HouseHub hub(url);
        hub.WaitForScene("Looogo");
        // `Pass` would be held up by the request that gets no answer.
        if (!url.ends_with("/silent")) hub.Pass(0.2f);
        hub.OpenMenu();
        for (const char* button : {"ClickMyads", "ClickMyadsBanner", "Get it", "Check"}) {
            // Two of the buttons can be reached only after `Show` has been tapped.
            if (!hub.CanTap(button)) hub.Tap("Show");
            hub.Tap(button);
            EXPECT_TRUE(hub.Sees(kNoNetwork)) << button;
            hub.Wait(2.1f);
        }
        EXPECT_THAT(Device::Record().opened, IsEmpty());

        hub.Tap("Close");
        hub.Play("PlayHole");
        EXPECT_FALSE(hub.CanTap("ClickMyads")) << "a slot over a game stays unseen until it has an icon";
    }
}

TEST_F(HouseAds, AServerThatNeverAnswersIsGivenUpAndAskedAgain) {
    HouseHub hub(server.Url("/silent"));
    hub.OpenMenu();
    EXPECT_EQ(Http::Pending(), 1);
    hub.Wait(25);
    EXPECT_EQ(Http::Pending(), 0);

    Settings::Override(R"({"house_ads": {"url": ")" + server.Url("/list") + "\"}}");
    // The new address is used at the next attempt, which falls between 88 and 90 s after this
    // point.
    hub.Pass(88);
    EXPECT_EQ(hub.List()._numberAds, 0);
    hub.Pass(2);
    hub.Play("PlayHole");
    // A slot over a game needs an icon to be seen, so this proves that the icon has arrived along
    // with the list.
    EXPECT_TRUE(hub.CanTap("ClickMyads"));
}

TEST_F(HouseAds, BadIconsAreNeverShownAndLateOnesAreRetried) {
    // Red's icon is sent as a picture but holds text, and green's is a real picture behind a file
    // address. Blue's is good, but the server refuses it for now, so no app can be shown at first.
    server.SetList(server.Record("red", "0", server.Url("/text")) +
                   server.Record("green", "0", ListServer::FileUrl("green")) + server.Record("blue"));
    server.SetServesIcons(false);
    HouseHub hub(server.Url("/list"));
    hub.Load();
    AdsAll::Instance->ShowInterstitial();
    AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    EXPECT_THAT(TestHub::Logged("Internstital"), ElementsAre("NoAds_HasWify"));
    EXPECT_EQ(Time::Scale(), 1);

    server.SetServesIcons(true);
    hub.Pass(15);
    EXPECT_FALSE(hub.List().Icon(0));
    EXPECT_FALSE(hub.List().Icon(1));
    EXPECT_TRUE(hub.List().Icon(2));
}

TEST_F(HouseAds, ANewPassDropsTheDownloadsOfTheOld) {
    server.SetList(server.Record("red") + server.Record("green", "5", server.Url("/silent")));
    HouseHub hub(server.Url("/list"));
    hub.WaitForScene("Looogo");
    // Waits by hand because `Pass` would be held by green's icon, which gets no answer.
    hub.SetFrameLength(0.001f);
    hub.WaitUntil("the list", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return hub.List().IsFinishInitAdsFirstinit;
    });

    server.SetList(server.Record("blue"));
    hub.List().InitAds();
    // The old download must be gone by now, or `Pass` would still be waiting for it.
    hub.Pass(1);
    EXPECT_EQ(hub.List()._numberAds, 1);
    EXPECT_EQ(hub.List().Entry(0)->_dbName, "blue_key");

    Settings::Override(R"({"installed_packages": ["org.example.blue"]})");
    // For an installed app this launches it and stores 1 under the entry's key.
    hub.List().CheckAppInstall(0);
    EXPECT_THAT(Device::Record().launched, ElementsAre("org.example.blue"));
    EXPECT_EQ(hub.Store().GetInt("blue_key"), 1);
}

}  // namespace
}  // namespace shell
