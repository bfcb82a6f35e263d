#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/hoop_flap/pages/page.h"

namespace hoop_flap {

/// The parent of the menu's pages. It hides at a new game, remembering which of them were open, and slides in from
/// the left when the game ends.
class MenuPage final : public Page<MenuPage> {
public:
    static constexpr float SLIDE_SPEED = 10;
    static constexpr float kSlideFrom = -2000;

    bool isStart = false;

    void Show() override;
    /// Makes room for a skins screen, which this game does not have.
    void OpenSkinsPage();
    void OpenChallengesPage();

    void OnNewGame(Challenge* challenge) override;
    void OnBackToMenu() override { Show(); }

protected:
    void Start() override;

private:
    void Update() override;

    bool sliding = false;
};

/// Title, scores, PLAY and the way into the challenges.
class MainMenuPage final : public Page<MainMenuPage> {
public:
    Ref<ui::Text> bestScoreText;
    Ref<ui::Text> lastScoreText;
    Ref<ui::Button> playButton;

    /// The endless game.
    void PlayGame();
    void UpdateScoreTexts();

protected:
    void Awake() override;
    void Start() override { UpdateScoreTexts(); }
};

}  // namespace hoop_flap
