#include <gtest/gtest.h>

#include <climits>

#include "engine/animation/particles.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/services/device.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inspect.h"
#include "games/tower_descent/data/services.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/scenes/meshes.h"
#include "games/tower_descent/tower/figure.h"
#include "games/tower_descent/tower/road_builder.h"
#include "games/tower_descent/ui/game_ui.h"
#include "games/tower_descent/ui/ui_proc.h"
#include "kit/buttons.h"
#include "kit/palette.h"
#include "shell/house_ads/my_ads.h"
#include "shell/prompts/my_rate.h"
#include "tests/support/test_app.h"

namespace {

using namespace tower_descent;

void WinOnce(TestApp& app) {
    app.AutoplayUntil(
        "the win", [] { return sight::HasText("COMPLETED!"); }, 120);
    app.Wait(0.5f);
}

/// How far the buttons of the level-complete window sit, together, from the middle of the screen.
float RowOffCentre() {
    const auto next = sight::FindButton("onClickNext");
    const auto photo = sight::FindButton("onClickInstagram");
    if (!next) return 1e6f;
    // NEXT is 460 wide and the photo button 124, on a canvas 1080 wide.
    const float scale = Screen::Size().x / 1080;
    const float left = next->center.x - 230 * scale;
    const float right = photo ? photo->center.x + 62 * scale : next->center.x + 230 * scale;
    return (left + right) / 2 - Screen::Size().x / 2;
}

/// The confetti flying about the level-complete window.
int WinConfetti() {
    const Node* confetti = UIProc::_instance->m_wndGameWin->node().FindDescendant("Confetti");
    return confetti ? confetti->Need<ParticleSystem>().Count() : -1;
}

/// A run that crashes after enough smashes for a continue, on level 2.
void CrashWithAnOffer(TestApp& app) {
    app.Boot();
    app.Store().SetInt("curr_level", 2);
    app.Enter("PlayBallDown");
    app.Wait(0.5f);
    BallDownGame::_instance->m_numKilled = 11;
    BallDownGame::_instance->m_ballMover->Kill();
    app.WaitForButton("onClickContinue", 1);
}

/// RESTART, then a crash after that many smashes: 11 earn the offer of a continue.
void RestartAndCrashAfter(TestApp& app, int smashes) {
    app.Tap("onClickRestart");
    app.CloseAnyAd();
    BallDownGame::_instance->m_numKilled = smashes;
    BallDownGame::_instance->m_ballMover->Kill();
}

TEST(Windows, TheOfferRunsOutIntoTheRestartAndADeclineEndsItAtOnce) {
    TestApp app;
    CrashWithAnOffer(app);
    EXPECT_TRUE(app.Sees("6"));
    EXPECT_FALSE(app.CanTap("onClickRestart"));
    EXPECT_FALSE(app.CanTap("onClickContinueCancel")) << "the decline comes a moment later";
    app.Wait(1.5f);
    EXPECT_TRUE(app.CanTap("onClickContinueCancel"));
    app.Wait(3.8f);
    EXPECT_TRUE(app.CanTap("onClickContinue")) << "until 5.5 s have passed";
    app.Wait(0.4f);
    EXPECT_TRUE(app.CanTap("onClickRestart"));
    EXPECT_FALSE(app.CanTap("onClickContinue"));

    RestartAndCrashAfter(app, 11);
    app.WaitForButton("onClickContinueCancel", 2);
    app.Tap("onClickContinueCancel");
    EXPECT_TRUE(app.CanTap("onClickRestart"));
}

// Once RESTART stands alone on the game-over card, the card ends below it: no empty band where the decline was.
TEST(Windows, TheGameOverCardEndsJustBelowRestartWhenItStandsAlone) {
    const auto bandBelowRestart = [] {
        const WndGameOver& window = *UIProc::_instance->m_wndGameOver;
        const Rect card = ui::FrameOf(*window.m_card).ScreenRect();
        const Rect restart = ui::FrameOf(*window.m_restart).ScreenRect();
        // Measured against the margin at the button's sides.
        return (restart.min.y - card.min.y) / (restart.min.x - card.min.x);
    };
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        CrashWithAnOffer(app);
        app.Wait(6);
        ASSERT_TRUE(app.CanTap("onClickRestart"));
        EXPECT_LT(bandBelowRestart(), 1.5f) << "after the offer ran out, " << size.y;

        RestartAndCrashAfter(app, 3);
        app.WaitForButton("onClickRestart", 1);
        EXPECT_LT(bandBelowRestart(), 1.5f) << "with no offer, " << size.y;

        // And with an offer again, the card has room for the decline under CONTINUE.
        RestartAndCrashAfter(app, 11);
        app.WaitForButton("onClickContinueCancel", 2);
        const WndGameOver& window = *UIProc::_instance->m_wndGameOver;
        const Rect card = ui::FrameOf(*window.m_card).ScreenRect();
        const Rect decline = ui::FrameOf(*window.m_noThanks->GetBelow<ui::Text>(Search::All)).ScreenRect();
        EXPECT_GT(decline.min.y, card.min.y) << size.y;
    }
}

