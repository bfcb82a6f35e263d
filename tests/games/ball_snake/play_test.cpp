#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "framework/GameFramework/SimpleGame/Rate/rate_popup.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/SimpleGame/menus.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/game.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/play/movement.h"
#include "games/ball_snake/play/snake.h"
#include "games/ball_snake/scene/scene.h"
#include "kit/labels.h"
#include "kit/layout.h"
#include "kit/motion.h"
#include "tests/support/harness/sight.h"
#include "tests/support/test_app.h"

namespace Coilrun {
namespace {

using GameFramework::Game;
using GameFramework::SimpleGame::ContinueManager;
using GameFramework::SimpleGame::ScoreCounter;
using GameFramework::SimpleGame::ScoreManager;

/// Starts with one tap and never steers: the head climbs the middle column, which no wall crosses, until a block
/// takes its last ball.
class StraightUp final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        const Game* game = Game::Instance();
        if (game && !game->IsGameStarted() && !tapped) {
            hand.Tap(Screen::Size() * Vec2{0.5f, 0.4f});
            tapped = true;
        }
    }

private:
    bool tapped = false;
};

bool IsOver() {
    return Game::Instance() && Game::Instance()->IsGameOver();
}

/// From the hub into the game, and up the middle column until the snake runs out of balls.
void PlayStraightIntoTheGameOver(TestApp& app) {
    app.Enter("PlaySnake");
    app.SetPlayer(std::make_unique<StraightUp>());
    app.AutoplayUntil("the game over", IsOver);
}

TEST(BallSnake, PlaysFromTheMenuThroughAContinueAndBackTwice) {
    TestApp app;
    app.Enter("PlaySnake");
    EXPECT_TRUE(app.Sees("TAP TO START"));
    EXPECT_EQ(BallSnake::Instance()->BallCount(), 5);
    EXPECT_FALSE(Game::Instance()->IsGameStarted());

    app.SetPlayer(std::make_unique<StraightUp>());
    app.AutoplayUntil("the first game over", IsOver);
    app.WaitForButton("Continue", 1);  // once the card has faded in
    const int score = ScoreManager::Instance()->Score();
    EXPECT_GT(score, 0);
    EXPECT_EQ(app.Store().GetInt("BestScore"), score);
    EXPECT_EQ(BallSnake::Instance()->BallCount(), 0);
    EXPECT_TRUE(app.Sees("GAME OVER"));
    EXPECT_TRUE(app.CanTap("Continue"));
    EXPECT_EQ(app.Store().GetInt("RateManager_OpportunityCount2"), 0);
    ASSERT_TRUE(ContinueManager::Instance()->CountdownInProgress());

    app.Tap("Continue");
    app.WatchVideo();
    EXPECT_FALSE(IsOver());
    // The play is moving again under the card: it goes at once, without fading over the field.
    EXPECT_FALSE(Node::Find("GameOverFade")->Need<FadeActivation>().layer->Active());
    EXPECT_EQ(BallSnake::Instance()->BallCount(), 5);
    EXPECT_EQ(ScoreManager::Instance()->Score(), score);

    app.AutoplayUntil("the second game over", IsOver);
    EXPECT_FALSE(ContinueManager::Instance()->CountdownInProgress());
    EXPECT_EQ(app.Store().GetInt("RateManager_OpportunityCount2"), 1);

    app.Wait(0.6f);
    EXPECT_FALSE(app.CanTap("Continue")) << "no second offer, also once the card is in";
    app.Tap(Screen::Size() * Vec2{0.5f, 0.3f});
    app.CloseAnyAd();
    app.WaitUntil("the cover", [] { return Game::Instance() && !Game::Instance()->IsGameStarted(); });
    EXPECT_TRUE(app.Sees("TAP TO START"));
    app.Wait(0.3f);  // the band fades out
    EXPECT_FALSE(Node::Find("Canvas")->FindDescendant("ScoreBand")->ActiveInTree());
    EXPECT_EQ(ScoreManager::Instance()->Score(), 0);
    EXPECT_EQ(BallSnake::Instance()->BallCount(), 5);

    // The drag origin is class-wide: the way back must not carry it into the next visit.
    Ball_MovementController::dragStartHorizontalPosition = 3;
    app.ReturnToHub();
    EXPECT_EQ(Ball_MovementController::dragStartHorizontalPosition, 0);
    app.SetPlayer(nullptr);
    app.Enter("PlaySnake");
    app.Autoplay(20);
    EXPECT_GT(ScoreManager::Instance()->Score() + app.Store().GetInt("BestScore"), score);
    app.ReturnToHub();
}

