#pragma once

#include <string>

#include "engine/core/node.h"

namespace tower_descent {

class UIProc;
class BallMover;
class BallDownBall;
class RoadBuilder;
class BGColor;
class FireBallProc;

/// Runs one level: builds the tower, counts the smashes and the score, and ends the run at the finish or a crash.
class BallDownGame final : public Component {
public:
    static constexpr float kCameraFollow = 0.1f;  // of the way to the ball in each step
    static constexpr float kPitchStep = 0.06f;
    static constexpr float kPitchDecay = 0.011f;  // per step
    static constexpr int kSmashesForContinue = 10;

    static inline Ref<BallDownGame> _instance;
    static Ref<BallDownGame> Instance() { return _instance; }

    BallDownGame() { _instance = *this; }

    Ref<UIProc> m_ui;
    Ref<Node> m_camera;
    Ref<BallMover> m_ballMover;
    Ref<BallDownBall> m_ball;
    Ref<RoadBuilder> m_roadBuilder;
    Ref<BGColor> m_bg;
    Ref<FireBallProc> m_fire;
    int m_numBricks = 0;
    int m_numKilled = 0;
    bool m_bContinue = false;
    float m_pitch = 1;
    Vec3 m_startPos;
    bool m_finished = false;
    int _tempScore = 0;
    int m_wonLevel = 0;  // the level of the last finish; the stored level is already the next one

    void onClick(bool pressed);
    void Restart();
    void Continue();
    void onBrickCrash();
    void onCrash();
    void onFinish();

private:
    void Awake() override;
    void Start() override { Restart(); }
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void PlaceCamera(float height);

    // The rig's height in the physics steps, and the one before, for drawing between them.
    float cameraHeight = 0;
    float lastCameraHeight = 0;
};

/// The solid disc below the last figure: touching it wins, once.
class BallDownFinishLine final : public Component {
public:
    std::string m_prefParts;  // the burst, used once

private:
    void OnContactBegin3D(const Contact3D& hit) override;
    void OnTriggerBegin3D(const Contact3D& hit) override;
};

}  // namespace tower_descent
