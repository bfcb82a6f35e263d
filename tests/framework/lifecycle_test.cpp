/*
 * Takes a game through load, start, game over, continue and restart, by touch or by direct calls,
 * and checks which hooks behaviours hear, in which order, and what ends up in the store. Each test
 * makes a Harness first. Nodes whose fields matter at wake-up are filled inside a BuildScope, and
 * RunFrames then lets them run. Recorder turns hooks into strings such as "A:load", which tests
 * compare as a whole log or count. Scene is the set-up for tests that tap the screen; some others
 * build a bare Game and call LoadGame, GameStart and GameOver themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/services/store.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/SimpleGame/menus.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/game.h"
#include "framework/VornActivation/activation.h"
#include "framework/VornAds/ads_manager.h"
#include "framework/VornTenjin/tenjin_manager.h"
#include "kit/kit.h"
#include "tests/support/harness/harness.h"

namespace GameFramework {
namespace {

using SimpleGame::ContinueManager;
using SimpleGame::MoneyManager;
using SimpleGame::ScoreManager;
using testing::ElementsAre;

/// Writes each hook it hears into a shared log.
class Recorder : public GameBehaviour {
public:
    // Stands before the colon of an entry, so recorders that share one log can be told apart.
    std::string name = "R";
    std::vector<std::string>* log = nullptr;
    // Called after the entry is written, while the game may still be walking its behaviours.
    std::function<void(Recorder&, const std::string&)> onHook;

protected:
    void OnLoadGame() override { Note("load"); }
    void OnLoadGameEnd() override { Note("end"); }
    void OnGameStart() override { Note("start"); }
    void OnGameOver() override { Note("over"); }
    void OnAwake() override { Note("awake"); }

private:
    // The log and the callback may each be unset and are then skipped.
    void Note(const std::string& hook) {
        if (log) log->push_back(name + ":" + hook);
        if (onHook) onHook(*this, hook);
    }
};

// Sets the log and the name while the scope is still open, so that the awake hook already finds
// them; the tests expect "A:awake" as an entry.
Recorder& AddRecorder(Node& node, std::vector<std::string>& log, std::string name) {
    BuildScope scope;
    auto& recorder = node.Add<Recorder>();
    recorder.log = &log;
    recorder.name = std::move(name);
    return recorder;
}

/// A small scene: the game, its managers, a full-screen catcher and a continue button.
struct Scene {
    Game* game = nullptr;
    std::vector<std::string> log;

    explicit Scene(bool withAds = false) {
        BuildScope scope;
        game = &Node::Create("Game").Add<Game>();
        // A restart reloads in place: the recorder hears "end" and "load" again but no second
        // "awake".
        game->restartMode = EGameRestartMode::ManagedRestart;
        Node& managers = Node::Create("Managers");
        managers.Add<ScoreManager>();
        if (withAds) managers.Add<VornAds::AdsManager>();
        managers.Add<ContinueManager>();
        auto& recorder = managers.Add<Recorder>();
        recorder.log = &log;
        Node& canvas = kit::Canvas("Canvas");
        Node& catcher = ui::AddPanel(canvas, "Catcher");
        catcher.Add<ui::Target>();
        // With this flag one catcher serves both taps beside the button, the one that starts a
        // play and the one that restarts after a game over.
        catcher.Add<GameScreenButton>().handleRestart = true;
        kit::PrimaryButton(canvas, "CONTINUE", {0, 0}, {400, 150}).node().Add<SimpleGame::ContinueButton>();
        // Makes the first LoadGame call. Scenes built without it stay unloaded until the test
        // calls LoadGame itself.
        Node::Create("FirstLoad").Add<CallFirstLoadGame_OnStart>();
    }
};

// A point that misses the continue button, so a tap there reaches the catcher.
constexpr Vec2 kBeside{270, 150};

TEST(Lifecycle, TouchesTakeAPlayThroughStartGameOverContinueAndRestart) {
    Harness app;
    Scene scene;
    app.RunFrames();
    Game& game = *scene.game;
    EXPECT_EQ(game.State(), EGameState::Cover);
    EXPECT_THAT(scene.log, ElementsAre("R:awake", "R:load"));

    app.Tap(kBeside);
    EXPECT_EQ(game.State(), EGameState::Play);
    ScoreManager::Instance()->AddScore(3);
    game.GameOver();
    EXPECT_EQ(game.State(), EGameState::GameOver);
    ASSERT_TRUE(ContinueManager::Instance()->CountdownInProgress());

    // Without an ad manager the continue is free.
    app.Tap("CONTINUE");
    EXPECT_EQ(game.State(), EGameState::Play);
    // The score lives on through a continue; only the restart below sets it back to 0.
    EXPECT_EQ(ScoreManager::Instance()->Score(), 3);

    // The second game over of the play stands at once, and the restart waits half a second.
    int confirmed = 0;
    // Subscribed only now, so the count covers the second game over alone.
    ContinueManager::onGameOverConfirmed.Subscribe(*game.node().Get<Game>(), [&confirmed] { ++confirmed; });
    game.GameOver();
    EXPECT_EQ(confirmed, 1);
    // This tap comes too early and must change nothing; the same tap after the wait restarts.
    app.Tap(kBeside);
    EXPECT_EQ(game.State(), EGameState::GameOver);
    app.Wait(0.5f);
    app.Tap(kBeside);
    EXPECT_EQ(game.State(), EGameState::Cover);
    EXPECT_EQ(ScoreManager::Instance()->Score(), 0);
    EXPECT_EQ(app.Store().GetInt("BestScore"), 3);
    // Two "over" but one "start": a continue resumes the play without a new start hook. The
    // restart closes the old round with "end" before it loads the next.
    EXPECT_THAT(scene.log, ElementsAre("R:awake", "R:load", "R:start", "R:over", "R:over", "R:end", "R:load"));
}

TEST(Lifecycle, ACountdownRunsOutIntoAConfirmation) {
    Harness app;
    Scene scene;
    app.RunFrames();
    app.Tap(kBeside);
    int confirmed = 0;
    ContinueManager::onGameOverConfirmed.Subscribe(*scene.game, [&confirmed] { ++confirmed; });
    scene.game->GameOver();
    app.Wait(4.1f);
    EXPECT_TRUE(ContinueManager::Instance()->CountdownInProgress());
    // The ceiling is 1 for a remainder above 0 and up to 1, so after 4.1 s the countdown is in its
    // last second, and one more second ends it.
    EXPECT_EQ(std::ceil(ContinueManager::Instance()->CountdownRemainingTime()), 1);
    app.Wait(1);
    EXPECT_FALSE(ContinueManager::Instance()->CountdownInProgress());
    EXPECT_EQ(confirmed, 1);
    // Once the game over is confirmed, the button no longer brings the play back.
    app.Tap("CONTINUE");
    EXPECT_TRUE(scene.game->IsGameOver());
}

TEST(Lifecycle, AStartBeforeTheFirstLoadWaitsForIt) {
    Harness app;
    std::vector<std::string> log;
    Game* game = nullptr;
    {
        BuildScope scope;
        game = &Node::Create("Game").Add<Game>();
        AddRecorder(Node::Create("A"), log, "A");
    }
    app.RunFrames();
    // The start is remembered, not dropped: the log stays as it was until LoadGame, which then
    // delivers "load" and "start" in that order.
    game->GameStart();
    EXPECT_THAT(log, ElementsAre("A:awake"));
    game->LoadGame();
    EXPECT_THAT(log, ElementsAre("A:awake", "A:load", "A:start"));
    // A behaviour that wakes later catches up with both.
    AddRecorder(Node::Create("B"), log, "B");
    app.RunFrames();
    EXPECT_THAT(log, ElementsAre("A:awake", "A:load", "A:start", "B:awake", "B:load", "B:start"));
}

TEST(Lifecycle, TheRegistryHoldsStillWhileAnyWalkIsUnderWay) {
    Harness app;
    std::vector<std::string> log;
    Game* game = nullptr;
    Recorder* first = nullptr;
    Recorder* second = nullptr;
    {
        BuildScope scope;
        game = &Node::Create("Game").Add<Game>();
        first = &AddRecorder(Node::Create("A"), log, "A");
        second = &AddRecorder(Node::Create("B"), log, "B");
    }
    app.RunFrames();
    game->LoadGame();
    // In each of the four walks a hook adds a behaviour and takes itself out; the walk goes on as it began.
    first->onHook = [&](Recorder& self, const std::string& hook) {
        // Awake and load pass through; any other hook changes the registry in the middle of the
        // walk that called it.
        if (hook == "awake" || hook == "load") return;
        game->Unregister(self);
        AddRecorder(Node::Create("New"), log, "N" + hook);
        game->Register(self);
    };
    log.clear();
    game->GameStart();
    game->GameOver();
    // B stands behind A in the registry. Were the walk to follow the changing list, A's removal
    // could shift B out of its turn, or A's return bring a second visit.
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B:over"), 1);
    // A destroyed behaviour is never told anything again.
    second->node().DestroyNow();
    log.clear();
    game->LoadGame();
    // The colon in the prefix keeps the match to the recorder named exactly B.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& entry) { return entry.starts_with("B:"); }),
              0);
    // Taking itself out and registering again leaves A with one entry, so it hears the load once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "A:load"), 1);
}

TEST(Lifecycle, WhatIsAbsentMakesAnOperationDoNothing) {
    Harness app;
    std::vector<std::string> log;
    // No Game: the behaviour still wakes.
    AddRecorder(Node::Create("Alone"), log, "A");
    app.RunFrames();
    EXPECT_THAT(log, ElementsAre("A:awake"));

    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"continue without a game", [] { Node::Create("C").Add<ContinueManager>().Continue(); }},
        {"a continue button without a manager", [] { Node::Create("B").Add<SimpleGame::ContinueButton>(); }},
        {"an occasion without the shell",
         [] { Node::Create("Ads").Add<VornAds::AdsManager>().NotifyInterstitialPlacementOpportunity(); }},
        {"an activator without groups",
         [] {
             // With no groups, neither an index below zero nor one past the end is taken; the
             // selection reads -1.
             auto& activator = Node::Create("Act").Add<VornActivation::Activator>();
             activator.SetSelectedIndex(-3);
             activator.SetSelectedIndex(4);
             EXPECT_EQ(activator.SelectedIndex(), -1);
         }},
        {"a screen button without a game", [] { Node::Create("S").Add<GameScreenButton>().TriggerDown(); }},
    };
    // The rows share one harness and their nodes are not destroyed here. The last check of this
    // test relies on the ad manager made by the third row, since without one a continue is free.
    for (const auto& entry : cases) {
        entry.act();
        app.RunFrames();
        EXPECT_TRUE(Errors::All().empty()) << entry.what;
    }
    // With an ad manager but no shell there is no video, so the continue is not offered.
    EXPECT_FALSE(ContinueManager::CanContinue());
}

TEST(Lifecycle, StoredCountsSaturateAndTheBestScoreKeepsItsKindApart) {
    Harness app;
    // Stored before any component exists, so that they start from these values. INT_MAX - 1 plus 5
    // would overflow an int; the sum has to stop at INT_MAX.
    app.Store().SetInt("Money", INT_MAX - 1);
    app.Store().SetInt("TenjinManager_GamePlayedCount", INT_MAX);
    app.Store().SetString("BestScore", "a record of another game");
    Scene scene;
    Node::Create("Money").Add<MoneyManager>().AddMoney(5);
    {
        BuildScope scope;
        Node::Create("Attribution").Add<VornTenjin::TenjinManager>();
    }
    app.RunFrames();
    EXPECT_EQ(MoneyManager::Money(), INT_MAX);
    app.Tap(kBeside);
    ScoreManager::Instance()->AddScore(7);
    scene.game->GameOver();
    EXPECT_EQ(app.Store().GetInt("TenjinManager_GamePlayedCount"), INT_MAX);
    // The number and the text share one key but are kept by type, so writing 7 leaves the text as
    // it was.
    EXPECT_EQ(app.Store().GetInt("BestScore"), 7);
    EXPECT_EQ(app.Store().GetString("BestScore"), "a record of another game");
}

TEST(Lifecycle, TheAttributionCountNamesOnlyTrackedGames) {
    Harness app;
    Game* game = nullptr;
    VornTenjin::TenjinManager* attribution = nullptr;
    {
        BuildScope scope;
        game = &Node::Create("Game").Add<Game>();
        attribution = &Node::Create("Attribution").Add<VornTenjin::TenjinManager>();
    }
    app.RunFrames();
    std::vector<std::string> names;
    for (int play = 1; play <= 10; ++play) {
        game->LoadGame();
        game->GameStart();
        game->GameOver();
        names.push_back(attribution->LastEventName());
    }
    // The index is one below the play, so names[1] belongs to the second play.
    EXPECT_EQ(names[1], "2_games_played");
    EXPECT_EQ(names[9], "10_games_played");
    // Ten plays less the two tracked ones leave eight empty names: an untracked play clears the
    // name instead of keeping the last one.
    EXPECT_EQ(std::count(names.begin(), names.end(), ""), 8);
}

}  // namespace
}  // namespace GameFramework
