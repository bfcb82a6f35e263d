/*
 * Scrolls a material's texture in timed steps, with a random jitter added to each.
 */
#include "shell/tools/effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace shell {

void UVNoise::OnEnable() {
    *cr = StartRoutine(Noise());
}

Routine UVNoise::Noise() {
    for (;;) {
        // The remainder keeps the scroll within one texture: 0.98 + 0.05 becomes 0.03.
        smX = std::fmod(smX + smoothScroll.x * Time::Delta(), 1.0f);
        smY = std::fmod(smY + smoothScroll.y * Time::Delta(), 1.0f);
        renderModel->OwnMaterial().textureOffset = Vec2{smX, smY} + uvRand * Random::Cosmetic().Value();
        co_await Seconds(frameDelay);
    }
}

}  // namespace shell
