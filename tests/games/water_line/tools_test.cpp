#include <gtest/gtest.h>

#include "games/water_line/tools/timer.h"
#include "tests/support/test_app.h"

namespace water_line {
namespace {

// A paused timer does not count the pause; a repeating one fires again and again; a finished one removes its node.
TEST(Timer, CountsOnlyTheTimeItRuns) {
    TestApp app;
    app.Boot();  // the splash stays up for long enough
    int fired = 0;
    Timer& timer = Timer::createTimer("Countdown");
    timer.startTiming(1, [&] { ++fired; });
    app.Wait(0.5f);
    timer.pauseTimer();
    app.Wait(1);
    EXPECT_EQ(fired, 0);
    timer.connitueTimer();
    EXPECT_NEAR(timer.GetLeftTime(), 0.5f, 0.05f);
    app.Wait(0.6f);
    EXPECT_EQ(fired, 1);
    app.RunFrames(1);
    EXPECT_FALSE(Node::Find("Countdown"));

    int beats = 0;
    Timer& metronome = Timer::createTimer("Metronome");
    metronome.startTiming(
        0.25f, [&] { ++beats; }, {}, true, true);
    app.Wait(0.6f);
    EXPECT_EQ(beats, 2);
    EXPECT_TRUE(metronome.IsTimer());
    metronome.destory();
    app.Wait(0.4f);
    EXPECT_EQ(beats, 2);
}

}  // namespace
}  // namespace water_line
