/*
 * Connects widgets in the scene to the game's managers. Buttons and toggles subscribe in `Awake`
 * and pass their events to virtual handlers; most counters and switches redraw on static events of
 * the managers. Managers are looked up at each use, so a scene without one shows a default such as
 * a score of 0.
 */
#include "framework/GameFramework/SimpleGame/menus.h"

#include <cmath>

#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/game.h"

namespace GameFramework::SimpleGame {

// MenuButton and ToggleButton

void MenuButton::Awake() {
    // A second pass would subscribe the click twice. The flag also lets `OnDestroy` call
    // `OnAwakeEnd` only after a matching `OnAwake`.
    if (awaken) return;
    awaken = true;
    // A button bound in the scene takes precedence over the one on this node.
    if (!button) button = node().Get<ui::Button>();
    if (button) button->onClick.Subscribe(*this, [this] { OnClick(); });
    OnAwake();
}

void MenuButton::OnDestroy() {
    if (button) button->onClick.Unsubscribe(*this);
    if (awaken) OnAwakeEnd();
}

void ToggleButton::Awake() {
    if (!button) button = node().Get<ui::Toggle>();
    if (button) button->onChanged.Subscribe(*this, [this](bool value) { OnValueChange(value); });
    OnAwake();
}

void ToggleButton::OnDestroy() {
    // The handler captures `this`, so it must not outlive the component.
    if (button) button->onChanged.Unsubscribe(*this);
}

void ContinueButton::OnClick() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->AskForContinue();
}

void OpenOptionsMenu::OnClick() {
    if (optionsMenu) optionsMenu->ToggleOpen();
}

// OptionsMenu

void OptionsMenu::SetOpen(bool value) {
    open = value;
    if (activator) activator->SetSelectedIndex(open ? 1 : 0);
}

void OptionsMenu::Open(bool value) {
    // Asking for the present state leaves the activator alone. `ToggleOpen` and `OnEnable` go
    // straight to `SetOpen`, so enabling applies index 0 even when already closed.
    if (open != value) SetOpen(value);
}

// Counters

void ScoreCounter::Awake() {
    ScoreManager::onScoreChange.Subscribe(*this, [this] { Refresh(); });
}

void ScoreCounter::Refresh() {
    if (!textComponent) return;
    const ScoreManager* scores = ScoreManager::Instance();
    const int score = scores ? scores->Score() : 0;
    // Only the text component is switched off, so this counter keeps listening and switches it on
    // again at the first score above 0.
    if (score <= 0 && hideZeroScore) {
        textComponent->SetEnabled(false);
        return;
    }
    textComponent->SetEnabled(true);
    textComponent->SetNumber(score);
}

void BestScoreCounter::Start() {
    // Holds back the refresh in `OnEnable` until `Start` has run; later enablings then pick up the
    // stored best.
    started = true;
    ScoreManager::onBestScoreChange.Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void BestScoreCounter::OnEnable() {
    if (started) Refresh();
}

void BestScoreCounter::Refresh() {
    if (textComponent) textComponent->SetNumber(ScoreManager::BestScore());
}

void MoneyCounter::Awake() {
    MoneyManager::onMoneyChange.Subscribe(*this, [this] { Refresh(); });
}

void MoneyCounter::Refresh() {
    if (textComponent) textComponent->SetNumber(MoneyManager::Money());
}

void CountdownCounter::Update() {
    if (!textComponent) return;
    const ContinueManager* manager = ContinueManager::Instance();
    // Rounded up below, so 4.2 seconds read 5 and 0.1 still reads 1. Without a manager it reads 0.
    const float remaining = manager ? manager->CountdownRemainingTime() : 0;
    // As a whole number, so that the last instant reads "0" and never "-0".
    textComponent->SetNumber(static_cast<long long>(std::ceil(remaining)));
}

// Switches

void ActivateOnlyWhenHaveABestScore::Start() {
    started = true;
    Apply();
}

void ActivateOnlyWhenHaveABestScore::OnEnable() {
    if (started) Apply();
}

void ActivateOnlyWhenHaveABestScore::Apply() {
    // Evaluated at `Start` and at later enablings, not when the best score changes.
    if (activationRoot) activationRoot->SetActive(ScoreManager::BestScore() > 0);
}

void ActivatorController_Continue::Awake() {
    ContinueManager::onContinueCountdownToggle.Subscribe(*this, [this](bool countdown) { Apply(countdown); });
    // Begins at index 0; from then on the event alone moves it.
    Apply(false);
}

void ActivatorController_Continue::Apply(bool countdown) {
    if (activator) activator->SetSelectedIndex(countdown ? 1 : 0);
}

void ActivatorController_GameState::Awake() {
    Game::onGameStateChange.Subscribe(*this, [this] { Apply(); });
    Apply();
}

void ActivatorController_GameState::Apply() {
    const Game* game = Game::Instance();
    // The enum's number serves as the index, so the activator's entries must keep the order of
    // `EGameState`. Without a game the cover is chosen.
    if (activator) activator->SetSelectedIndex(static_cast<int>(game ? game->State() : EGameState::Cover));
}

// ShopButton_IdleState

void ShopButton_IdleState::OnStateEnter(Animator& /*animator*/) {
    // Must be read before `firstIdle` is cleared: by default the first idle lasts 1 second and
    // later ones 3.
    remainingTime = IdleDuration();
    firstIdle = false;
}

void ShopButton_IdleState::OnStateUpdate(Animator& animator) {
    remainingTime -= Time::Delta();
    // The time stays at or below 0, so each further update in this state sets the trigger again.
    if (remainingTime <= 0) animator.SetTrigger(idleEndTrigger);
}

}  // namespace GameFramework::SimpleGame
