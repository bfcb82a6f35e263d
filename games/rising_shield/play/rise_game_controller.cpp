/*
 * Prepares a freshly loaded scene and sets a run going. Start resets time and fits the view to the
 * screen, then either waits for onStartClicked or, with fastStart set, calls startGame directly.
 * startGame is where both paths meet: it wakes the shield, score, level stream and backdrop, in an
 * order that matters because the score resets statics which the stream reads.
 */
#include "games/rising_shield/play/rise_game_controller.h"

#include "engine/core/screen.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "games/rising_shield/data/stashel_manager.h"
#include "games/rising_shield/play/background_controller.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/play/touch_controller.h"
#include "games/rising_shield/ui/game_ui_controller.h"
#include "shell/shell.h"

namespace rising_shield {

void RiseGameController::Start() {
    if (contiuned && startBackground) startBackground->SetActive(false);
    running = false;
    // Time settings outlive a scene, so the slow motion of a death has to be undone here.
    Time::SetFixedStep(BrennoUtils::defaultTimescale);
    Time::SetScale(kPlayTimeScale);
    instance = this;

    // The size is half the view's height, which keeps the width constant: at 1080 by 1920 it is
    // 1920 / 1080 * 7.5 * 0.5 = 6.67, for a view 7.5 wide and 13.33 high.
    if (Camera* camera = Camera::Main()) camera->size = Screen::Size().y / Screen::Size().x * kViewWidth * 0.5f;
    if (canvas) {
        if (auto* ui = canvas->Get<ui::Canvas>()) {
            const float width = ui->ReferenceSize().x;
            ui->SetReferenceSize({width, width * Screen::Size().y / Screen::Size().x});
        }
    }

    if (fastStart) {
        if (GameUIController::instance) GameUIController::instance->hideUI();
        if (ScoreController::instance) ScoreController::instance->enableScore();
        startGame();
    }
}

void RiseGameController::onStartClicked() {
    if (GameUIController::instance) GameUIController::instance->disableUI();
    if (Movements::instance) {
        // With the default fadeTime the run begins after 0.4 s of game time, about 0.33 s real at
        // a scale of 1.2, when the title has faded.
        Movements::instance->executeWithDelay(
            [self = Ref<RiseGameController>(*this)] {
                if (self) self->startGame();
            },
            fadeTime + 0.2f);
    }
    if (startButton) startButton->Destroy();
}

void RiseGameController::startGame() {
    if (shell::AdsAll::Instance) shell::AdsAll::Instance->RequestVideo();
    if (ping) ping->Destroy();
    running = true;
    // A house ad that closed over a reloaded scene leaves the time scale at 1.
    Time::SetScale(kPlayTimeScale);
    if (TouchController::instance) TouchController::instance->start();
    if (touch && Movements::instance) Movements::instance->startFadeIn(*touch, 0.2f, 1);
    // Must precede the spawner: in a new run it clears lastIndex and doneLevels, and the stream
    // places lastIndex first and marks level 0 as done.
    if (ScoreController::instance) ScoreController::instance->startScore();
    if (Spawner::instance) Spawner::instance->start();
    StashelManager::increaseAttempt();
    if (BackgroundController::instance) BackgroundController::instance->start();
    if (touch && player) {
        const Vec2 place = XY(player->Position()) + Vec2{0, kShieldLead};
        if (auto* shield = touch->Get<TouchController>()) {
            // placeAt also recomputes the offset between finger and shield; setting the position
            // alone would let the next update pull the shield back towards the last touch.
            shield->placeAt(place);
        } else if (auto* body = touch->Get<Body2D>()) {
            body->SetPosition(place);
        } else {
            touch->SetPosition(WithZ(place, touch->Position().z));
        }
    }
}

void RiseGameController::movePlayer(float, MoveState state) {
    if (state == MoveState::END && BackgroundController::instance) BackgroundController::instance->start();
}

}  // namespace rising_shield
