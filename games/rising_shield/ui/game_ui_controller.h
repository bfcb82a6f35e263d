#pragma once

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace rising_shield {

/// The title, the restart panel, the continue panel and their buttons.
class GameUIController : public Component {
public:
    static inline Ref<GameUIController> instance;
    static inline bool restarted = false;  // the next start shows the restart panel

    Ref<Node> logo;
    Ref<Node> logoUI;
    Ref<Node> startButton;
    Ref<Node> musicButton;
    Ref<Node> leaderboardButton;
    Ref<Node> contiune;
    Ref<Node> restart;
    Ref<ui::Text> bigScore;
    Ref<Node> debug;  // with a child "InputField"
    Ref<Node> _BTBackMM;

    void disableUI();
    void hideUI();
    void openContiune();

    // The buttons.
    void toggleMusic();
    void noThanksClicked() {}
    void openMenu();
    void openMenuWithInterstitial();
    void rewardedClicked();
    void openTutorial();
    void BackMM();
    /// From the hub, once a video has paid for the continue.
    void contiuneGame();

    /// The debug entry, when it is -1 or names a level.
    static std::optional<int> DebugLevel(std::string_view text);

private:
    void Awake() override;
    void FillRestartPanel() const;

    RoutineHandle fading;
};

/// The music switch, the same on every screen that has one.
void ToggleMusic(Node* musicButton, RoutineHandle& fading);

}  // namespace rising_shield
