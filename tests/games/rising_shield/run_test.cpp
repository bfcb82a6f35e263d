#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/player_controller.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/play/touch_controller.h"
#include "games/rising_shield/scenes/scenes.h"
#include "games/rising_shield/ui/game_ui_controller.h"
#include "games/rising_shield/ui/iphone_x_scaler.h"
#include "kit/palette.h"
#include "shell/house_ads/my_ads.h"
#include "tests/games/rising_shield/players.h"
#include "tests/support/test_app.h"

namespace rising_shield {
namespace {

constexpr const char* kNoVideos = R"({"ads": {"fill": {"video": false}}})";

bool Dying() {
    return Time::Scale() == 0.2f;
}

void StartRun(TestApp& app) {
    app.Enter("PlayVaulto");
    app.Tap("onStartClicked");
    app.WaitUntil("the run", [] { return RiseGameController::running; });
}

Node& Enemy(Vec2 at) {
    Node& enemy = Node::Create("Intruder", WithZ(at));
    enemy.SetTag("Enemy");
    enemy.Add<Body2D>().SetGravityScale(0);
    enemy.Add<CircleCollider2D>(0.2f);
    return enemy;
}

// "TAP TO START" is taken at its word: a tap on the hint's finger, on the lantern or beside the words starts the run,
// on a short and a tall frame, while the music button keeps its own taps. Wherever the tap was, the shield starts over
// the lantern's head, not under that finger.
TEST(RisingShieldRun, ATapAnywhereBelowTheTitleStartsButTheMusicButtonOnlyToggles) {
    const auto lantern = [] { return Vec2(Camera::Main()->WorldToScreen(Node::Find("Player")->Position())); };
    const auto finger = [] {
        return ui::FrameOf(*Node::Find("Canvas")->FindChild("UI/Ping/Finger")).ScreenRect().Center();
    };
    const auto besideTheWords = [] {
        const Rect words = ui::FrameOf(*RiseGameController::instance->startButton).ScreenRect();
        return Vec2{Screen::Size().x * 0.05f, words.Center().y};
    };
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        for (const auto& where : std::vector<std::function<Vec2()>>{lantern, finger, besideTheWords}) {
            TestApp app({.size = size});
            app.Enter("PlayVaulto");
            app.Tap(where());
            app.WaitUntil(
                "the run", [] { return RiseGameController::running; }, 2);
            app.RunFrames(10);
            const Vec2 shield = XY(TouchController::instance->node().Position());
            EXPECT_NEAR(shield.x, 0, 0.02f) << size.y;
            EXPECT_NEAR(shield.y, -0.5f, 0.02f) << size.y;
        }
        TestApp app({.size = size});
        app.Enter("PlayVaulto");
        app.Tap("toggleMusic");
        app.Wait(1);
        EXPECT_FALSE(RiseGameController::running) << size.y;
        EXPECT_TRUE(app.CanTap("onStartClicked")) << size.y;
    }
}

// The drag hint leaves with the title: it has faded out by the time the title has, while the run, which takes it
// away, is still to begin.
TEST(RisingShieldRun, TheDragHintFadesOutWithTheTitle) {
    TestApp app;
    app.Enter("PlayVaulto");
    const auto hintAlphas = [] {
        std::vector<float> alphas;
        for (Node* child : RiseGameController::instance->ping->Children())
            alphas.push_back(child->Need<Renderer>().Alpha());
        return alphas;
    };
    for (const float alpha : hintAlphas()) EXPECT_GT(alpha, 0.4f);
    app.Tap("onStartClicked");
    app.WaitUntil("the title's fade", [] { return GameUIController::instance->logo->Need<Renderer>().Alpha() == 0; });
    ASSERT_FALSE(RiseGameController::running);
    ASSERT_TRUE(RiseGameController::instance->ping);
    for (const float alpha : hintAlphas()) EXPECT_LT(alpha, 0.05f);
}

/// Ends the run at that score, with no video to continue it, and waits for the restart panel.
void DieAt(TestApp& app, float score) {
    ScoreController::instance->stopScore();
    ScoreController::score = score;
    Enemy({0, -3.5f});
    app.WaitUntil("the death", Dying);
    app.WaitUntil("the restart panel", [&] {
        app.CloseAnyAd();
        return app.CanTap("onStartClicked");
    });
}

Color RestartTint(const char* path) {
    return GameUIController::instance->restart->FindChild(path)->Need<ui::Text>().Tint();
}

TEST(RisingShieldRun, ARunWithoutAVideoEndsOnTheRestartPanelWithTheBestAsTheScoreShown) {
    TestApp app({.settings = kNoVideos});
    StartRun(app);
    DieAt(app, 12.9f);
    EXPECT_TRUE(app.Sees("NEW BEST!"));
    EXPECT_FALSE(app.Sees("GAME OVER"));
    EXPECT_EQ(RestartTint("Trophy/Best"), kit::kSun);
    EXPECT_FALSE(app.Sees("KEEP GOING?"));
    EXPECT_EQ(app.Store().GetInt("best"), 13);
    EXPECT_TRUE(app.Sees("13"));
    EXPECT_FALSE(app.Sees("12"));
    // The next run may be continued again, and a fresh one starts from nothing.
    EXPECT_TRUE(RiseGameController::rewarded);
    EXPECT_TRUE(app.CanTap("BackMM"));
    app.Tap("onStartClicked");
    app.WaitUntil("the next run", [] { return RiseGameController::running; });
    EXPECT_LT(ScoreController::score, 1);
    EXPECT_EQ(Spawner::levelCount, 0);

    // Only a run that beats the record is shown as one; one that equals it is an ordinary end.
    DieAt(app, 13.2f);
    EXPECT_TRUE(app.Sees("GAME OVER"));
    EXPECT_FALSE(app.Sees("NEW BEST!"));
    EXPECT_EQ(RestartTint("GameOver"), kit::kPaper);
    EXPECT_EQ(RestartTint("Trophy/Best"), kit::kPaper);
    EXPECT_EQ(app.Store().GetInt("best"), 13);
}

// The house ad of the menus stands at the right edge, just below the row of level, best and attempts: the letters
// keep half a margin's width from its corner, so the two do not run into each other on any screen.
TEST(RisingShieldRun, TheRestartPanelKeepsClearOfTheHouseAdOfTheMenus) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size, .settings = kNoVideos});
        StartRun(app);
        DieAt(app, 7);
        app.Draw();
        const float pixelsPerUnit = Screen::Width() / 1080.0f;
        Rect ad = ui::FrameOf(*shell::MyAds::instance->_WERE_APP_APPEAR[shell::MyAds::_SHOW_MIDLE_RIGHT]).ScreenRect();
        const Vec2 clearance(kit::kMargin / 2 * pixelsPerUnit);
        ad.min -= clearance;
        ad.max += clearance;
        int checked = 0;
        for (const ui::Text* text : GameUIController::instance->restart->GetAllBelow<ui::Text>()) {
            if (text->Value().empty()) continue;
            // What the letters cover, not the frame, which may span the whole column.
            const Vec2 centre = ui::FrameOf(text->node()).ScreenRect().Center();
            const Rect covered = Rect::Around(centre, text->PreferredSize() * pixelsPerUnit * IphoneXScaler::scale);
            EXPECT_FALSE(ad.Overlaps(covered)) << text->Value() << " " << size.y;
            ++checked;
        }
        EXPECT_GE(checked, 7) << "the heading, the score, and the values and captions of the row";
    }
}