/// The texts, the button and the countdown of the game over's screens that do not lie on the same opaque card as the
/// rest: over the frozen field, one card must hold them all, or the field shows through or between them.
std::vector<std::string> OffTheCard() {
    Node& canvas = *Node::Find("Canvas");
    std::vector<std::pair<const Node*, Rect>> things;
    const float pixelsPerUnit = static_cast<float>(Screen::Width()) / 1080;
    for (const char* layer : {"GameOver", "ContinueOffer"}) {
        const Node& root = *canvas.FindDescendant(layer);
        if (!root.ActiveInTree()) continue;
        for (const ui::Text* text : root.GetAllBelow<ui::Text>()) {
            if (!text->Enabled() || text->Value().empty()) continue;
            // What the letters cover, about the text's place.
            const Vec2 at = text->node().Need<ui::Frame>().ScreenRect().Center();
            things.emplace_back(&text->node(), Rect::Around(at, text->PreferredSize() * pixelsPerUnit));
        }
        for (const ui::Button* button : root.GetAllBelow<ui::Button>()) {
            things.emplace_back(&button->node(), button->node().Need<ui::Frame>().ScreenRect());
        }
        if (const Node* ring = root.FindDescendant("Countdown")) {
            things.emplace_back(ring, ring->Need<ui::Frame>().ScreenRect());
        }
    }
    // The fewest left out by any one opaque image.
    std::vector<std::string> best;
    bool first = true;
    for (const ui::Image* ground : canvas.GetAllBelow<ui::Image>()) {
        if (!ground->Enabled() || ground->ShownColor().a < 0.999f || !ground->node().ActiveInTree()) continue;
        const Rect under = ground->node().Need<ui::Frame>().ScreenRect();
        std::vector<std::string> off;
        for (const auto& [thing, rect] : things) {
            const bool on = !ground->node().IsWithin(*thing) && under.Contains(rect.min) && under.Contains(rect.max);
            if (!on) off.push_back(thing->Name());
        }
        if (first || off.size() < best.size()) best = std::move(off);
        first = false;
    }
    return best;
}

// With the offer and once its countdown is over, on a short and a tall frame.
TEST(BallSnake, TheGameOverIsOneCardThatEndsWithTheRestartPrompt) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        PlayStraightIntoTheGameOver(app);
        app.WaitForButton("Continue", 1);  // once the card has faded in
        EXPECT_TRUE(app.Sees("TAP TO RESTART"));
        EXPECT_THAT(OffTheCard(), testing::IsEmpty()) << size.y << " with the offer";

        app.WaitUntil("the end of the countdown", [] { return !ContinueManager::Instance()->CountdownInProgress(); });
        app.RunFrames();
        EXPECT_FALSE(app.CanTap("Continue"));
        EXPECT_TRUE(app.Sees("TAP TO RESTART"));
        EXPECT_THAT(OffTheCard(), testing::IsEmpty()) << size.y << " as the offer goes";
        // The card draws its foot up, with the prompt on it, rather than jumping to its shorter height.
        const ui::Frame& prompt =
            Node::Find("GameOver")->FindDescendant("Card")->FindDescendant("Prompt")->Need<ui::Frame>();
        const float rising = prompt.ScreenRect().Center().y;
        app.Wait(0.5f);
        const float risen = prompt.ScreenRect().Center().y;
        EXPECT_GT(risen, rising + 0.1f * size.y) << size.y;
        EXPECT_THAT(OffTheCard(), testing::IsEmpty()) << size.y << " after the offer";
        // The band stays as the field's top edge under the veil, so no row of blocks comes out from beneath it.
        const Node& band = *Node::Find("Canvas")->FindDescendant("ScoreBand");
        EXPECT_TRUE(band.ActiveInTree()) << size.y;
        EXPECT_LT(band.Parent()->SiblingIndex(), Node::Find("GameOver")->SiblingIndex()) << size.y;
    }
}

