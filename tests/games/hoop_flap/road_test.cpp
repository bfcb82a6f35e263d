/*
 * Walks twice from the hub through an endless game and challenge 1 and back, checking the store,
 * the states and the texts at each stop. The first visit starts from an empty store and takes the
 * second chance; the second declines it and must find the records of the first. Back in the hub,
 * the game's static registries and pools must be empty, and the node count of the second return
 * must equal that of the first.
 */
#include <gtest/gtest.h>

#include "engine/physics2d/physics2d.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/challenges/challenge_parser.h"
#include "games/hoop_flap/hoops/hoop.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/pages/challenge_pages.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "games/hoop_flap/ui/services.h"
#include "tests/support/test_app.h"

namespace {

using namespace hoop_flap;

constexpr const char* kTile = "PlayPevvyDunk";

/// A tap on the playfield, where no button is.
void TapField(TestApp& app) {
    app.Tap(Vec2{270, 420});
}

/// Flaps on the first hoop's schedule: at 0, 0.5 and 0.9 s from the start the ball drops cleanly through it.
void FlapThroughFirstHoop(TestApp& app) {
    TapField(app);
    // The tap itself uses up two frames, which are taken off the wait so that the flaps fall 0.5 s
    // and then 0.4 s apart.
    app.Wait(0.5f - 2 * Time::kFrame);
    TapField(app);
    app.Wait(0.4f - 2 * Time::kFrame);
    TapField(app);
}

TEST(HoopFlapRoad, FromTheHubThroughAGameAChallengeAndBackTwice) {
    TestApp app;
    int hubNodes = 0;
    for (int visit = 0; visit < 2; ++visit) {
        app.Enter(kTile);
        app.WaitForScene("MainPevvy");
        app.WaitForText("BEST:");
        if (visit == 0) {
            EXPECT_TRUE(app.Sees("BEST: 0"));
            EXPECT_TRUE(app.Sees("LAST: 0"));
            // The default of -5 tells a key that was written as 0 from one that was never written.
            EXPECT_EQ(app.Store().GetInt("Total Hoops In Endless", -5), 0);
        }

        // These totals grow over both visits and over the challenge as well, so the game below is
        // measured by its difference from here.
        const int hoopsBefore = app.Store().GetInt("Total Hoops Passed");
        const int swishesBefore = app.Store().GetInt("Total Swishes");
        app.Tap("PLAY");
        EXPECT_EQ(App::GetState(), App::State::WaitForStart);
        // The ball waits at its start position until the first flap.
        EXPECT_EQ(Varuv::i()->body->Position(), Varuv::kStart);
        EXPECT_EQ(app.Store().GetInt("Games Played"), visit + 1);
        if (visit == 0) {
            EXPECT_TRUE(app.Sees("TAP TO FLAP"));
        }

        FlapThroughFirstHoop(app);
        app.WaitForText("COMBO!\nX2", 3);
        // One clean pass is worth two points, which is also the first combo.
        EXPECT_EQ(PevvyStats::i()->GetScore(), 2);

        // No more flaps: the ball falls, loses its wings, and a second chance is offered a second later.
        app.WaitUntil(
            "the crash", [] { return App::GetState() == App::State::GameOver; }, 5);
        EXPECT_EQ(app.Store().GetInt("Total Hoops Passed"), hoopsBefore + 1);
        EXPECT_EQ(app.Store().GetInt("Total Swishes"), swishesBefore + 1);
        app.WaitForButton("NO THANKS", 3);

        // The two visits take the two ways out of the offer: a video and another try, or a
        // refusal.
        if (visit == 0) {
            app.Tap("CONTINUE");
            app.WatchVideo();
            EXPECT_EQ(app.Store().GetInt("Second Chances"), 1);
            EXPECT_EQ(App::GetState(), App::State::WaitForStart);
            // The current hoop is read after the video, since the ball is put back at
            // kContinueLead to the left of it.
            const float hoopX = HoopSpawner::i()->GetCurrentHoop()->GetX();
            EXPECT_NEAR(Varuv::i()->body->Position().x, hoopX - Varuv::kContinueLead, 1e-4f);
            TapField(app);
            app.WaitUntil(
                "the second crash", [] { return App::GetState() == App::State::GameOver; }, 5);
            app.WaitAndTap("NO THANKS", 3);
            // After a continue the menu waits two seconds.
            app.Wait(1.5f);
            // At 1.5 s the two seconds are not over, so a state other than GameOver here would
            // mean that the menu came too early.
            EXPECT_EQ(App::GetState(), App::State::GameOver);
        } else {
            app.Tap("NO THANKS");
        }
        app.WaitForButton("PLAY", 5);
        app.CloseAnyAd();
        if (visit == 0) {
            app.WaitForText("NEW BEST", 3);
        } else {
            // The records of the first visit are read back, so an equal score is no new best.
            app.Wait(3);
            EXPECT_FALSE(app.Sees("NEW BEST"));
        }
        EXPECT_EQ(app.Store().GetInt("Best Score"), 2);
        EXPECT_EQ(app.Store().GetInt("Last Score"), 2);
        EXPECT_EQ(app.Store().GetInt("Highest Hoop Streak"), 1);
        EXPECT_EQ(app.Store().GetInt("Highest Swish Streak"), 1);
        EXPECT_TRUE(app.Sees("BEST: 2"));

        app.Tap("CHALLENGES");
        // The stored value goes from -1 once the grid has been opened, to 0 once the challenge is
        // started, to 1 once it is won. On the second visit it is 1 already, and neither opening
        // nor starting may lower it. The default of -9 would show a missing key.
        EXPECT_EQ(app.Store().GetInt("Challenge 1", -9), visit == 0 ? -1 : 1);
        app.Tap("1");
        app.WaitAndTap("START", 2);
        EXPECT_EQ(app.Store().GetInt("Challenge 1", -9), visit == 0 ? 0 : 1);
        EXPECT_EQ(app.Store().GetInt("Challenges Played"), visit + 1);
        app.AutoplayUntil(
            "the finish line", [&] { return app.Sees("CHALLENGE COMPLETE!"); }, 30);
        EXPECT_EQ(app.Store().GetInt("Challenge 1"), 1);
        // The challenges come back three seconds later, without the description.
        app.WaitForButton("ChallengesBack", 6);
        // The total counts the twenty challenges in both of their variants, and one of these forty
        // is done.
        EXPECT_TRUE(app.Sees("1 / 40"));
        EXPECT_TRUE(app.CanTap("2"));
        // A START that could be tapped would mean that the description is still open over the
        // grid.
        EXPECT_FALSE(app.CanTap("START"));

        app.Tap("ChallengesBack");
        app.ReturnToHub();
        // The time scale is global, so a value left by the game would slow down or stop the hub.
        EXPECT_EQ(Time::Scale(), 1);

        // Nothing of the visit stays behind: no node, no subscriber, no pooled or registered instance.
        EXPECT_FALSE(Neuron::neurons.has_value());
        EXPECT_TRUE(SmokePuff::pool.empty() && Explosion::pool.empty() && BigExplosion::pool.empty());
        EXPECT_TRUE(StaticHoop::pool.empty() && LateralHoop::pool.empty() && VerticalHoop::pool.empty() &&
                    WTFHoop::pool.empty());
        EXPECT_FALSE(Challenge::instances.has_value());
        EXPECT_FALSE(ChallengeParser::loaded);
        EXPECT_TRUE(SubpageButton::subpages.empty());
        EXPECT_TRUE(SoundButton::soundButtons.empty());
        EXPECT_EQ(Node::Find("SYSTEM_OBJECT0"), nullptr);
        // The first return sets the measure for the second, so a node left behind on each visit
        // shows as a higher count.
        const int nodes = app.Draw().nodes;
        // Two empty drawings would compare as equal, so an empty one ends the test here.
        ASSERT_GT(nodes, 0);
        if (visit == 0) {
            hubNodes = nodes;
        } else {
            EXPECT_EQ(nodes, hubNodes);
        }
    }
}

}  // namespace
