/*
 * Plays the hub's clips by index while the shared effects switch is on. Awake publishes the
 * instance; Start then caches the effects' sources and makes five copies of each overlapping one,
 * so those two kinds stay silent until it has run.
 */
#include "shell/sound.h"

#include "engine/audio/audio_source.h"

namespace shell {
namespace {

constexpr float kLoopDelay = 0.5f;

template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    // A bad index gives null, which the callers test before playing.
    return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

}  // namespace

void Sound::Awake() {
    Instance = this;
    node().KeepAcrossScenes();
}

void Sound::Start() {
    for (const Ref<Node>& effect : SoundFXMulty) {
        for (int i = 0; i < MAXFXLOOP; ++i) {
            Node& copy = effect->Copy({.parent = &node()});
            SoundFXLoop.emplace_back(copy);
            SourceFXLoop.emplace_back(copy.Need<AudioSource>());
        }
    }
    for (const Ref<Node>& effect : SoundFX) SourceSFX.emplace_back(effect->Need<AudioSource>());
}

void Sound::SoundStop() {
    for (const Ref<Node>& track : SoundBG) track->Need<AudioSource>().Stop();
}

void Sound::PlaySoundBG(int index) {
    const Node* track = At(SoundBG, index);
    if (!track) return;
    SoundMusic = SoundSfx;
    auto& source = track->Need<AudioSource>();
    // A track that is already playing runs on; otherwise the background tracks are stopped first,
    // so that two never overlap.
    if (!SoundMusic || source.IsPlaying()) return;
    SoundStop();
    source.Play();
}

void Sound::PlaySoundFX(int index) {
    AudioSource* source = At(SourceSFX, index);
    if (SoundSfx && source && !source->IsPlaying()) source->Play();
}

void Sound::PlaySoundMC(int index) {
    const Node* clip = At(SoundMC, index);
    if (SoundSfx && clip) clip->Need<AudioSource>().Play();
}

void Sound::PlaySoundFXLoop(int index) {
    if (SoundSfx) PlayIdleCopy(index);
}

void Sound::PlaySoundFXLoopDelay(int index, float /*time*/) {
    if (SoundSfx) StartRoutine(PlayIdleCopyLater(index));
}

Routine Sound::PlayIdleCopyLater(int index) {
    co_await Seconds(kLoopDelay);
    PlayIdleCopy(index);
}

void Sound::PlayIdleCopy(int index) {
    // The division gives the number of effects: ten sources make two, and index 1 uses copies 5 to
    // 9. With all five busy the call plays nothing.
    if (index < 0 || index >= std::ssize(SourceFXLoop) / MAXFXLOOP) return;
    for (int i = 0; i < MAXFXLOOP; ++i) {
        AudioSource& copy = *SourceFXLoop[MAXFXLOOP * index + i];
        if (!copy.IsPlaying()) return copy.Play();
    }
}

}  // namespace shell