TEST(Windows, TheHudsFiguresReadOnTheDiscsUnderThem) {
    TestApp app;
    app.Enter("PlayBallDown");
    app.Wait(0.5f);
    const GameUI& hud = *UIProc::_instance->m_gameUI;
    const Node& levels = *hud.m_txtNumL->node().Parent();
    const Node& warning = *hud.m_objWarning;
    struct Case {
        const char* what;
        const ui::Text& figure;
        const Node& disc;
    };
    for (const Case& c : {Case{"this level", *hud.m_txtNumL, levels.Child("Now")},
                          Case{"the next level", *hud.m_txtNumR, levels.Child("Next")},
                          Case{"the fire's warning", *warning.GetBelow<ui::Text>(Search::All), warning}}) {
        EXPECT_GE(kit::Contrast(c.figure.Tint(), c.disc.Get<ui::Image>()->Tint()), 4.5f) << c.what;
    }
}

// The crash comes while a finger holds the screen, most often low on it; a tap or two more must not start the video.
TEST(Windows, TheContinueKeepsToTheUpperHalfOfTheScreen) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        CrashWithAnOffer(app);
        const float halfHeight = 75 * Screen::Size().x / 1080;  // of a button 150 high on a canvas 1080 wide
        EXPECT_GT(sight::FindButton("onClickContinue")->center.y - halfHeight, Screen::Size().y / 2) << size.y;
    }
}

// The card must not hide the ball as it shatters: at the top of the tower, and deep in it, where the camera lags
// behind the driven ball. Nor may it reach the back button or the level bar above it, or the house ad's corner.
TEST(Windows, TheGameOverCardLeavesTheShatteringBallAndTheBackButtonInSight) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1080}, Vec2i{540, 1200}}) {
        for (const int wall : {0, 14}) {
            TestApp app({.size = size});
            app.Enter("PlayBallDown");
            app.Wait(0.5f);
            Figure& figure = BallDownGame::_instance->m_roadBuilder->m_objCore->Child(wall).Need<Figure>();
            figure.SetMask(std::vector<int>(static_cast<size_t>(figure.m_numParts), 1));
            app.Press({270, 430});
            app.WaitUntil(
                "the crash", [] { return BallDownGame::_instance->m_ballMover->isKilled(); }, 5);
            const Node* card = UIProc::_instance->m_wndGameOver->node().FindChild("Card");
            ASSERT_TRUE(card && card->ActiveInTree());
            // The card springs up to its size, and the camera goes on closing in on the ball, for a while.
            Rect onScreen;
            for (int step = 0; step < 10; ++step) {
                onScreen = ui::FrameOf(*card).ScreenRect();
                const Vec3 ball = BallDownGame::_instance->m_ballMover->node().Position();
                const float ballTop = Camera::Main()->WorldToScreen(ball + Vec3(0, 2 * kBallRadius, 0)).y;
                EXPECT_GT(onScreen.min.y, ballTop) << size.y << " wall " << wall << " step " << step;
                app.Wait(0.1f);
            }
            // The card's edge keeps below the back button and does not cut across the level bar's circles.
            const Node* back = Node::Find("BackMM");
            ASSERT_TRUE(back);
            EXPECT_LT(onScreen.max.y, ui::FrameOf(*back).ScreenRect().min.y) << size.y;
            EXPECT_LT(onScreen.max.y, ui::FrameOf(*Node::Find("Levels")).ScreenRect().min.y) << size.y;
            // It hides the HUD's score, which it shows itself, whole: its edge never cuts across the number.
            const ui::Text& score = *UIProc::_instance->m_gameUI->m_txtScore;
            const Vec2 pixels = score.PreferredSize() * (Screen::Size().x / 1080);
            const Rect number = Rect::Around(ui::FrameOf(score).ScreenRect().Center(), pixels);
            EXPECT_TRUE(onScreen.Contains(number.min) && onScreen.Contains(number.max)) << size.y;
            // The house ad of play stays up after the crash, in its corner.
            const Node& playAd = *shell::MyAds::instance->_WERE_APP_APPEAR[shell::MyAds::_SHOW_TOP_RIGHT];
            EXPECT_FALSE(onScreen.Overlaps(ui::FrameOf(playAd).ScreenRect())) << size.y;
            app.Release();
        }
    }
}

