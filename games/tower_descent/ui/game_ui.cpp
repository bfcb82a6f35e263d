/*
 * Shows level, progress, score and fire ring from values pushed in by callers; the level alone is
 * read from the stats. The ring's fill is eased: callers set a target and FixedUpdate moves
 * towards it. Setters tolerate unset references.
 */
#include "games/tower_descent/ui/game_ui.h"

#include "engine/ui/graphic.h"
#include "games/tower_descent/data/ball_down_stats.h"

namespace tower_descent {
namespace {

constexpr float kPlainOutline = 6;
constexpr float kBoldOutline = 10;

}  // namespace

void GameUI::Start() {
    UpdateUI(0, BallDownStats::Instance().scores());
    ShowFireBar(false, kWhite);
}

void GameUI::UpdateUI(float progress, int scores) {
    // Wide enough that level + 1 cannot overflow at the largest int.
    const long long level = BallDownStats::Instance().level();
    if (m_txtNumL) m_txtNumL->SetNumber(level);
    if (m_txtNumR) m_txtNumR->SetNumber(level + 1);
    if (m_imgBar) m_imgBar->SetFillAmount(progress);
    if (m_txtScore) m_txtScore->SetNumber(scores);
}

void GameUI::ShowFireBar(bool show, Color color) {
    // Fill and target are reset only when visibility changes, so repeated calls with the same
    // state keep the ring's progress. The tint is applied on each call.
    if (m_circleBar && m_circleBar->Active() != show) {
        m_circleBar->SetActive(show);
        if (m_imgCircleBar) m_imgCircleBar->SetFillAmount(0);
        m_targetCircleAmount = 0;
    }
    if (m_imgCircleBar) m_imgCircleBar->SetTint(color.WithAlpha(m_imgCircleBar->Alpha()));
}

void GameUI::FixedUpdate() {
    // Halves the distance to the target each step: from 0 towards 1 it goes 0.5, 0.75, 0.875.
    if (m_imgCircleBar) m_imgCircleBar->SetFillAmount((m_targetCircleAmount + m_imgCircleBar->FillAmount()) / 2);
}

void GameUI::ShowWarningFire(bool show) {
    if (m_objWarning && m_objWarning->Active() != show) m_objWarning->SetActive(show);
}

void GameUI::SetColor(Color c) {
    if (!m_core) return;
    for (Node* child : m_core->Children()) {
        // Keeps each image's own alpha, so translucent parts stay translucent.
        if (auto* image = child->Get<ui::Image>()) image->SetTint(c.WithAlpha(image->Alpha()));
    }
}

void GameUI::SetScoreColor(Color color, int bold) {
    if (!m_txtScore) return;
    if (m_txtScore->Tint() != color) m_txtScore->SetTint(color);
    // The font has one weight: a bold score is drawn with a heavier outline.
    const float outline = bold != 0 ? kBoldOutline : kPlainOutline;
    if (m_txtScore->Style().outlineWidth != outline) m_txtScore->Style().outlineWidth = outline;
}

void Blink::Update() {
    // Unscaled time keeps the blinking going while the game's time is slowed or stopped.
    age += Time::UnscaledDelta();
    const bool lit = std::fmod(age, period) < period / 2;
    for (auto* graphic : node().GetAllBelow<ui::Graphic>()) graphic->SetAlpha(lit ? 1 : 0.25f);
}

}  // namespace tower_descent
