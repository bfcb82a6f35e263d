/*
 * Shows the title, restart and continue screens and passes the player's choices on to the next
 * scene load. What has to outlive a load travels in statics: `restarted` picks the panel that
 * Awake shows, and the flags on RiseGameController are set just before "Game" is opened again.
 * Fades are handed to Movements, so without an instance the calls still go through but nothing
 * fades. Node references may be empty, and the helpers at the top turn a missing one into a no-op.
 */
#include "games/rising_shield/ui/game_ui_controller.h"

#include <charconv>

#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "games/rising_shield/data/stashel_manager.h"
#include "games/rising_shield/play/background_controller.h"
#include "games/rising_shield/play/brenno_utils.h"
#include "games/rising_shield/play/movements.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/ui/vaulto_sound_manager.h"
#include "kit/palette.h"
#include "shell/shell.h"

namespace rising_shield {
namespace {

constexpr float kMusicOffAlpha = 0.2f;
constexpr float kContinueTimeScale = 0.001f;
constexpr const char* kRestartParts[] = {"Level/Line",    "Level/LVL", "Level/Level", "Score/Line", "Score/Score",
                                         "Score/Attempt", "Trophy",    "Trophy/Best", "GameOver"};

void ShowSlot(int slot) {
    if (Ref<shell::MyAds> ads = shell::MyAds::GetInstance()) ads->Show(slot);
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

// Does nothing when the root, the child or its text component is missing, so a scene may leave out
// parts of a panel.
void SetText(const Ref<Node>& root, std::string_view path, std::string_view text) {
    if (!root) return;
    Node* node = root->FindChild(path);
    if (auto* label = node ? node->Get<ui::Text>() : nullptr) label->SetText(text);
}

// Switches off the button component and leaves the node active, so it can still be seen while it
// fades.
void DisableButton(const Ref<Node>& node) {
    if (!node) return;
    if (auto* button = node->Get<ui::Button>()) button->SetEnabled(false);
}

}  // namespace

void ToggleMusic(Node* musicButton, RoutineHandle& fading) {
    // `on` is the state being left, read before anything changes. With the music on, the button
    // fades to 0.2, the sound fades out and false is stored.
    const bool on = StashelManager::getMusic();
    // The earlier fade is stopped first, so that two quick presses don't leave two fades writing
    // the same alpha.
    fading.Stop();
    if (musicButton && Movements::instance) {
        fading = on ? Movements::instance->startFadeOut(*musicButton, RiseGameController::fadeTime, kMusicOffAlpha)
                    : Movements::instance->startFadeIn(*musicButton, RiseGameController::fadeTime, 1);
    }
    if (VaultoSoundManager::instance) {
        if (on) {
            VaultoSoundManager::instance->startFadeOut();
        } else {
            VaultoSoundManager::instance->startFadeIn();
        }
    }
    StashelManager::setMusic(!on);
}

// Takes the text only when all of it is one number: "12" gives 12, while "12a", " 12" and a number
// too large for an int give nothing. -1 passes without a Spawner; other numbers need a live
// Spawner that knows the level.
std::optional<int> GameUIController::DebugLevel(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (number == -1) return number;
    if (!Spawner::instance || !Spawner::instance->IsLevel(number)) return std::nullopt;
    return number;
}

void GameUIController::Awake() {
    instance = this;
    // The engine's loop keeps its own 60 frames a second, which is what the shield's rule is tuned for.
    if (!StashelManager::getMusic() && musicButton) {
        if (auto* image = musicButton->Get<ui::Image>()) BrennoUtils::changeAlpha(*image, kMusicOffAlpha);
    }
    // The flag is static, so it still holds what the scene before left: true after openMenu, false
    // at launch and after disableUI.
    if (restarted) {
        SetActive(restart, true);
        SetActive(logoUI, false);
        FillRestartPanel();
    } else {
        SetActive(restart, false);
        SetActive(logoUI, true);
    }
}

// Reads the last run's numbers from statics and the store, since that run ended before this scene
// was loaded.
void GameUIController::FillRestartPanel() const {
    SetText(restart, "Level/LVL", Spawner::CounterText(Spawner::levelCount));
    SetText(restart, "Score/Score", fmt::format("#{}", StashelManager::getAttempt()));
    SetText(restart, "Trophy/Best", std::to_string(StashelManager::getBest()));
    // A run that set the record says so over its score, and its best is drawn in the records' gold.
    const bool record = StashelManager::beatBest;
    SetText(restart, "GameOver", record ? "NEW BEST!" : "GAME OVER");
    for (const char* path : {"GameOver", "Trophy/Best"}) {
        Node* node = restart ? restart->FindChild(path) : nullptr;
        if (auto* label = node ? node->Get<ui::Text>() : nullptr) label->SetTint(record ? kit::kSun : kit::kPaper);
    }
    if (bigScore) bigScore->SetText(ScoreController::F0(ScoreController::score));
}

// Leaves the title for a run. The parts fade out together, and the score is brought in after the
// same `fadeTime`, so the two don't overlap.
void GameUIController::disableUI() {
    SetActive(_BTBackMM, false);
    ShowSlot(shell::MyAds::_SHOW_TOP_RIGHT);
    if (Movements* movements = Movements::instance.Get()) {
        const float time = RiseGameController::fadeTime;
        for (const Ref<Node>& part : {logo, logoUI, startButton}) {
            if (part) movements->startFadeOut(*part, time, 0);
        }
        if (restart) {
            for (const char* path : kRestartParts) {
                if (Node* part = restart->FindChild(path)) movements->startFadeOut(*part, time, 0);
            }
        }
        if (bigScore) movements->startFadeOut(*bigScore, time, 0);
        // The drag hint leaves with the title, rather than staying up until the run takes it away.
        if (const RiseGameController* game = RiseGameController::instance.Get(); game && game->ping) {
            for (Node* part : game->ping->Children()) movements->startFadeOut(*part, time, 0);
        }
        // The lambda captures nothing and looks the score controller up when it fires, so a scene
        // load in the meantime can't leave it with a stale pointer.
        movements->executeWithDelay(
            [] {
                if (ScoreController::instance) ScoreController::instance->enableScore();
            },
            time);
    }
    // Disabled at once, so the button can't be pressed while it is still fading.
    DisableButton(startButton);
    // A later Awake now shows the title, unless openMenu sets the flag again.
    restarted = false;
}

// Unlike disableUI this hides the parts at once, needs no Movements, and leaves `restarted` and
// the restart panel alone.
void GameUIController::hideUI() {
    ShowSlot(shell::MyAds::_SHOW_TOP_RIGHT);
    for (const Ref<Node>& part : {_BTBackMM, logo, leaderboardButton, logoUI, startButton}) SetActive(part, false);
    DisableButton(startButton);
}

void GameUIController::openContiune() {
    SetActive(contiune, true);
    Time::SetFixedStep(BrennoUtils::defaultTimescale);
    // A thousandth of normal speed, so a fade of 0.2 seconds of game time would last 200 real
    // seconds while the panel is up.
    Time::SetScale(kContinueTimeScale);
    if (Spawner::instance) Spawner::instance->stop();
    if (BackgroundController::instance) BackgroundController::instance->stop();
    RiseGameController::running = false;
}

void GameUIController::toggleMusic() {
    ToggleMusic(musicButton.Get(), fading);
}

void GameUIController::openMenu() {
    // The statics are set before openScene, so the scene finds them however soon it loads.
    restarted = true;
    RiseGameController::fastStart = false;
    BrennoUtils::openScene("Game");
    SetActive(_BTBackMM, true);
    ShowSlot(shell::MyAds::_SHOW_MIDLE_RIGHT);
}

// The menu opens whether or not there is an ads object to ask.
void GameUIController::openMenuWithInterstitial() {
    if (shell::AdsAll::Instance) shell::AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    openMenu();
}

void GameUIController::rewardedClicked() {
    if (shell::AdsAll::Instance) shell::AdsAll::Instance->ShowVideo();
}

// Starts the level typed into the debug field. Text that DebugLevel refuses leaves the statics and
// the scene as they are.
void GameUIController::openTutorial() {
    if (!debug) return;
    Node* field = debug->FindChild("InputField");
    auto* input = field ? field->Get<ui::InputField>() : nullptr;
    const auto number = input ? DebugLevel(input->Text()) : std::nullopt;
    if (!number) return;
    RiseGameController::level = *number;
    RiseGameController::rewarded = false;
    BrennoUtils::openScene("Game");
}

void GameUIController::BackMM() {
    ShowSlot(shell::MyAds::_SHOW_TOP_RIGHT);
    // The scene is looked up first, so where it doesn't exist the press leaves the player in place
    // with a warning in the log.
    if (Scenes::Exists("MainScene")) {
        Scenes::Load("MainScene");
    } else {
        Log::Warning("rising shield: there is no scene \"MainScene\" to go back to");
    }
}

// Reloads "Game" as openMenu does, but with `fastStart` true and `contiuned` set. `restarted`
// isn't touched, so it keeps the value the run left.
void GameUIController::contiuneGame() {
    RiseGameController::fastStart = true;
    RiseGameController::contiuned = true;
    RiseGameController::rewarded = false;
    Log::Info("contiuned");
    BrennoUtils::openScene("Game");
    SetActive(_BTBackMM, false);
    ShowSlot(shell::MyAds::_SHOW_TOP_RIGHT);
}

}  // namespace rising_shield
