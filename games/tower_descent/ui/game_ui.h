#pragma once

#include "engine/core/color.h"
#include "engine/core/node.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace tower_descent {

/// The in-play display: this level and the next joined by the progress bar, the score, and the fire ring with its
/// warning.
class GameUI final : public Component {
public:
    Ref<Node> m_core;  // its children's images take `SetColor`
    Ref<ui::Text> m_txtNumL;
    Ref<ui::Text> m_txtNumR;
    Ref<ui::Image> m_imgBar;
    Ref<ui::Text> m_txtScore;
    Ref<Node> m_objWarning;
    Ref<Node> m_circleBar;
    Ref<ui::Image> m_imgCircleBar;
    float m_targetCircleAmount = 0;

    void UpdateUI(float progress, int scores);
    void ShowFireBar(bool show, Color color);
    void UpdateFireBar(float progress) { m_targetCircleAmount = progress; }
    void ShowWarningFire(bool show);
    void SetColor(Color c);
    void SetScoreColor(Color color, int bold);

private:
    void Start() override;
    void FixedUpdate() override;
};

/// Blinks its node's graphics while it is shown.
class Blink final : public Component {
public:
    float period = 0.5f;  // seconds

private:
    void OnEnable() override { age = 0; }
    void Update() override;

    float age = 0;
};

}  // namespace tower_descent
