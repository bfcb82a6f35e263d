#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "games/water_line/LocalModels/local_model.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/data/data_module.h"
#include "games/water_line/data/json_records.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/data/shop_data_module.h"
#include "games/water_line/data/water_game_manager.h"
#include "games/water_line/level/obstacles.h"
#include "games/water_line/play/draw_line_manager.h"
#include "games/water_line/play/flow_object.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/views/turntable_view.h"
#include "tests/games/water_line/level_play.h"

namespace water_line {
namespace {

using namespace water_line::testing;

/// The puzzle on a level of one's choosing, waiting for the first stroke.
void StartOn(TestApp& app, int level) {
    app.Store().SetInt("NowSelectLevel_", level);
    app.Store().SetInt("MaxUnLockLevel_", level - 1);
    app.Enter("PlayWaterBall");
    app.WaitAndTap("btnStartGame");
    WaitForDrawing(app);
}

bool BrushShows(TestApp& app) {
    return app.Find<DrawLineManager>().lineFX->ActiveInTree() || Node::Find("GroupPaintBrush") != nullptr;
}

int PaintBrushSounds() {
    return static_cast<int>(std::ranges::count(Audio::Started(), "PaintBrush"));
}

Vec2 Screen(Vec2 drawingPoint) {
    return DrawLineManager::DrawingToScreen(drawingPoint);
}

TEST(Drawing, ATapWithoutMovementLeavesNoBrushAndNoStroke) {
    TestApp app;
    StartOn(app, 2);
    app.Press(Screen({0, 2}));
    EXPECT_TRUE(Node::Find("GroupPaintBrush"));
    app.Release();
    app.RunFrames(2);
    EXPECT_FALSE(BrushShows(app));
    EXPECT_EQ(app.Find<GameControl>().gameSte, GameState::Start);
}

// The hint of level 2 crosses the stream. Taken while the water flows, it lets the water through until it is traced.
TEST(Drawing, AHintTakenDuringTheFlowIsNoWall) {
    TestApp app;
    StartOn(app, 2);
    DrawStroke(app, {{-2.5f, -3.7f}, {-2.35f, -3.7f}, {-2.2f, -3.7f}});
    app.Wait(0.2f);
    app.Tap("BtnPrompt");
    EXPECT_EQ(app.Store().GetInt("GlassVideoCount"), 2);
    app.WaitUntil("water below the hint, straight under the tap", [] {
        return std::ranges::any_of(Node::FindComponents<FlowObject>(), [](const FlowObject* drop) {
            const Vec3 at = drop->node().Position();
            return at.y < -0.5f && std::abs(at.x - 1.2f) < 0.4f;
        });
    });
    app.WaitUntil(
        "the loss", [] { return CountEvents("Level", "Lose", "2") == 1; }, 25);
    EXPECT_FALSE(app.Store().HasKey("Level_2_SucceedNum"));
}

// Nor does it shove a glass that it crosses: the glass, set across the hint's middle, falls straight down through it.
TEST(Drawing, AHintTakenDuringTheFlowShovesNoGlass) {
    TestApp app;
    StartOn(app, 2);
    DrawStroke(app, {{-2.5f, -3.7f}, {-2.35f, -3.7f}, {-2.2f, -3.7f}});
    app.Wait(0.2f);
    app.Tap("BtnPrompt");
    const std::vector<Vec2> hint = HintOfThisLevel();
    const Vec2 middle = (hint.front() + hint.back()) / 2.0f;
    Node& glass = app.Find<ObsCup>().node();
    glass.SetPosition({middle.x, middle.y - 0.4f, 0});  // its walls and floor straddle the line
    glass.SetEuler({});
    app.RunFrames(1);
    app.Wait(0.3f);
    EXPECT_NEAR(glass.Position().x, middle.x, 0.01f);
    EXPECT_LT(glass.Position().y, middle.y - 0.6f) << "it falls as if nothing were there";
    EXPECT_NEAR(glass.LocalEuler().z, 0, 0.5f);
}

// A cancelled touch ends its stroke: the next one starts afresh instead of joining it through the block between.
TEST(Drawing, ACancelledTouchEndsItsStroke) {
    TestApp app;
    StartOn(app, 2);
    app.Press(Screen({-2.0f, 0.5f}));
    app.Move(Screen({-1.9f, 0.5f}));
    app.Move(Screen({-1.8f, 0.5f}));
    Input::FeedCancel(0);
    app.RunFrames(2);
    EXPECT_EQ(app.Find<GameControl>().gameSte, GameState::Flowing);
    EXPECT_FALSE(BrushShows(app));

    const float before = app.Find<DrawLineManager>().GetAllLineLength();
    // Beyond the block at (1.7, 0.5): a joined stroke would run straight through it.
    DrawStroke(app, {{2.0f, 0.5f}, {2.1f, 0.5f}});
    EXPECT_NEAR(app.Find<DrawLineManager>().GetAllLineLength() - before, 1, 0.01f);
}

TEST(Drawing, WithTheSoundOffStrokesDrawSilently) {
    TestApp app;
    app.Store().SetInt("Option_Sound_", 0);
    StartOn(app, 2);
    DrawStroke(app, {{-2.4f, -3.0f}, {-2.3f, -3.0f}, {-2.2f, -3.0f}});
    DrawStroke(app, {{-2.4f, -3.4f}, {-2.3f, -3.4f}});
    EXPECT_NEAR(app.Find<DrawLineManager>().GetAllLineLength(), 3, 0.01f);
    EXPECT_EQ(PaintBrushSounds(), 0);
}

// A stroke that starts inside a block stays there: the first cast already meets the block it starts in.
TEST(Drawing, AStrokeCannotStartInsideABlock) {
    TestApp app;
    StartOn(app, 2);
    DrawStroke(app, {{-0.15f, -0.5f}, {-0.05f, -0.5f}, {0.3f, -0.5f}, {0.6f, -0.5f}});
    EXPECT_EQ(app.Find<DrawLineManager>().GetAllLineLength(), 0);
    EXPECT_EQ(app.Find<GameControl>().gameSte, GameState::Start);
}

TEST(Drawing, AStrokeAcrossATracedHintIsKeptAndCounts) {
    TestApp app;
    StartOn(app, 2);
    app.Find<DrawLineManager>().StartPrompt();
    DrawStroke(app, HintOfThisLevel());  // tracing turns the hint into a line of ink, and counts nothing
    EXPECT_EQ(app.Find<DrawLineManager>().GetAllLineLength(), 0);

    // It stops where it meets the traced line, as at any finished stroke.
    DrawStroke(app, {{0.4f, 1.0f}, {0.4f, 0.6f}, {0.4f, -0.2f}, {0.4f, -0.6f}});
    EXPECT_NEAR(app.Find<DrawLineManager>().GetAllLineLength(), 4, 0.01f);
}

// A second stroke is still being drawn when the glass fills: its glow goes with the pen.
TEST(Drawing, AWinWithTheFingerDownPutsThePenAway) {
    TestApp app;
    StartOn(app, 1);
    DrawStroke(app, HintOfThisLevel());
    app.Press(Screen({-2.4f, -3.0f}));
    app.Move(Screen({-2.3f, -3.0f}));
    app.Move(Screen({-2.2f, -3.0f}));
    app.WaitUntil(
        "the win", [&] { return app.Find<GameControl>().gameSte == GameState::WinLVL; }, 10);
    EXPECT_FALSE(app.Find<DrawLineManager>().lineFX->ActiveInTree());
    app.Release();
}

// A second finger restarts the level while the first one draws: the brush's sound still plays for the next stroke.
TEST(Drawing, ARestartInTheMiddleOfAStrokeLeavesTheBrushItsSound) {
    TestApp app;
    StartOn(app, 2);
    app.Press(Screen({-2.4f, -3.0f}));
    app.Move(Screen({-2.3f, -3.0f}));
    app.Move(Screen({-2.2f, -3.0f}));
    EXPECT_EQ(PaintBrushSounds(), 1);
    const Vec2 restart = sight::FindButton("BtnRestart")->center;
    app.Press(restart, 1);
    app.Release(1);
    app.Release();
    EXPECT_EQ(CountEvents("Level", "Lose", "2"), 1);

    WaitForDrawing(app);
    DrawStroke(app, {{-2.4f, -3.0f}, {-2.3f, -3.0f}, {-2.2f, -3.0f}});
    EXPECT_EQ(PaintBrushSounds(), 2);
}

// A restart while the water's sound plays leaves the water its sound in the next attempt.
TEST(Drawing, ARestartWhileTheWaterSoundsLeavesTheWaterItsSound) {
    TestApp app;
    StartOn(app, 2);
    const auto waterSounds = [] { return std::ranges::count(Audio::Started(), "water"); };
    DrawStroke(app, {{-2.4f, -3.0f}, {-2.3f, -3.0f}, {-2.2f, -3.0f}});
    app.Wait(0.3f);
    EXPECT_EQ(waterSounds(), 1);
    app.Tap("BtnRestart");
    WaitForDrawing(app);
    DrawStroke(app, {{-2.4f, -3.0f}, {-2.3f, -3.0f}, {-2.2f, -3.0f}});
    app.Wait(0.3f);
    EXPECT_EQ(waterSounds(), 2);
}

TEST(Result, AGlassThatFillsDuringTheWayHomeRecordsThePassAndOpensNothing) {
    TestApp app;
    StartOn(app, 1);
    DrawStroke(app, HintOfThisLevel());
    const Ref<ObsCup> cup(app.Find<ObsCup>());
    app.WaitUntil(
        "an almost full glass", [&] { return cup->EnterNum() >= cup->succeedNum - 5; }, 10);
    app.Tap("BtnHome");
    app.WaitUntil(
        "the win", [&] { return app.Find<GameControl>().gameSte == GameState::WinLVL; }, 1);
    app.WaitForButton("btnStartGame", 3);
    app.Wait(3);
    EXPECT_FALSE(app.CanTap("btnNextLevel"));
    EXPECT_TRUE(app.CanTap("btnStartGame"));
    EXPECT_EQ(app.Store().GetInt("Level_1_SucceedNum"), 1);
    EXPECT_EQ(app.Store().GetInt("LevelCrownCount_1_"), 3);
}

// The wheel pays the prize of the slot under its pointer, once, however the player taps and presses the key meanwhile.
TEST(Wheel, PaysTheSlotUnderThePointerOnce) {
    for (const uint64_t seed : {1, 2, 3, 4}) {
        TestApp app({.seed = seed});
        app.Enter("PlayWaterBall");
        app.WaitForButton("btnStartGame");
        app.PressKey(Key::D);
        app.WaitForButton("BtnStart");
        EXPECT_FALSE(app.CanTap("BtnClose")) << "no way out before the first spin";
        app.Tap("BtnStart");
        app.Tap("BtnStart");
        app.PressKey(Key::D);
        app.Wait(0.5f);
        app.PressKey(Key::D);
        app.WaitForButton("BtnVideo", 5);

        const float angle = Repeat(Node::Find("GroupRotate")->LocalEuler().z, 360);
        const int slot = static_cast<int>(std::lround(angle / TurntableView::kSlotAngle)) % TurntableView::kSlotCount;
        EXPECT_EQ(app.Store().GetInt("Player_Gold_"), 100 + TurntableDataModule::GetAllItems().at(slot).num)
            << "seed " << seed;
        EXPECT_FALSE(app.CanTap("BtnStart"));
        app.Wait(1.9f);
        EXPECT_FALSE(app.CanTap("BtnClose"));
        app.WaitForButton("BtnClose", 0.3f);
    }
}

// The veil takes every touch from its first frame: a quick second tap on "next" does not skip a level.
TEST(Result, ADoubleTapOnNextMovesOnOneLevel) {
    TestApp app;
    StartOn(app, 1);
    DrawStroke(app, HintOfThisLevel());
    app.WaitForButton("btnNextLevel", 8);
    const Vec2 next = sight::FindButton("btnNextLevel")->center;
    for (int tap = 0; tap < 2; ++tap) {
        app.Press(next);
        app.Release();
    }
    WaitForDrawing(app);
    EXPECT_EQ(app.Store().GetInt("NowSelectLevel_"), 2);
    EXPECT_EQ(CountEvents("Level", "Win", "3"), 0);
}

// A later pass with fewer crowns keeps the best count and adds nothing to the total.
TEST(Result, AWorsePassKeepsTheBest) {
    TestApp app;
    StartOn(app, 1);
    DrawStroke(app, HintOfThisLevel());
    app.WaitAndTap("btnReStart", 8);
    WaitForDrawing(app);
    DrawStroke(app, HintOfThisLevel());
    std::vector<Vec2> scribble;
    for (int i = 0; i <= 40; ++i) scribble.push_back({-2.5f + 0.1f * (i % 20), -3.5f + (i < 20 ? 0.0f : 0.2f)});
    DrawStroke(app, scribble);
    EXPECT_EQ(app.Find<GameControl>().CheckCrown(), 1) << "the second pass draws too much for more";
    app.WaitForButton("btnNextLevel", 8);
    EXPECT_EQ(app.Store().GetInt("LevelCrownCount_1_"), 3);
    EXPECT_EQ(app.Store().GetInt("UnlockLevelStarNum"), 3);
}

TEST(Stored, DamagedProgressReadsAsTheNearestSoundValue) {
    struct Case {
        const char* key;
        int stored;
        const char* seen;
    };
    for (const Case& damaged : {Case{"NowSelectLevel_", -4, "Level 1"}, Case{"NowSelectLevel_", 0, "Level 1"},
                                Case{"NowSelectLevel_", 99, "Level 30"}}) {
        TestApp app;
        app.Store().SetInt("MaxUnLockLevel_", 30);
        app.Store().SetInt(damaged.key, damaged.stored);
        app.Enter("PlayWaterBall");
        app.WaitAndTap("btnStartGame");
        WaitForDrawing(app);
        EXPECT_TRUE(app.Sees(damaged.seen)) << damaged.key << " " << damaged.stored;
    }

    TestApp app;
    app.Store().SetInt("LevelCrownCount_1_", 9);
    app.Store().SetInt("LevelCrownCount_2_", -2);
    app.Enter("PlayWaterBall");
    app.WaitForButton("btnStartGame");
    auto& levels = Module<LevelDataModule>();
    EXPECT_EQ(levels.GetDataByID(1)->CrownCount(), 3);
    EXPECT_EQ(levels.GetDataByID(2)->CrownCount(), 0);
}

TEST(Wallet, GoldSaturatesAndShortPacingTablesAreReadToTheirEnd) {
    TestApp app;
    app.Enter("PlayWaterBall");
    app.WaitForButton("btnStartGame");
    auto& wallet = WaterGameManager::Instance();
    EXPECT_TRUE(wallet.DoConsume(ItemType::Gold, std::numeric_limits<int>::max()));
    EXPECT_TRUE(wallet.DoConsume(ItemType::Gold, 500));
    EXPECT_EQ(app.Store().GetInt("Player_Gold_"), std::numeric_limits<int>::max());
    EXPECT_FALSE(wallet.DoConsume(ItemType::Gold, std::numeric_limits<int>::min()));

    struct Case {
        std::vector<int> intervals;
        int plays;
        bool allowed;
    };
    wallet.CheckInterstitial();              // the first play of a visit never shows one
    LevelDataModule::SetMaxUnLockLevel(60);  // past both thresholds, so the last band's interval applies
    for (const Case& pacing : {Case{{20, 5, 3}, 3, true}, Case{{20, 5, 3}, 2, false}, Case{{20}, 19, false},
                               Case{{20}, 20, true}, Case{{}, 99, false}}) {
        GameConfigs::GameTimesInteral = pacing.intervals;
        app.Store().SetInt("GameTimes_Intersti", pacing.plays);
        EXPECT_EQ(wallet.CheckInterstitial(), pacing.allowed) << pacing.intervals.size() << " " << pacing.plays;
    }
}

// A table that lacks a key sets no limit: the level then gives one crown, and the bar never empties.
TEST(Files, CrownTablesReadWhatTheyCanAndSetNoLimitForAMissingKey) {
    TestApp app;
    app.Boot();
    struct Case {
        const char* text;
        std::array<float, 3> limits;  // of keys 1, 2 and 3; 0 for none
    };
    for (const Case& table : {Case{"1,30;;3,20;2,25;", {30, 25, 20}}, Case{"1,30;1,40", {40, 0, 0}},
                              Case{"", {0, 0, 0}}, Case{"1,x;2;3,12", {0, 0, 12}}}) {
        Bean::Level_Item row;
        row.ID = row.Level = row.Map = 1;
        row.Crown = table.text;
        const LevelDataItem level(row);
        for (int key = 1; key <= 3; ++key) {
            EXPECT_EQ(level.CrownLimit(key), table.limits[key - 1]) << '"' << table.text << "\" key " << key;
        }
    }
}

TEST(Files, DamagedTextsAndTablesGiveDefaults) {
    const Color white{1, 1, 1, 1};
    for (const char* text : {"", "FF00", "GG0000FF", "FF00 0FF", "#FF0000F"}) {
        EXPECT_EQ(CommonTools::HexToColor(text), white) << '"' << text << '"';
    }
    EXPECT_EQ(CommonTools::HexToColor("FF000080"), (Color{1, 0, 0, 128 / 255.0f}));

    for (const char* hint :
         {"", "{", R"({"name":"1"})", R"({"lines":[{"points":["{\"x\":1}"]}]})", R"({"lines":[{"points":[7]}]})"}) {
        EXPECT_ANY_THROW(JsonLinesPrompt::FromJson(hint)) << hint;
    }
    for (const std::string& table : {std::string{}, std::string("\0\0\1", 3)}) {
        EXPECT_THROW(LocalModels::LocalModelBase::GetElementCount(table), std::out_of_range);
    }
    EXPECT_EQ(LocalModels::LocalModelBase::GetElementCount(std::string("\0\0\1\2", 4)), 258);
}

}  // namespace
}  // namespace water_line