TEST(BallSnake, OnlyAPlayThatBeatsTheBestShowsItOnTheSunRibbon) {
    for (const int stored : {0, 1000}) {
        SCOPED_TRACE(stored);
        TestApp app;
        app.Store().SetInt("BestScore", stored);
        PlayStraightIntoTheGameOver(app);
        app.RunFrames();
        const bool beaten = stored == 0;
        const Node& ribbon = *Node::Find("Canvas")->FindDescendant("NewBest");
        EXPECT_EQ(ribbon.ActiveInTree(), beaten);
        const auto& line = *ribbon.Parent()->Get<NewBestRibbon>();
        EXPECT_EQ(line.caption->Tint(), beaten ? kit::kInk : kit::kSlate);
        if (!beaten) continue;
        // The caption and the number lie on it.
        const Rect under = ribbon.Need<ui::Frame>().ScreenRect();
        for (const ui::Text* text : ribbon.Parent()->GetAllBelow<ui::Text>()) {
            EXPECT_TRUE(under.Contains(text->node().Need<ui::Frame>().ScreenRect().Center())) << text->Value();
        }
    }
}

TEST(BallSnake, AVideoClosedEarlyConfirmsTheGameOver) {
    TestApp app;
    PlayStraightIntoTheGameOver(app);
    app.WaitForButton("Continue", 1);  // once the card has faded in
    app.Tap("Continue");
    app.SkipVideo();
    EXPECT_TRUE(IsOver());
    EXPECT_EQ(BallSnake::Instance()->BallCount(), 0);
    EXPECT_EQ(app.Store().GetInt("RateManager_OpportunityCount2"), 1);
    EXPECT_FALSE(app.CanTap("Continue"));
}

// Each visit, played to a game over and a restart so that every pool grows, gives back every node that it made.
TEST(BallSnake, RepeatedVisitsLeaveNoNodesBehind) {
    TestApp app;
    std::vector<int> nodes;
    for (int visit = 0; visit < 4; ++visit) {
        PlayStraightIntoTheGameOver(app);
        app.Wait(0.6f);
        app.Tap(Screen::Size() * Vec2{0.5f, 0.3f});
        app.CloseAnyAd();
        app.WaitUntil("the cover", [] { return Game::Instance() && !Game::Instance()->IsGameStarted(); });
        app.SetPlayer(nullptr);
        app.ReturnToHub();
        nodes.push_back(World::Current().NodeCount());
    }
    EXPECT_EQ(nodes.back(), nodes[1]) << "nodes at the menu after each visit";
    EXPECT_EQ(nodes[2], nodes[1]);
}

/// Holds one item of the field at a point of the screen for a while, with every other one far below the screen.
template <class Item>
void HoldAlone(TestApp& app, Item& item, Vec2 point) {
    const Ref<Item> alive = item;
    const Camera& camera = *Camera::Main();
    const float depth = camera.WorldToScreen(item.node().Position()).z;
    for (int frame = 0; frame < 20 && alive; ++frame) {
        for (SpawnItem* other : Node::FindComponents<SpawnItem>()) {
            if (other != &item) other->node().SetPosition(camera.ScreenToWorld({point.x, -Screen::Height(), depth}));
        }
        item.node().SetPosition(camera.ScreenToWorld({point, depth}));
        app.RunFrames();
    }
    ASSERT_TRUE(alive);
}

template <class Item>
Item& OnTheField(TestApp& app, const char* what) {
    Item* found = nullptr;
    app.AutoplayUntil(what, [&found] {
        for (Item* candidate : Node::FindComponents<Item>()) {
            if (candidate->node().ActiveInTree()) found = candidate;
        }
        return found != nullptr;
    });
    return *found;
}

