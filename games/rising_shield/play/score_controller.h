#pragma once

#include <string>

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace rising_shield {

/// The distance of a run, which outlives the reload of a continue, and the two counters at the top.
class ScoreController : public Component {
public:
    static inline Ref<ScoreController> instance;
    static inline float score = 0;

    /// A whole number, halves away from zero.
    static std::string F0(float value);
    /// The whole number that `F0` shows.
    static int Whole(float value);

    Ref<Node> scoreObject;  // "Score", "Line", "Distance"
    Ref<Node> levelObject;  // "LVL", "Line", "Level"
    Ref<ui::Text> levelText;
    Ref<ui::Text> scoreText;
    float speed = 0.75f;  // score units per second of game time
    bool running = false;

    void enableScore();
    void startScore();
    void stopScore() { running = false; }

private:
    void Awake() override;
    void Update() override;
};

}  // namespace rising_shield
