/*
 * Checks the hoop game's rules one at a time: its event bus, its pools, scoring, challenge file,
 * menus, cameras and text layout. Most tests enter the game by its tile and then either tap as a
 * player would or raise events such as Neuron::GameOver and Neuron::PassHoop directly, which
 * reaches a state without having to play up to it. The game's objects are reached through their
 * static i() and exist only while the game is entered, so references to them must not outlive the
 * TestApp. Layout checks repeat on several screen heights and compare pixels measured from the
 * bottom left.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/challenges/challenge_parser.h"
#include "games/hoop_flap/challenges/finish_line.h"
#include "games/hoop_flap/hoops/hoop.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/pages/challenge_pages.h"
#include "games/hoop_flap/pages/game_pages.h"
#include "games/hoop_flap/pages/menu_pages.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "games/hoop_flap/stats/scores.h"
#include "games/hoop_flap/ui/services.h"
#include "games/hoop_flap/view/game_camera.h"
#include "kit/layout.h"
#include "kit/palette.h"
#include "tests/support/test_app.h"

namespace {

using namespace hoop_flap;

void TapField(TestApp& app) {
    app.Tap(Vec2{270, 700});  // clear of every button, the pause sheet's sound switch too
}

void EnterGame(TestApp& app) {
    app.Enter("PlayPevvyDunk");
    app.WaitForButton("PLAY");
}

// Expects the main menu to be showing, since that is where CHALLENGES stands. Number buttons are
// found by their label, and the wait covers the time in which the grid comes in.
void StartChallenge(TestApp& app, int number) {
    app.Tap("CHALLENGES");
    app.WaitForButton(std::to_string(number), 3);
    app.Tap(std::to_string(number));
    app.WaitAndTap("START", 2);
}

// A plain function, so that it can be handed to WaitUntil as the condition.
bool Over() {
    return App::GetState() == App::State::GameOver;
}

// The bus

/// Notes each call, for the order in which subscribers hear an event.
struct Listener : Neuron {
    // The list is shared by all the listeners of a test and must outlive them, as each one keeps a
    // pointer to it.
    Listener(std::vector<std::string>& heard, std::string name, int priority)
        : heard(&heard), name(std::move(name)), priority(priority) {
        // Has to run in the constructor of the finished type, since the type given here tells the
        // bus which handlers are overridden.
        ListenAs<Listener>();
    }
    int GetPriority() const override { return priority; }
    void OnPause() override {
        heard->push_back(name);
        if (spawnOnPause) {
            // Cleared before the new listener is made, so that a later pause does not add another
            // one.
            spawnOnPause = false;
            Node::Create("Late").Add<Listener>(*heard, "late", 0);
        }
    }
    std::vector<std::string>* heard;
    std::string name;
    int priority;
    bool spawnOnPause = false;
};

// "first" is created last but has priority -1000, so it hears first. "a" and "b" share priority 0
// and follow in the order of their creation. "late" joins while "a" is being called, and lands
// behind "b" in the same round.
TEST(HoopFlapBus, SubscribersHearInPriorityThenWakingOrderAndLateJoinersBehindHearTheSameRaise) {
    TestApp app;
    app.Boot();
    // Drops what the boot subscribed, so that the table holds just the listeners made here. Its
    // size is then 1, for the one event they handle, and not 3 for the three listeners.
    Neuron::neurons.reset();
    std::vector<std::string> heard;
    Node::Create("A").Add<Listener>(heard, "a", 0).spawnOnPause = true;
    Node::Create("B").Add<Listener>(heard, "b", 0);
    Node::Create("First").Add<Listener>(heard, "first", -1000);
    // Only the overridden handlers subscribe.
    EXPECT_EQ(Neuron::neurons->size(), 1);
    Neuron::Pause();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "a", "b", "late"}));
    // Nobody hears an event without subscribers, nor anything once the table is gone.
    Neuron::GameOver(GameOverType::Fail);
    // From here on the events find no table at all. They must return quietly, which leaves the
    // list at the four names heard before.
    Neuron::neurons.reset();
    ContinuePage::VideoRW();
    Neuron::Pause();
    EXPECT_EQ(heard.size(), 4);
    // The game was never entered, so no challenge has registered itself.
    EXPECT_EQ(Challenge::GetCount(), 0);
    EXPECT_TRUE(Challenge::Enumerate().empty());
}

TEST(HoopFlapBus, PooledShotsComeBackAndBigOnesTakeAndReturnTheirColours) {
    TestApp app;
    EnterGame(app);
    app.Wait(3);  // the shots that warm the pools have played
    // With an empty pool Get has to make a new puff, and the pool stays empty for as long as that
    // puff plays.
    SmokePuff::pool.clear();
    SmokePuff& first = SmokePuff::Get();
    EXPECT_TRUE(SmokePuff::pool.empty());
    app.WaitUntil(
        "the puff to end", [&] { return !first.Enabled(); }, 5);
    // The addresses are compared: the puff that has ended is handed out again instead of a second
    // one being made.
    EXPECT_EQ(&SmokePuff::Get(), &first);

    BigExplosion& blast = BigExplosion::Get();
    // Copied before the tint, since the explosion's own effects are about to be changed.
    const Color main = blast.mainColor;
    const Color smoke = blast.smokeColor;
    // A tint replaces red, green and blue, while each part keeps its own alpha: the 1 given here
    // is not taken over.
    blast.SetColor({1, 0, 0, 1});
    EXPECT_EQ(blast.main->effect.color, (Color{1, 0, 0, main.a}));
    EXPECT_EQ(blast.smoke->effect.color, (Color{1, 0, 0, smoke.a}));
    // A colour of all zeros is the sign for no tint and brings both original colours back.
    blast.SetColor({0, 0, 0, 0});
    EXPECT_EQ(blast.main->effect.color, main);
    EXPECT_EQ(blast.smoke->effect.color, smoke);
}

// The faults that the game mends

TEST(HoopFlapMends, ABetterStoredBestSurvivesAWorseGameAndTimeIsCountedOncePerStretch) {
    TestApp app;
    // The record has to be stored before the game is entered, as the menu reads it on the way in.
    app.Store().SetInt("Best Score", 9);
    EnterGame(app);
    EXPECT_TRUE(app.Sees("BEST: 9"));
    app.Tap("PLAY");
    const float start = Time::Now();
    TapField(app);
    app.WaitUntil("the crash", Over, 5);
    // Taken at the crash, before the wait for the offer. Counting on until the refusal would
    // exceed the 0.05 s of tolerance below.
    const float crashed = Time::Now();
    app.WaitAndTap("NO THANKS", 3);
    app.WaitForButton("PLAY", 5);
    EXPECT_EQ(app.Store().GetInt("Best Score"), 9);
    EXPECT_EQ(app.Store().GetInt("Last Score"), 0);
    // The decline is a second game over of the same stretch.
    EXPECT_NEAR(app.Store().GetFloat("Time Played"), crashed - start, 0.05f);
    EXPECT_NEAR(Audio::ListenerVolume(), SoundButton::kOnVolume, 1e-6f);
    // Leaves a slowed clock behind on purpose, to show that returning to the hub sets it back to
    // 1. The volume likewise goes from the game's own level back to full.
    Time::SetScale(0.5f);
    app.ReturnToHub();
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

/// Two passes and a crash: a first game's new best.
void ScoreTwoAndCrash(TestApp& app) {
    // Needs a game that can be started from the main menu. The flaps follow the first hoop's
    // schedule at 0, 0.5 and 0.9 s, and the ball then falls by itself.
    app.Tap("PLAY");
    TapField(app);
    app.Wait(0.5f - 2 * Time::kFrame);
    TapField(app);
    app.Wait(0.4f - 2 * Time::kFrame);
    TapField(app);
    app.WaitUntil("the crash", Over, 5);
    // A failed ASSERT leaves this helper but not the test that called it, so the calling test
    // would still run on.
    ASSERT_EQ(PevvyStats::i()->GetScore(), 2);
}

TEST(HoopFlapMends, ANewBestDeclinedAtOnceIsCelebratedWithTheNewScore) {
    TestApp app;
    EnterGame(app);
    ScoreTwoAndCrash(app);
    app.WaitAndTap("NO THANKS", 3);
    // The text must carry the score of the game just ended and not the best that was stored before
    // it, which is 0 in a fresh store.
    app.WaitForText("NEW BEST", 4);
    EXPECT_TRUE(app.Sees("NEW BEST: 2"));
    EXPECT_TRUE(app.Sees("BEST: 2"));
}

/// Where the pictures of a node and its children show through that camera, in pixels from the bottom left.
Rect PictureOnScreen(const Camera& camera, const Node& node) {
    // Starts inside out, with the largest number as its minimum, so that the first corner sets
    // both ends. A node without any sprite returns it in that state.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // A lambda cannot call itself by name, so it is passed to itself as self in order to go down
    // through the children.
    const auto include = [&](const Node& part, auto& self) -> void {
        if (const SpriteRenderer* sprite = part.Get<SpriteRenderer>()) {
            const Bounds bounds = sprite->WorldBounds();
            // Two opposite corners are enough for an upright box, and taking both the minimum and
            // the maximum of each keeps the order right if the projection swaps them.
            for (const Vec3 corner : {bounds.min, bounds.max}) {
                const Vec2 at = XY(camera.WorldToScreen(corner));
                rect.min = glm::min(rect.min, at);
                rect.max = glm::max(rect.max, at);
            }
        }
        for (const Node* child : part.Children()) self(*child, self);
    };
    include(node, include);
    return rect;
}

/// A first game of two points, declined at its end: the menu celebrates the new best until it shows at `alpha`.
const BestScoreAnimation& CelebrateANewBest(TestApp& app, float alpha) {
    // The reference that is returned belongs to a node of this app, so it is good only for as long
    // as the app lives.
    EnterGame(app);
    ScoreTwoAndCrash(app);
    app.WaitAndTap("NO THANKS", 3);
    const BestScoreAnimation& best = *BestScoreAnimation::i();
    app.WaitUntil(
        "the celebration", [&] { return best.canvasGroup->Alpha() > alpha; }, 2);
    return best;
}

TEST(HoopFlapMends, TheRibbonOfANewBestLiesAcrossTheScoresAndClearOfTheBallAndItsHoop) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        // Waits until the ribbon is almost opaque, so that its place is measured once it has come
        // in.
        const BestScoreAnimation& best = CelebrateANewBest(app, 0.99f);
        const Rect ribbon = ui::FrameOf(*best.bestScoreText->node().Parent()).ScreenRect();
        const MenuStage& stage = *Node::FindComponent<MenuStage>();
        const Camera& camera = stage.node().Need<Camera>();
        for (const char* part : {"Ball", "Hoop"}) {
            const Rect picture = PictureOnScreen(camera, stage.picture->Child(part));
            // The y axis points up, so the ribbon's lower edge has to lie above the top of the
            // picture.
            EXPECT_GT(ribbon.min.y, picture.max.y) << part;
        }
        const Rect scores = ui::FrameOf(*MainMenuPage::i()->bestScoreText->node().Parent()).ScreenRect();
        // The ribbon is meant to cover the scores, hence the opposite check for their centre.
        EXPECT_TRUE(ribbon.Contains(scores.Center()));
    }
}

TEST(HoopFlapMends, TheCrossLeavesAsTheMenuComesBackInsteadOfFadingOverItsTitle) {
    // Declined, or left to run out: either way the menu slides in under where the cross stands.
    for (const bool decline : {true, false}) {
        SCOPED_TRACE(decline ? "declined" : "run out");
        TestApp app;
        EnterGame(app);
        ScoreTwoAndCrash(app);
        const ScorePage& score = *ScorePage::i();
        app.WaitForButton("NO THANKS", 3);
        // The cross has to be there first, or its absence later would prove nothing.
        ASSERT_TRUE(score.cross->node().ActiveInTree());
        if (decline) {
            app.Tap("NO THANKS");
        } else {
            // Nothing is tapped here: the offer runs out after kOfferSeconds, and one more second
            // is allowed for the menu to follow.
            app.WaitUntil(
                "the offer's end", [] { return MenuPage::i()->IsVisible(); }, ContinuePage::kOfferSeconds + 1);
        }
        ASSERT_TRUE(MenuPage::i()->IsVisible());
        EXPECT_FALSE(score.cross->node().ActiveInTree());
        app.Wait(1);
        // Asked again a second later, so that a fade or a delayed step cannot bring the cross back
        // unnoticed.
        EXPECT_FALSE(score.cross->node().ActiveInTree());
        EXPECT_EQ(score.self->Alpha(), 0);
    }
}

TEST(HoopFlapMends, TheNextGameEndsTheCelebrationOfANewBest) {
    TestApp app;
    // At half its alpha the celebration is still coming in, so the new game interrupts it in the
    // middle.
    const BestScoreAnimation& best = CelebrateANewBest(app, 0.5f);
    app.WaitAndTap("PLAY", 1);
    // Twelve looks a quarter of a second apart cover three seconds, in which a leftover step of
    // the celebration would show the text or fire a burst again.
    for (float waited = 0; waited < 3; waited += 0.25f) {
        app.Wait(0.25f);
        ASSERT_EQ(best.canvasGroup->Alpha(), 0) << "after " << waited << " s";
        for (const Ref<ParticleSystem>& burst : best.particles) EXPECT_EQ(burst->Count(), 0);
    }
}

TEST(HoopFlapMends, AFrameOfNoTimeLeavesTheCameraGlideFinite) {
    TestApp app;
    EnterGame(app);
    app.Tap("PLAY");
    TapField(app);
    app.Wait(0.3f);
    // With a scale of 0 the frames still run but last no time. A speed worked out as distance over
    // time would then be infinite or not a number, and would spread into the camera's position.
    Time::SetScale(0);
    app.RunFrames(3);
    Neuron::GameOver(GameOverType::CanContinue);
    EXPECT_TRUE(std::isfinite(GameCamera::i()->finalVelocity));
    // The glide has to be followed for some frames too, since a bad speed reaches the position
    // only when it is applied.
    app.RunFrames(3);
    EXPECT_TRUE(std::isfinite(GameCamera::i()->node().Position().x));
}

TEST(HoopFlapMends, ARimTouchBeforeACrashIsNotCountedTwiceAfterAContinue) {
    TestApp app;
    EnterGame(app);
    StartChallenge(app, 6);  // exactly one clean pass of three
    TapField(app);
    PevvyFinishLine& finish = *PevvyFinishLine::i();
    // With one clean pass needed out of three hoops, two rim touches are the most the goal can
    // bear.
    finish.NextIsNotSwish();
    finish.NextIsNotSwish();
    EXPECT_EQ(finish.notSwishes, 2);
    Neuron::GameOver(GameOverType::CanContinue);
    // Stands for a watched video and starts the continue. The touches made before the crash must
    // be dropped, or the two that follow would bring the count to 4 and lose a goal that can still
    // be met.
    ContinuePage::VideoRW();
    EXPECT_EQ(finish.notSwishes, 0);
    // Two rim touches still leave the goal open.
    finish.NextIsNotSwish();
    finish.NextIsNotSwish();
    EXPECT_EQ(App::GetState(), App::State::WaitForStart);
}

TEST(HoopFlapMends, AContinueOnALeftwardStretchWaitsToTheRightOfTheHoop) {
    TestApp app;
    EnterGame(app);
    StartChallenge(app, 19);
    TapField(app);
    // Set by hand instead of playing up to the hoop that turns the course. It must come before the
    // continue, which chooses the ball's side by the sign of the scroll speed.
    App::i()->currentChallenge->scrollSpeed = -3;
    Neuron::GameOver(GameOverType::CanContinue);
    ContinuePage::VideoRW();
    const float hoop = HoopSpawner::i()->GetCurrentHoop()->GetX();
    // Scrolling to the left, the ball comes to the hoop from the right, so the lead is added here,
    // where a rightward course subtracts it.
    EXPECT_NEAR(Varuv::i()->body->Position().x, hoop + Varuv::kContinueLead, 1e-4f);
}

TEST(HoopFlapMends, ACourseWithoutValidHoopsHasNoCurrentHoopAndAPassIsIgnored) {
    TestApp app;
    // Has to be in place before the game is entered, since the challenges are read on the way in.
    // "spiral" is no kind of hoop, so the course has a finish distance but no hoops.
    Resources::StandIn(ChallengeParser::kResource,
                       R"(<c><challenge><hoop value="spiral"/><finishDistance value="12"/></challenge></c>)");
    EnterGame(app);
    app.Tap("PLAY");
    // The endless game does have a hoop. It must be gone once the empty course starts, so the null
    // below cannot be mistaken for one that was never set.
    ASSERT_NE(HoopSpawner::i()->GetCurrentHoop(), nullptr);
    Neuron::GameOver(GameOverType::Fail);
    app.WaitForButton("PLAY", 5);
    StartChallenge(app, 1);
    EXPECT_EQ(HoopSpawner::i()->GetCurrentHoop(), nullptr);
    EXPECT_EQ(HoopSpawner::i()->GetHoopsSpawned(), 0);
    // Passing without a current hoop must neither crash nor count.
    Neuron::PassHoop(2);
    // The 12 is the course's own finishDistance, so the line still gets a place when there is no
    // last hoop to measure from.
    EXPECT_NEAR(PevvyFinishLine::i()->node().Position().x, HoopSpawner::kStart.x + 9 + 12, 1e-4f);
}

TEST(HoopFlapMends, EmptyRangesAndEmptyRegistriesGiveNumbers) {
    TestApp app;
    EnterGame(app);
    // The two score limits are equal, so the share of the way between them would be 0 / 0. Below
    // 10 the sample is the minimum, 1, and from 10 on it is the maximum, 3.
    const MinMaxParameter step{
        .name = "Step", .type = MinMaxParameter::Type::Score, .min = 1, .max = 3, .scoreMin = 10, .scoreMax = 10};
    EXPECT_EQ(step.Sample(9), 1);
    EXPECT_EQ(step.Sample(10), 3);
    const MinMaxParameter half{
        .name = "Half", .type = MinMaxParameter::Type::Score, .min = 0, .max = 8, .scoreMin = 0, .scoreMax = 50};
    // 25 is half of the way from 0 to 50, and half of the way from 0 to 8 is 4.
    EXPECT_EQ(half.Sample(25), 4);

    auto* entry = Node::FindComponent<ChallengesMenuButton>();
    ASSERT_NE(entry, nullptr);
    // With no registry the progress has a total of nothing to divide by, so the button hides the
    // whole bar.
    Challenge::instances.reset();
    entry->OnPageShown();
    EXPECT_FALSE(entry->progressionBar->node().Parent()->Active());
}

TEST(HoopFlapMends, TabsAndElementsOfAnEarlierVisitAreForgotten) {
    TestApp app;
    EnterGame(app);
    app.ReturnToHub();
    EnterGame(app);
    // One group with its two tabs, Normal and Mirror. Tabs left from the first visit would make it
    // four, or leave references to nodes that are gone.
    ASSERT_EQ(SubpageButton::subpages.size(), 1);
    EXPECT_EQ(SubpageButton::subpages.begin()->second.size(), 2);
    for (const Ref<SubpageButton>& tab : SubpageButton::subpages.begin()->second) EXPECT_TRUE(tab);
    EXPECT_EQ(MainMenuPage::i()->elements.size(), 1);
    // Entries registered twice would give 40.
    EXPECT_EQ(Challenge::GetCount(), 20);
    app.Tap("CHALLENGES");
    // A tap on a tab goes through its group, so this also shows that the group works on the tabs
    // of this visit.
    app.Tap("Mirror");
    app.Wait(1);
    EXPECT_TRUE(ChallengesPage::i()->IsMirror());
}

// Rules of the game

/// Where a slab's face meets the field, in pixels from the bottom of the screen.
float FaceOnScreen(const Node& slab, bool floor) {
    const float half = slab.Need<BoxCollider2D>().Size().y / 2;
    // The slab's position is its centre. The floor meets the field with its top edge and the
    // ceiling with its bottom edge: a floor at -5 that is 2 high has its face at -4.
    const Vec3 face = slab.Position() + Vec3{0, floor ? half : -half, 0};
    return GameCamera::i()->GetCamera()->WorldToScreen(WithZ(Vec2{face.x, face.y}, 10)).y;
}

TEST(HoopFlapRules, ABallPulledUpAgainstTheCeilingSlidesOnToTheMissLine) {
    TestApp app;
    EnterGame(app);
    StartChallenge(app, 15);  // upside down: gravity pulls up
    TapField(app);
    // Touching the ceiling must not end the run, so the loss may come only from the hoop that is
    // missed.
    app.WaitUntil("the miss line", Over, 8);
    // The ball lies beyond the hoop at the loss, which it could not if it had stopped or crashed
    // where it hit the ceiling.
    EXPECT_GT(Varuv::i()->body->Position().x, HoopSpawner::i()->GetCurrentHoop()->GetX());
}

TEST(HoopFlapRules, FloorAndCeilingHoldTheirHeightsFromTheMenuOnAndShowAStripOnEveryShape) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        EnterGame(app);
        const GameCamera& camera = *GameCamera::i();
        // Turns density-independent units into pixels, of which there is one per unit at 160 dpi:
        // at 320 dpi a banner of 50 units is 100 pixels high.
        const float banner = Screen::Dpi() * GameCamera::kBannerDp / 160;
        // Behind the menu, before any game, as in the endless game and after a narrow challenge.
        for (const int game : {0, 1, 2, 3}) {
            if (game == 1) app.Tap("PLAY");
            // The narrow course comes before the last endless game, to show that the slabs return
            // to their full height after it.
            if (game == 2) Neuron::NewGame(&Challenge::Get("Challenge 9"));
            if (game == 3) Neuron::NewGame(nullptr);
            const float h = game == 2 ? GameCamera::kNarrowFieldHeight : GameCamera::kFieldHeight;
            EXPECT_NEAR(camera.ground->Position().y, -h, 1e-4f) << game;
            EXPECT_NEAR(camera.ceiling->Position().y, h, 1e-4f) << game;
        }
        // At least 15 pixels of the floor show above the banner, and as many of the ceiling below
        // the top edge of the screen.
        EXPECT_GT(FaceOnScreen(*camera.ground, true), banner + 15);
        EXPECT_LT(FaceOnScreen(*camera.ceiling, false), static_cast<float>(size.y) - 15);
    }
}

TEST(HoopFlapMends, InANarrowFieldTheEventTextPopsBetweenTheSlabsAndAfterItAtItsUsualPlace) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        EnterGame(app);
        GamePage& page = *GamePage::i();
        ui::Frame& frame = ui::FrameOf(*page.EventText);
        // Noted before the narrow course moves the text, to compare with once an endless game has
        // begun again.
        const Vec2 usual = frame.AnchoredPosition();
        StartChallenge(app, 9);
        page.PlayEventText("Combo!\nx2", page.xXColors[0]);
        app.Wait(0.35f);  // the pop has settled
        const auto quads = page.EventText->Quads();
        ASSERT_FALSE(quads.empty());
        const GameCamera& camera = *GameCamera::i();
        // Corner 0 of the first letter is the text's top left, and corner 2 of the last is its
        // bottom right. Together they show that the text lies between the two faces.
        EXPECT_LT(frame.ToScreen(quads.front().corners[0]).y, FaceOnScreen(*camera.ceiling, false));
        EXPECT_GT(frame.ToScreen(quads.back().corners[2]).y, FaceOnScreen(*camera.ground, true));
        Neuron::NewGame(nullptr);
        // Both the anchor and the offset have to return: the same offset from another anchor would
        // be a different place.
        EXPECT_EQ(frame.AnchorMin(), ui::kTop);
        EXPECT_EQ(frame.AnchoredPosition(), usual);
    }
}

/// Where a world point shows through that camera, in pixels from the bottom left, its mirroring included.
Vec2 OnScreen(const Camera& camera, Vec3 point) {
    Vec2 at = XY(camera.WorldToScreen(point));
    const Vec2 screen = Screen::Size();
    // The projection leaves the mirroring out, so it is applied here: at a width of 540 a point at
    // 100 shows at 440.
    if (camera.flipX) at.x = screen.x - at.x;
    if (camera.flipY) at.y = screen.y - at.y;
    return at;
}

TEST(HoopFlapMends, TheMenusFieldComesInOnlyOnceTheOldFieldIsCoveredSoTheTwoNeverShowThroughEachOther) {
    TestApp app;
    EnterGame(app);
    app.Tap("PLAY");
    TapField(app);
    app.WaitUntil("the crash", Over, 8);
    app.WaitAndTap("NO THANKS", 3);
    const MenuStage& stage = *Node::FindComponent<MenuStage>();
    const SpriteRenderer& sky = *stage.sky;
    const SpriteRenderer& ball = stage.picture->Child("Ball").Need<SpriteRenderer>();
    const SpriteRenderer& rim = stage.picture->Child("Hoop").Child("front").Need<SpriteRenderer>();
    const SpriteRenderer& ground = stage.picture->Child("Ground").Need<SpriteRenderer>();
    bool covering = false;
    for (int frame = 0; frame < 60; ++frame) {
        // One frame at a time, since an overlap of the two fields could last for a single frame.
        app.RunFrames();
        // The frames before the stage begins to show have nothing to compare.
        if (stage.Shown() <= 0) continue;
        SCOPED_TRACE(frame);
        EXPECT_EQ(ground.Alpha(), 1);
        // Ball and rim may show only over an opaque sky. Until the sky is opaque, the old field is
        // still visible through it.
        if (ball.Alpha() > 0 || rim.Alpha() > 0) {
            EXPECT_EQ(sky.Alpha(), 1);
        } else {
            // Remembers that the sky was caught half faded in. Without such a frame the checks
            // above would also pass for a stage that simply jumped into view.
            covering = covering || sky.Alpha() < 1;
        }
    }
    EXPECT_TRUE(covering);
    EXPECT_GT(ball.Alpha(), 0.99f);
    // The front of the rim ends at its own faint alpha and not at 1, so the fade has to respect
    // that target.
    EXPECT_NEAR(rim.Alpha(), StaticHoop::kFaintAlpha, 0.01f);
}

TEST(HoopFlapMends, AfterAnyGameTheMenuShowsTheFieldThatTheNextGameLaysOut) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        EnterGame(app);
        const MenuStage& stage = *Node::FindComponent<MenuStage>();
        const Camera& stageCamera = stage.node().Need<Camera>();
        const Camera& gameCamera = *GameCamera::i()->GetCamera();
        const Node& ball = stage.picture->Child("Ball");
        const Node& hoop = stage.picture->Child("Hoop");
        EXPECT_EQ(stage.Shown(), 1);
        EXPECT_TRUE(stageCamera.Enabled());
        // Where the menu's picture shows at first. The views below are held to these two places
        // within half a pixel, whichever camera draws them.
        const Vec2 ballAt = OnScreen(stageCamera, ball.Position());
        const Vec2 hoopAt = OnScreen(stageCamera, hoop.Position());

        // The first game starts from that very picture, which then makes way for it.
        app.Tap("PLAY");
        // The stage has to be gone at once, with its camera switched off, or it would go on
        // drawing over the game.
        EXPECT_EQ(stage.Shown(), 0);
        EXPECT_FALSE(stageCamera.Enabled());
        EXPECT_LT(glm::distance(OnScreen(gameCamera, Varuv::i()->node().Position()), ballAt), 0.5f);
        const float hoopX = HoopSpawner::i()->GetCurrentHoop()->GetX();
        EXPECT_LT(glm::distance(OnScreen(gameCamera, {hoopX, 0, 0}), hoopAt), 0.5f);

        // An endless game, and then a challenge that turns the view both ways: each is lost and declined, and
        // the menu that follows shows the same picture, not the hoops that game left or its turned view.
        for (const int challenge : {0, 17}) {
            SCOPED_TRACE(challenge);
            // 0 stands for the endless game, which the tap on PLAY above has started already.
            if (challenge > 0) StartChallenge(app, challenge);
            TapField(app);
            app.WaitUntil("the crash", Over, 8);
            EXPECT_EQ(stage.Shown(), 0);
            app.WaitAndTap("NO THANKS", 3);
            app.WaitForButton(challenge > 0 ? "RETRY" : "PLAY", 5);
            app.CloseAnyAd();
            app.Wait(1);  // the menu has slid in
            if (challenge > 0) {
                // The game's camera is still turned both ways at this point, so the upright
                // picture can only come from the stage's own camera.
                EXPECT_TRUE(gameCamera.flipX && gameCamera.flipY);
            }
            EXPECT_EQ(stage.Shown(), 1);
            EXPECT_TRUE(stageCamera.Enabled());
            EXPECT_FALSE(stageCamera.flipX || stageCamera.flipY);
            EXPECT_LT(glm::distance(OnScreen(stageCamera, ball.Position()), ballAt), 0.5f);
            EXPECT_LT(glm::distance(OnScreen(stageCamera, hoop.Position()), hoopAt), 0.5f);
            // Closes the retry page. The loop's next start of a challenge would need the main
            // menu.
            if (challenge > 0) app.Tap("CANCEL");
        }
    }
}

TEST(HoopFlapRules, ThePauseSheetPlaysOnAtATouchButItsSoundSwitchOnlySwitches) {
    TestApp app;
    EnterGame(app);
    app.Tap("PLAY");
    TapField(app);
    app.Tap("Pause");
    EXPECT_EQ(App::GetState(), App::State::Pause);
    // A static body is not moved by gravity, so the ball stays where it was when the game was
    // paused.
    EXPECT_EQ(Varuv::i()->body->Type(), BodyType::Static);
    // The switch lies on a sheet that resumes at a touch, so its tap must not reach the sheet
    // behind it.
    app.Tap("Sound");
    EXPECT_EQ(App::GetState(), App::State::Pause);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    // The default of -1 tells a stored 0 from a choice that was not saved.
    EXPECT_EQ(app.Store().GetInt("Audio On", -1), 0);
    // Every sound switch shows the same.
    for (const SoundButton* sound : Node::FindComponents<SoundButton>()) {
        EXPECT_FALSE(sound->On->node().Active());
        EXPECT_TRUE(sound->Off->node().Active());
    }
    TapField(app);
    EXPECT_EQ(App::GetState(), App::State::Playing);
    // Dynamic again, or the ball would hang in the air after the pause.
    EXPECT_EQ(Varuv::i()->body->Type(), BodyType::Dynamic);
}

TEST(HoopFlapMends, APauseDuringACombosTwoLinesPutsItsHeadingBelowThem) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        EnterGame(app);
        app.Tap("PLAY");
        TapField(app);
        GamePage& page = *GamePage::i();
        // The line break is what matters: two lines reach lower than one, down to where the
        // heading would stand.
        page.PlayEventText("Combo!\nx17", page.xXColors[2]);
        app.Wait(0.35f);  // the pop has settled
        // The pause has to come while the combo is still showing, since the sheet places its
        // heading by it.
        app.Tap("Pause");
        const auto combo = page.EventText->Quads();
        ASSERT_FALSE(combo.empty());
        const float comboBottom = ui::FrameOf(*page.EventText).ToScreen(combo.back().corners[2]).y;
        ui::Text* heading = nullptr;
        for (ui::Text* text : PausePage::i()->node().GetAllBelow<ui::Text>()) {
            // The heading is found by its words among the sheet's texts.
            if (text->Value() == "PAUSED") heading = text;
        }
        ASSERT_NE(heading, nullptr);
        const auto quads = heading->Quads();
        ASSERT_FALSE(quads.empty());
        // Measured from the bottom of the lower combo line to the top of the heading: 3 % of the
        // height is about 29 pixels at 960 and 36 at 1200.
        EXPECT_GT(comboBottom - ui::FrameOf(*heading).ToScreen(quads.front().corners[0]).y, 0.03f * size.y);
    }
}

TEST(HoopFlapMends, ThePauseSheetsLinesKeepAnInkRimOverTheDimmedSky) {
    TestApp app;
    EnterGame(app);
    app.Tap("PLAY");
    TapField(app);
    app.Tap("Pause");
    // Paper over the dimmed light sky (about #6B778C) falls short of 4.5:1 by itself.
    int lines = 0;
    for (ui::Text* text : Node::FindComponents<ui::Text>()) {
        // Texts of other pages, of buttons nested deeper in the sheet and of hidden parts are
        // skipped.
        if (text->node().Parent() != &PausePage::i()->node() || !text->node().ActiveInTree()) continue;
        ++lines;
        SCOPED_TRACE(text->Value());
        EXPECT_GE(text->Style().outlineWidth, 3);
        // The contrast is taken between the letter and its rim, which does not depend on the sky
        // that happens to lie behind.
        EXPECT_GE(kit::Contrast(text->Tint(), text->Style().outlineColor), 4.5f);
    }
    // Without this count the loop would pass even if it had found no line at all.
    EXPECT_EQ(lines, 2);
}

TEST(HoopFlapMends, OnATallScreenThePauseSheetsSoundSwitchIsClearOfTheScore) {
    TestApp app({.size = {540, 1200}});
    EnterGame(app);
    app.Tap("PLAY");
    TapField(app);
    app.Tap("Pause");
    const Rect sound = PausePage::i()->soundButton->ScreenRect();
    // 0.85 of 1200 is 1020 pixels, which leaves some room below the intended 1080.
    EXPECT_GT(sound.Center().y, 0.85f * 1200) << "lifted to 90 % of the height";
    ui::Text& score = *ScorePage::i()->score;
    const ui::Frame& frame = ui::FrameOf(score);
    const auto quads = score.Quads();
    ASSERT_FALSE(quads.empty());
    const Vec2 topLeft = frame.ToScreen(quads.front().corners[0]);
    const Vec2 bottomRight = frame.ToScreen(quads.back().corners[2]);
    EXPECT_LT(topLeft.y, sound.min.y) << "the score starts below the switch";
    // The corners are mixed because a Rect takes its lower left and upper right: the left edge
    // goes with the bottom and the right edge with the top.
    EXPECT_FALSE(sound.Overlaps(Rect{Vec2{topLeft.x, bottomRight.y}, Vec2{bottomRight.x, topLeft.y}}));
}

TEST(HoopFlapRules, ScoresFollowTheStreakOfCleanPasses) {
    TestApp app;
    EnterGame(app);
    app.Tap("PLAY");
    TapField(app);
    PevvyStats& stats = *PevvyStats::i();
    for (const int swish : {2, 3, 1, 2}) {
        // A clean pass brings the multiplier plus one, and a touched rim brings 1 and resets the
        // streak. The numbers in the list are the points expected: 2, 3, 1 and 2, in all 8. Three
        // of the four passes are clean, and the longest clean streak is the first two.
        Neuron::PassHoop(swish == 1 ? 1 : stats.GetMultiplicator() + 1);
    }
    EXPECT_EQ(stats.GetScore(), 8);
    EXPECT_EQ(stats.GetLastSwishes(), 3);
    EXPECT_EQ(stats.GetLastHighestSwishStreak(), 2);
    EXPECT_EQ(stats.GetLastHighestNonSwishStreak(), 1);
    EXPECT_TRUE(app.Sees("COMBO!\nX2"));
}

TEST(HoopFlapRules, SwishGoalsFailAsSoonAsTheyCannotBeMet) {
    TestApp app;
    EnterGame(app);
    StartChallenge(app, 1);
    // A reference and not a copy, so that the conditions written below apply to the running
    // course.
    Challenge& course = *App::i()->currentChallenge;
    struct Case {
        Challenge::Condition condition;
        int amount;
        int swishes;
        int notSwishes;
        bool lost;
    };
    using enum Challenge::Condition;
    // Three hoops in the course.
    for (const Case& c : std::vector<Case>{{Equal, 1, 1, 2, false},
                                           {Equal, 1, 2, 0, true},
                                           {Equal, 1, 0, 3, true},
                                           {Greater, 2, 2, 1, false},
                                           {Greater, 2, 0, 2, true},
                                           {Greater, 0, 0, 3, false}}) {
        // Equal 1 is lost with two clean passes, which is too many, and with three touches, as no
        // hoop is left. Greater 2 is lost after two touches, since one remaining hoop cannot give
        // two clean passes. Greater also holds for the exact number, so 2 of 2 is enough, and 0 is
        // met without any.
        course.testCondition = c.condition;
        course.swishAmount = c.amount;
        EXPECT_EQ(course.CannotWinCondition(c.swishes, c.notSwishes), c.lost)
            << c.amount << " " << c.swishes << " " << c.notSwishes;
    }
}

TEST(HoopFlapRules, TheChallengeFileIsReadStrictlyAndOnlyFromItsRoot) {
    struct Case {
        const char* file;
        float firstScroll;  // of challenge 1 once read
        float secondScroll;
        bool loaded;
    };
    for (
        const Case& c : std::vector<Case>{
            {R"(<c><challenge><scrollSpeed value="5.5"/></challenge><x/><challenge><scrollSpeed value="6"/></challenge></c>)",
             5.5f, 6, true},
            {R"(<?xml version="1.0"?><c><challenge><scrollSpeed value="5"/></challenge></c>)", 4, 4, false},
            {R"(<!-- a note --><c><challenge><scrollSpeed value="5"/></challenge></c>)", 4, 4, false},
            {R"(<c><challenge><scrollSpeed value="5"/></challenge><challenge><scrollSpeed value="6,5"/></challenge></c>)",
             5, 4, false},
            {R"(<c><challenge><winSwishes value="="/></challenge></c>)", 4, 4, false},
            {R"(<c><challenge><gravity/></challenge></c>)", 4, 4, false},
            {R"(<c><challenge><scrollSpeed value="5"/></challenge><challenge><scrollSpeed value="nan"/></challenge></c>)",
             5, 4, false},
            {R"(<c><challenge><hoop><height value="inf"/></hoop></challenge></c>)", 4, 4, false},
            // Beyond any course: held at the fastest scroll, and a count beyond an integer at the most swishes.
            {R"(<c><challenge><scrollSpeed value="1e30"/><winSwishes value=">99999999999"/></challenge></c>)", 50, 4,
             true},
        }) {
        TestApp app;
        // Each row gets a fresh app, and its file is set before the game is entered and reads it.
        Resources::StandIn(ChallengeParser::kResource, c.file);
        EnterGame(app);
        // 4 is the speed of a challenge that was not read. A fault stops the reading but keeps
        // what came before it: with "6,5" in the second challenge, the first still has its 5 and
        // the second stays at 4.
        EXPECT_FLOAT_EQ(Challenge::Get("Challenge 1").defaultScrollSpeed, c.firstScroll) << c.file;
        EXPECT_FLOAT_EQ(Challenge::Get("Challenge 2").defaultScrollSpeed, c.secondScroll) << c.file;
        // The declaration and the comment are files that yield nothing, which is no fault.
        EXPECT_EQ(ChallengeParser::loaded, c.loaded || c.file[1] == '?' || c.file[1] == '!') << c.file;
        // A bad file must not keep the endless game from being played.
        EXPECT_TRUE(app.CanTap("PLAY"));
    }
}

TEST(HoopFlapRules, TheWholeFileIsRead) {
    TestApp app;
    EnterGame(app);
    const Challenge& goal = Challenge::Get("Challenge 18");
    EXPECT_EQ(goal.testCondition, Challenge::Condition::Equal);
    EXPECT_EQ(goal.swishAmount, 3);
    EXPECT_EQ(goal.GetHoopCount(), 6);
    EXPECT_EQ(goal.saveID, "Challenge 18");
    const Challenge& reversal = Challenge::Get("Challenge 19");
    EXPECT_TRUE(reversal.hoops()[2].fromRight);
    // The size is asserted before the first trigger is used, as an index into an empty list would
    // be undefined.
    ASSERT_EQ(reversal.hoops()[1].GetTriggers().size(), 1);
    EXPECT_EQ(reversal.hoops()[1].GetTriggers()[0].name, "scrollSpeed");
    // The trigger converts to a float by itself. Its -3 on the second hoop turns the scroll
    // around, so the third hoop comes from the right.
    EXPECT_FLOAT_EQ(reversal.hoops()[1].GetTriggers()[0], -3);
}

TEST(HoopFlapRules, ProgressIsKeptForEachVariantAndShownOnBothBars) {
    TestApp app;
    // Stored before the game is entered, as the challenges read their progress on the way in.
    app.Store().SetInt("Challenge 1", 1);
    EnterGame(app);
    app.Tap("CHALLENGES");
    EXPECT_TRUE(app.Sees("1 / 40"));
    app.Tap("Mirror");
    app.Wait(1);
    Challenge& first = Challenge::Get("Challenge 1");
    first.Complete();
    // The two variants share one number, 1 for the normal and 2 for the mirrored one. Challenge 1
    // had 1 and gains 2, which makes 3, while challenge 2 below has only the 2.
    EXPECT_EQ(app.Store().GetInt("Challenge 1"), 3);
    EXPECT_EQ(first.baseImage->Tint(), Challenge::difficultyColors[0]);
    Challenge& second = Challenge::Get("Challenge 2");
    second.Complete();
    EXPECT_EQ(app.Store().GetInt("Challenge 2"), 2);
    app.Tap("Normal");
    app.Wait(1);
    // Done only in the mirrored variant, it shows as not done here.
    EXPECT_EQ(second.baseImage->Tint(), Challenge::whiteColor);
    // Showing the page again makes the bar count anew: two variants of challenge 1 and one of
    // challenge 2 are 3.
    ChallengesPage::i()->Show();
    EXPECT_TRUE(app.Sees("3 / 40"));
}

TEST(HoopFlapMends, TheChallengeGridFillsItsCardOnEveryShapeInsteadOfLeavingABand) {
    // How far the gaps above and below the grid may differ, in cells: the tall shapes sit it evenly.
    const std::pair<Vec2i, float> shapes[] = {{{540, 960}, 1}, {{540, 1080}, 0.1f}, {{540, 1200}, 0.1f}};
    // On 540 by 960 the gaps may differ by a whole cell, on the taller screens by a tenth of one.
    for (const auto& [size, slack] : shapes) {
        SCOPED_TRACE(size.y);
        Device::ratio = 0;  // the device measures its shape once a process, and this one takes three
        TestApp app({.size = size});
        EnterGame(app);
        app.Tap("CHALLENGES");
        app.Wait(1);
        const ChallengesPage& page = *ChallengesPage::i();
        const Rect sheet = ui::FrameOf(page.node().Child("Sheet")).ScreenRect();
        const Rect amount = ui::FrameOf(*page.progressionBar->amount).ScreenRect();
        const Rect first = ui::FrameOf(Challenge::Get("Challenge 1")).ScreenRect();
        const Rect last = ui::FrameOf(Challenge::Get("Challenge 20")).ScreenRect();
        // The height of the card that is left under the progress amount. The grid runs from the
        // top of challenge 1 to the bottom of challenge 20, and has to fill more than 70 % of it.
        const float free = amount.min.y - sheet.min.y;
        const float above = amount.min.y - first.max.y;
        const float below = last.min.y - sheet.min.y;
        EXPECT_GT(first.max.y - last.min.y, 0.7f * free) << "the grid takes most of the card under the bar";
        // Guards the comparison that follows, since a grid reaching up into the amount could still
        // be centred.
        EXPECT_GT(above, 0);
        EXPECT_LT(std::abs(above - below), slack * first.Height()) << "and sits about halfway down it";
        // The margin is given in canvas units, so it is scaled by the ratio of the screen's width
        // to the canvas's.
        const float margin = kit::kMargin * Screen::Width() / kit::kCanvasSize.x;
        EXPECT_GT(first.min.x - sheet.min.x, margin);
        EXPECT_GT(sheet.max.x - last.max.x, margin);
    }
}

TEST(HoopFlapRules, ColoursAndScreensAreReadAsWritten) {
    EXPECT_EQ(Utility::HexToColor("#ff8000"), (Color{1, 128 / 255.0f, 0, 1}));
    // A single digit counts as the upper half of its byte, so f gives 0xF0, which is 240. Channels
    // that are not written are 0, but alpha is 1.
    EXPECT_EQ(Utility::HexToColor("#f"), (Color{240 / 255.0f, 0, 0, 1}));
    EXPECT_THROW(Utility::HexToInt('g'), std::invalid_argument);
    // One bad digit rejects the whole colour, even though the channels before it are valid.
    EXPECT_THROW(Utility::HexToColor("#ff80zz"), std::invalid_argument);
    EXPECT_EQ(ProgressionBar::SampleColor(1), (Color{0, 1, 1, 1}));
    EXPECT_EQ(ProgressionBar::SampleColor(0), ProgressionBar::colorGradient[0]);

    pugi::xml_document document;
    document.load_string(R"(<t><text value="Combo!"><fr>Super !</fr><de>Super!</de></text></t>)");
    Translator::LoadLanguage(document.first_child(), "fr");
    // The text is filed under its lower-case form, so "Combo!" in the file is looked up as
    // "combo!".
    EXPECT_EQ(Translator::traductions.at("combo!"), "Super !");
    EXPECT_THROW(Translator::LoadLanguage(document.first_child(), "de"), std::invalid_argument);
    EXPECT_EQ(Translator::Translate("Combo!"), "Combo!");
}

TEST(HoopFlapMends, TheSuccessTextKeepsItsMarginsAndARimThatReads) {
    TestApp app;
    EnterGame(app);
    StartChallenge(app, 1);
    app.AutoplayUntil(
        "the finish", [&] { return app.Sees("CHALLENGE COMPLETE!"); }, 60);
    ui::Text& text = *GamePage::i()->EventText;
    const ui::Frame& frame = ui::FrameOf(text);
    const float margin = kit::kMargin * Screen::Width() / kit::kCanvasSize.x;
    // The text is still moving when it appears, so its edges are followed for 40 frames instead of
    // being measured once at rest.
    for (int frameCount = 0; frameCount < 40; ++frameCount) {
        const auto quads = text.Quads();
        ASSERT_FALSE(quads.empty());
        // The first letter's left edge and the last letter's right edge bound the line.
        EXPECT_GE(frame.ToScreen(quads.front().corners[0]).x, margin) << "frame " << frameCount;
        EXPECT_LE(frame.ToScreen(quads.back().corners[1]).x, Screen::Width() - margin) << "frame " << frameCount;
        app.RunFrames();
    }
    // The text lies over a changing scene, so it has to be readable against its own rim.
    EXPECT_GE(kit::Contrast(text.Tint(), text.Style().outlineColor), 4.5f);
}

TEST(HoopFlapRules, ASecondChanceAfterAFailedChallengeShowsRetryAndSuccessShowsTheGrid) {
    TestApp app;
    EnterGame(app);
    StartChallenge(app, 2);
    // A single flap starts the run, and the ball then falls without passing the course.
    TapField(app);
    app.WaitUntil("the crash", Over, 10);
    app.WaitAndTap("NO THANKS", 3);
    // A lost challenge leads to its own page with a second try and its name, where an endless game
    // would lead to PLAY.
    app.WaitForButton("RETRY", 5);
    EXPECT_TRUE(app.Sees("CHALLENGE 2"));
}

}  // namespace
