#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

/// The winged ball. Each tap sets its velocity to (scroll speed, flap force); leaving a hoop's pass trigger downwards
/// is a pass, and one that never touched that hoop's rim is a swish.
class Varuv final : public Singleton<Varuv> {
public:
    static constexpr Vec2 kStart{-3.5f, 0};
    /// How far before the current hoop a second chance begins.
    static constexpr float kContinueLead = 9;
    static constexpr float kRimBounceGap = 0.2f;    // seconds between two counted rim bounces
    static constexpr float kBounceSoundGap = 0.1f;  // seconds
    static constexpr float kAutoFlapBelow = -1;

    Ref<Body2D> body;
    Ref<AudioSource> pass;
    Ref<AudioSource> bounce;
    bool controlled = false;
    Vec2 lastVelocity;

    void Flap();
    float GetPosition() const { return node().Position().x; }

    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override;
    void OnPause() override;
    void OnUnpause() override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override;

protected:
    void Awake() override;

private:
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerBegin(const Contact2D& hit) override;
    void OnTriggerEnd(const Contact2D& hit) override;
    void OnContactBegin(const Contact2D& hit) override;

    void Freeze();
    void Forget();
    float ScrollSpeed() const;
    /// Above 0 when the ball is on the open side of a pass trigger.
    float Side(const Contact2D& hit) const;
    void PlayBounce(const Contact2D& hit);

    Ref<Challenge> currentChallenge;
    Ref<Node> lastHoopCollided;
    Ref<Collider2D> lastCollided;
    float lastTimeCollided = -1;
    float lastBounceTime = -1;
};

/// The fire trail: smoke with sparks (first child) and a core (second child).
class Fever final : public Singleton<Fever> {
public:
    Ref<ParticleSystem> core;
    Ref<ParticleSystem> sparks;
    Ref<ParticleSystem> smoke;
    Color coreColor;
    Color sparksColor;
    Color smokeColor;

    void Play();
    void Stop();
    Color GetColor() const { return core ? core->effect.color : coreColor; }
    /// Transparent black gives every system back its own colour.
    void SetColor(Color color);

protected:
    void Awake() override;
};

/// The ball's looks: flapping wings, the fire, and wings that fly off when it crashes.
class VaruvAnimation final : public Singleton<VaruvAnimation> {
public:
    static constexpr float kFlapAngle = 150;
    static constexpr float kFireApproach = 5;  // per second
    static constexpr float kWingSettle = 5;    // per second
    static constexpr float kWingSpin = 180;    // degrees per second

    Ref<AudioSource> source;
    Ref<AudioSource> crash;
    Ref<ParticleSystem> smallSmoke;
    Ref<ParticleSystem> mediumSmoke;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> leftWingRenderer;
    Ref<SpriteRenderer> rightWingRenderer;
    Ref<Node> leftWing;
    Ref<Node> rightWing;
    Vec3 startLeftWingPosition;
    Vec3 startRightWingPosition;
    Vec2 leftWingEndVelocity;
    Vec2 rightWingEndVelocity;
    bool smashed = false;
    float targetFireRate = 0;
    float fireRate = 0;

    void Flap();
    void Smash();
    void StopFire();

    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override { StopFire(); }

protected:
    void Awake() override;

private:
    void Update() override;
    void StartFire();
    void RestoreWings();
    void SetFire(float rate);
    void ShowSprites();

    Ref<Challenge> currentChallenge;
};

}  // namespace hoop_flap