TEST(RisingShieldRun, TwoEnemiesThatTouchTheLanternInOneStepEndTheRunOnce) {
    TestApp app;
    StartRun(app);
    app.Wait(1);  // for the video to load
    // Switching the lantern's collider off drops the reports still queued for it, so a second collider, which the
    // death leaves on, is what lets the second contact through.
    Node::Find("Player")->Add<CircleCollider2D>(0.45f);
    Enemy({-0.2f, -3.5f});
    Enemy({0.2f, -3.5f});
    app.WaitUntil("the death", Dying);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.002f);
    app.WaitForButton("rewardedClicked", 5);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.01f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);
    EXPECT_EQ(app.Store().GetInt("attempt"), 1);
}

TEST(RisingShieldRun, AFrameWithoutGameTimeLeavesTheShieldWhereItIs) {
    TestApp app;
    StartRun(app);
    app.Press({270, 516});
    app.Move({400, 600});
    const Vec2 before = XY(TouchController::instance->node().Position());
    Time::SetScale(0);
    app.RunFrames(5);
    const Vec2 after = XY(TouchController::instance->node().Position());
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
    EXPECT_NEAR(glm::distance(before, after), 0, 1e-4f);
    Time::SetScale(1.2f);
    app.RunFrames(5);
    EXPECT_GT(TouchController::instance->node().Position().x, 0.5f);
}

