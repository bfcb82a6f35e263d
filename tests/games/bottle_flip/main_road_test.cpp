#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/particles.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/ui/windows.h"
#include "games/bottle_flip/world/world_control.h"
#include "kit/layout.h"
#include "kit/palette.h"
#include "tests/support/test_app.h"

namespace {

using namespace bottle_flip;
using Json = nlohmann::json;

Vec2 Field() {
    return Screen::Size() * Vec2{0.5f, 0.55f};
}

Json Record(TestApp& app) {
    return Json::parse(app.Store().GetString(GameData::kSaveKey, "null"));
}

BootleGameManager& Manager() {
    return *BootleGameManager::Instance();
}

WindowUI* Top() {
    return BottleUIManager::Instance() ? BottleUIManager::Instance()->TopScreen() : nullptr;
}

bool Showing(EScreenType type) {
    return Top() && Top()->screenType == type;
}

/// Whether the bottle's feet at this point are on or in some piece of furniture.
bool OnATop(float x, float feet) {
    for (const BoxCollider3D* box : Node::FindComponents<BoxCollider3D>()) {
        if (box->IsTrigger() || box->node().Layer() != 0 || box->node().GetAbove<BottleControl>()) continue;
        const Bounds bounds = box->WorldBounds();
        if (x > bounds.min.x - 0.3f && x < bounds.max.x + 0.3f && feet <= bounds.max.y) return true;
    }
    return false;
}

/// Lands in a gap on purpose: from each landing it picks the second tap that brings the bottle down over the floor.
class CrashingPlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        const BottleControl* bottle = BottleControl::Instance.Get();
        if (!bottle || Manager().CurrentState() != BootleGameManager::State::GamePlay) return;
        if (second && Time::Now() >= *second) {
            second.reset();
            hand.Tap(Field());
        } else if (!bottle->IsInAir() && !second) {
            second = Time::Now() + GapDelay(*bottle);
            hand.Tap(Field());
        }
    }

private:
    static float GapDelay(const BottleControl& bottle) {
        for (int i = 1; i <= 30; ++i) {
            const float delay = i * 0.02f;
            Vec3 position = bottle.node().Position();
            Vec3 velocity = bottle.GetVelocity(1);
            for (float time = 0; time < 3; time += 0.02f) {
                if (time >= delay && time < delay + 0.02f) velocity = bottle.GetVelocity(2);
                velocity.y -= bottle.gravity * 0.02f;
                position += velocity * 0.02f;
                if (velocity.y >= 0) continue;
                if (OnATop(position.x, position.y - 0.5f)) break;
                if (position.y < 0.6f) return delay;
            }
        }
        return 0.3f;
    }

    std::optional<float> second;
};

void Crash(TestApp& app) {
    app.SetPlayer(std::make_unique<CrashingPlayer>());
    app.AutoplayUntil(
        "a crash", [] { return Showing(EScreenType::SecondChanceScreen); }, 40);
    app.SetPlayer(nullptr);
}

// The title leaves as play begins, while the HUD comes in at the top of the screen: it fades out before its board
// reaches the gems, the lowest part of that HUD, rather than sliding behind them.
TEST(BottleFlip, TheTitleFadesAwayBeforeItReachesTheGemsAndComesBackWhole) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        app.Enter("PlayBootle");
        app.Wait(0.5f);
        const GameTitle& title = *GameTitle::Instance;
        const float restY = title.sign->Position().y;
        app.Tap(Field());
        const Node& gems = *BottleUIManager::Instance()->GamePlayHUD()->gemsLabel->node().Parent();
        const Node& board = title.board->node();
        const auto onScreen = [&board](float y) { return Camera::Main()->WorldToScreen(board.ToWorld({0, y, 0})).y; };
        int frames = 0;
        for (; title.sign->Position().y < restY + 5 && frames < 60; ++frames) {
            EXPECT_FLOAT_EQ(title.board->Tint().a, title.face->Alpha());
            if (title.face->Alpha() > 0) {
                EXPECT_LT(onScreen(1.4f), ui::FrameOf(gems).ScreenRect().min.y) << size.y << " frame " << frames;
            }
            app.RunFrames(1);
        }
        EXPECT_LT(frames, 60) << "it is gone within a second";
        EXPECT_GT(onScreen(-1.4f), Screen::Size().y) << "it waits out of view, above the screen";
        EXPECT_GT(title.sign->Position().y, restY + 5) << "out of view, where it waits";
    }
}

