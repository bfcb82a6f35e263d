/*
 * Drives the hub through its ads with a local network in place of a real one, whose fill the
 * settings switch on and off. Time passes through the hub's waits, so pacing and loading are
 * checked by moving the clock to just before and just after a limit. Results are read from what is
 * on screen, from the log, from the stored values and from the network's list of load requests.
 */
#include "engine/services/local_ad_network.h"
#include "shell/ads/ads_admob.h"
#include "shell/ads/data_game.h"
#include "shell/ads/native_ads_method.h"
#include "tests/shell/test_hub.h"

namespace shell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the requests and any repeats, which the check on the rotation of units relies
// on.
std::vector<std::string> UnitsAskedFor(AdFormat format) {
    std::vector<std::string> units;
    for (const auto& load : World::Use<LocalAdNetwork>().Loads()) {
        if (load.format == format) units.push_back(load.unitId);
    }
    return units;
}

TEST(Pacing, TheFirstAdWaitsAMinuteAndLaterOnes35Seconds) {
    TestHub hub;
    hub.Play("PlayHole");
    hub.Wait(50);
    hub.GoBack();  // 59 s after the launch screen began
    EXPECT_FALSE(sight::Ad());
    EXPECT_THAT(TestHub::Logged("Internstital"), IsEmpty());

    // The second trip takes the clock past the minute, so coming back now brings the ad. The
    // stored value is 0 from then on.
    hub.Play("PlayHole");
    hub.GoBack();
    EXPECT_EQ(sight::Ad(), "interstitial");
    EXPECT_EQ(hub.Store().FindInt("AdsManager_FirstInterstitial8"), 0);

    hub.CloseAnyAd();  // a second by the wall clock, which runs on behind an ad
    // With the second spent closing the ad this makes 34 s, just short of the 35 s delay. Another
    // 1.5 s makes 35.5 s and the ad comes.
    hub.Wait(33);
    AdsAll::Instance->ShowInterstitial();
    EXPECT_FALSE(sight::Ad());
    hub.Wait(1.5f);
    AdsAll::Instance->ShowInterstitial();
    EXPECT_EQ(sight::Ad(), "interstitial");
    EXPECT_THAT(TestHub::Logged("Internstital"), ElementsAre("AdsAdmob", "AdsAdmob"));
}

TEST(Pacing, WithNothingToShowTheDelayRestartsAndTheUnitsRotate) {
    TestHub hub({.settings = R"({"ads": {"fill": {"interstitial": false}}})"});
    hub.Store().SetInt("AdsManager_FirstInterstitial8", 0);
    hub.OpenMenu();
    // Six calls leave two log entries. The second round comes 10 s after the first, inside the
    // delay that the first restarted although it had nothing to show. The third comes 40 s after
    // the first and is logged as offline, since the network is switched off at the end of round
    // one.
    for (const float seconds : {30.0f, 10.0f, 30.0f}) {
        hub.Wait(seconds);
        AdsAll::Instance->ShowInterstitial();
        AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
        Settings::Override(R"({"online": false})");
    }
    EXPECT_THAT(TestHub::Logged("Internstital"), ElementsAre("NoAds_HasWify", "NoAds_NoWify"));

    hub.Wait(20);
    Settings::Override(R"({"ads": {"fill": {"interstitial": true}}})");
    hub.Wait(60);  // a loaded ad is not replaced
    AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    hub.CloseAnyAd();
    hub.Wait(30);
    // Named once because this unit fills three of the six places in the expected order.
    const std::string third = DataGame::AdmobInerstitialAndoridSPLATMAXECPM();
    EXPECT_THAT(UnitsAskedFor(AdFormat::Interstitial),
                ElementsAre(DataGame::AdmobInerstitialAndoridLogo(), third, DataGame::AdmobInerstitialAndoridSPLAT(),
                            DataGame::AdmobInerstitialAndorid(), third, third));
}

/// Notes the last frame in which the scene had its late update.
struct LateWitness : Component {
    // Stays at -1 until the first late update, so an outcome delivered before any late update
    // fails the comparison.
    int frame = -1;
    void LateUpdate() override { frame = Time::Frame(); }
};

TEST(Video, TheOutcomeReachesTheRunningGameAtTheEndOfTheFrame) {
    std::vector<std::string> calls;
    // Makes a callback that records its name and checks that the scene has already had its late
    // update in the current frame. It holds `calls` by reference, so `calls` is declared before
    // the hub that keeps the callbacks.
    const auto note = [&calls](std::string what) {
        return [&calls, what] {
            EXPECT_EQ(Node::FindComponent<LateWitness>()->frame, Time::Frame());
            calls.push_back(what);
        };
    };
    TestHub hub({}, {{MainAll::_PlaySnake, {.reward = note("snake paid"), .videoFailed = note("snake refused")}},
                     {MainAll::_PlayWater, {.reward = note("water paid")}}});
    // Each game sees one watched and one skipped video. Water has no handler for a refusal and the
    // third game has none at all, so six outcomes leave three calls.
    for (const char* entry : {"PlaySnake", "PlayWaterBall", "PlayHole"}) {
        hub.Play(entry);
        // Added after the game has opened, so that the witness is in the scene that is running
        // when the outcome arrives.
        Node::Create("Witness").Add<LateWitness>();
        hub.Wait(1);
        AdsAll::Instance->ShowVideo();
        hub.WatchVideo();
        AdsAll::Instance->ShowVideo();
        hub.SkipVideo();
        hub.GoBack();
    }
    EXPECT_THAT(calls, ElementsAre("snake paid", "snake refused", "water paid"));
}

