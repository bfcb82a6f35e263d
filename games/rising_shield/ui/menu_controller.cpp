/*
 * Fills a separate menu from the stored attempts, best score and music switch, and starts a run by
 * setting RiseGameController's statics before it loads "Game". The music toggle and the check of
 * the debug level are shared with GameUIController, so both screens follow the same rules.
 */
#include "games/rising_shield/ui/menu_controller.h"

#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "games/rising_shield/data/stashel_manager.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/ui/game_ui_controller.h"

namespace rising_shield {

void MenuController::init() {
    // Puts time back to normal, since the continue panel sets the scale to 0.001.
    Time::SetFixedStep(BrennoUtils::defaultTimescale);
    Time::SetScale(1);
    if (attemptText) attemptText->SetText(fmt::format("ATTEMPT {}", StashelManager::getAttempt()));
    if (bestText) bestText->SetText(std::to_string(StashelManager::getBest()));
    if (scoreText) scoreText->SetText(ScoreController::F0(ScoreController::score));
    if (musicButton) {
        if (auto* image = musicButton->Get<ui::Image>())
            BrennoUtils::changeAlpha(*image, StashelManager::getMusic() ? 1.0f : 0.2f);
    }
}

void MenuController::openGame() {
    RiseGameController::rewarded = true;
    // The level is static, so one left by an earlier debug start would otherwise carry over into
    // this run.
    RiseGameController::level = -1;
    BrennoUtils::openScene("Game");
}

void MenuController::toggleMusic() {
    ToggleMusic(musicButton.Get(), fading);
}

void MenuController::openDebug() {
    if (debug) debug->SetActive(true);
}

// Works like GameUIController::openTutorial, but clears `contiuned` where that one clears
// `rewarded`.
void MenuController::openTutorial() {
    if (!debug) return;
    Node* field = debug->FindChild("InputField");
    auto* input = field ? field->Get<ui::InputField>() : nullptr;
    const auto number = input ? GameUIController::DebugLevel(input->Text()) : std::nullopt;
    if (!number) return;
    RiseGameController::level = *number;
    RiseGameController::contiuned = false;
    BrennoUtils::openScene("Game");
}

}  // namespace rising_shield