TEST(Windows, AWinIsKeptWhenThePlayerLeavesFromTheLevelCompleteWindow) {
    TestApp app;
    app.Enter("PlayBallDown");
    WinOnce(app);
    EXPECT_TRUE(app.Sees("Level 1\nCOMPLETED!"));
    EXPECT_GT(WinConfetti(), 0) << "the window opens with a burst";
    EXPECT_GT(app.Store().GetInt("scores"), 0);
    EXPECT_EQ(app.Store().GetInt("best_scores"), 0) << "only a crash makes a record";
    app.ReturnToHub();
    app.Enter("PlayBallDown");
    app.Wait(0.5f);
    EXPECT_EQ(app.Store().GetInt("curr_level"), 2);
    EXPECT_TRUE(app.Sees("3")) << "the HUD shows level 2 and the one after it";

    // Next goes on by one level, not by two.
    ASSERT_EQ(WinConfetti(), 0);
    WinOnce(app);
    EXPECT_TRUE(app.Sees("Level 2\nCOMPLETED!"));
    EXPECT_GT(WinConfetti(), 0) << "and again at every win";
    app.Tap("onClickNext");
    app.CloseAnyAd();
    EXPECT_EQ(app.Store().GetInt("curr_level"), 3);
    EXPECT_TRUE(app.Sees("4"));
}

// On a taller screen the level-complete card and the native ad under it stay one group about the middle, with the gap
// between them as on the shortest, instead of the card keeping to the top and the ad to the bottom.
TEST(Windows, TheLevelCompleteCardAndItsAdKeepTogetherOnTallScreens) {
    float shortGap = 0;
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1080}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        app.Enter("PlayBallDown");
        WinOnce(app);
        const Node* card = UIProc::_instance->m_wndGameWin->node().FindChild("Card");
        ASSERT_TRUE(card && card->ActiveInTree());
        const Rect top = ui::FrameOf(*card).ScreenRect();
        const Rect ad = ui::FrameOf(*UIProc::_instance->_nativeAdsWin).ScreenRect();
        const float unit = Screen::Size().x / 1080;  // screen pixels of a canvas unit
        const float gap = (top.min.y - ad.max.y) / unit;
        if (size.y == 960) shortGap = gap;
        EXPECT_GT(gap, 0) << size.y << ": the ad keeps below the card";
        EXPECT_NEAR(gap, shortGap, 2) << size.y;
        // Both halves of the group lie about the screen's middle alike.
        const float above = Screen::Size().y - top.max.y, below = ad.min.y;
        EXPECT_NEAR(above, below, 0.25f * Screen::Size().y) << size.y;
        EXPECT_GT(ad.min.y, 170 * unit) << size.y << ": clear of the banner";
    }
}

TEST(Windows, ThePhotoButtonShowsFromLevelFiveUntilPressedAndLevelSixMayAskForARating) {
    TestApp app;
    app.Boot();
    app.Store().SetInt("curr_level", 4);
    app.Enter("PlayBallDown");
    WinOnce(app);
    EXPECT_FALSE(app.CanTap("onClickInstagram"));
    EXPECT_NEAR(RowOffCentre(), 0, 1) << "NEXT alone";
    app.Tap("onClickNext");
    app.CloseAnyAd();

    WinOnce(app);
    EXPECT_NEAR(RowOffCentre(), 0, 1) << "NEXT with the photo button";
    app.Tap("onClickInstagram");
    EXPECT_EQ(app.Store().GetInt("instagram_pressed"), 1);
    EXPECT_FALSE(app.CanTap("onClickInstagram"));
    EXPECT_NEAR(RowOffCentre(), 0, 1) << "NEXT once the photo button has gone";
    app.Tap("onClickNext");
    app.CloseAnyAd();

    // Winning level 6 asks for a rating in place of an ad, while the hub allows it.
    ASSERT_TRUE(shell::MyRate::GetInstance()->_isCanShowRate());
    WinOnce(app);
    EXPECT_FALSE(app.CanTap("onClickInstagram"));
    app.Tap("onClickNext");
    app.RunFrames(2);
    EXPECT_FALSE(sight::Ad());
    EXPECT_TRUE(shell::MyRate::GetInstance()->node().ActiveInTree());
    EXPECT_EQ(app.Store().GetInt("curr_level"), 7);
}

