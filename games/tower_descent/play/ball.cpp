/*
 * Moves the ball, draws its state and meters its fire. A press makes BallMover drive the body
 * down; a release or a wall sends it to its resting height, m_stepSize below the last smash, where
 * Update makes it hop. The kill counter in BallDownBall decides whether a wall crashes the ball at
 * once or only holds it for a moment. A crash blocks further input until Reset. FireBallProc
 * shares no state with the other two and changes only by smashes and time.
 */
#include "games/tower_descent/play/ball.h"

#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/fx/effect.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/play/scenery.h"

namespace tower_descent {
namespace {

constexpr float kMinAntiWallTime = 0.1f;
constexpr float kMaxAntiWallTime = 0.12f;
constexpr float kBounceSoundHeight = 0.1f;  // of the hop's sine
constexpr float kBounceSoundGap = 0.2f;     // seconds
// A reset puts the body on the origin; a first hop that lands further away than this is a jump, not a move.
constexpr float kJump = 0.5f;

Vec3 Min(Vec3 a, Vec3 b) {
    return glm::min(a, b);
}

}  // namespace

void BallMover::Awake() {
    m_rigBody = node().Get<Body3D>();
    m_fxProc = node().Get<EffectProc>();
}

float BallMover::MoveTime() const {
    return m_moveTimeStart < 0 ? -1 : Time::Now() - m_moveTimeStart;
}

float BallMover::AntiWallTime() const {
    // A press of up to 1 s gives 0.1 s, one of 1.1 s gives 0.11 s, and from 1.2 s on it stays at
    // 0.12 s.
    return std::clamp(MoveTime() / 10, kMinAntiWallTime, kMaxAntiWallTime);
}

Vec3 BallMover::Pos() const {
    const Vec3 rest = lastKillPos - Vec3{0, m_stepSize, 0};
    const Vec3 body = m_rigBody ? m_rigBody->Position() : node().Position();
    // The hop lifts the body above the resting height, so the minimum hides the bounce but follows
    // the body when it is driven lower.
    return Min(Min(rest, m_minPos), body);
}

void BallMover::QueueMove(Vec3 target, float seconds) {
    // A move already queued wins, so a second request while one is under way is dropped.
    if (m_fxProc && !m_fxProc->HasEffects()) m_fxProc->Add<FxMoveRigidTo>(target, seconds);
}

void BallMover::MoveUp(bool move) {
    // A shattered ball waits for the continue or the restart.
    if (m_kill) return;
    m_pressed = move;
    m_stopped = false;
    // After a wall stop m_moveUp is already false, so a release only clears the flags above and
    // lets the hop resume, while a new press starts a fresh drive.
    if (m_moveUp == move) return;
    m_moveUp = move;
    if (move) {
        m_moveTimeStart = Time::Now();
        if (m_rigBody) m_rigBody->SetVelocity({0, -m_velocity, 0});
        // BallWall crashes the ball at 0, so a wall met before the counter has risen again in this
        // press is fatal.
        if (auto* ball = node().Get<BallDownBall>()) ball->SetKillCounter(0);
    } else {
        m_moveTimeStart = -1;
        if (m_rigBody) m_rigBody->SetVelocity({});
        const Vec3 target = lastKillPos - Vec3{0, m_stepSize, 0};
        QueueMove(target, kReleaseMoveTime);
        m_minPos = target;
        // The hop's clock starts when the queued move ends; until then Update sees a negative time
        // and leaves the body to that move.
        m_jumpTime = Time::Now() + kReleaseMoveTime;
    }
}

void BallMover::KeepDriving() {
    if (m_moveUp && !m_kill && m_rigBody) m_rigBody->SetVelocity({0, -m_velocity, 0});
}

void BallMover::BallWall() {
    // Two walls can report in one step; only the first one counts.
    if (m_kill) return;
    if (m_rigBody) m_rigBody->SetVelocity({});
    const Vec3 target = lastKillPos - Vec3{0, m_stepSize, 0};
    m_minPos = target;
    // Queued before the crash is decided, so the body is sent back to its resting height in either
    // case.
    QueueMove(target, kWallMoveTime);
    const auto* ball = node().Get<BallDownBall>();
    if (!ball || ball->KillCounter() <= 0) {
        Kill();
        return;
    }
    // The drive is over, so KeepDriving does nothing, but m_pressed stays set for Update to time
    // how long the finger holds on.
    m_moveUp = false;
    m_stopped = true;
    m_wallTime = Time::Now();
    m_jumpTime = Time::Now() + kWallMoveTime;
}

void BallMover::Kill() {
    if (m_kill) return;
    // Set before onCrash, so that a call back into Kill, MoveUp or BallWall returns at once.
    m_kill = true;
    if (BallDownGame::_instance) BallDownGame::_instance->onCrash();
    if (auto* ball = node().Get<BallDownBall>()) ball->Kill();
    if (m_rigBody) m_rigBody->SetVelocity({});
}

void BallMover::Reset(Vec3 vPos) {
    m_moveUp = m_stopped = m_pressed = m_kill = false;
    m_moveTimeStart = -1;
    m_wallTime = -1;
    m_jumpTime = Time::Now();
    m_minPos = vPos;
    // Chosen so that the resting height comes out at vPos: with a step of 0.3 and vPos at 0, the
    // last smash counts as being at 0.3.
    lastKillPos = vPos + Vec3{0, m_stepSize, 0};
    m_lastJump = 0;
    // A move still under way belongs to the run that ended, and would drag the ball back to it.
    if (m_fxProc) m_fxProc->ClearEffects();
    if (m_rigBody) {
        m_rigBody->Teleport(Vec3{});
        m_rigBody->SetVelocity({});
    }
}

void BallMover::Update() {
    if (m_kill) return;
    if (m_stopped) {
        // Still pressing when the wall's grace time is over crashes the ball; a release in time
        // clears m_stopped through MoveUp.
        if (m_pressed && Time::Now() - m_wallTime > AntiWallTime()) Kill();
        return;
    }
    if (m_pressed) return;
    const float t = Time::Now() - m_jumpTime;
    if (t < 0) return;

    // The absolute value turns each half wave into one hop of about 0.52 s, with its peak of 1.1
    // units at 0.26 s.
    const float s = std::abs(std::sin(kHopSpeed * t));
    const Vec3 at = m_rigBody ? m_rigBody->Position() : node().Position();
    const Vec3 to{at.x, s * kHopHeight + lastKillPos.y - m_stepSize, at.z};
    if (m_rigBody) {
        // An ordinary hop moves at most 6.6 units per second, or 0.11 in a frame at 60 frames per
        // second, well below this limit.
        if (glm::distance(at, to) > kJump) {
            m_rigBody->Teleport(to);
            if (auto* ball = node().Get<BallDownBall>()) ball->ClearTrail();
        } else {
            m_rigBody->SetPosition(to);
        }
    } else {
        node().SetPosition(to);
    }

    // At twice the hop's speed this is 0 at landing and at the peak, so the ball is wide while it
    // rises, up to 1.15, and narrow while it falls.
    const float b = kSquash * std::sin(2 * kHopSpeed * t);
    (m_look ? *m_look : node()).SetLocalScale({1 + b, 1 - b, 1 + b});

    // The sine is below the limit both just before and just after a landing; the gap in time makes
    // that one sound and one puff.
    if (s < kBounceSoundHeight && Time::Now() - m_lastJump > kBounceSoundGap) {
        m_lastJump = Time::Now();
        if (BallDownAudio_PaintSplat::_current) BallDownAudio_PaintSplat::_current->PlayFire();
        if (auto* ball = node().Get<BallDownBall>()) ball->RunParticles();
    }
}

void BallDownBall::SetFireMode(bool fm) {
    m_fireMode = fm;
    if (m_trail) m_trail->SetActive(!fm);
    if (fm) {
        SoundsMan::Play("fire_start", 0);
        SoundsMan::Play("fire_loop", 0.2f);
        if (m_partsFire) m_partsFire->Play();
        if (m_partsFireStart) m_partsFireStart->Play();
    } else {
        SoundsMan::Stop("fire_loop");
        if (m_partsFire) m_partsFire->Stop();
    }
    // As a trigger the collider does not block the ball, which lets it pass through walls while it
    // burns.
    if (auto* collider = node().Get<Collider3D>()) collider->SetTrigger(fm);
}

void BallDownBall::ClearTrail() {
    if (auto* trail = m_trail ? m_trail->Get<TrailRenderer>() : nullptr) trail->Clear();
}

void BallDownBall::Reset() {
    if (m_ballParts) m_ballParts->Destroy();
    // IsKilled goes by this handle, so clearing it lets the next crash shatter the ball again.
    m_ballParts = nullptr;
    if (m_coreSphere) m_coreSphere->SetActive(true);
    if (m_trail) m_trail->SetActive(true);
    ClearTrail();
    // A run that ended in fire would otherwise still burn on the ball at the top of the next tower.
    for (ParticleSystem* flames : {m_partsFire.Get(), m_partsFireStart.Get()}) {
        if (!flames) continue;
        flames->Stop();
        flames->Clear();
    }
    killCounter = 0;
    m_fireMode = false;
}

void BallDownBall::SetColor(Color c) {
    m_color = c;
    if (auto* core = node().GetBelow<MeshRenderer>(Search::All)) core->SetTint(c);
    if (m_particles) {
        // RunParticles copies this puff, so the colour set here shows on the puffs that follow.
        for (auto* system : m_particles->node().GetAllBelow<ParticleSystem>(Search::All)) system->effect.color = c;
    }
    if (auto* trail = m_trail ? m_trail->Get<TrailRenderer>() : nullptr)
        trail->gradient = Gradient::Between(c.WithAlpha(kTrailAlpha), c.WithAlpha(0));
}

void BallDownBall::RunParticles() {
    if (!m_particles) return;
    Node& puff =
        m_particles->node().Copy({.parent = node().Parent(), .position = node().Position() - Vec3{0, kPuffDrop, 0}});
    puff.SetActive(true);
    puff.Need<ParticleSystem>().Play();
}

void BallDownBall::Kill() {
    RunParticles();
    RunParticles();
    if (IsKilled()) return;
    if (m_trail) m_trail->SetActive(false);
    if (m_coreSphere) m_coreSphere->SetActive(false);
    // Without a template the ball just disappears, and IsKilled stays false because there are no
    // pieces.
    if (m_prefBallParts.empty()) return;
    Node& parts = Templates::Instantiate(m_prefBallParts, {.parent = &node(), .position = node().Position()});
    m_ballParts = parts;
    Random& random = Random::Cosmetic();
    for (Node* piece : parts.Children()) {
        if (auto* renderer = piece->Get<MeshRenderer>()) renderer->SetTint(m_color);
        const float r1 = random.Range(0.2f, 0.6f);
        const float r2 = random.Range(-0.6f, 0.6f);
        if (auto* body = piece->Get<Body3D>()) body->SetVelocity({r2, r1, -1});
    }
}

void FireBallProc::Reset() {
    m_accFire = m_fire = false;
    m_numKills = 0;
    m_fireFill = 0;
}

void FireBallProc::onKillBrick() {
    ++m_numKills;
    if (!m_accFire) {
        // In fire mode smashes are counted but add nothing to the meter, so fire cannot be
        // prolonged.
        if (m_numKills <= m_killsToStart || m_fire) return;
        // The smash that starts the charge counts twice.
        m_accFire = true;
        // By default the sixth smash starts the charge and takes the meter from 0 to 0.1; later
        // ones add 0.05 each.
        m_fireFill += m_fillSpeed;
    }
    m_fireFill += m_fillSpeed;
    if (m_fireFill >= 1) {
        m_accFire = false;
        m_fire = true;
    }
    m_fireFill = Clamp01(m_fireFill);
}

void FireBallProc::Drain(float seconds) {
    // An empty meter leaves the smash count alone, so the smashes before a charge add up at any
    // pace.
    if (m_fireFill <= 0) return;
    // With the defaults a full meter burns for 2 s, while a charge of 0.1 is gone after a third of
    // a second without a smash.
    m_fireFill -= seconds * (m_fire ? m_fireSpeed : m_unfillSpeed);
    if (m_fireFill <= 0) {
        // Running empty ends charge and fire alike, and the count towards the next charge starts
        // from the beginning.
        m_numKills = 0;
        m_accFire = m_fire = false;
    }
    m_fireFill = Clamp01(m_fireFill);
}

}  // namespace tower_descent
