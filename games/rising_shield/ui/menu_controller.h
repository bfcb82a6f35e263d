#pragma once

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace rising_shield {

/// A menu screen of its own, with the attempts, the best score, the music switch and the debug entry. The game opens
/// none: a scene that wants one builds it.
class MenuController : public Component {
public:
    Ref<Node> musicButton;
    Ref<ui::Text> attemptText;
    Ref<ui::Text> bestText;
    Ref<ui::Text> scoreText;
    Ref<Node> debug;  // with a child "InputField"

    void init();
    void openGame();
    void toggleMusic();
    void openDebug();
    void openTutorial();

private:
    void Awake() override { init(); }

    RoutineHandle fading;
};

}  // namespace rising_shield