// Each control of the level-complete and rating windows shrinks under a finger, and none that works wears the mist
// of a switched-off one.
TEST(Windows, TheControlsOfTheWinAndRatingWindowsShrinkUnderAFingerAndNoneLooksSwitchedOff) {
    TestApp app;
    app.Boot();
    app.Store().SetInt("curr_level", 5);
    app.Enter("PlayBallDown");
    WinOnce(app);
    UIProc& windows = *UIProc::_instance;
    const auto pressEach = [&app](std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            const auto all = ui::ReachableTappables();
            const auto found = std::ranges::find(all, name, &ui::Tappable::name);
            ASSERT_NE(found, all.end()) << name;
            const ui::Control& control = found->node->Need<ui::Control>();
            if (control.face) {
                EXPECT_NE(control.face->Tint(), kit::kMist) << name;
            }
            const float resting = found->node->WorldScale().x;
            app.Press(found->center);
            app.RunFrames(1);
            EXPECT_NEAR(found->node->WorldScale().x, resting * kit::kPressedScale, 1e-3f) << name;
            app.Move({1, 1});  // off it, so that lifting the finger does nothing
            app.Release();
            app.RunFrames(1);
        }
    };
    pressEach({"onClickNext", "onClickInstagram"});
    windows.m_wndGameWin->Hide();
    windows.m_wndRateUS->Show(true);
    app.Wait(1);
    pressEach({"onClickRate1", "onClickRate3", "onClickRate5", "onClickClose"});
}

TEST(Windows, TheRatingWindowComesOnceAfterLevelSevenAndSendsOnlyFiveStarsToTheStore) {
    TestApp app;
    app.Boot();
    app.Store().SetInt("curr_level", 7);
    app.Enter("PlayBallDown");
    UIProc& windows = *UIProc::_instance;
    EXPECT_FALSE(windows.ShowRateUS());
    app.Store().SetInt("curr_level", 8);
    ASSERT_TRUE(windows.ShowRateUS());
    app.RunFrames(1);
    EXPECT_EQ(app.Store().GetInt("rateus_is_showed"), 1);
    EXPECT_FALSE(app.CanTap("onClickRateUS")) << "nothing to send before a star is chosen";
    app.Tap("onClickRate4");
    app.Tap("onClickRateUS");
    EXPECT_FALSE(windows.m_wndRateUS->IsVisible());
    EXPECT_TRUE(Device::Record().opened.empty());
    EXPECT_FALSE(windows.ShowRateUS()) << "once";

    // Shown again by hand, five stars do go to the store.
    windows.m_wndRateUS->Show(true);
    app.RunFrames(1);
    app.Tap("onClickRate5");
    app.Tap("onClickRateUS");
    EXPECT_EQ(Device::Record().opened.size(), 1);

    windows.ShowMessage("See you tomorrow");
    app.RunFrames(1);
    EXPECT_TRUE(app.Sees("See you tomorrow"));
    app.Tap("onClickOK");
    EXPECT_FALSE(app.Sees("See you tomorrow"));
}

TEST(Windows, TheSoundSwitchIsStoredAndSilencesTheGame) {
    TestApp app;
    app.Enter("PlayBallDown");
    app.Tap("onClickSettings");
    app.Tap("onClickMute");
    EXPECT_EQ(app.Store().GetInt("sfx_mute"), 1);
    EXPECT_FALSE(SoundsMan::Play("brick", 0));
    EXPECT_FALSE(SoundsMan::Stop("fire_loop")) << "nothing is stopped while muted";
    app.Tap("onClickMute");
    EXPECT_EQ(app.Store().GetInt("sfx_mute"), 0);
    // Each pitched play is a clone of its own, gone 2 s later; a second play of a playing sound is one too.
    Node& registry = SoundsMan::_instance->node();
    const int sources = registry.ChildCount();
    EXPECT_TRUE(SoundsMan::PlayPitch("brick", 2, 0));
    EXPECT_TRUE(SoundsMan::PlayPitch("brick", 2.5f, 0));
    EXPECT_TRUE(SoundsMan::Play("game_over", 0));
    EXPECT_TRUE(SoundsMan::Play("game_over", 0));
    EXPECT_EQ(registry.ChildCount(), sources + 3);
    EXPECT_FLOAT_EQ(registry.Child(sources + 1).Need<AudioSource>().Pitch(), 2.5f);
    app.Wait(2.1f);
    EXPECT_EQ(registry.ChildCount(), sources);
    EXPECT_EQ(app.Store().GetInt("quality_test"), 1);
    EXPECT_FLOAT_EQ(app.Store().GetFloat("init_ads_delay"), 0.1f);
}

