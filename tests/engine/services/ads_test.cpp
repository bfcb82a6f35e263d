/*
 * Drives the local ad network through simulated time and checks which events an ad raises and when
 * the scene stands still. The fixture records the events as words in one list, in the order they
 * come, and a counting component shows whether frames reach the scene. Close and Skip stand for
 * the viewer's buttons, and their effect arrives with the next frame.
 */
#include <gmock/gmock.h>

#include "engine/services/local_ad_network.h"
#include "engine/services/settings.h"

namespace {

using testing::ElementsAre;

class Counter : public Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

class Ads : public testing::Test {
protected:
    std::shared_ptr<Ad> Watched(std::shared_ptr<Ad> ad) {
        ad->onFailedToLoad.Subscribe(scene, [this](const std::string&) { events.push_back("failed"); });
        ad->onOpening.Subscribe(scene, [this] { events.push_back("opening"); });
        ad->onRewarded.Subscribe(scene, [this] { events.push_back("rewarded"); });
        ad->onClosed.Subscribe(scene, [this] { events.push_back("closed"); });
        return ad;
    }

    std::shared_ptr<Ad> Loaded(std::shared_ptr<Ad> ad) {
        Watched(ad)->Load("unit");
        // Loading takes time in the world, so the ad is not ready until these frames have run.
        world.RunFor(LocalAdNetwork::kLoadTime);
        return ad;
    }

    // The world comes first, as the network and the scene below are made in it.
    World world;
    LocalAdNetwork& network = World::Use<LocalAdNetwork>();
    Counter& scene = Node::Create("Scene").Add<Counter>();
    std::vector<std::string> events;
};

TEST_F(Ads, AVideoStopsTheSceneThenPaysThenClosesWithTheNextOneReady) {
    // Game time stands still, yet the ad must load and count down all the same.
    Time::SetScale(0);
    const auto video = Loaded(AdNetwork::Current().SharedVideo());
    bool readyAtReward = false;
    video->onRewarded.Subscribe(scene, [&] { readyAtReward = video->IsLoaded(); });
    video->Load("unit");
    video->Show();
    const int updates = scene.updates;
    world.RunFor(2.9f);
    // Too early at 2.9 seconds, so this does nothing; at 3 seconds the Skip below comes too late.
    // The video is therefore still showing after both.
    network.Close();
    world.RunFor(0.1f);
    network.Skip();
    world.RunFrame();
    EXPECT_EQ(network.Showing(), AdFormat::Video);
    EXPECT_EQ(scene.updates, updates);

    network.Close();
    EXPECT_THAT(events, ElementsAre("opening"));
    world.RunFrame();
    EXPECT_THAT(events, ElementsAre("opening", "rewarded", "closed"));
    // Nothing calls Load after Show, yet the same object is loaded again when the reward is
    // reported.
    EXPECT_TRUE(readyAtReward);
    EXPECT_FALSE(network.Showing());
    EXPECT_EQ(scene.updates, updates + 1);
}

TEST_F(Ads, ASkippedVideoOnlyCloses) {
    Loaded(network.SharedVideo())->Show();
    world.RunFor(1);
    network.Skip();
    world.RunFrame();
    EXPECT_THAT(events, ElementsAre("opening", "closed"));
    EXPECT_FALSE(world.Suspended());
}

TEST_F(Ads, AnInterstitialIsUsedUpAndCanBeClosedEvenIfTheAppDropsIt) {
    auto ad = Loaded(network.CreateInterstitial());
    const auto second = Loaded(network.CreateInterstitial());
    ad->Show();
    // Refused while the first ad is on the screen, so the second stays loaded and raises no event.
    second->Show();
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(second->IsLoaded());
    world.RunFor(0.9f);
    EXPECT_FALSE(network.CanClose() || network.CanSkip());
    // The network keeps the shown ad going without its owner. Otherwise nobody could close it and
    // the world would stay suspended; its closing is no longer reported.
    ad.reset();
    world.RunFor(0.1f);
    network.Close();
    world.RunFrame();
    EXPECT_FALSE(world.Suspended());
    EXPECT_THAT(events, ElementsAre("opening"));
}

TEST_F(Ads, ABannerShowsOnceLoadedAndAFormatWithoutFillFails) {
    Settings::Override(R"({"ads": {"fill": {"video": false}}})");
    auto banner = network.CreateBanner(BannerSize::FullWidth);
    const auto video = Watched(network.SharedVideo());
    banner->Load("unit");
    video->Load("unit");
    world.RunFor(0.45f);
    EXPECT_FALSE(network.Banner());
    // Half a second in all brings the banner up without a call to Show.
    world.RunFor(0.05f);
    EXPECT_EQ(network.Banner(), BannerSize::FullWidth);
    video->Show();
    EXPECT_FALSE(network.Showing());
    EXPECT_THAT(events, ElementsAre("failed"));

    banner->Hide();
    EXPECT_FALSE(network.Banner());
    banner->Show();
    EXPECT_TRUE(network.Banner());
    banner.reset();
    EXPECT_FALSE(network.Banner());
}

TEST_F(Ads, ANativeAdReachesOnlyALoaderThatStillLives) {
    auto loader = network.CreateNativeLoader();
    loader->onNativeLoaded.Subscribe(scene, [&](const NativeAd& ad) {
        events.push_back(ad.headline);
        // Destroys the loader inside its own event, with a second load still under way. That load
        // must then be dropped, so the headline is recorded once.
        loader.reset();
    });
    loader->Load("unit");
    loader->Load("unit");
    world.RunFor(1);
    EXPECT_THAT(events, ElementsAre("Test ad"));
}

}  // namespace