TEST(RisingShieldRun, TheShieldMovesAsFarAsTheFingerWhereverThatGoesDownAndIgnoresAHoveringMouse) {
    TestApp app;
    StartRun(app);
    app.Settle();
    const Vec2 start = XY(TouchController::instance->node().Position());
    // A unit is 72 pixels; the press is far from the shield.
    app.Press({100, 200});
    app.Move({172, 200});
    app.RunFrames(20);
    EXPECT_NEAR(TouchController::instance->node().Position().x, start.x + 1, 0.02f);
    EXPECT_NEAR(TouchController::instance->node().Position().y, start.y, 0.02f);
    app.Release();
    // With no button down this is a mouse that hovers.
    app.Move({400, 300});
    app.RunFrames(10);
    EXPECT_NEAR(TouchController::instance->node().Position().x, start.x + 1, 0.02f);
    EXPECT_NEAR(TouchController::instance->node().Position().y, start.y, 0.02f);
}

TEST(RisingShieldRun, SwipesPastAnEdgeLeaveTheWholeShieldInViewAboveTheBannerAndItComesBackAtOnce) {
    struct Swipe {
        Vec2 to;  // screen pixels from the bottom left, far beyond an edge
        const char* edge;
    };
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        StartRun(app);
        app.Settle();
        const auto height = static_cast<float>(size.y);
        for (const Swipe& swipe : {Swipe{{-900, 500}, "left"}, Swipe{{1500, 500}, "right"}, Swipe{{270, -900}, "foot"},
                                   Swipe{{270, height + 900}, "top"}}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, swipe.edge));
            // Twice, each from the middle: one swipe after another must not push it further out.
            for (int i = 0; i < 2; ++i) {
                app.Press({270, height / 2});
                app.Move(swipe.to);
                app.RunFrames(30);
                app.Release();
            }
            const Camera* camera = Camera::Main();
            const Vec3 shield = TouchController::instance->node().Position();
            const Vec3 low = camera->WorldToScreen(shield - Vec3{0.4f, 0.4f, 0});
            const Vec3 high = camera->WorldToScreen(shield + Vec3{0.4f, 0.4f, 0});
            EXPECT_GE(low.x, -0.5f);
            EXPECT_LE(high.x, size.x + 0.5f);
            EXPECT_GE(low.y, 75 - 0.5f);  // the banner
            EXPECT_LE(high.y, height + 0.5f);
            // The way back begins with the finger's first move back.
            const Vec3 before = shield;
            app.Press({270, height / 2});
            app.Move({270 - (swipe.to.x - 270) / 20, height / 2 - (swipe.to.y - height / 2) / 20});
            app.RunFrames(20);
            app.Release();
            EXPECT_GT(glm::distance(TouchController::instance->node().Position(), before), 0.5f);
        }
    }
}

// The continue panel comes while game time is all but stopped, so it fades in on real time: it neither stands there
// in full from its first frame nor takes game time, which would keep it see-through for minutes.
TEST(RisingShieldRun, TheContinuePanelFadesInOverAFifthOfASecond) {
    TestApp app;
    StartRun(app);
    app.SetPlayer(Careless());
    app.AutoplayUntil("the death", Dying, 30);
    app.WaitUntil(
        "the continue panel", [] { return GameUIController::instance->contiune->ActiveInTree(); }, 5);
    const auto alpha = [] {
        const auto* group = GameUIController::instance->contiune->Get<ui::Group>();
        return group ? group->Alpha() : 1.0f;
    };
    EXPECT_LT(alpha(), 0.5f);
    EXPECT_FALSE(app.CanTap("rewardedClicked")) << "before the panel is in";
    app.Wait(RiseGameController::fadeTime / 2);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.9f);
    app.Wait(RiseGameController::fadeTime);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_TRUE(app.CanTap("rewardedClicked"));
}

