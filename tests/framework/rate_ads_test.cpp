/*
 * Checks when the game asks for a rating and when it asks for an advertisement. Confirmed game
 * overs feed a stored count of occasions; the tenth opens the pop-up, whose stars or LATER button
 * close it and let the waiting occasion be announced. The store must be filled before the scene is
 * built, because the count, the version and the answers are read from it. The advertisement test
 * moves the wall clock by hand and reads the occasion count, which returns to 0 when a request is
 * made.
 */
#include <gtest/gtest.h>

#include "engine/services/device.h"
#include "engine/services/store.h"
#include "engine/ui/build.h"
#include "framework/GameFramework/SimpleGame/Rate/rate_popup.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/VornAds/ads_manager.h"
#include "framework/VornRate/rate_manager.h"
#include "kit/kit.h"
#include "tests/support/harness/harness.h"
#include "tests/support/harness/sight.h"

namespace GameFramework::SimpleGame::Rate {
namespace {

using VornActivation::ActivationGroup;
using VornActivation::Activator;
using VornRate::SnakeRateManager;

/// The rating manager, its occasions and a pop-up of five stars with a LATER button.
struct RateScene {
    int afterOccasions = 0;
    int interstitialOccasions = 0;

    RateScene() {
        // The pop-up, stars, buttons and activator refer to one another, so the links are made
        // inside one scope before any frame runs.
        BuildScope scope;
        Node& managers = Node::Create("Managers");
        managers.Add<ContinueManager>();
        managers.Add<SnakeRateManager>();
        managers.Add<RateOpportunityOnGameOverConfirmed>();
        Node& canvas = kit::Canvas("Canvas");
        Node& menu = canvas.AddChild("Menu");
        auto& popUp = menu.Add<RatePopUp>();
        menu.Add<OpenRatePopUp>().popUp = popUp;
        Node& layer = kit::Dimmer(canvas, "Rating");
        auto& row = layer.Add<Stars>();
        row.popUp = popUp;
        for (int i = 0; i < 5; ++i) {
            // Five stars 150 apart, from -300 to 300. The names Star1 to Star5 are what the tests
            // tap.
            ui::Toggle& toggle = kit::StarToggle(layer, {-300 + 150.0f * i, 0});
            toggle.node().SetName("Star" + std::to_string(i + 1));
            auto& star = toggle.node().Add<Star>();
            auto& button = toggle.node().Add<SelectStarButton>();
            star.stars = row;
            star.selectStarButton = button;
            button.star = star;
            row.stars.emplace_back(star);
        }
        kit::TextButton(layer, "LATER", {0, -300}).node().Add<CloseRatePopUp>().popUp = popUp;
        popUp.activator = menu.Add<Activator>();
        // The first group is empty and the second holds the dimmed layer, so the pop-up is closed
        // in one and shown in the other.
        popUp.activator->activationGroups = {ActivationGroup{}, ActivationGroup{.corvels = {layer}}};
        layer.SetActive(false);
        // The lambda holds this, so the scene must stay where it is while occasions can still be
        // announced.
        SnakeRateManager::afterRateOpportunity.Subscribe(managers, [this] { ++afterOccasions; });
    }