TEST(BallSnake, TheScoreStaysWholeOnItsBandWhileTheFieldPassesUnderIt) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        app.Enter("PlaySnake");
        app.AutoplayUntil("a first point",
                          [] { return ScoreManager::Instance() && ScoreManager::Instance()->Score() >= 1; });
        const ScoreCounter* counter = nullptr;  // the play's, not the game over's
        for (const ScoreCounter* candidate : Node::FindComponents<ScoreCounter>()) {
            if (candidate->node().ActiveInTree()) counter = candidate;
        }
        ASSERT_TRUE(counter) << size.y;
        const ui::Text& score = *counter->textComponent;
        const Rect number = score.node().Need<ui::Frame>().ScreenRect();
        const Node& band = *Node::Find("ScoreBand");
        const Rect face = band.Child("Face").Need<ui::Frame>().ScreenRect();
        // The band runs across the whole width from the very top, and the number lies on it.
        EXPECT_LE(face.min.x, 0) << size.y;
        EXPECT_GE(face.max.x, Screen::Width()) << size.y;
        EXPECT_GE(face.max.y, Screen::Height()) << size.y;
        EXPECT_LT(face.min.y, number.min.y) << size.y;
        EXPECT_GT(face.min.y, Screen::Height() * 0.85f) << size.y << ": the band takes little of the field";

        Block& block = OnTheField<Block>(app, "a block on the field");
        HoldAlone(app, block, number.Center());
        EXPECT_FLOAT_EQ(score.Alpha(), 1) << size.y;
        EXPECT_TRUE(band.ActiveInTree()) << size.y;
    }
}

TEST(BallSnake, TheCoversPromptsSitUnderTheBallOnEveryShape) {
    float gaps[2] = {};
    int shape = 0;
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        SCOPED_TRACE(size.y);
        TestApp app({.size = size});
        app.Enter("PlaySnake");
        app.Wait(0.5f);
        const auto screenRect = [](const char* caption) {
            for (const ui::Text* text : Node::FindComponents<ui::Text>()) {
                if (text->Value() == caption && text->node().ActiveInTree()) return ui::FrameOf(*text).ScreenRect();
            }
            ADD_FAILURE() << "no " << caption;
            return Rect{};
        };
        const Ball* head = BallManager::Instance() ? BallManager::Instance()->MainBall() : nullptr;
        ASSERT_TRUE(head);
        const float ball = Camera::Main()->WorldToScreen(head->node().Position()).y;
        const Rect start = screenRect("TAP TO START");
        const Rect steer = screenRect("DRAG TO STEER");
        EXPECT_LT(start.max.y, ball);
        EXPECT_LT(steer.max.y, start.min.y);
        const float banner = (kit::kBannerPlace.max.y + kit::kCanvasSize.y / 2) * Screen::Width() / kit::kCanvasSize.x;
        EXPECT_GT(steer.min.y, banner) << "above the banner";
        gaps[shape++] = ball - start.max.y;
    }
    EXPECT_NEAR(gaps[1], gaps[0], 0.1f * gaps[0]) << "as near the ball on the taller frame";
}

