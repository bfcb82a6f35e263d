#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"

class Decal;
class MeshRenderer;

namespace tower_descent {

class BallMover;
class BallDownBall;
class FigurePart;

/// One disc of the tower: a ring of parts made from its first child when it wakes. Smashed, it throws its parts off.
class Figure final : public Component {
public:
    static constexpr int kMaxParts = 10;
    static constexpr float kPartSpeed = 8;
    static constexpr int kSpinRange = 600;  // the flying parts spin by up to this, either way
    static constexpr float kPartLife = 3;   // seconds
    static constexpr float kEmptyLife = 1;
    static constexpr float kPulse = 1.2f;
    static constexpr Vec3 kFlyingPull{0, -25, 0};

    int m_numParts = 1;
    std::vector<Ref<FigurePart>> m_parts;
    Color m_c1;
    Color m_c2;
    bool m_killed = false;

    bool IsKilled() const { return m_killed; }
    void BuildObj();
    void SetColors(Color c1, Color c2);
    void SetMask(const std::vector<int>& mask);
    void SetMask(const std::vector<int>& mask, Color c1, Color c2);
    void _TriggerEnter(FigurePart& part, Vec3 point);
    void KillMe();
    void ScaleEffect();

private:
    void Awake() override { BuildObj(); }
};

/// One part of a figure: passable (its collider a trigger) or a wall (solid). It applies the smash rules to the ball.
class FigurePart final : public Component {
public:
    bool m_wall = false;
    /// Kept, because a smashed figure's parts leave it.
    Ref<Figure> m_figure;

    void SetColor(Color c);
    void SetWall();
    void BornInq(Node& other, BallMover* bm, BallDownBall* b);

private:
    void OnTriggerBegin3D(const Contact3D& hit) override;
    void OnContactBegin3D(const Contact3D& hit) override;
    void Enter(Node& other);
};

/// On the ball: what it leaves on a part where it lies against one.
class Inq final : public Component {
public:
    std::string m_prefInq;  // the splat template
};

/// A paint splat that fades over its life and then goes.
class InqDot final : public Component {
public:
    float m_lifeTime = 10;
    float m_time = 0;
    Ref<MeshRenderer> mr;
    Ref<Decal> m_decal;
    Color m_color = kClear;

    void Build(Color c);

private:
    void Awake() override;
    void Update() override;
};

}  // namespace tower_descent
