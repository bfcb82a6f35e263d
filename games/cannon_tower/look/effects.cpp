/*
 * Shows the game's visual effects: particles, a coloured blink, the near-miss words, the pulse of
 * the base circle and the fitting of a UI camera. Particles_Manager mostly places nodes it already
 * holds, switches them on and replays them through Show, while hits use a ring of copies that
 * tweens enlarge and fade. Variant flags choose between the fire, splash and destroy effects. The
 * pulse ends by telling RingsManager to clear its parts, so that step waits for the animation.
 */
#include "games/cannon_tower/look/effects.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "kit/palette.h"

namespace cannon_tower {
namespace {

constexpr float kBurstTime = 0.4f;
// Above the character's feet, about the middle of its body.
constexpr float kGatherHeight = 0.7f;

// The node has to be switched on before this call, because the search passes over inactive nodes.
// Clearing removes what an earlier use left in the air.
void PlayAll(Node& node) {
    for (auto* system : node.GetAllBelow<ParticleSystem>(Search::Active)) {
        system->Clear();
    }
    if (auto* system = node.Get<ParticleSystem>()) system->Play();
}

}  // namespace

void Particles_Manager::Start() {
    if (!instance) instance = this;
    Ball_RightHit_Particles_Array.clear();
    // Without a template the pool stays empty, and Play_RightHit_Particle then returns at once.
    for (int i = 0; i < kBurstPool && Ball_RightHit_Particle_Kastel; ++i) {
        // Each copy takes a material of its own, so one burst's colour never shows on another.
        Node& slot = Ball_RightHit_Particle_Kastel->Copy({.parent = &node()});
        slot.SetName("RightHit_" + std::to_string(i));
        slot.SetActive(false);
        Ball_RightHit_Particles_Array.push_back(slot);
    }
    // The template serves only as a source for the copies and is not shown itself.
    if (Ball_RightHit_Particle_Kastel) Ball_RightHit_Particle_Kastel->SetActive(false);
    HideAllParticles();
}

MeshPtr Particles_Manager::CubeMesh() const {
    static const MeshPtr cube = Shape::Box(Vec3{0.35f}, 0.05f);
    if (CubeParticleRef) {
        if (auto* renderer = CubeParticleRef->Get<MeshRenderer>()) return renderer->mesh;
    }
    // Stands in when there is no reference cube or when that node has no renderer.
    return cube;
}

bool Particles_Manager::FeverEffects() {
    const VariantFlags& flags = Flags();
    return flags.isV16_FeverMode || flags.isV17_FeverMode_AutoExtended || flags.isV17_FeverMode_Auto ||
           flags.isV17_FeverMode_Trigger;
}

void Particles_Manager::Show(const Ref<Node>& effect, Vec3 at) {
    if (!effect) return;
    effect->SetActive(true);
    effect->SetPosition(at);
    PlayAll(*effect);
}

void Particles_Manager::Hide(const Ref<Node>& effect) {
    if (effect) effect->SetActive(false);
}

void Particles_Manager::Play_RightHit_Particle(MeshPtr _mesh, Color _col, float _angle, Vec3 _pos, Vec3 _scale) {
    if (Ball_RightHit_Particles_Array.empty() || !_mesh) return;
    // The slots are taken in turn, so once all have been used the oldest burst is reused, even if
    // it is still fading.
    rightHit_Counter = (rightHit_Counter + 1) % std::ssize(Ball_RightHit_Particles_Array);
    Ref<Node> slot = Ball_RightHit_Particles_Array[rightHit_Counter];
    if (!slot) return;
    // The scale tween belongs to the node and the fade to its renderer, so both are stopped before
    // reuse. A fade left running would switch the slot off in the middle of the new burst.
    Tween::KillAll(*slot);
    slot->SetActive(true);
    slot->SetPosition(_pos);
    slot->SetEuler({0, _angle, 0});
    slot->SetLocalScale(_scale);
    auto& renderer = slot->Need<MeshRenderer>();
    Tween::KillAll(renderer);
    renderer.mesh = std::move(_mesh);
    renderer.OwnMaterial().color = _col;
    renderer.SetAlpha(0.85f);
    Tween::Scale(*slot, _scale * 1.35f, kBurstTime).SetEase(Ease::OutQuad);
    // The slot is held by reference and tested again, as the node may be gone by the time the fade
    // ends.
    Tween::Fade(renderer, 0, kBurstTime).SetEase(Ease::OutQuad).OnComplete([slot] {
        if (slot) slot->SetActive(false);
    });
}

void Particles_Manager::Play_DiamondCollect(Vec3 _pos) {
    Show(DiamondCollectParticle, _pos);
}

void Particles_Manager::Play_DestroyTank(Vec3 _pos, Color _col, bool _isAnimated) {
    if (Flags().isV17_AnimalSkins && _isAnimated && CharacterDestroyParticle) {
        // Set before Show starts the system, so that the new particles come out in this colour.
        if (auto* system = CharacterDestroyParticle->Get<ParticleSystem>()) system->effect.color = _col;
        Show(CharacterDestroyParticle, _pos);
    } else {
        Show(TankDestroyParticle, _pos);
    }
}

void Particles_Manager::ClearPlayerTankParticle() {
    Hide(Flags().isV17_AnimalSkins ? CharacterDestroyParticle : TankDestroyParticle);
}

void Particles_Manager::Play_ConfettiParticles(const std::vector<Vec3>& _pos) {
    // Positions and effects are paired by index and the longer list's surplus is ignored: two
    // positions with five effects play the first two.
    for (int i = 0; i < std::ssize(_pos) && i < std::ssize(ConfettiParticles); ++i) {
        if (!ConfettiParticles[i]) continue;
        // Play_SingleConffetiParticle moves these same nodes to the map layer, so they are put
        // back here, together with their direct children.
        ConfettiParticles[i]->SetLayer(0);
        for (Node* child : ConfettiParticles[i]->Children()) child->SetLayer(0);
        Show(ConfettiParticles[i], _pos[i]);
    }
}

void Particles_Manager::Play_SingleConffetiParticle(Vec3 _pos) {
    // Up to three effects burst together from one point, a unit below the given position.
    for (int i = 0; i < 3 && i < std::ssize(ConfettiParticles); ++i) {
        if (!ConfettiParticles[i]) continue;
        ConfettiParticles[i]->SetLayer(kMapLayer);
        for (Node* child : ConfettiParticles[i]->Children()) child->SetLayer(kMapLayer);
        Show(ConfettiParticles[i], _pos - Vec3{0, 1, 0});
    }
}

void Particles_Manager::PlayFireBallParticle(Node& _ballTransform) {
    const Ref<Node>& original = FeverEffects() ? FeverFireParticle : FireBallParticle;
    if (!original) return;
    // The copy hangs under the ball and so travels with it, while the original stays free for the
    // next ball.
    Node& copy = original->Copy({.parent = &_ballTransform, .position = _ballTransform.Position()});
    copy.SetActive(true);
    PlayAll(copy);
}

void Particles_Manager::PlayFireExplosionParticle(Node& _ballTransform) {
    if (!FeverEffects() || !FeverExplosionParticle) return;
    // The copy gets no parent, so the explosion stays where the ball was. It removes itself after
    // half a second.
    Node& copy = FeverExplosionParticle->Copy({.position = _ballTransform.Position()});
    copy.SetActive(true);
    PlayAll(copy);
    copy.DestroyAfter(0.5f);
}

void Particles_Manager::PlayBoostEffect(bool _isEnable) {
    if (!_isEnable) {
        Hide(FeverModeParticle);
        Hide(RingBoostParticle);
        return;
    }
    if (FeverModeParticle) {
        FeverModeParticle->SetActive(true);
        PlayAll(*FeverModeParticle);
    }
    // Without a StackManager the ring effect falls back to the world origin. The small lift of
    // 0.05 is added in both cases.
    Vec3 at = StackManager::instance ? StackManager::instance->defaultPos : Vec3{};
    Show(RingBoostParticle, at + Vec3{0, 0.05f, 0});
}

void Particles_Manager::PlayGatherFeverPaticles(bool _isEnable) {
    if (!FeverModeGatherParticle) return;
    if (!_isEnable) {
        Hide(FeverModeGatherParticle);
        return;
    }
    // The sparks rush in on the character, on whichever base it stands.
    const TankElement* cannon = TankAnimation::instance ? TankAnimation::instance->CurrentTank.Get() : nullptr;
    const Vec3 at = cannon ? cannon->node().Position() : FeverModeGatherParticle->Position();
    Show(FeverModeGatherParticle, at + Vec3{0, kGatherHeight, 0});
}

void Particles_Manager::PlaySplashParticle(Vec3 _pos, Vec3 _forward) {
    const VariantFlags& flags = Flags();
    // The short splash wins if both flags are set. With neither, the reference is empty and
    // nothing plays.
    const Ref<Node>& splash = flags.isV17_Splash              ? SplashParticle
                              : flags.isV17_Splash_StayLonger ? SplashParticle_Long
                                                              : Ref<Node>{};
    if (!splash) return;
    splash->SetActive(true);
    // Moving the parent keeps the splash's own offset and turn within it; a splash without a
    // parent is moved itself.
    Node& holder = splash->Parent() ? *splash->Parent() : *splash;
    holder.SetPosition(_pos);
    // Tilts the direction slightly downwards: a level forward of length 1 drops by 0.2, about 11
    // degrees. The length test is needed because a zero vector gives no direction to look in.
    const Vec3 facing = _forward - 0.2f * kUp;
    if (glm::length(facing) > 0) holder.SetRotation(LookRotation(facing, kUp));
    if (auto* system = splash->Get<ParticleSystem>()) system->Play();
}

void Particles_Manager::ClearSplashLongParticle() {
    if (!SplashParticle_Long) return;
    // Cleared before it is switched off, so that old drops do not reappear with the next splash.
    if (auto* system = SplashParticle_Long->Get<ParticleSystem>()) system->Clear();
    SplashParticle_Long->SetActive(false);
}

void Particles_Manager::Play_TNTParticle(Vec3 _pos) {
    Show(TNTParticle, _pos);
}

void Particles_Manager::Play_SnowFallParticle() {
    if (!SnowFallParticle) return;
    if (auto* system = SnowFallParticle->Get<ParticleSystem>()) {
        // A snowfall still under way is stopped and emptied first, so each call begins without old
        // flakes.
        system->Stop();
        system->Clear();
    }
    SnowFallParticle->SetActive(true);
    if (auto* system = SnowFallParticle->Get<ParticleSystem>()) system->Play();
}

void Particles_Manager::Stop_SnowParticle() {
    Hide(SnowFallParticle);
}

// Covers the one-time effects only. Snow and the fever effects keep running and are ended by
// Stop_SnowParticle, PlayBoostEffect(false) and PlayGatherFeverPaticles(false).
void Particles_Manager::HideAllParticles() {
    for (auto& confetti : ConfettiParticles) Hide(confetti);
    for (const auto* effect : {&DiamondCollectParticle, &TankDestroyParticle, &CharacterDestroyParticle, &TNTParticle,
                               &SplashParticle, &SplashParticle_Long}) {
        Hide(*effect);
    }
}

void BlinkEffect::Awake() {
    if (!instance) instance = this;
    node().SetActive(true);
}

void BlinkEffect::ActivateBlinkEffect(std::optional<Color> _color) {
    node().SetActive(true);
    if (!BG) return;
    // An earlier fade would otherwise finish during the new blink and switch the node off through
    // DisableObj.
    Tween::KillAll(*BG);
    // Setting the tint also brings back the opacity that the previous fade took to 0.
    BG->SetTint(_color.value_or(kBlack));
    Tween::Fade(*BG, 0, 1).OnComplete(*this, &BlinkEffect::DisableObj);
}

void BlinkEffect::DisableObj() {
    node().SetActive(false);
}

void NearMissEffect::SetText(int _score) {
    if (scoreText) scoreText->SetText("+" + std::to_string(_score));
    for (auto* label : {text.Get(), scoreText.Get()}) {
        if (!label) continue;
        label->SetTint(kWhite);
        const Color pillar = ColorManager::instance ? ColorManager::instance->CurrentColorObj.PillarColor : kBlack;
        // The rim follows the scheme, but half see-through it vanished on the pale platforms of the pale schemes
        // (ice, sand, stone): half-way to ink and solid, the white words stand out on every one of them.
        label->SetOutline(label->Style().outlineWidth > 0 ? label->Style().outlineWidth : 4,
                          Lerp(pillar, kit::kInk, 0.5f).WithAlpha(1));
    }
    if (scoreText) Tween::Fade(*scoreText, 0, 0.5f).Delay(1).SetEase(Ease::OutCubic);
    if (text) {
        // The delay of 1 and the fade of 0.5 end together with the rise of 1.5 seconds below, and
        // only then does the whole node go.
        Tween::Fade(*text, 0, 0.5f).Delay(1).SetEase(Ease::OutCubic).OnComplete(*this, [this] { node().Destroy(); });
        Tween::LocalMove(text->node(), text->node().LocalPosition() + Vec3{0, 180, 0}, 1.5f).SetEase(Ease::OutCubic);
    }
}

void BaseCircleAnimation::Start() {
    if (!instance) instance = this;
}

void BaseCircleAnimation::ScaleAnimation() {
    // Restarting drops the chain already under way, so its later steps cannot clear the parts
    // ahead of the new pulse. The start scale is then set again, as the old chain may have stopped
    // at any size.
    Tween::KillAll(node());
    node().SetLocalScale({0.64f, 0.64f, 1});
    Tween::Scale(node(), {0.1f, 0.1f, 1}, 0.5f)
        .SetEase(Ease::OutSine)
        .OnComplete(*this, &BaseCircleAnimation::ScaleAnimation1);
}

void BaseCircleAnimation::ScaleAnimation1() {
    node().SetLocalScale({0.1f, 0.1f, 1});
    // The spring back takes 0.07 seconds after a shrink of 0.5, so ClearParts runs about 0.57
    // seconds after ScaleAnimation.
    Tween::Scale(node(), {0.64f, 0.64f, 1}, 0.07f)
        .SetEase(Ease::InOutSine)
        .OnComplete(*this, &BaseCircleAnimation::AnimComplete);
}

void BaseCircleAnimation::AnimComplete() {
    if (RingsManager::instance) RingsManager::instance->ClearParts();
}

void ScaleCamera::Awake() {
    // The fit works by changing size, which widens an orthographic view only.
    if (!uiCamera || !GridTopPoint || !uiCamera->orthographic) return;
    // Widens the view until the grid point lies just inside the left edge, at 0.005 of the width.
    // Each step draws a point on the left closer to the middle. The guard ends the loop for a
    // point that never gets there, after size has grown by about 420.
    for (int guard = 0; guard < 100000 && uiCamera->WorldToViewport(GridTopPoint->Position()).x < 0.005f; ++guard) {
        uiCamera->size += 0.0042f;
    }
}

}  // namespace cannon_tower
