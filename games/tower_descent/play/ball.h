#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/node.h"

class Body3D;
class ParticleSystem;

namespace tower_descent {

class EffectProc;

/// Drives the ball down while the finger is down, stops it on walls and bounces it on the lowest smashed level. The
/// body is only ever moved vertically; its x and z stay at the world origin's.
class BallMover final : public Component {
public:
    static constexpr float kReleaseMoveTime = 0.1f;  // seconds
    static constexpr float kWallMoveTime = 0.02f;
    static constexpr float kHopHeight = 1.1f;
    static constexpr float kHopSpeed = 6;  // radians of the hop's sine per second
    static constexpr float kSquash = 0.15f;

    float m_stepSize = 0.3f;  // from the lowest smash down to the resting height
    float m_velocity = 6;     // units per second while driven
    /// Squashed while it bounces, so that the collider keeps its size.
    Ref<Node> m_look;

    Vec3 LastKillPos() const { return lastKillPos; }
    void SetLastKillPos(Vec3 value) { lastKillPos = value; }
    /// Seconds since the press, or -1.
    float MoveTime() const;
    /// How long a wall may hold the ball before it crashes.
    float AntiWallTime() const;
    bool isMoved() const { return m_moveUp; }
    bool isStopped() const { return m_stopped; }
    bool isKilled() const { return m_kill; }
    bool isPressed() const { return m_pressed; }
    /// The lowest of the resting target, the last smash's resting height and the body.
    Vec3 Pos() const;
    Vec3 MinPos() const { return m_minPos; }

    void MoveUp(bool move);
    void BallWall();
    void Kill();
    void Reset() { Reset({}); }
    void Reset(Vec3 vPos);
    /// Gives the drive its speed back after a contact that the rules ignore took it.
    void KeepDriving();

private:
    void Awake() override;
    void Update() override;
    void QueueMove(Vec3 target, float seconds);

    Vec3 lastKillPos;
    bool m_moveUp = false;  // driven down
    bool m_stopped = false;
    bool m_pressed = false;
    bool m_kill = false;
    float m_moveTimeStart = -1;
    float m_wallTime = -1;
    Ref<Body3D> m_rigBody;
    Ref<EffectProc> m_fxProc;
    float m_jumpTime = 0;
    float m_lastJump = 0;
    Vec3 m_minPos;
};

/// The ball's looks: colour, puffs, trail, flames, and the shattered pieces of a crash.
class BallDownBall final : public Component {
public:
    static constexpr float kPuffDrop = 0.1f;
    static constexpr float kTrailAlpha = 0.8f;

    std::string m_prefBallParts;  // template of the shattered ball
    Ref<Node> m_coreSphere;
    Ref<ParticleSystem> m_particles;  // the puff, on a node of its own that is cloned
    Ref<ParticleSystem> m_partsFire;
    Ref<ParticleSystem> m_partsFireStart;
    Ref<Node> m_trail;
    Ref<Node> m_ballParts;
    Color m_color = kWhite;
    bool m_fireMode = false;

    int KillCounter() const { return killCounter; }
    void SetKillCounter(int value) { killCounter = value; }
    bool IsKilled() const { return static_cast<bool>(m_ballParts); }
    bool IsFireMode() const { return m_fireMode; }
    void SetFireMode(bool fm);
    void Reset();
    void SetColor(Color c);
    Color GetColor() const { return m_color; }
    void RunParticles();
    void Kill();
    /// A jump that should leave no streak.
    void ClearTrail();

private:
    int killCounter = 0;
};

/// Fills while the player smashes quickly; full, it lets the ball burn through walls until it has drained.
class FireBallProc final : public Component {
public:
    int m_killsToStart = 5;
    float m_fillSpeed = 0.05f;   // per smash while charging
    float m_unfillSpeed = 0.3f;  // per second while charging
    float m_fireSpeed = 0.5f;    // per second in fire mode

    void Reset();
    void onKillBrick();
    float GetFill() const { return m_fireFill; }
    bool IsAccFire() const { return m_accFire; }
    bool IsFire() const { return m_fire; }
    int Kills() const { return m_numKills; }
    /// What a frame does to the meter.
    void Drain(float seconds);

private:
    void Update() override { Drain(Time::Delta()); }

    int m_numKills = 0;
    float m_fireFill = 0;
    bool m_accFire = false;
    bool m_fire = false;
};

}  // namespace tower_descent
