/*
 * Keeps one music player alive across scene loads and fades its volume when the switch is toggled.
 * init either makes this object the instance or destroys it in favour of the one already there. A
 * fade runs on Movements, which calls back with START, MOVE and END: START notes the volume of
 * that moment and MOVE works from it, so a fade can begin partway through another.
 */
#include "games/rising_shield/ui/vaulto_sound_manager.h"

#include "engine/audio/audio_source.h"
#include "games/rising_shield/data/stashel_manager.h"

namespace rising_shield {

void VaultoSoundManager::init() {
    if (instance && instance.Get() != this) {
        // A reload may have cut a fade short, so the music that plays on takes the stored switch's volume.
        if (AudioSource* music = instance->Music()) music->SetVolume(StashelManager::getMusic() ? maxVolume : 0);
        node().Destroy();
        return;
    }
    instance = this;
    sounds.clear();
    for (AudioSource* source : node().GetAll<AudioSource>()) sounds.emplace_back(*source);
    // Started even when the switch is off, only silent, so turning the music on needs no more than
    // a fade.
    playMusic();
    if (!StashelManager::getMusic()) {
        if (AudioSource* music = Music()) music->SetVolume(0);
    }
    node().KeepAcrossScenes();
}

// The first source on the node is the music. Null when the node has none, which callers must
// check.
AudioSource* VaultoSoundManager::Music() const {
    return sounds.empty() ? nullptr : sounds.front().Get();
}

void VaultoSoundManager::playMusic() {
    if (AudioSource* music = Music()) music->Play();
}

void VaultoSoundManager::startFadeOut() {
    StartFade(false);
}

void VaultoSoundManager::startFadeIn() {
    StartFade(true);
}

void VaultoSoundManager::StartFade(bool in) {
    // The old fade is stopped first, or both would write the volume.
    adjustingVolume.Stop();
    if (!Movements::instance) return;
    Ref<VaultoSoundManager> self(*this);
    adjustingVolume = Movements::instance->move(
        [self, in](float par, MoveState state) {
            // The fade is run by Movements and could outlast this object, so the reference is
            // tested on each call.
            if (!self) return;
            if (in) {
                self->fadeIn(par, state);
            } else {
                self->fadeOut(par, state);
            }
        },
        fadeTime);
}

void VaultoSoundManager::fadeOut(float time, MoveState state) {
    AudioSource* music = Music();
    if (!music) return;
    switch (state) {
        case MoveState::START: currentVolume = music->Volume(); break;
        // From 0.5, a quarter of the way gives 0.75 * 0.5 = 0.375.
        case MoveState::MOVE: music->SetVolume((1 - time) * currentVolume); break;
        case MoveState::END: music->SetVolume(0); break;
    }
}

void VaultoSoundManager::fadeIn(float time, MoveState state) {
    AudioSource* music = Music();
    if (!music) return;
    switch (state) {
        case MoveState::START: currentVolume = music->Volume(); break;
        // From 0.1 towards 0.5, halfway gives 0.3. END then sets the exact target, wherever the
        // last MOVE fell.
        case MoveState::MOVE: music->SetVolume(currentVolume + (maxVolume - currentVolume) * time); break;
        case MoveState::END: music->SetVolume(maxVolume); break;
    }
}

}  // namespace rising_shield
