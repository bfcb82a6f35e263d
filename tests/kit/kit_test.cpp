/*
 * Builds widgets on a new canvas and checks them through the harness, which taps, draws and runs
 * frames, or by reading the widgets' own state. Each test makes its `Harness` before any node, and
 * passes a screen size where the expected positions depend on it. The tests of motion also boot
 * the app and set the time scale to 0, so whatever moves in them moves without game time.
 */
#include "kit/kit.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "tests/support/harness/harness.h"

namespace {

// Positions grow upwards from the bottom edge, so a node at y 2310 on a screen 2400 high is 90
// from the top.
float FromTop(const Component& widget) {
    return Screen::Size().y - widget.node().Position().y;
}

// `Count` bounds both loops, so a picture added before it in its enum is checked without a change
// here. The draw call limit holds for the whole set on one canvas.
TEST(Kit, EveryPictureLoadsAndDraws) {
    Harness app;
    Node& canvas = kit::Canvas("Canvas");
    for (int i = 0; i < static_cast<int>(kit::Icon::Count); ++i)
        EXPECT_TRUE(kit::Glyph(canvas, kit::Icon(i), {}).sprite) << i;
    for (int i = 0; i < static_cast<int>(kit::Prize::Count); ++i)
        EXPECT_TRUE(kit::Picture(canvas, kit::Prize(i), {}).sprite) << i;
    EXPECT_LE(app.Draw().drawCalls, 3);
}

TEST(Kit, CaptionsCanBeReadOnEveryButton) {
    Harness app;
    Node& canvas = kit::Canvas("Canvas");
    kit::PrimaryButton(canvas, "A", {});
    kit::QuietButton(canvas, "A", {});
    kit::VideoButton(canvas, "A", {});
    for (const Color color : {kit::kCoral, kit::kSun, kit::kSky, kit::kInk, kit::kPaper})
        kit::ColorButton(canvas, "A", {}, color);
    // Searching below the canvas finds the three fixed kinds and the five coloured ones, so a
    // button added above is covered too. A failure prints the colour of the face.
    for (const ui::Button* button : canvas.GetAllBelow<ui::Button>()) {
        EXPECT_GE(kit::Contrast(kit::CaptionOf(*button).Tint(), button->face->Tint()), 4.5f)
            << button->face->Tint().ToHex();
    }
}

TEST(Kit, ASmallButtonHasAFullTouchTargetAndAModalShieldsIt) {
    Harness app({.size = {1080, 1920}});
    Node& canvas = kit::Canvas("Canvas");
    int clicks = 0;
    ui::Button& button =
        kit::IconButton(canvas, kit::Icon::Pause, {0, 700}, kit::kSun, 60).OnClick("Pause", [&clicks] { ++clicks; });
    // The button's centre lies at (540, 960 + 700) = (540, 1660). A tap 68 to its right counts and
    // one 72 to its right does not, so the target reaches past the 60 given to `IconButton`.
    app.Tap(Vec2{540 + 68, 1660});
    app.Tap(Vec2{540 + 72, 1660});
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    EXPECT_EQ(button.face->ShownColor(), kit::kMist);
    button.SetInteractable(true);
    EXPECT_EQ(button.face->ShownColor(), kit::kSun);

    Node& card = kit::Modal(canvas, "Paused");
    // The click switches off the modal around the card, not the card alone, because the modal is
    // what shields the pause button.
    kit::PrimaryButton(card, "RESUME", {}).OnClick("Resume", kit::ModalOf(card), &Node::SetActive, false);
    EXPECT_FALSE(app.CanTap("Pause"));
    app.Tap("RESUME");
    EXPECT_TRUE(app.CanTap("Pause"));
}

TEST(Kit, PinnedWidgetsKeepTheirDistanceOnATallScreen) {
    Harness app({.size = {1080, 2400}});
    Node& page = ui::AddPanel(kit::Canvas("Canvas"), "Page");
    // The screen is 480 higher than 1920. The counter stays 200 from the top, the text in the
    // middle moves by half the extra height (900 + 240 = 1140) and the low bar by all of it (1700
    // + 480 = 2180).
    EXPECT_FLOAT_EQ(FromTop(kit::BackButton(page)), 90);
    EXPECT_FLOAT_EQ(FromTop(kit::Pin(kit::Counter(page, kit::Prize::Coin, "7", kit::At(540, 200)))), 200);
    EXPECT_FLOAT_EQ(FromTop(kit::Pin(kit::Body(page, "middle", kit::At(540, 900)))), 1140);
    EXPECT_FLOAT_EQ(FromTop(kit::Pin(kit::ProgressBar(page, kit::At(540, 1700)))), 2180);
}

TEST(Kit, AnIconMakesRoomForALongerCaption) {
    Harness app;
    ui::Button& button = kit::VideoButton(kit::Canvas("Canvas"), "GO", {});
    ui::Text& caption = kit::CaptionOf(button).SetText("A CAPTION FAR TOO LONG FOR ITS BUTTON");
    app.RunFrames();
    const ui::Frame& text = ui::FrameOf(caption);
    const Rect icon = ui::FrameOf(kit::IconOf(button)).ScreenRect();
    const Rect face = ui::FrameOf(button).ScreenRect();
    EXPECT_GT(icon.min.x, face.min.x);
    // The text is measured by its outermost glyphs, from the first one's left edge to the last
    // one's right edge, in the same screen space as the icon and the face.
    EXPECT_GT(text.ToScreen(caption.Quads().front().corners[0]).x, icon.max.x);
    EXPECT_LT(text.ToScreen(caption.Quads().back().corners[1]).x, face.max.x);
}

TEST(Kit, ConfettiBurstsWhileTimeIsStopped) {
    Harness app;
    app.Boot();
    Node& canvas = kit::Canvas("Canvas");
    Time::SetScale(0);
    kit::Confetti(canvas, {}).node().SetActive(true);
    app.RunFrames(2);
    EXPECT_GT(canvas.Child("Confetti").Need<ParticleSystem>().Count(), 0);
}

// A fade-in runs on real time, so it also comes while the game is stopped, starts again at each showing, and can be
// cut short. Its buttons wait until it is in.
TEST(Kit, AFadeInComesOnRealTimeAtEachShowingAndItsButtonsWaitForIt) {
    Harness app;
    app.Boot();
    Node& panel = ui::AddPanel(kit::Canvas("Canvas"), "Panel");
    kit::FadeIn& fade = panel.Add<kit::FadeIn>();
    const ui::Button& button = kit::PrimaryButton(panel, "OK", {});
    Time::SetScale(0);
    // The second showing proves that the alpha goes back to 0 after a completed fade. The two
    // waits add up to one and a half fades, so the end is well past when it is checked.
    for (int showing = 0; showing < 2; ++showing) {
        panel.SetActive(false);
        panel.SetActive(true);
        EXPECT_EQ(fade.Alpha(), 0);
        app.Wait(fade.seconds / 2);
        EXPECT_NEAR(fade.Alpha(), 0.5f, 0.1f);
        EXPECT_FALSE(button.CanInteract());
        app.Wait(fade.seconds);
        EXPECT_EQ(fade.Alpha(), 1);
        EXPECT_TRUE(button.CanInteract());
    }
    panel.SetActive(false);
    panel.SetActive(true);
    fade.Finish();
    EXPECT_EQ(fade.Alpha(), 1);
    EXPECT_TRUE(button.CanInteract());
    // One more frame shows that the fade does not resume after `Finish`.
    app.RunFrames(1);
    EXPECT_EQ(fade.Alpha(), 1);

    // A fade of no length is no fade: the panel is in at its first frame, not clear and dead for good.
    fade.seconds = 0;
    panel.SetActive(false);
    panel.SetActive(true);
    app.RunFrames(1);
    EXPECT_EQ(fade.Alpha(), 1);
    EXPECT_TRUE(button.CanInteract());
}

// A modal's dim comes up with its card on real time, and a showing cut short leaves the whole dim for the next one.
TEST(Kit, AModalsDimComesUpWithItsCardAtEachShowing) {
    Harness app;
    app.Boot();
    Node& card = kit::Modal(kit::Canvas("Canvas"), "Sheet");
    Node& modal = kit::ModalOf(card);
    const ui::Image& dim = modal.Need<ui::Image>();
    const float full = kit::kDim.a;
    const ui::Button& button = kit::PrimaryButton(card, "OK", {});
    Time::SetScale(0);
    // The first showing is cut off half-way and the second runs to its end. If the half-risen dim
    // were taken for the full one, the second would stop short of `full`.
    for (const float cutAt : {kit::kPopSeconds / 2, kit::kPopSeconds * 2}) {
        modal.SetActive(false);
        modal.SetActive(true);
        EXPECT_EQ(dim.Tint().a, 0);
        EXPECT_TRUE(button.CanInteract()) << "the dim changes only its own colour";
        app.Wait(cutAt);
        EXPECT_GT(dim.Tint().a, 0);
    }
    EXPECT_FLOAT_EQ(dim.Tint().a, full);
    modal.SetActive(false);
    modal.SetActive(true);
    app.Wait(kit::kPopSeconds / 2);
    modal.SetActive(false);
    // No frame runs between hiding and this check, so the full dim must be back as soon as the
    // modal is switched off.
    EXPECT_FLOAT_EQ(dim.Tint().a, full);
}

}  // namespace
