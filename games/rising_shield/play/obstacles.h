#pragma once

#include <string>

#include "engine/core/node.h"

class Body2D;

namespace rising_shield {

/// Gives an obstacle or a level its motion when it appears, and changes its mass, gravity and course at set world
/// heights on the way down.
class StartValues : public Component {
public:
    static constexpr float kStreamFactor = 1.5f;  // template velocities are multiplied by this
    static constexpr float kOff = -1000;          // a height that is never reached
    static constexpr float kHitGravity = 0.2f;

    Vec3 velocity;
    Vec2 additionalVelocity;
    float angularVelocity = 0;    // degrees per second
    float additionalAngular = 0;  // degrees per second
    float gravityScale = 0;
    float gravityHeight = kOff;
    float velocityHeight = kOff;
    float mass = 0;
    float massHeight = 0;  // 0 is off
    bool locked = false;

    void setName(const std::string& name) { node().SetName(name); }

private:
    void OnEnable() override;
    void Update() override;
    void OnContactBegin(const Contact2D& hit) override;

    float grav = 0;
    Ref<Body2D> rigidbody;
    bool gravChange = false;
    bool velChange = false;
};

/// Rains small squares across the width, one every 0.6 s, from where it stands.
class Level9 : public Component {
public:
    static constexpr int kSquares = 15;

    Ref<Node> squareKastel;
    int count = 0;

private:
    void Start() override { StartRoutine(Rain()); }
    Routine Rain();
};

/// Nudges an obstacle's place and spin a little when it appears.
class Randomizer : public Component {
private:
    void OnEnable() override;
};

/// Sends copies of a template out from where it stands, each a little faster than the last.
class Repeater : public Component {
public:
    float delay = 0;
    float time = 1;
    float count = 0;
    Ref<Node> template_;
    Vec2 buildVelocity;

private:
    void Start() override { StartRoutine(Emit()); }
    Routine Emit();

    Vec2 velo;
};

/// Removes what has left the playfield: a stray obstacle, or a whole level once its backdrop is far below.
class Destroyer : public Component {
public:
    static constexpr float kReach = 100;

private:
    void Update() override;
};

}  // namespace rising_shield
