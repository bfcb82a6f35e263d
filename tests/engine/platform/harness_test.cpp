/*
 * Drives a small scene through the test harness and checks what it finds, taps, waits for and
 * stores. Buttons and ads append to one list in the scene, so a test acts through the harness and
 * then compares that list, which shows both what happened and in which order. The last test runs
 * the program twice over one data folder and compares the two runs.
 */
#include "tests/support/harness/harness.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/services/ad_network.h"
#include "engine/ui/build.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

/// A screen with one button and the three ads that are drawn, which tells what happens to it.
class Stage : public Component {
public:
    std::vector<std::string> story;
    std::shared_ptr<Ad> video = AdNetwork::Current().SharedVideo();
    std::shared_ptr<Ad> interstitial = AdNetwork::Current().CreateInterstitial();
    std::shared_ptr<Ad> banner = AdNetwork::Current().CreateBanner(BannerSize::FullWidth);

    static void Boot() {
        Scenes::Register("Stage", [] { Node::Create("Stage").Add<Stage>(); });
        Scenes::Load(0);
    }

private:
    void Start() override {
        ui::Canvas::Overlay(node(), 30000);
        AddButton("Play", "PLAY NOW", {0, 0});
        AddButton("Low", "LOW", {0, -900});
        video->onRewarded.Subscribe(*this, [this] { story.emplace_back("reward"); });
        for (const auto& ad : {video, interstitial, banner}) {
            // The three ads write the same word, so the story tells that an ad was closed but not
            // which one.
            ad->onClosed.Subscribe(*this, [this] { story.emplace_back("close"); });
            ad->Load("unit");
        }
    }

    void OnAppQuit() override { Saved().SetInt("quits", Saved().GetInt("quits") + 1); }

    void AddButton(const std::string& name, std::string_view caption, Vec2 position) {
        ui::Button& button = ui::Add<ui::Button>(node(), name, position, {400, 140});
        // The name is captured by value, since the reference passed in may be gone by the time of
        // a click.
        button.OnClick(name, [this, name] { story.push_back(name); });
        ui::AddText(button.node(), "Caption", caption, {}, 56);
    }
};

class Harnessed : public testing::Test {
protected:
    Harnessed() { harness.Wait(1); }

    // The order of these two members matters: the harness has to boot the scene before the stage
    // can be found in it.
    Harness harness{TestOptions{}, Stage::Boot};
    Stage& stage = harness.Find<Stage>();
};

TEST_F(Harnessed, ATapFindsItsButtonOrSaysWhyNot) {
    harness.Tap("Play");
    harness.Tap("PLAY NOW");
    // A refused tap adds nothing to the story, so the single "Low" comes from the tap after the
    // banner is hidden.
    EXPECT_THAT([&] { harness.Tap("Low"); }, ThrowsMessage<HarnessError>(HasSubstr("TestBanner is on top")));
    EXPECT_THAT([&] { harness.WaitForText("WON", 1); }, ThrowsMessage<HarnessError>(HasSubstr("PLAY NOW")));
    stage.banner->Hide();
    harness.WaitAndTap("Low");
    EXPECT_THAT(stage.story, ElementsAre("Play", "Play", "Low"));
}

TEST_F(Harnessed, AVideoOffersSkipAndThenCloseAndOnlyCloseRewards) {
    stage.video->Show();
    harness.Wait(2.9f);
    EXPECT_TRUE(harness.Sees("Test ad"));
    EXPECT_THAT(sight::Buttons(), ElementsAre(testing::Field(&sight::Button::name, "AdSkip")));
    // 2.9 + 0.2 = 3.1 seconds in, the skip button has given way to the close button.
    harness.Wait(0.2f);
    EXPECT_THAT(sight::Buttons(), ElementsAre(testing::Field(&sight::Button::name, "AdClose")));
    harness.WatchVideo();
    stage.video->Show();
    harness.SkipVideo();
    harness.Tap("Play");
    EXPECT_THAT(stage.story, ElementsAre("reward", "close", "close", "Play"));
}

TEST_F(Harnessed, AnInterstitialTakesEveryTapUntilItIsClosed) {
    stage.interstitial->Show();
    harness.RunFrames();
    EXPECT_EQ(sight::Ad(), "interstitial");
    EXPECT_THAT(sight::Buttons(), IsEmpty());
    harness.Tap(Vec2{270, 480});
    harness.CloseAnyAd();
    EXPECT_THAT(stage.story, ElementsAre("close"));
    EXPECT_FALSE(sight::Ad());
}

TEST_F(Harnessed, DrawingTakesNoTime) {
    const int frame = Time::Frame();
    EXPECT_GT(harness.Draw().triangles, 0);
    EXPECT_EQ(Time::Frame(), frame);
}

TEST(Restarting, ASecondRunFindsWhatTheFirstStoredAsItQuitAndRepeatsItsNumbers) {
    const TempFolder data;
    std::set<uint32_t> numbers;
    for (int run = 0; run < 2; ++run) {
        // Built inside the loop, so that the harness ends and OnAppQuit counts before the next run
        // starts: the store reads 0, then 1.
        Harness harness({.seed = 5, .dataDir = data.Path()}, Stage::Boot);
        EXPECT_EQ(harness.Store().GetInt("quits"), run);
        harness.Draw();
        numbers.insert(Random::Shared().Next());
    }
    // A set keeps equal numbers once, so one entry means that both runs drew the same.
    EXPECT_EQ(numbers.size(), 1);
}

}  // namespace