/// Each text that shows on a canvas, flat or hung in the room, with its letters' height on the screen in units of
/// the 1080-wide canvas.
std::vector<std::pair<std::string, float>> LetterSizes() {
    std::vector<std::pair<std::string, float>> sizes;
    for (ui::Text* text : Node::FindComponents<ui::Text>()) {
        if (!text->IsRunning() || !ui::Canvas::Of(text->node()) || text->ShownColor().a == 0) continue;
        if (text->Block().PlainText().empty()) continue;
        text->Quads();
        const ui::Frame& frame = ui::FrameOf(*text);
        const float pixels = glm::length(frame.ToScreen({0, text->Block().FittedSize()}) - frame.ToScreen({0, 0}));
        sizes.emplace_back(text->Block().PlainText(), pixels * kit::kCanvasSize.x / Screen::Size().x);
    }
    return sizes;
}

TEST(BottleFlip, NoTextOnTheMenuOrInTheShopIsSmallerThanTheKitsSmallest) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        app.Enter("PlayBootle");
        app.Wait(0.5f);
        // The menu's sign, hung in the room, is drawn at its size in the room, which the screen then scales down.
        for (const std::string_view screen : {"menu", "shop"}) {
            if (screen == "shop") {
                app.Tap("OnShopBtnClick");
                app.Wait(1);
                ASSERT_TRUE(app.Sees("UNLOCK"));
            }
            for (const auto& [text, letters] : LetterSizes())
                EXPECT_GE(letters, kit::kSmallSize - 0.5f) << screen << " at " << size.y << ": " << text;
        }
    }
}

// The level over says TAP TO CONTINUE, and most taps fall down the middle of the screen: none of them may land on
// the gem badge, which only bursts into gems and leaves the window up.
TEST(BottleFlip, ATapDownTheMiddleOfTheLevelOverContinues) {
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{540, 1200}}) {
        TestApp app({.size = size});
        app.Enter("PlayBootle");
        app.Wait(0.5f);
        app.Tap(Field());
        app.AutoplayUntil(
            "the finish", [] { return GamePlayControl::Instance->IsWon(); }, 30);
        app.WaitForText("LEVEL COMPLETED!", 2);
        app.CloseAnyAd();
        app.Wait(0.3f);
        const Node& badge = GameOverUI::Instance->btnReward->node();
        for (float height = 0.25f; height <= 0.75f; height += 0.025f) {
            const Node* hit = ui::HitTest(Screen::Size() * Vec2{0.5f, height});
            EXPECT_TRUE(hit && !hit->IsWithin(badge)) << size.y << " at " << height;
        }
        // Where the badge once stood, a little below the middle.
        app.Tap(Screen::Size() * Vec2{0.5f, 0.42f});
        app.CloseAnyAd();
        app.WaitUntil(
            "the menu", [] { return Showing(EScreenType::MainMenuScreen); }, 5);
    }
}

float GroupAlpha(const Node& node) {
    const ui::Group* group = node.Get<ui::Group>();
    return group ? group->Alpha() : 1;
}