TEST(BallSnake, TheCoverGivesWayToTheBandByAFadeAndTakesNoTouchOnItsWayOut) {
    TestApp app;
    app.Enter("PlaySnake");
    app.Wait(0.5f);
    const auto shown = [](const char* layer) { return Node::Find(layer)->Need<FadeActivation>().Shown(); };
    EXPECT_EQ(shown("CoverFade"), 1) << "the cover is up from the first frame";
    EXPECT_EQ(shown("BandFade"), 0);

    app.Tap(Screen::Size() * Vec2{0.5f, 0.4f});
    ASSERT_TRUE(Game::Instance()->IsGameStarted());
    EXPECT_FALSE(app.CanTap("Options")) << "the fading gear no longer opens the options";
    EXPECT_FALSE(app.CanTap("BackMM"));
    // Frame by frame: the cover fades out as the band and its score fade in, with no frame a jump.
    std::vector<float> cover{shown("CoverFade")}, band{shown("BandFade")};
    for (int frame = 0; frame < 30; ++frame) {
        app.RunFrames(1);
        cover.push_back(shown("CoverFade"));
        band.push_back(shown("BandFade"));
    }
    for (size_t i = 1; i < cover.size(); ++i) {
        EXPECT_LE(cover[i], cover[i - 1]) << i;
        EXPECT_GE(band[i], band[i - 1]) << i;
        EXPECT_LT(cover[i - 1] - cover[i], 0.35f) << "frame " << i;
        EXPECT_LT(band[i] - band[i - 1], 0.35f) << "frame " << i;
    }
    EXPECT_GT(cover[1], 0) << "the cover is still there a frame after the tap";
    EXPECT_FALSE(Node::Find("CoverFade")->Need<FadeActivation>().layer->Active()) << "and gone once it has faded";
    EXPECT_EQ(band.back(), 1);
    EXPECT_EQ(shown("PlayFade"), 1);
    EXPECT_TRUE(Node::Find("ScoreBand")->ActiveInTree());
}

TEST(BallSnake, TheGameOverFadesOutAfterTheRestartTapStillShowingTheRunsScore) {
    TestApp app;
    PlayStraightIntoTheGameOver(app);
    app.SetPlayer(nullptr);
    const FadeActivation& over = Node::Find("GameOverFade")->Need<FadeActivation>();
    EXPECT_EQ(over.Shown(), 1) << "the layer comes over the stopped field at once; only its card fades in";
    const int score = ScoreManager::Instance()->Score();
    ASSERT_GT(score, 0);
    const ui::Text& number = *over.layer->Need<RunScore>().text;
    EXPECT_EQ(number.Value(), std::to_string(score));
    app.WaitUntil("the end of the countdown", [] { return !ContinueManager::Instance()->CountdownInProgress(); });
    app.Wait(0.5f);

    app.Tap(Screen::Size() * Vec2{0.5f, 0.3f});
    ASSERT_FALSE(IsOver());
    EXPECT_EQ(ScoreManager::Instance()->Score(), 0);
    // Frame by frame the card fades, with the run's score on it to its last frame, while the cover comes back.
    std::vector<float> seen{over.Shown()};
    while (over.layer->Active() && seen.size() < 40) {
        app.RunFrames(1);
        seen.push_back(over.Shown());
        if (over.layer->ActiveInTree()) {
            EXPECT_EQ(number.Value(), std::to_string(score)) << "frame " << seen.size();
        }
    }
    ASSERT_GT(seen.size(), 3u) << "the card is still there a frame after the tap";
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i], seen[i - 1]) << i;
        EXPECT_LT(seen[i - 1] - seen[i], 0.35f) << "frame " << i;
    }
    EXPECT_FALSE(over.layer->Active()) << "and gone once it has faded";
    app.CloseAnyAd();
    EXPECT_TRUE(app.Sees("TAP TO START"));

    // The next game over shows the next run's score, at once.
    app.SetPlayer(std::make_unique<StraightUp>());
    app.AutoplayUntil("the next game over", IsOver);
    EXPECT_EQ(over.Shown(), 1);
    EXPECT_EQ(number.Value(), std::to_string(ScoreManager::Instance()->Score()));
}

