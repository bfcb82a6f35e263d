/*
 * Small scene parts that run by themselves: the ball's shadow, a steady turn, a pull on loose
 * bodies and the bounce sound.
 */
#include "games/tower_descent/play/scenery.h"

#include "engine/core/random.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/play/ball.h"
#include "kit/palette.h"

namespace tower_descent {

void BallShadow::LateUpdate() {
    auto* look = node().ChildCount() > 0 ? node().Child(0).Get<SpriteRenderer>() : nullptr;
    if (!look) return;
    if (!mover || mover->isKilled()) return look->SetTint(kClear);
    const Vec3 ball = mover->node().Position();
    const float rest = mover->Pos().y;
    // With the default 1.2 fade, a ball 0.6 above its rest gives 0.5: the shadow shrinks to 0.775
    // of its size and 0.65 of its strength.
    const float up = Clamp01((ball.y - rest) / fadeHeight);
    node().SetPosition({ball.x, rest - clearance, ball.z});
    node().SetLocalScale(size * (1 - 0.45f * up));
    look->SetTint(kit::kInk.WithAlpha(strength * (1 - 0.7f * up)));
}

void RotateSpin::Update() {
    // Taken straight from the clock, so no rounding error adds up over the frames.
    node().SetLocalEuler({0, Time::Now() * m_speed * kRadToDeg, 0});
}

void FallPull::FixedUpdate() {
    if (auto* body = node().Get<Body3D>()) body->AddAcceleration(pull);
}

void BallDownAudio_PaintSplat::PlayFire() {
    if (!SoundsMan::m_sfxMute) SplatSounds::PlayFire();
}

}  // namespace tower_descent