TEST(RisingShieldRun, DeclinesAndFailedVideosKeepTheContinuePanelHonest) {
    TestApp app;
    StartRun(app);
    app.SetPlayer(Careless());
    app.AutoplayUntil("the death", Dying, 30);
    app.WaitForButton("rewardedClicked", 5);

    // A video skipped pays nothing: the panel stays, still almost frozen.
    app.Tap("rewardedClicked");
    app.SkipVideo();
    app.RunFrames(3);
    EXPECT_TRUE(app.CanTap("rewardedClicked"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);
    EXPECT_TRUE(RiseGameController::rewarded);

    // Declining goes to the restart panel, and the next run may still be continued.
    app.Tap("openMenu");
    app.WaitUntil("the restart panel", [&] { return app.Sees("NEW BEST!") && app.CanTap("onStartClicked"); });
    EXPECT_TRUE(RiseGameController::rewarded);
    EXPECT_FALSE(RiseGameController::fastStart);
}

TEST(RisingShieldRun, AContinuedRunBeginsWithTheLevelOfDeathInItsColourAndThenPaintsTheNext) {
    TestApp app;
    app.Enter("PlayVaulto");
    RiseGameController::level = 4;
    app.Tap("onStartClicked");
    app.WaitUntil("the run", [] { return RiseGameController::running; });
    const float started = Time::Now();
    app.AutoplayUntil(
        "level 4", [&] { return Time::Now() - started > 19; }, 60);
    app.SetPlayer(Careless());
    app.AutoplayUntil("the death", Dying, 60);
    ASSERT_EQ(Spawner::lastIndex, 4);
    app.WaitForButton("rewardedClicked", 5);
    app.Tap("rewardedClicked");
    app.WatchVideo();
    app.WaitUntil("the continued run", [] { return RiseGameController::running; });

    ASSERT_NE(Node::Find("4"), nullptr);
    EXPECT_EQ(Node::Find("0"), nullptr);
    const Color levelColor = Spawner::instance->getBackgroundColor();
    EXPECT_EQ(Camera::Main()->background, levelColor);
    const float continued = Time::Now();
    app.WaitUntil(
        "twelve seconds", [&] { return Time::Now() - continued > 12.1f; }, 20);
    EXPECT_EQ(Camera::Main()->background, Spawner::instance->getNextBackgroundColor());
    EXPECT_EQ(Spawner::nextIndex, 4);
}

TEST(RisingShieldRun, TheDebugLevelFollowsTheFirstLevelAgainAndAgainAndTheCounterStopsAt55) {
    TestApp app;
    app.Enter("PlayVaulto");
    RiseGameController::level = 7;
    app.Tap("onStartClicked");
    app.WaitUntil("the run", [] { return RiseGameController::running; });
    app.AutoplayUntil(
        "two copies", [] { return Spawner::levelCount >= 2; }, 60);
    EXPECT_EQ(Spawner::doneLevels, (std::vector<int>{0, 7}));
    EXPECT_EQ(Spawner::lastIndex, 7);
    EXPECT_TRUE(app.Sees("2 /25"));

    Spawner::levelCount = 55;
    app.AutoplayUntil(
        "one more", [] { return Spawner::levelCount >= 56; }, 60);
    EXPECT_TRUE(app.Sees("55 /25"));
}

TEST(RisingShieldRun, EveryLevelIsDrawnOnceBeforeAnyComesAgain) {
    TestApp app;
    StartRun(app);
    Spawner& spawner = *Spawner::instance;
    Spawner::doneLevels = {0};
    std::vector<int> drawn;
    for (int i = 1; i < 26; ++i) {
        const int next = spawner.getNextIndex();
        spawner.addIndex(next);
        drawn.push_back(next);
    }
    std::sort(drawn.begin(), drawn.end());
    for (int i = 1; i < 26; ++i) EXPECT_EQ(drawn[i - 1], i);
    // A new cycle may begin with any level, the one just shown too.
    const int first = spawner.getNextIndex();
    EXPECT_TRUE(Spawner::doneLevels.empty());
    EXPECT_TRUE(spawner.IsLevel(first));
}

TEST(RisingShieldRun, ThePaletteReachesTheLastLevelAndLevelZeroKeepsItsOwnGradient) {
    TestApp app;
    app.Enter("PlayVaulto");
    const Spawner& spawner = *Spawner::instance;
    ASSERT_EQ(spawner.levels.size(), 26u);
    const Node& last = *spawner.levels[25];
    EXPECT_EQ(last.Child("LevelBack").Need<SpriteRenderer>().Tint(), BrennoUtils::HexToColor("ee4035"));
    EXPECT_FALSE(last.Child("LevelBack/Grad").Active());
    const Node& first = *spawner.levels[0];
    EXPECT_TRUE(first.Child("LevelBack/Grad").Active());
    EXPECT_EQ(first.Child("LevelBack/Grad").Need<SpriteRenderer>().Tint(), kFirstLevelColor);
}

TEST(RisingShieldRun, NamesThatAreNoLevelAreNotTakenForOne) {
    TestApp app;
    app.Enter("PlayVaulto");
    struct Case {
        std::string_view text;
        std::optional<int> level;  // as a level of death
        std::optional<int> debug;  // as a debug entry
    };
    const Case cases[] = {
        {"0", 0, 0},  {"25", 25, 25},        {"26", {}, {}}, {"-1", {}, -1}, {"7x", {}, {}},
        {"", {}, {}}, {"LevelBack", {}, {}}, {"+3", {}, {}}, {" 3", {}, {}}, {"99999999999", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerController::LevelNamed(c.text), c.level) << c.text;
        EXPECT_EQ(GameUIController::DebugLevel(c.text), c.debug) << c.text;
    }
}

TEST(RisingShieldRun, ANarrowScreenShrinksTheUiAndLowersItsTopRow) {
    const auto topOf = [](Vec2i size) {
        TestApp app({.size = size});
        app.Enter("PlayVaulto");
        return std::pair{IphoneXScaler::scale,
                         ui::FrameOf(*Node::Find("Canvas")->FindChild("UI/TopContainer")).AnchoredPosition().y};
    };
    const auto [wideScale, wideTop] = topOf({540, 960});
    EXPECT_EQ(wideScale, 1);
    const auto [narrowScale, narrowTop] = topOf({540, 1170});
    EXPECT_NEAR(narrowScale, 0.8209f, 0.001f);
    EXPECT_NEAR(wideTop - narrowTop, 70, 0.01f);
}

}  // namespace
}  // namespace rising_shield

namespace rising_shield {
namespace {

TEST(RisingShieldRun, TheLevelOfDeathComesOnlyFromABoxWhoseParentNamesALevel) {
    struct Case {
        std::optional<std::string> parent;  // none: the box is a root
        int expected;
    };
    const Case cases[] = {{"5", 5}, {std::nullopt, 0}, {"Clouds", 0}, {"31", 0}};
    for (const Case& c : cases) {
        TestApp app;
        StartRun(app);
        app.Wait(1);
        // Nearer the camera than any level's backdrop.
        Node& holder = c.parent ? Node::Create(*c.parent, {0, -3.5f, 0.5f}) : Node::Create("Box", {0, -3.5f, 0.5f});
        Node& box = c.parent ? holder.AddChild("Box") : holder;
        box.Add<BoxCollider3D>(Vec3{2, 2, 0.1f});
        Enemy({0, -3.5f});
        app.WaitUntil("the death", Dying);
        EXPECT_EQ(Spawner::lastIndex, c.expected) << c.parent.value_or("no parent");
    }
}

}  // namespace
}  // namespace rising_shield