    static void Confirm() { ContinueManager::Instance()->OnGameOverConfirmed(); }
};

TEST(Rating, TheTenthOccasionAsksOnceAndGoodStarsOpenTheStore) {
    for (const auto [stars, opens] : {std::pair{3, false}, {4, true}, {5, true}}) {
        Harness app;
        // Starts at 8 so that the first Confirm makes 9, which is announced at once, and the
        // second makes 10, which opens the pop-up.
        app.Store().SetInt("RateManager_OpportunityCount2", 8);
        // The stored version must equal the running one, or the count would start again as in the
        // next test.
        app.Store().SetString("RateManager_LastVersion2", Device::AppVersion());
        RateScene scene;
        app.RunFrames();
        RateScene::Confirm();
        EXPECT_EQ(scene.afterOccasions, 1);
        EXPECT_FALSE(app.CanTap("Star1"));
        RateScene::Confirm();
        EXPECT_EQ(scene.afterOccasions, 1) << "the tenth waits for the pop-up";
        app.RunFrames();
        app.Tap("Star" + std::to_string(stars));
        // A second star within the half second changes nothing.
        if (app.CanTap("Star5")) app.Tap("Star5");
        app.Wait(0.6f);
        // The tenth occasion is announced only now, once the pop-up has closed.
        EXPECT_EQ(scene.afterOccasions, 2);
        EXPECT_FALSE(app.CanTap("Star1"));
        // Three stars open nothing and four or five open the store once, even when Star5 was
        // tapped as a second star.
        EXPECT_EQ(Device::Record().opened.size(), opens ? 1u : 0u) << stars;
        EXPECT_EQ(app.Store().GetInt("RateManager_AlreadyRated2"), opens ? 1 : 0);
        // Asked once in this version.
        for (int i = 0; i < 12; ++i) RateScene::Confirm();
        app.RunFrames();
        // Twelve further occasions are more than the ten that led to the first question, yet the
        // pop-up stays closed.
        EXPECT_FALSE(app.CanTap("Star1"));
    }
}

TEST(Rating, LaterWaitsTwoSecondsAndANewVersionCountsAfresh) {
    Harness app;
    // A count of 40 and the mark of having asked belong to another version. Both are dropped: the
    // first Confirm leaves 1, and nine more reach 10 and ask again.
    app.Store().SetInt("RateManager_OpportunityCount2", 40);
    app.Store().SetInt("RateManager_AlreadyAsked2", 1);
    app.Store().SetString("RateManager_LastVersion2", "an older version");
    RateScene scene;
    app.RunFrames();
    RateScene::Confirm();
    EXPECT_EQ(app.Store().GetInt("RateManager_OpportunityCount2"), 1);
    for (int i = 0; i < 9; ++i) RateScene::Confirm();
    app.RunFrames();
    // Switched off, and drawn in mist, for its first two seconds: a tap on it then closes nothing.
    const auto later = sight::FindButton("LATER");
    ASSERT_TRUE(later);
    EXPECT_FALSE(app.CanTap("LATER"));
    EXPECT_EQ(later->obstacle, "it is switched off");
    // Tapped by position, since the button cannot be tapped by name yet. The stars being still
    // there shows that the pop-up stayed open.
    app.Tap(later->center);
    EXPECT_TRUE(app.CanTap("Star1"));
    app.Wait(2);
    app.Tap("LATER");
    EXPECT_FALSE(app.CanTap("LATER"));
    // Nine occasions were announced straight away and the tenth when LATER closed the pop-up.
    EXPECT_EQ(scene.afterOccasions, 10);
    EXPECT_TRUE(Device::Record().opened.empty());
}

TEST(AdPacing, OccasionsAskTheShellOnlyOnceTheDelayAndTheCountAllowIt) {
    Harness app;
    // Set before the manager exists, so that its first delay is measured from 1000.
    Time::SetWall(1000);
    VornAds::AdsManager* ads = nullptr;
    {
        BuildScope scope;
        ads = &Node::Create("Ads").Add<VornAds::AdsManager>();
        ads->interstitialFrequency = 3;
    }
    app.RunFrames();
    auto occasions = [&](int count) {
        for (int i = 0; i < count; ++i) ads->NotifyInterstitialPlacementOpportunity();
    };
    // Five is already more than the frequency of 3, so only the delay holds the request back. The
    // occasions are still counted.
    occasions(5);
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 5) << "within the first minute nothing is asked";
    EXPECT_TRUE(VornAds::AdsManager::FirstInterstitial());
    // 61 s after the start the first delay is over, and the sixth occasion makes the request and
    // clears the count.
    Time::SetWall(1061);
    occasions(1);
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 0);
    EXPECT_FALSE(VornAds::AdsManager::FirstInterstitial());
    // Then every 30 s, and every third occasion.
    Time::SetWall(1092);
    // 31 s after the last request the delay allows one, but two occasions are too few. The third
    // makes it.
    occasions(2);
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 2);
    occasions(1);
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 0);
    Time::SetWall(1100);
    // Only 8 s after the last request, three occasions meet the count but not the delay, so they
    // stay counted.
    occasions(3);
    EXPECT_EQ(ads->InterstitialOpportunityCount(), 3);
}

}  // namespace
}  // namespace GameFramework::SimpleGame::Rate