// The veil, the card and the continue offer on it come in together from faint, frame by frame, so that none stands
// whole over another half-clear, and CONTINUE waits until they are in.
TEST(BallSnake, TheGameOverAndItsOfferFadeInTogether) {
    TestApp app;
    PlayStraightIntoTheGameOver(app);
    app.SetPlayer(nullptr);
    const Node& canvas = *Node::Find("Canvas");
    const Node& over = *canvas.FindDescendant("GameOver");
    const std::vector<const kit::FadeIn*> parts{&over.FindDescendant("Veil")->Need<kit::FadeIn>(),
                                                &over.FindDescendant("Sheet")->Need<kit::FadeIn>(),
                                                &canvas.FindDescendant("ContinueOffer")->Need<kit::FadeIn>()};
    for (const kit::FadeIn* part : parts) {
        ASSERT_TRUE(part->node().ActiveInTree()) << part->node().Name();
        EXPECT_LT(part->Alpha(), 0.35f) << part->node().Name() << " is faint in its first frame";
    }
    EXPECT_FALSE(app.CanTap("Continue"));
    for (int frame = 0; parts[0]->Alpha() < 1 && frame < 40; ++frame) {
        app.RunFrames(1);
        for (const kit::FadeIn* part : parts) EXPECT_EQ(part->Alpha(), parts[0]->Alpha()) << part->node().Name();
    }
    for (const kit::FadeIn* part : parts) EXPECT_EQ(part->Alpha(), 1) << part->node().Name();
    EXPECT_TRUE(app.CanTap("Continue"));
}

// The options and the rating pop-up fade in as their cards spring, rather than standing there from one frame to the
// next, and their buttons wait until they are in.
TEST(BallSnake, ThePopUpsFadeInAndTheirButtonsWaitForIt) {
    struct Case {
        const char* layer;
        const char* button;
        std::function<void(TestApp&)> open;
    };
    const Case cases[] = {
        {"Options", "CloseOptions", [](TestApp& app) { app.Tap("Options"); }},
        {"Rating", "Star1",
         [](TestApp&) { Node::FindComponents<GameFramework::SimpleGame::Rate::RatePopUp>().front()->Open(); }},
    };
    for (const Case& test : cases) {
        TestApp app;
        app.Enter("PlaySnake");
        test.open(app);
        const kit::FadeIn& fade = Node::Find("Canvas")->Child(test.layer).Need<kit::FadeIn>();
        ASSERT_TRUE(fade.node().ActiveInTree()) << test.layer;
        EXPECT_LT(fade.Alpha(), 0.35f) << test.layer << " is faint in its first frame";
        EXPECT_FALSE(app.CanTap(test.button)) << test.layer;
        app.Wait(fade.seconds + 0.05f);
        EXPECT_EQ(fade.Alpha(), 1) << test.layer;
        EXPECT_TRUE(app.CanTap(test.button)) << test.layer;
    }
}

TEST(BallSnake, TheBestScoreReadsAsOneLineCentredWhateverItsLength) {
    for (const int best : {7, 12345}) {
        TestApp app;
        app.Store().SetInt("BestScore", best);
        app.Enter("PlaySnake");
        ASSERT_TRUE(app.Sees(std::to_string(best))) << best;
        // The cover's line, among the rows of icons and captions on the buttons.
        const kit::Row* shown = nullptr;
        for (const kit::Row* row : Node::FindComponents<kit::Row>()) {
            if (row->node().Name() == "Best" && row->node().ActiveInTree()) shown = row;
        }
        ASSERT_TRUE(shown) << best;
        const kit::Row& line = *shown;
        const float scale = Screen::Width() / 1080.0f;  // canvas units to pixels
        const auto span = [scale](const ui::Text& text) {
            const float middle = text.node().Need<ui::Frame>().ScreenRect().Center().x;
            const float half = text.PreferredSize().x * scale / 2;
            return std::pair{middle - half, middle + half};
        };
        const auto [captionLeft, captionRight] = span(line.lead->node().Need<ui::Text>());
        const auto [numberLeft, numberRight] = span(*line.label);
        EXPECT_NEAR(numberLeft - captionRight, line.gap * scale, 1) << best;
        EXPECT_NEAR((captionLeft + numberRight) / 2, Screen::Width() / 2.0f, 1) << best;
    }
}

TEST(BallSnake, TheAutomaticPlayerReachesFiftyPoints) {
    TestApp app;
    app.Enter("PlaySnake");
    app.AutoplayUntil(
        "50 points", [] { return ScoreManager::BestScore() >= 50; }, 240);
}

}  // namespace
}  // namespace Coilrun
