/*
 * Builds the hoops and one-shot particle effects of the game as named templates, each a function
 * that furnishes an empty root node. The hoop kinds share one generic builder, which hangs the
 * rims, colliders and sparkle under nested nodes and leaves references to them in the hoop
 * component, through which the rules then move, tint and switch them. Nesting decides what moves
 * together: a slider carries the hoop, the hoop carries the net, and the miss line stays with the
 * root. The effects start from one common puff recipe, adjust it, and add a component of their own
 * beside the particle system.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/hoop_flap/hoops/hoop.h"
#include "games/hoop_flap/scenes/scenes.h"

namespace hoop_flap {
namespace {

// In the net's own units; the net is scaled to the hoop's width.
constexpr float kRimX = 2;
constexpr float kRimRadius = 0.15f;
// Covers x from -1 to 1, while the rim circles reach in to 1.85 on either side, so touching a rim
// does not by itself touch the scoring box.
constexpr Vec2 kPointSize{2, 1};
constexpr Vec2 kMissLineSize{0.2f, 60};
// Under this scale the rim circles at -2 and 2 sit 1.6 from the hoop's centre, and the ring
// measures 3.44 by 1.
constexpr Vec3 kNetScale{0.8f, 0.5f, 0.5f};
constexpr float kTrackWidth = 0.22f;
constexpr float kRockDegrees = 25;
// Measured in the hoop node's units, because the net's own scale does not apply to its position.
constexpr float kBob = 1;
constexpr float kRockSeconds = 3;

// Adds the hoop component first and fills in its references as the nodes appear. The kind decides
// whether there is a slider; lateral only turns the drawn track, so it has no effect on a kind
// without one.
template <class Kind>
Kind& BuildHoop(Node& root, bool lateral) {
    Kind& hoop = root.Add<Kind>();
    Node* parent = &root;
    // Settled at compile time by whether the kind has a slider member, so the other kinds need not
    // declare one and their hoop node hangs directly from the root.
    if constexpr (requires { hoop.slider; }) {
        Node& slider = root.AddChild("slider");
        Node& line = slider.AddChild("line");
        // The track is drawn upright, 0.22 wide and 1 long; a quarter turn lays it along a
        // sideways path.
        if (lateral) line.SetLocalEuler({0, 0, 90});
        auto& track =
            line.Add<SpriteRenderer>(Art("track"), Vec2{kTrackWidth, 1}, kit::kPaper.WithAlpha(0.5f), kTrackOrder);
        track.SetAlpha(0.5f);
        hoop.slider = slider;
        hoop.line = track;
        parent = &slider;
    }
    // Tilt and net are separate nodes so that an animation can write the net's angle and position
    // without overwriting the tilt of the whole hoop.
    Node& tilt = parent->AddChild("hoop");
    Node& net = tilt.AddChild("net");
    net.SetLocalScale(kNetScale);

    const auto rim = [](Node& at, const char* name, const char* art, Vec2 size, int order) -> SpriteRenderer& {
        auto& renderer = at.AddChild(name).Add<SpriteRenderer>(Art(art), size, kRimColor, order);
        renderer.SetMaterial(Material::Custom(DissolveShader()));
        return renderer;
    };
    // The ball's order 0 lies between the back rim at -10 and the front rim at 10, which makes it
    // appear to drop through the ring.
    hoop.back = rim(net, "back", "rim_back", kRingSize, kBackRimOrder);
    hoop.front = rim(net, "front", "rim_front", kFrontSize, kFrontRimOrder);
    // The pivot's height is 1 - 100/320 = 0.6875, so of the picture's 3.2 units 1 lies above the
    // ring's centre and 2.2 below. That matches the upper half of the back ring, which is 2 high;
    // another pivot would pull the two halves apart.
    hoop.front->pivot = kFrontPivot;
    // Colliders are listed as left rim, right rim, scoring box, miss line; keep that order if
    // anything picks them by index.
    for (const float side : {-kRimX, kRimX}) {
        Node& edge = net.AddChild(side < 0 ? "RimLeft" : "RimRight", {side, 0, 0}).SetTag("Hoop");
        // Without friction the ball cannot come to rest on a rim.
        hoop.colliders.emplace_back(
            edge.Add<CircleCollider2D>(kRimRadius).SetMaterial({.friction = 0, .bounciness = 0.4f}));
    }
    Node& point = net.AddChild("Point").SetTag("Point");
    // A trigger reports the ball without deflecting it.
    hoop.colliders.emplace_back(point.Add<BoxCollider2D>(kPointSize).SetTrigger());

    Node& sparkle = tilt.AddChild("Sparkle");
    // Without autoPlay the burst waits until it is played through swishParticles.
    hoop.swishParticles = sparkle.Add<ParticleSystem>(ParticleEffect{.burst = 16,
                                                                     .autoPlay = false,
                                                                     .emitter = Emitter::Circle(0.8f),
                                                                     .life = {0.35f, 0.6f},
                                                                     .speed = {1.5f, 3.5f},
                                                                     .size = {0.12f, 0.22f},
                                                                     .color = kit::kSun,
                                                                     .drag = 2,
                                                                     .fadeOut = 0.5f,
                                                                     .sprite = Sprite::Glow(),
                                                                     .additive = true});
    sparkle.Need<ParticleSystem>().sortingOrder = kFrontRimOrder + 1;

    // Under the root, so that it neither tilts nor slides.
    Node& miss = root.AddChild("Fail", {4, 0, 0}).SetTag("Fail");
    // The line reaches from 3.9 to 4.1 beside the root and 30 units above and below it, well
    // beyond the right rim at 1.6, so a ball has to go past the hoop to meet it.
    hoop.colliders.emplace_back(miss.Add<BoxCollider2D>(kMissLineSize).SetTrigger());
    hoop.trigger = miss;
    hoop.hoop = tilt;
    hoop.net = net;
    // Passive until it is the current hoop.
    for (const Ref<Collider2D>& collider : hoop.colliders) collider->SetEnabled(false);
    return hoop;
}

// The clip finds the net by its path from the root, "hoop/net". Renaming either node, or putting a
// slider between them, would break that path.
void BuildAnimatedHoop(Node& root) {
    WTFHoop& hoop = BuildHoop<WTFHoop>(root, false);
    Animator& animator = root.Add<Animator>();
    // With a quarter of 0.75 s the net peaks at 25 degrees and 1 unit up at 0.75 s, reaches the
    // opposite extreme at 2.25 s and is level again at 3 s. The three easings are pieces of one
    // sine wave and meet at equal speeds, so neither the joins nor the loop jerk.
    const float quarter = kRockSeconds / 4;
    animator.AddState("Rock", AnimationClip()
                                  .Euler("hoop/net", {{0, {0, 0, 0}},
                                                      {quarter, {0, 0, kRockDegrees}, Ease::OutSine},
                                                      {3 * quarter, {0, 0, -kRockDegrees}, Ease::InOutSine},
                                                      {kRockSeconds, {0, 0, 0}, Ease::InSine}})
                                  .Position("hoop/net", {{0, {0, 0, 0}},
                                                         {quarter, {0, kBob, 0}, Ease::OutSine},
                                                         {3 * quarter, {0, -kBob, 0}, Ease::InOutSine},
                                                         {kRockSeconds, {0, 0, 0}, Ease::InSine}})
                                  .Looping());
    // The net rests until the animator is enabled through hoop.anim.
    animator.SetEnabled(false);
    hoop.anim = animator;
}

// The common recipe for smoke and sparks. Particles grow over their life, so one of size 0.5 goes
// from 0.3 to 0.7 while it slows and fades.
ParticleEffect Puff(int count, Color color, Spread speed, Spread size, Spread life) {
    return ParticleEffect{.burst = count,
                          .duration = 0.1f,
                          .emitter = Emitter::Circle(0.3f),
                          .life = life,
                          .speed = speed,
                          .size = size,
                          .color = color,
                          .drag = 2.5f,
                          .fadeOut = 0.6f,
                          .sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.4f}}),
                          .sprite = Sprite::Glow()};
}

// Order 12 puts the shot above the front rim and the swish sparkle at 11, yet below the slabs at
// 20. The effect is taken by value, so callers finish adjusting theirs before the call.
void BuildShot(Node& root, ParticleEffect effect) {
    auto& system = root.Add<ParticleSystem>(std::move(effect));
    system.sortingOrder = kFrontRimOrder + 2;
}

}  // namespace

void RegisterTemplates() {
    Templates::Register("hoop_flap/StaticHoop", [](Node& root) { BuildHoop<StaticHoop>(root, false); });
    Templates::Register("hoop_flap/LateralHoop", [](Node& root) { BuildHoop<LateralHoop>(root, true); });
    Templates::Register("hoop_flap/VerticalHoop", [](Node& root) { BuildHoop<VerticalHoop>(root, false); });
    Templates::Register("hoop_flap/WTFHoop", BuildAnimatedHoop);

    Templates::Register("hoop_flap/SmokePuff", [](Node& root) {
        BuildShot(root, Puff(10, kit::kPaper.WithAlpha(0.85f), {1, 2.5f}, {0.5f, 0.9f}, {0.5f, 0.8f}));
        root.Add<SmokePuff>();
    });
    Templates::Register("hoop_flap/Explosion", [](Node& root) {
        ParticleEffect sparks = Puff(18, kit::kSun, {4, 8}, {0.12f, 0.22f}, {0.3f, 0.55f});
        sparks.streak = 0.04f;
        sparks.sprite = Sprite::Circle();
        sparks.additive = true;
        BuildShot(root, sparks);
        root.Add<Explosion>();
    });
    Templates::Register("hoop_flap/BigExplosion", [](Node& root) {
        ParticleEffect blast = Puff(28, kFireColor, {5, 10}, {0.18f, 0.32f}, {0.35f, 0.7f});
        blast.streak = 0.05f;
        blast.additive = true;
        BuildShot(root, blast);
        // Smoke needs different colour, speed and blending from the blast, so it has a particle
        // system of its own on a child node.
        BuildShot(root.AddChild("Smoke"), Puff(14, kit::kMist.WithAlpha(0.8f), {1.5f, 3.5f}, {0.6f, 1.1f}, {0.6f, 1}));
        root.Add<BigExplosion>();
    });
}

}  // namespace hoop_flap
