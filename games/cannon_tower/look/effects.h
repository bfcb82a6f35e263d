#pragma once

#include <vector>

#include "engine/animation/particles.h"
#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"

class Camera;

namespace cannon_tower {

/// Every particle effect of the playfield, shown by activating its object and playing it.
class Particles_Manager final : public Component {
public:
    static inline Ref<Particles_Manager> instance;
    static constexpr int kBurstPool = 10;

    /// The burst that the pool is copied from: a mesh renderer that each use gives its mesh and colour.
    Ref<Node> Ball_RightHit_Particle_Kastel;
    std::vector<Ref<Node>> Ball_RightHit_Particles_Array;
    int rightHit_Counter = 0;
    Ref<Node> DiamondCollectParticle;
    Ref<Node> CubeParticleRef;
    std::vector<Ref<Node>> ConfettiParticles;
    Ref<Node> FireBallParticle;
    Ref<Node> TankDestroyParticle;
    Ref<Node> CharacterDestroyParticle;
    Ref<Node> BoostEffectParticle;
    Ref<Node> RingBoostParticle;
    Ref<Node> FeverModeParticle;
    Ref<Node> FeverFireParticle;
    Ref<Node> FeverExplosionParticle;
    Ref<Node> SplashParticle;
    Ref<Node> TNTParticle;
    Ref<Node> SplashParticle_Long;
    Ref<Node> FeverModeGatherParticle;
    Ref<Node> SnowFallParticle;

    void Play_RightHit_Particle(MeshPtr _mesh, Color _col, float _angle, Vec3 _pos, Vec3 _scale);
    void Play_DiamondCollect(Vec3 _pos);
    void Play_DestroyTank(Vec3 _pos, Color _col, bool _isAnimated);
    void ClearPlayerTankParticle();
    void Play_ConfettiParticles(const std::vector<Vec3>& _pos);
    void Play_SingleConffetiParticle(Vec3 _pos);
    void PlayFireBallParticle(Node& _ballTransform);
    void PlayFireExplosionParticle(Node& _ballTransform);
    void PlayBoostEffect(bool _isEnable);
    void PlayGatherFeverPaticles(bool _isEnable);
    void PlaySplashParticle(Vec3 _pos, Vec3 _forward);
    void ClearSplashLongParticle();
    void Play_TNTParticle(Vec3 _pos);
    void Play_SnowFallParticle();
    void Stop_SnowParticle();
    void HideAllParticles();

    MeshPtr CubeMesh() const;
    /// The slot that the last burst used.
    int LastBurstSlot() const { return rightHit_Counter; }

private:
    void Start() override;
    static void Show(const Ref<Node>& effect, Vec3 at);
    static void Hide(const Ref<Node>& effect);
    static bool FeverEffects();
};

/// A full-screen flash that fades out in a second.
class BlinkEffect final : public Component {
public:
    static inline Ref<BlinkEffect> instance;
    Ref<ui::Image> BG;

    void ActivateBlinkEffect(std::optional<Color> _color = std::nullopt);
    void DisableObj();

private:
    void Awake() override;
};

/// The floating "+score" of a near miss.
class NearMissEffect final : public Component {
public:
    Ref<ui::Text> text;
    Ref<ui::Text> scoreText;

    void SetText(int _score);
};

/// A pulsing circle under the tower; nothing in play starts it.
class BaseCircleAnimation final : public Component {
public:
    static inline Ref<BaseCircleAnimation> instance;

    void ScaleAnimation();

private:
    void Start() override;
    void ScaleAnimation1();
    void AnimComplete();
};

/// Widens an orthographic camera until a point is inside its view.
class ScaleCamera final : public Component {
public:
    Ref<Node> GridTopPoint;
    Vec3 centerViewPortPoint;
    Ref<Camera> uiCamera;

private:
    void Awake() override;
};

/// A component without behaviour.
class TakeScreenshot final : public Component {};

}  // namespace cannon_tower