TEST(Windows, TheAdFacadeStartsTwoSecondsIntoTheFirstVisitAndAMomentIntoLaterOnes) {
    TestApp app;
    for (const float delay : {2.0f, 0.1f}) {
        ADs::_initialized = false;
        app.Enter("PlayBallDown");
        app.Wait(delay - 0.06f);
        EXPECT_FALSE(ADs::_initialized) << "a visit that waits " << delay << " s";
        app.Wait(0.12f);
        EXPECT_TRUE(ADs::_initialized) << "a visit that waits " << delay << " s";
        app.ReturnToHub();
    }
}

TEST(Windows, TheAdFacadesCounterCountsVisitsAndStopsAtTheLargestNumber) {
    TestApp app;
    app.Enter("PlayBallDown");
    for (const auto [stored, after] : {std::pair(0, 1), {41, 42}, {INT_MAX, INT_MAX}}) {
        app.Store().SetInt("ad_counter", stored);
        ADs::Instance().ShowInterstitialAuto();
        EXPECT_EQ(app.Store().GetInt("ad_counter"), after) << stored;
    }
}

TEST(Windows, TheFireRingClosesHalfTheGapEachStepAndStartsEmptyWhenShownAgain) {
    TestApp app;
    app.Enter("PlayBallDown");
    GameUI& hud = *UIProc::_instance->m_gameUI;
    // The run shows the ring from its meter every frame.
    BallDownGame::_instance->SetEnabled(false);
    ui::Image& ring = *hud.m_imgCircleBar;
    hud.ShowFireBar(true, kBlack);
    hud.UpdateFireBar(1);
    const float steps = 5;
    app.Wait(steps * Time::FixedStep());
    // Within a step of the five that the time holds.
    EXPECT_GE(ring.FillAmount(), 1 - std::pow(0.5f, steps - 1));
    EXPECT_LE(ring.FillAmount(), 1 - std::pow(0.5f, steps + 1));
    EXPECT_EQ(ring.Tint(), kBlack);
    hud.ShowFireBar(true, kPureRed);
    EXPECT_GT(ring.FillAmount(), 0.9f) << "showing a shown ring only colours it";
    EXPECT_EQ(ring.Tint(), kPureRed);
    hud.ShowFireBar(false, kWhite);
    hud.ShowFireBar(true, kWhite);
    EXPECT_EQ(ring.FillAmount(), 0);
    EXPECT_EQ(hud.m_targetCircleAmount, 0);
}

TEST(Windows, ASlowDeviceLosesItsSmoothEdgesOnceAndOnlyOnItsFirstVisit) {
    TestApp app;
    app.Enter("PlayBallDown");
    app.SetFrameLength(1.0f / 20);
    app.Wait(3.5f);
    EXPECT_EQ(Graphics::Multisampling(), 4) << "sampling begins after 4 s";
    app.Wait(4);
    EXPECT_EQ(Graphics::Multisampling(), 1);
    EXPECT_EQ(QualitySwitcher::qualityLevel, 0);

    QualitySwitcher::qualityLevel = 1;
    app.SetFrameLength(Time::kFrame);
    app.ReturnToHub();
    app.Enter("PlayBallDown");
    app.SetFrameLength(1.0f / 20);
    app.Wait(10);
    EXPECT_EQ(Graphics::Multisampling(), 4) << "the test runs once in the app's life";
}

TEST(Windows, ASampleTakenInAPausedFrameCountsForNothing) {
    struct Case {
        float scale;
        bool lowered;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        QualitySwitcher::qualityLevel = 1;
        TestApp app;
        app.Enter("PlayBallDown");
        auto* switcher = Node::FindComponent<QualitySwitcher>();
        ASSERT_NE(switcher, nullptr);
        // Any real frame is slow against this, and one slow sample is enough.
        switcher->m_minFPS = 100000;
        switcher->m_numMinimals = 1;
        Time::SetScale(c.scale);
        app.Wait(0.1f);
        switcher->proc();
        Time::SetScale(1);
        EXPECT_EQ(QualitySwitcher::qualityLevel, c.lowered ? 0 : 1) << "time scale " << c.scale;
        EXPECT_EQ(Graphics::Multisampling(), c.lowered ? 1 : 4);
        QualitySwitcher::qualityLevel = 1;
    }
}

TEST(Windows, TallScreensWidenTheView) {
    struct Case {
        Vec2i size;
        float fieldOfView;
    };
    for (const Case& c : {Case{{540, 960}, 60}, Case{{540, 1200}, 69}}) {
        TestApp app({.size = c.size});
        app.Enter("PlayBallDown");
        EXPECT_EQ(Camera::Main()->fieldOfView, c.fieldOfView);
    }
}

}  // namespace
