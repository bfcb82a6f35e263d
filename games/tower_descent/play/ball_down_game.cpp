/*
 * Drives one run of the tower. Restart clears the counters and builds the stored level, then
 * onBrickCrash moves the score, the progress bar and the fire on with each smash. A run ends in
 * onCrash, which may offer Continue, or in onFinish, called by the finish line. FixedUpdate moves
 * the camera's height in physics steps and LateUpdate draws it between them.
 */
#include "games/tower_descent/play/ball_down_game.h"

#include <limits>

#include "engine/core/scenes.h"
#include "engine/physics3d/physics3d.h"
#include "games/tower_descent/data/ball_down_stats.h"
#include "games/tower_descent/data/services.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/tower/road_builder.h"
#include "games/tower_descent/ui/game_ui.h"
#include "games/tower_descent/ui/ui_proc.h"
#include "shell/menu/main_all.h"

namespace tower_descent {
namespace {

constexpr float kWarningFill = 0.2f;
constexpr Color kFireRed{1, 0.23f, 0.19f};

}  // namespace

// Must run before Restart, which puts the ball back at the start position read here.
void BallDownGame::Awake() {
    if (m_ballMover) {
        m_ball = m_ballMover->node().Get<BallDownBall>();
        m_startPos = m_ballMover->node().Position();
    }
    m_fire = node().Get<FireBallProc>();
}

void BallDownGame::onClick(bool pressed) {
    if (pressed && m_ui) m_ui->ShowMainMenu(false);
    if (m_ballMover) m_ballMover->MoveUp(pressed);
}

// After a win the stored level is already the next one, so the same call replays a lost level or
// moves on.
void BallDownGame::Restart() {
    m_pitch = 0;
    m_numKilled = 0;
    m_bContinue = false;
    m_finished = false;

    if (m_ballMover) {
        m_ballMover->node().SetPosition(m_startPos);
        m_ballMover->Reset();
    }
    if (m_ball) {
        m_ball->Reset();
        m_ball->SetFireMode(false);
    }

    auto& stats = BallDownStats::Instance();
    const int level = stats.level();
    if (m_roadBuilder && ShapeMan::_instance && SkinMan::_instance) {
        const BallDownSkin& skin = SkinMan::_instance->GetSkin(level);
        m_numBricks = m_roadBuilder->Build(level, skin, ShapeMan::_instance->GetShape(level));
        if (m_bg) m_bg->SetColor(skin.colBG1, skin.colBG2);
        if (m_ball) m_ball->SetColor(skin.colBall);
    }
    if (m_ui && m_ui->m_gameUI) m_ui->m_gameUI->ShowFireBar(false, kWhite);
    PlaceCamera(0);
}

void BallDownGame::PlaceCamera(float height) {
    // Both heights are set together, so that LateUpdate does not glide from the old place.
    cameraHeight = lastCameraHeight = height;
    if (m_camera) m_camera->SetPosition({0, height, m_camera->Position().z});
}

void BallDownGame::Continue() {
    // Uses up the run's one offer; m_numKilled stays, so the progress goes on from where it was.
    m_bContinue = true;
    const Vec3 top = m_roadBuilder ? m_roadBuilder->TopFigurePos() : Vec3{};
    // Only the height: the ball's line stays where it is, away from the tower's axis.
    if (m_ballMover) m_ballMover->Reset({0, top.y, 0});
    if (m_ball) m_ball->Reset();
}

void BallDownGame::onBrickCrash() {
    shell::MainAll::Vibrate();
    SoundsMan::PlayPitch("brick", m_pitch, 0);
    m_pitch += kPitchStep;
    ++m_numKilled;

    auto& stats = BallDownStats::Instance();
    // Read before onKillBrick, so a smash that lights the fire still scores 1, and those made
    // while it burns score 2.
    const bool fire = m_fire && m_fire->IsFire();
    stats.setScores(stats.scores() + (fire ? 2 : 1));
    if (m_ui && m_ui->m_gameUI) {
        const float progress = m_numBricks > 0 ? static_cast<float>(m_numKilled) / static_cast<float>(m_numBricks) : 1;
        m_ui->m_gameUI->UpdateUI(progress, stats.scores());
    }
    if (m_roadBuilder) m_roadBuilder->UpdateVisible();
    if (!m_fire || !m_ball) return;
    m_fire->onKillBrick();
    if (m_fire->IsFire() && !m_ball->IsFireMode()) {
        m_ball->SetFireMode(true);
    } else if (!m_fire->IsFire() && m_ball->IsFireMode()) {
        m_ball->SetFireMode(false);
    }
}

void BallDownGame::onCrash() {
    SoundsMan::Play("game_over", 0);
    auto& stats = BallDownStats::Instance();
    const int score = stats.scores();
    // The offer needs at least 11 smashes, and m_bContinue bars a second one until Restart.
    if (m_ui) m_ui->ShowGameOver(!m_bContinue && m_numKilled > kSmashesForContinue, score);
    if (m_fire) m_fire->Reset();
    // A poor run keeps the record.
    stats.setBestScores(std::max(stats.bestScores(), score));
    _tempScore = score;
    stats.setScores(0);
}

void BallDownGame::onFinish() {
    // A second call in the same run would raise the stored level again.
    if (m_finished) return;
    m_finished = true;
    SoundsMan::Play("game_compl", 0);
    // The next level is kept at once, so that leaving from the window, or the app closing, does not lose the win.
    auto& stats = BallDownStats::Instance();
    m_wonLevel = stats.level();
    stats.setLevel(m_wonLevel < std::numeric_limits<int>::max() ? m_wonLevel + 1 : m_wonLevel);
    if (m_ui) m_ui->ShowWin(m_wonLevel);
    if (m_fire) m_fire->Reset();
}

void BallDownGame::FixedUpdate() {
    // With two bricks or fewer left the camera stops, and equal heights keep LateUpdate still.
    // Before that it closes a tenth of the gap each step: for a resting ball 1 below, it moves
    // 0.1, then 0.09.
    if (m_numBricks - m_numKilled > 2 && m_ballMover) {
        lastCameraHeight = cameraHeight;
        cameraHeight += (m_ballMover->Pos().y - cameraHeight) * kCameraFollow;
    } else {
        lastCameraHeight = cameraHeight;
    }
    // Quick smashes climb in pitch, as each adds 0.06 and that takes about six steps to sink. The
    // floor also lifts Restart's 0 to 1.
    m_pitch = std::max(m_pitch - kPitchDecay, 1.0f);
}

void BallDownGame::Update() {
    if (!m_fire) return;
    if (m_ui && m_ui->m_gameUI) {
        GameUI& hud = *m_ui->m_gameUI;
        hud.UpdateFireBar(m_fire->GetFill());
        hud.ShowFireBar(m_fire->IsFire() || m_fire->IsAccFire(), m_fire->IsFire() ? kFireRed : kWhite);
        hud.ShowWarningFire(m_fire->IsFire() && m_fire->GetFill() < kWarningFill);
    }
    // onBrickCrash changes the mode only on a smash; a fire that ends between smashes is caught
    // here.
    if (!m_fire->IsFire() && m_ball && m_ball->IsFireMode()) m_ball->SetFireMode(false);
}

void BallDownGame::LateUpdate() {
    // Drawn between the last two steps, like the ball's body.
    if (m_camera)
        m_camera->SetPosition({0, Lerp(lastCameraHeight, cameraHeight, Time::StepFraction()), m_camera->Position().z});
}

void BallDownFinishLine::OnContactBegin3D(const Contact3D& hit) {
    // Emptying the name below makes the win count once, so it must be set for a touch to count at
    // all.
    if (!hit.node.GetAbove<BallMover>() || m_prefParts.empty()) return;
    if (BallDownGame::_instance) BallDownGame::_instance->onFinish();
    Node& burst = Templates::Instantiate(m_prefParts, {.parent = &node(), .position = node().Position()});
    burst.SetActive(true);
    m_prefParts.clear();
}

void BallDownFinishLine::OnTriggerBegin3D(const Contact3D& hit) {
    auto* ball = hit.node.GetAbove<BallDownBall>();
    if (ball && ball->IsFireMode()) ball->SetFireMode(false);
}

}  // namespace tower_descent