TEST(Video, WithoutOneThereIsAToastAndARequestEverySevenSeconds) {
    TestHub hub({.settings = R"({"ads": {"fill": {"video": false}}})"});
    hub.OpenMenu();
    hub.Wait(6);
    AdsAll::Instance->ShowVideo();
    EXPECT_TRUE(hub.Sees("No Video available! Check Wifi"));
    // One request so far: neither the failed load nor the tap on a missing video has asked again
    // early.
    EXPECT_EQ(UnitsAskedFor(AdFormat::Video).size(), 1u);

    Settings::Override(R"({"ads": {"fill": {"video": true}}})");
    // Turning the fill on does not help until the next request. After 6 + 1 s there is still no
    // video, and 0.6 s later it is loaded.
    hub.Wait(1);
    EXPECT_FALSE(AdsAll::Instance->CheckVideoAvailable());
    hub.Wait(0.6f);
    EXPECT_TRUE(AdsAll::Instance->CheckVideoAvailable());
}

TEST(Adapter, TheHouseBannerStandsInAndAbsentAdsAreLeftAlone) {
    TestHub hub({.settings = R"({"ads": {"fill": {"banner": false}}})"});
    hub.WaitForScene("Looogo");
    AdsAdmob& adapter = *AdsAdmob::Instance;
    EXPECT_TRUE(AdNetwork::Current().PausesAppDuringFullScreenAds());
    adapter.ShowVideo();
    hub.Play("Play2048");
    EXPECT_THAT(TestHub::Slots(), ElementsAre(MyAds::_SHOW_Banner));

    Settings::Override(R"({"ads": {"fill": {"banner": true}}})");
    adapter.RequestBanner();
    hub.Wait(0.6f);
    // Once the network's banner has loaded, the house banner gives up its slot.
    EXPECT_THAT(TestHub::Slots(), IsEmpty());
    EXPECT_TRUE(World::Use<LocalAdNetwork>().Banner());

    // With both ads destroyed, showing and hiding have nothing to act on and must neither fail nor
    // bring an ad back.
    adapter.DestroyBanner();
    adapter.DestroyInterstitial();
    adapter.ShowBaner();
    adapter.HideBaner();
    adapter.ShowInterstitial();
    hub.RunFrames();
    EXPECT_FALSE(World::Use<LocalAdNetwork>().Banner());
    EXPECT_FALSE(sight::Ad());
}

TEST(NativePanel, ShowsTheStarsOrElseTheBody) {
    // Matches no child index, so the loop over the five pictures expects them all hidden.
    constexpr int kNone = -1;
    TestHub hub;
    // The picture is the whole part of the rating less one, and not below 0: 1.9 gives 0, 2.0
    // gives 1 and 4.5 gives 3. A rating of 6 would give 5, past the last picture, so none shows,
    // though the store part still does. A negative rating brings the body text instead.
    for (const auto [rating, picture] :
         {std::pair{-1.0, kNone}, {0.0, 0}, {1.9, 0}, {2.0, 1}, {4.5, 3}, {5.0, 4}, {6.0, kNone}}) {
        SCOPED_TRACE(rating);
        NativeAd& ad = World::Use<LocalAdNetwork>().nativeAd;
        ad.starRating = rating;
        hub.Play("PlayHole");
        hub.Tap("BackMM");
        hub.WaitForText(ad.callToAction);
        EXPECT_EQ(hub.Sees(ad.body), rating < 0);
        const auto& panel = hub.Find<NativeAdsMethod>();
        EXPECT_EQ(panel.store->Active(), rating >= 0);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(panel.starRating->Child(i).ActiveInTree(), i == picture);
        hub.WaitForText("TOUCH TO CONTINUE!");
        hub.Tap("Close");
    }

    // Its views take taps, as the network's clicks, while the screen goes on waiting for its own.
    hub.Play("PlayHole");
    hub.Tap("BackMM");
    hub.WaitForText("TOUCH TO CONTINUE!");
    const auto& network = World::Use<LocalAdNetwork>();
    for (const std::string& part : {network.nativeAd.callToAction, network.nativeAd.headline}) hub.Tap(part);
    EXPECT_EQ(network.NativeClicks(), 2);
    EXPECT_THAT(Device::Record().opened, Contains(Settings::GetString("ads.native_link")).Times(2));
    EXPECT_EQ(hub.Scene(), "LoadingBackMM");
    hub.Tap("Close");

    // An ad that comes after its panel has gone is dropped.
    hub.Play("PlayHole");
    hub.Tap("BackMM");
    // The panel goes before its ad has arrived, and the second that follows gives the ad time to
    // come.
    hub.Find<NativeAdsMethod>().node().Destroy();
    hub.Wait(1);
    EXPECT_FALSE(Node::FindComponent<NativeAdsMethod>());
}

}  // namespace
}  // namespace shell
