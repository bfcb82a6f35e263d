/*
 * Adds a particle burst to a node: the helper sets up the child, and the caller supplies the look.
 */
#include "kit/bursts.h"

#include "engine/ui/frame.h"

namespace kit {
namespace {

ParticleSystem& AddEffect(Node& parent, std::string name, Vec2 position, ParticleEffect effect) {
    // These three replace whatever the passed effect holds, so a look cannot set its own duration
    // or clock.
    effect.duration = 0.1f;
    effect.unscaled = true;
    effect.local = true;
    // Made inactive before the particle system is added, so that building it does not set off a
    // burst.
    Node& node = parent.AddChild(std::move(name)).SetActive(false);
    node.Add<ui::Frame>().SetSize({}).SetAnchoredPosition(position);
    return node.Add<ParticleSystem>(std::move(effect));
}

}  // namespace

ParticleSystem& Confetti(Node& parent, Vec2 position) {
    return AddEffect(parent, "Confetti", position,
                     {.burst = 110,
                      .emitter = Emitter::Fan(80, 40),
                      .life = {1.8f, 2.8f},
                      .speed = {900, 4000},
                      .size = {20, 32},
                      .angle = {0, 360},
                      .spin = {-300, 300},
                      .palette = {kCoral, kSun, kMint, kSky, kGrape},
                      .pull = {0, -1500, 0},
                      .drag = 2.8f,
                      .sway = 120,
                      .tumble = 420,
                      .fadeOut = 0.25f,
                      .sprite = {},
                      .aspect = 0.6f});
}

}  // namespace kit
