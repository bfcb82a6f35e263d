/*
 * Shows and hides the game over and get-more-stars panels in two art variants behind one
 * interface, and picks the art test's value at the start. Showing the stars panel starts a
 * countdown that drains the bar, then hides the panel and raises the "no" event. Hiding the panel
 * and stopping the countdown are separate calls, so closing it early takes both, or the event
 * still comes later. Panel nodes may be unset and are then skipped.
 */
#include "games/number_merge/Kvesta/art_controllers.h"

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/ui/build.h"
#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/Kvesta/ui_controller.h"
#include "games/number_merge/Root/services.h"

namespace Kvesta {
namespace {

// The largest 32-bit int: at half a second a swing it outlasts any session, so the tween ends when
// killed.
constexpr int kEndlessSwings = 2147483647;
constexpr float kStartSceneSeconds = 0.5f;

void Switch(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void ArtControllerBase::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.GAME_INIT, [](const EventParam&) {});
}

void ArtControllerBase::BehaviourAwake() {
    m_UIController = Controllers::Get<UIController>();
}

void ArtControllerBase::SetCommonUI(Node* playArea, Node* boardView, Node* boardUI, Node* boardPlay) {
    m_PlayArea = playArea;
    m_BoardView = boardView;
    m_BoardUI = boardUI;
    m_BoardPlay = boardPlay;
}

void ArtControllerBase::HideGameOver() {
    if (m_UIController) m_UIController->HideBlock();
    Switch(m_GameOver, false);
    Switch(m_BoardView, false);
    Switch(m_BoardUI, false);
    if (m_UIController) m_UIController->ShowInGame();
}

void ArtControllerBase::StopGetMoreStar() {
    m_MoreStarCountDown.Stop();
}

// With a total of 5 seconds, 2 seconds in leaves 3 and a fill of 0.6. A total of zero skips the
// loop and closes the panel at once.
Routine ArtControllerBase::CountDown() {
    const float total = Controllers::Get<BoardData>()->getMoreStarTimeCountDown;
    float left = total;
    while (left > 0) {
        co_await NextFrame{};
        left -= Time::Delta();
        if (m_CountDown) m_CountDown->SetFillAmount(left / total);
    }
    // Comes before the event because nothing after the raise can be counted on to run.
    HideGetStar();
    // Its handler stops this very routine, which then ends here.
    Raise(Controllers::Get<EventsList>()->UI_MORE_STAR_NO);
}

void ArtNewController::LocateController() {
    // Registered under its own type and the interface, so callers can reach the panels without
    // naming the variant.
    Controllers::Add<ArtNewController>(this);
    Controllers::Add<IArtTest>(this);
}

void ArtNewController::ShowGameOver() {
    const auto& game = Components::GameData;
    Switch(m_GameOver, true);
    Switch(m_NormalLabel, !game.isNewBest);
    Switch(m_BestLabel, game.isNewBest);
    if (m_Best) m_Best->SetNumber(game.bestNumber);
    if (m_Score) m_Score->SetNumber(Components::GameBoard.maxNumber);
    if (m_UIController) m_UIController->HideInGame();
    Switch(m_BoardPlay, true);
    Switch(m_PlayArea, true);
}

void ArtNewController::ShowGetStar() {
    if (m_UIController) m_UIController->HideInGame();
    Switch(m_GetMoreStar, true);
    if (m_TextGetStar) m_TextGetStar->SetNumber(Components::Temp.starAdd);
    if (m_CountDown) m_CountDown->SetFillAmount(1);
    // Ends a countdown still running from an earlier showing; two of them would both drive the bar
    // and raise the event.
    m_MoreStarCountDown.Stop();
    m_MoreStarCountDown = StartRoutine(CountDown());
    if (m_StarTrans) {
        const BoardData& tuning = *Controllers::Get<BoardData>();
        m_StarTween.Kill();
        // Starting at the positive angle makes the swing even: with the default tuning it goes
        // from 6 to -6 degrees in half a second, then back.
        m_StarTrans->SetLocalEuler({0, 0, tuning.angleGameOverTween});
        m_StarTween = Tween::LocalRotate(*m_StarTrans, {0, 0, -tuning.angleGameOverTween}, tuning.timeGameOverTween)
                          .SetEase(Ease::Linear)
                          .Loops(kEndlessSwings, Loop::Yoyo);
    }
}

void ArtNewController::HideGetStar() {
    if (m_UIController) m_UIController->HideBlock();
    Switch(m_GetMoreStar, false);
    if (m_StarTween.IsPlaying()) m_StarTween.Kill();
    m_StarTween = {};
}

void ArtOldController::LocateController() {
    Controllers::Add<ArtOldController>(this);
    Controllers::Add<IArtTest>(this);
}

void ArtOldController::ShowGameOver() {
    const auto& game = Components::GameData;
    if (m_UIController) m_UIController->ShowBlock();
    Switch(m_GameOver, true);
    Switch(m_NormalGameOver, !game.isNewBest);
    Switch(m_NewBestGameOver, game.isNewBest);
    if (m_TextNumberGameOver) m_TextNumberGameOver->SetNumber(Components::GameBoard.maxNumber);
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->ShowGameOverBoardView();
    Switch(m_BoardView, true);
    Switch(m_BoardUI, true);
    if (m_UIController) m_UIController->HideInGame();
}

void ArtOldController::ShowGetStar() {
    if (m_UIController) m_UIController->ShowBlock();
    Switch(m_GetMoreStar, true);
    if (m_TextGetStar) m_TextGetStar->SetText("+" + std::to_string(Components::Temp.starAdd));
    if (m_CountDown) m_CountDown->SetFillAmount(1);
    m_MoreStarCountDown.Stop();
    m_MoreStarCountDown = StartRoutine(CountDown());
}

void ArtOldController::HideGetStar() {
    if (m_UIController) m_UIController->HideBlock();
    Switch(m_GetMoreStar, false);
}

void ChooseSceneLoad::Start() {
    if (m_TestArtConfig && !m_TestArtConfig->IsForceValue) {
        // The upper end is exclusive, so this draws 0 or 1. The flag set next keeps a value once
        // forced from being drawn again.
        m_TestArtConfig->ForceValue = Random::Shared().Range(0, 2);
        m_TestArtConfig->IsForceValue = true;
    }
    StartRoutine(LoadGame());
}

Routine ChooseSceneLoad::LoadGame() {
    co_await RealSeconds(kStartSceneSeconds);
    Scenes::Load("_Game");
}

}  // namespace Kvesta
