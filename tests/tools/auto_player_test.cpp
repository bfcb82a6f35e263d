#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/services/ad_network.h"
#include "engine/ui/build.h"
#include "tests/support/test_app.h"

using testing::ElementsAre;

namespace {

/// Counts taps on its button, and plays a video after the second.
struct Counter : Component {
    std::shared_ptr<Ad> video = AdNetwork::Current().SharedVideo();
    std::vector<int> tapFrames;
    bool rewarded = false;

    void Start() override {
        ui::Canvas::Overlay(node());
        ui::Add<ui::Button>(node(), "Count", {}, {400, 140}).OnClick("Count", *this, &Counter::Count);
        video->onRewarded.Subscribe(*this, [this] { rewarded = true; });
        video->Load("unit");
    }

    void Count() {
        tapFrames.push_back(Time::Frame());
        if (tapFrames.size() == 2) video->Show();
    }
};

struct CounterPlayer : AutoPlayer {
    void Step(Hand& hand) override { hand.TapAny({"Absent", "Count"}); }
};

const PlayerFor<CounterPlayer> kEntry{"CounterScene"};

TEST(AutomaticPlayers, TheScenesOwnPlayerTapsAsFastAsAFingerCanAndSitsThroughAVideo) {
    TestApp app;
    app.Boot();
    Scenes::Register("CounterScene", [] { Node::Create("Counter").Add<Counter>(); });
    Scenes::Load("CounterScene");
    app.Wait(1);
    const Counter& counter = app.Find<Counter>();
    const int start = Time::Frame();

    app.AutoplayUntil("the reward", [&] { return counter.rewarded; });
    EXPECT_THAT(counter.tapFrames, ElementsAre(start + 2, start + 4));

    // The time runs out in the middle of a tap, which is finished; the test's own tap is not held up.
    app.Autoplay(Time::kFrame);
    app.Tap("Count");
    EXPECT_EQ(counter.tapFrames.size(), 4);
    EXPECT_EQ(counter.tapFrames.back(), Time::Frame());
}

}  // namespace
