#include "shell/tools/effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace shell {
namespace {

constexpr float kHighestPitch = 2;

}  // namespace

void UVNoise::OnEnable() {
    *cr = StartRoutine(Noise());
}

Routine UVNoise::Noise() {
    for (;;) {
        smX = std::fmod(smX + smoothScroll.x * Time::Delta(), 1.0f);
        smY = std::fmod(smY + smoothScroll.y * Time::Delta(), 1.0f);
        renderModel->OwnMaterial().textureOffset = Vec2{smX, smY} + uvRand * Random::Cosmetic().Value();
        co_await Seconds(frameDelay);
    }
}

void HOPAudio_PaintSplat::PlayFire() {
    AudioSource& fire = indexfire == 0 ? *fireSound : *fireSound2;
    fire.Play();
    fire.SetPitch(fire.Pitch() + pith);
    if (fire.Pitch() < kHighestPitch) return;
    fire.SetPitch(1);
    indexfire = indexfire == 0 ? 1 : 0;
}

void HOPAudio_PaintSplat::PlaySplat() {
    if (!splatSounds.empty()) Random::Cosmetic().Pick(splatSounds)->Play();
}

void HOPAudio_PaintSplat::PlayBadHit() {
    badHitSound->Play();
}

void HOPAudio_PaintSplat::PlayCollectGem() {
    gemCollectSound->Play();
}

void HOPAudio_PaintSplat::UpdateSpeed() {
    if (!splatSounds.empty()) splatSounds.front()->SetPitch(Time::Scale());
    for (const Ref<AudioSource>& source : {fireSound, thudSound, badHitSound, gemCollectSound})
        source->SetPitch(Time::Scale());
}

}  // namespace shell
