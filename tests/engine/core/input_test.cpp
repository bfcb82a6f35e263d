/*
 * Feeds raw presses, moves, releases, keys and text into Input, runs frames of a World, and checks
 * what the scene is shown. Fed events wait until the next frame, and a finger shows one phase per
 * frame, so a quick press and release is spread over several frames. Input is reached through
 * static calls while the fixture's World drives it, so feeding has to come before the frame that
 * should see it.
 */
#include "engine/core/input.h"

#include <gmock/gmock.h>

#include "engine/core/world.h"

using testing::ElementsAre;

namespace {

class RawInput : public testing::Test {
protected:
    /// What the scene sees in each of the next frames: a finger's number and the letter of its phase.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> frames(count);
        for (std::string& seen : frames) {
            world.RunFrame();
            // The phase's number picks the letter, so the letters must follow the declared order
            // of the phases. In these tests B is a press, M a move, S a finger at rest, E a
            // release and C a cancelled touch. A frame without touches gives an empty string.
            for (const Touch& touch : Input::Touches())
                seen += fmt::format("{}{}", touch.finger, "BMSEC"[static_cast<int>(touch.phase)]);
        }
        return frames;
    }

    World world;
};

TEST_F(RawInput, TwoTapsWithinOneFrameAreSpreadOutWithoutHoldingUpAnotherFinger) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::FeedPress(0, {10, 10});
        Input::FeedRelease(0);
    }
    Input::FeedPress(1, {50, 50});
    // Finger 0 needs four frames for its two taps, while finger 1 begins at once and rests. From
    // the third frame finger 1 is listed first, because the second tap is a newer touch.
    EXPECT_THAT(Frames(5), ElementsAre("0B1B", "0E1S", "1S0B", "1S0E", "1S"));
}

TEST_F(RawInput, MovesWithinAFrameAddUpAndThePointerOutlastsItsFinger) {
    Input::FeedPress(0, {10, 10});
    Frames(1);
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
    Input::FeedMove(0, {15, 10});
    Input::FeedMove(0, {20, 30});
    // An assertion rather than an expectation, as the next line indexes the first touch. The delta
    // is the sum of both moves: (5, 0) and (5, 20) give (10, 20).
    ASSERT_THAT(Frames(1), ElementsAre("0M"));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(10, 20));
    Input::FeedRelease(0);
    Frames(1);
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
    Frames(1);
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 30));
}

TEST_F(RawInput, QuickTapsInOnePlaceAreCountedAndAMoveKnowsHowLongItTook) {
    // Where each press comes down and how many frames after the last release; the count the press should have.
    const struct {
        Vec2 at;
        int framesAfter;
        // Steps of 2 and 4 units continue the count up to 3. A jump of 188 units starts again at
        // 1, and so does a pause of 60 frames in the same place.
        int count;
    } presses[] = {{{10, 10}, 0, 1}, {{12, 10}, 3, 2}, {{12, 14}, 3, 3}, {{200, 10}, 3, 1}, {{200, 10}, 60, 1}};
    for (const auto& press : presses) {
        Frames(press.framesAfter);
        Input::FeedPress(0, press.at);
        Frames(1);
        EXPECT_EQ(Input::Touches()[0].tapCount, press.count) << press.at.x << " after " << press.framesAfter;
        Input::FeedRelease(0);
        Frames(1);
    }

    Input::FeedPress(0, {10, 10});
    Frames(3);
    Input::FeedMove(0, {20, 10});
    Frames(1);
    // The press shows in the first of the three frames and the move in the fourth, so three frames
    // lie between them. The following move is measured from this one.
    EXPECT_NEAR(Input::Touches()[0].deltaTime, 3 * Time::kFrame, 1e-4);
    EXPECT_EQ(Input::Touches()[0].rawPosition, Vec2(20, 10));
    Input::FeedMove(0, {30, 10});
    Frames(1);
    EXPECT_NEAR(Input::Touches()[0].deltaTime, Time::kFrame, 1e-4);
}

TEST_F(RawInput, WithoutMultiTouchASecondFingerIsIgnoredToItsEnd) {
    Input::SetMultiTouch(false);
    Input::FeedPress(0, {10, 10});
    Input::FeedPress(1, {50, 50});
    Input::FeedRelease(0);
    EXPECT_THAT(Frames(2), ElementsAre("0B", "0E"));
    // Finger 0 is gone by now, yet finger 1 does not take its place: a touch refused at its press
    // stays refused through its release.
    Input::FeedMove(1, {60, 60});
    Input::FeedRelease(1);
    EXPECT_THAT(Frames(1), ElementsAre(""));
}

TEST_F(RawInput, AKeyStruckWithinOneFrameIsDownForOneAndUpInTheNext) {
    Input::FeedKey(*KeyNamed("d"), true);
    Input::FeedKey(Key::D, false);
    Input::FeedText("d");
    Frames(1);
    EXPECT_TRUE(Input::KeyDown(Key::D));
    // The key was released before the frame ran, but the axis still sees it held for this one
    // frame.
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    EXPECT_EQ(Input::TypedText(), "d");
    Frames(1);
    EXPECT_TRUE(Input::KeyUp(Key::D) && !Input::KeyHeld(Key::D));
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(RawInput, NothingThatBeginsOnAFullScreenAdReachesTheSceneAndNoTimePasses) {
    Input::FeedPress(0, {10, 10});
    Frames(1);
    const float before = Time::Now();

    world.SetSuspended(true);
    Input::FeedPress(1, {50, 50});
    Input::FeedKey(Key::Space, true);
    EXPECT_THAT(Frames(2), ElementsAre("", ""));
    // The device's own list still holds both fingers, though the scene is shown neither.
    EXPECT_EQ(Input::DeviceTouches().size(), 2);
    world.RunFrame(5);
    EXPECT_EQ(Time::Now(), before);

    world.SetSuspended(false);
    // Finger 0 began before the suspension, so the scene hears that it was cancelled. Finger 1
    // began during it and stays unseen, although no release was fed for either.
    EXPECT_THAT(Frames(2), ElementsAre("0C", ""));
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
    EXPECT_FLOAT_EQ(Time::Now(), before + 2 * Time::kFrame);
}

}  // namespace
