/*
 * Turns calls on a source into entries in the mixer's list of voices, which point back to their
 * source. The own clip has one voice at most, since PlayDelayed stops the old one first, while
 * one-shots pile up beside it. The mixer reads volume, pitch, loop and mute from the source as it
 * goes, so the setters need not touch the voices.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace {

void StopOwnClip(const AudioSource* source) {
    Mixer::Current().StopIf([source](const Voice& voice) { return voice.source == source && !voice.oneShot; });
}

}  // namespace

AudioSource& AudioSource::SetClip(AudioClip value) {
    if (value != clip) StopOwnClip(this);
    clip = std::move(value);
    return *this;
}

AudioSource& AudioSource::SetVolume(float value) {
    volume = std::max(value, 0.0f);
    return *this;
}

AudioSource& AudioSource::SetPitch(float value) {
    pitch = value;
    return *this;
}

AudioSource& AudioSource::SetLoop(bool value) {
    loop = value;
    return *this;
}

AudioSource& AudioSource::SetMuted(bool value) {
    muted = value;
    return *this;
}

AudioSource& AudioSource::PlayOnEnable() {
    playOnEnable = true;
    if (IsRunning()) Play();
    return *this;
}

void AudioSource::Play() {
    bool resumed = false;
    for (Voice& voice : Mixer::Current().voices) {
        // The exchange comes before the one-shot test so that paused one-shots go on too. They do
        // not count as resumed: if only they were paused, the clip starts from its beginning.
        if (voice.source == this && std::exchange(voice.paused, false) && !voice.oneShot) resumed = true;
    }
    if (!resumed) PlayDelayed(0);
}

void AudioSource::PlayDelayed(float realSeconds) {
    // This comes before the check, so the old voice stops even when a new one may not begin.
    StopOwnClip(this);
    if (clip && CanPlay()) Mixer::Current().voices.push_back({.clip = clip, .delay = realSeconds, .source = this});
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    Mixer::Current().voices.push_back({.clip = shot, .volume = volumeScale, .source = this, .oneShot = true});
}

void AudioSource::Stop() {
    Mixer::Current().StopIf([this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::Pause() {
    for (Voice& voice : Mixer::Current().voices) {
        if (voice.source == this) voice.paused = true;
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Mixer::Current().voices,
                               [this](const Voice& voice) { return voice.source == this && !voice.paused; });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// Not `IsRunning`: a component that wakes earlier may already play its source.
bool AudioSource::CanPlay() const {
    return Enabled() && node().ActiveInTree();
}
