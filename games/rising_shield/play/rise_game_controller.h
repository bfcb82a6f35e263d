#pragma once

#include "engine/core/node.h"
#include "games/rising_shield/play/movements.h"

namespace rising_shield {

/// Starts the scene on its title, its restart panel or straight into a continued run, and begins the run. Its flags
/// outlive the reloads that every restart and continue make.
class RiseGameController : public Component {
public:
    static constexpr float kPlayTimeScale = 1.2f;
    static constexpr float kViewWidth = 7.5f;  // world units, on every screen
    static constexpr float kShieldLead = 3;    // the shield starts this far above the player

    static inline Ref<RiseGameController> instance;
    static inline float fadeTime = 0.2f;   // seconds of the title, panel and button fades
    static inline bool running = false;    // the shield follows the finger and the backdrop scrolls
    static inline bool fastStart = false;  // the next start begins a run at once
    static inline bool contiuned = false;  // this run goes on after a death
    static inline bool rewarded = true;    // a video may still continue this run
    static inline int level = -1;          // forced by the debug entry; -1 draws at random

    Ref<Node> startBackground;
    Ref<Node> canvas;
    Ref<Node> player;
    Ref<Node> touch;  // the shield
    Ref<Node> ping;   // the drag hint
    Ref<Node> startButton;

    void onStartClicked();
    void startGame();
    /// A move step that starts the backdrop at its end; nothing uses it.
    void movePlayer(float time, MoveState state);

private:
    void Start() override;
};

}  // namespace rising_shield