// The level over comes over the play in a quarter of a second rather than in one frame, its dim with it. As it goes,
// its dim lifts off the menu of the next level instead of vanishing, and the menu takes a tap while it lifts. After a
// crash the second chance fades in over the play, dim and all; the level over then keeps that dim full and only its
// words fade in.
TEST(BottleFlip, TheLevelOverFadesInAndItsDimLiftsOffTheNextMenu) {
    TestApp app;
    app.Enter("PlayBootle");
    app.Wait(0.5f);
    app.Tap(Field());
    app.AutoplayUntil(
        "the finish", [] { return GamePlayControl::Instance->IsWon(); }, 30);
    app.WaitUntil(
        "the level over", [] { return Showing(EScreenType::GameOverScreen); }, 2);
    const GameOverUI& over = *GameOverUI::Instance;
    const Node& dim = over.dimFade->node();
    const Node& words = over.rootView->Child("Content");
    const float fade = over.dimFade->seconds;
    EXPECT_LT(GroupAlpha(dim), 0.2f);
    EXPECT_LT(GroupAlpha(words), 0.2f);
    app.Wait(fade / 2);
    EXPECT_GT(GroupAlpha(words), 0.3f);
    EXPECT_LT(GroupAlpha(words), 0.7f);
    app.Wait(fade);
    EXPECT_EQ(GroupAlpha(dim), 1);
    EXPECT_EQ(GroupAlpha(words), 1);
    app.CloseAnyAd();

    app.Tap(Field());
    app.CloseAnyAd();
    app.WaitUntil(
        "the menu", [] { return Showing(EScreenType::MainMenuScreen); }, 5);
    const LiftingVeil& veil = *over.veil;
    EXPECT_GT(veil.Alpha(), 0.6f) << "the dim is still there as the menu comes";
    app.Wait(LiftingVeil::kSeconds / 2);
    EXPECT_GT(veil.Alpha(), 0.2f);
    EXPECT_LT(veil.Alpha(), 0.8f);
    app.Tap(Field());
    EXPECT_EQ(Manager().CurrentState(), BootleGameManager::State::GamePlay) << "the lifting dim took the tap";
    app.Wait(LiftingVeil::kSeconds);
    EXPECT_EQ(veil.Alpha(), 0);

    Crash(app);
    const Node& offer = *BottleUIManager::Instance()->TopScreen()->rootView;
    EXPECT_LT(GroupAlpha(offer), 0.3f) << "the second chance darkens the room in one frame";
    app.Wait(0.3f);
    EXPECT_EQ(GroupAlpha(offer), 1);
    app.WaitAndTap("OnNoThanksBtnClick", 3);
    app.RunFrames(1);
    ASSERT_TRUE(Showing(EScreenType::GameOverScreen));
    EXPECT_EQ(GroupAlpha(dim), 1) << "the dim would dip between the two windows";
    EXPECT_LT(GroupAlpha(words), 0.3f);
    app.Wait(fade);
    EXPECT_EQ(GroupAlpha(words), 1);
}

