/*
 * Slides the menu in and out around a game and starts the endless game from its main page. The
 * main page registers itself as a child of the menu in Awake, so hiding the menu for a new game
 * also hides that page and remembers it, and the next Show brings it back.
 */
#include "games/hoop_flap/pages/menu_pages.h"
#include "games/hoop_flap/challenges/challenge.h"

#include "engine/core/strings.h"
#include "games/hoop_flap/pages/challenge_pages.h"
#include "games/hoop_flap/stats/scores.h"
#include "games/hoop_flap/ui/services.h"
#include "shell/shell.h"

namespace hoop_flap {

void MenuPage::Start() {
    isStart = true;
    // Nothing has been remembered for reopening at the first show, so the main page is opened by
    // hand. isStart keeps this first Show from sliding.
    if (MainMenuPage* menu = MainMenuPage::i()) menu->Show();
    Show();
    isStart = false;
}

void MenuPage::Show() {
    if (!isStart && framlet) {
        framlet->SetAnchoredPosition({kSlideFrom, framlet->AnchoredPosition().y});
        sliding = true;
    }
    Page::Show();
}

void MenuPage::Update() {
    if (!sliding || !framlet) return;
    Vec2 at = framlet->AnchoredPosition();
    // Each frame removes a share of the remaining distance: at 0.02 s, -2000 becomes -1600. Past
    // 0.1 s the factor turns negative, and the test below snaps the overshoot to 0.
    at.x *= 1 - SLIDE_SPEED * Time::Delta();
    if (at.x > -0.01f) {
        at.x = 0;
        sliding = false;
    }
    framlet->SetAnchoredPosition(at);
}

void MenuPage::OnNewGame(Challenge* /*challenge*/) {
    Hide();
}

void MenuPage::OpenSkinsPage() {
    if (MainMenuPage* menu = MainMenuPage::i()) menu->Hide();
}

void MenuPage::OpenChallengesPage() {
    if (MainMenuPage* menu = MainMenuPage::i()) menu->Hide();
    if (ChallengesPage* challenges = ChallengesPage::i()) challenges->Show();
}

void MainMenuPage::Awake() {
    Page::Awake();
    if (MenuPage* parent = MenuPage::i()) parent->AddChild(*this);
    if (playButton) playButton->onClick.Subscribe(*this, [this] { PlayGame(); });
}

void MainMenuPage::PlayGame() {
    if (shell::MyAds::instance) shell::MyAds::instance->HideAll();
    Neuron::NewGame(nullptr);
}

void MainMenuPage::UpdateScoreTexts() {
    if (bestScoreText) {
        bestScoreText->SetText(fmt::format("{} <color=#008000>{}</color>", ToUpper(Translator::Translate("BEST:")),
                                           GameCenterButton::GetScore("Best Score")));
    }
    if (lastScoreText) {
        lastScoreText->SetText(
            fmt::format("{} {}", ToUpper(Translator::Translate("LAST:")), GameCenterButton::GetScore("Last Score")));
    }
}

}  // namespace hoop_flap