TEST(BottleFlip, FromTheHubThroughAWinACrashAReviveADeclineAndTheShopAndBackTwice) {
    TestApp app;
    app.Enter("PlayBootle");
    EXPECT_EQ(app.Scene(), "SampleScene");
    app.Wait(0.5f);
    for (const char* text : {"BOTTLE FLIP", "TAP TO PLAY", "PLAY", "0"}) EXPECT_TRUE(app.Sees(text)) << text;
    for (const char* button : {"OnShopBtnClick", "OnSettingsBtnClick", "OnPlayClick", "BackMM"})
        EXPECT_TRUE(app.CanTap(button)) << button;
    Json record = Record(app);
    ASSERT_TRUE(record.is_object()) << "the record is made on the first visit";
    EXPECT_EQ(record["bottlesStates"].size(), 27u);

    // The first tap on the backdrop starts the level and is its first kick; the title leaves.
    const float titleY = GameTitle::Instance->sign->Position().y;
    app.Tap(Field());
    EXPECT_EQ(Manager().CurrentState(), BootleGameManager::State::GamePlay);
    EXPECT_TRUE(BottleControl::Instance->IsInAir());
    app.Wait(1);
    EXPECT_GT(GameTitle::Instance->sign->Position().y, titleY + 5);
    EXPECT_TRUE(app.Sees("1"));
    EXPECT_TRUE(app.Sees("2"));

    // Four single taps win the first room.
    app.AutoplayUntil(
        "the finish", [] { return GamePlayControl::Instance->IsWon(); }, 30);
    EXPECT_EQ(Record(app)["CurrentLevel"], 1);
    EXPECT_EQ(Record(app)["Gems"], 0) << "the gems come half a second later";
    app.WaitForText("LEVEL COMPLETED!", 2);
    EXPECT_TRUE(app.Sees("+25"));
    const Color winColour = GameOverUI::Instance->txtHeader->Tint();
    record = Record(app);
    EXPECT_EQ(record["Gems"], 25);
    EXPECT_EQ(record["GamesPlayed"], 1);
    // The gem badge bursts into gems and keeps the window open.
    app.WaitAndTap("PlaySparks", 1);
    app.RunFrames(2);
    EXPECT_GT(Node::Find("Sparks")->Get<ParticleSystem>()->Count(), 0);
    EXPECT_TRUE(Showing(EScreenType::GameOverScreen));
    EXPECT_FALSE(app.CanTap("BackMM")) << "leaving now would lose the gems";
    app.Wait(0.3f);
    app.Tap(Field());
    app.CloseAnyAd();
    app.WaitUntil(
        "the menu", [] { return Showing(EScreenType::MainMenuScreen); }, 5);
    EXPECT_TRUE(app.Sees("TAP TO PLAY"));
    EXPECT_FLOAT_EQ(GameTitle::Instance->sign->Position().y, titleY) << "the title hangs whole again";
    EXPECT_EQ(GameTitle::Instance->face->Alpha(), 1);
    EXPECT_EQ(GameTitle::Instance->board->Tint().a, 1);

    // A crash offers a second chance; the decline comes a second later.
    app.Tap(Field());
    Crash(app);
    EXPECT_TRUE(app.Sees("%"));
    EXPECT_FALSE(app.CanTap("OnNoThanksBtnClick"));
    app.Wait(0.7f);
    EXPECT_FALSE(app.CanTap("OnNoThanksBtnClick"));
    app.Wait(0.5f);
    EXPECT_TRUE(app.CanTap("OnNoThanksBtnClick"));

    // A watched video stands the bottle on a save point behind it and goes on with the attempt.
    const float diedAt = BottleControl::Instance->node().Position().x;
    app.Tap("OnSecondChanceClick");
    app.WatchVideo();
    app.WaitUntil(
        "the revive", [] { return Manager().CurrentState() == BootleGameManager::State::GamePlay; }, 5);
    const BottleControl& bottle = *BottleControl::Instance;
    EXPECT_LT(bottle.node().Position().x, diedAt);
    EXPECT_FALSE(bottle.IsInAir());
    EXPECT_EQ(bottle.node().Parent(), nullptr);
    EXPECT_GT(std::abs(glm::dot(bottle.node().Rotation(), kNoRotation)), 0.999f) << "it stands upright";
    EXPECT_TRUE(Manager().ReviveUsed());
    EXPECT_EQ(GamePlayControl::Instance->CurrentState(), GamePlayControl::State::Run);
    EXPECT_GT(GameTitle::Instance->sign->Position().y, titleY + 5) << "the rebuilt level's sign does not come back";

    // Declining shows how far the bottle came, counts the game and goes back to the menu at a tap.
    Crash(app);
    app.WaitAndTap("OnNoThanksBtnClick", 3);
    app.CloseAnyAd();
    app.WaitForText("% COMPLETED", 2);
    EXPECT_NE(GameOverUI::Instance->txtHeader->Tint(), winColour) << "a loss is not drawn as a win";
    EXPECT_EQ(Record(app)["GamesPlayed"], 2);
    EXPECT_EQ(Record(app)["CurrentLevel"], 1);
    app.Wait(0.3f);
    app.Tap(Field());
    app.CloseAnyAd();
    app.WaitUntil(
        "the menu", [] { return Showing(EScreenType::MainMenuScreen); }, 5);

    // In the shop a locked bottle unlocks at the fourth press and is chosen at the fifth.
    app.Tap("OnShopBtnClick");
    EXPECT_TRUE(Showing(EScreenType::ShopScreen));
    EXPECT_FALSE(app.CanTap("BackMM"));
    app.Tap("ShopTabAds");
    for (int press = 1; press <= 4; ++press) {
        EXPECT_EQ(Record(app)["bottlesStates"][3]["isUnlocked"], false) << press;
        app.Tap("ShopTile3");
    }
    EXPECT_EQ(Record(app)["bottlesStates"][3]["isUnlocked"], true);
    EXPECT_EQ(Record(app)["CurrentBottle"], 0);
    app.Tap("ShopTile3");
    EXPECT_EQ(Record(app)["CurrentBottle"], 3);
    app.Tap("OnCloseBtnClick");
    EXPECT_TRUE(Showing(EScreenType::MainMenuScreen));

    app.ReturnToHub();
    EXPECT_EQ(app.Scene(), "MainMenuGame");

    // A second visit starts afresh on the same record, and its events reach only the new scene.
    app.Enter("PlayBootle");
    app.Wait(0.5f);
    EXPECT_EQ(Manager().SessionGamesPlayed(), 0);
    EXPECT_EQ(GameData::Instance().CurrentBottle(), EBottleType{3});
    app.Tap(Field());
    app.AutoplayUntil(
        "a second win", [] { return GamePlayControl::Instance->IsWon(); }, 40);
    app.WaitForText("LEVEL COMPLETED!", 2);
    EXPECT_EQ(Record(app)["CurrentLevel"], 2);
    EXPECT_EQ(Record(app)["Gems"], 50);
    app.Tap(Field());
    app.CloseAnyAd();
    app.WaitUntil(
        "the menu", [] { return Showing(EScreenType::MainMenuScreen); }, 5);
    app.ReturnToHub();
}

}  // namespace
