/*
 * Looks sounds up by child name in a static table that Start fills, so a sound can be played only
 * once Start has run. Play and PlayPitch go through Find, make a clone where needed and hand the
 * source to the private Start, which picks a delayed or an immediate start.
 */
#include "games/tower_descent/data/sounds_man.h"

namespace tower_descent {
namespace {

constexpr float kCloneLife = 2;  // seconds after its delay

}  // namespace

void SoundsMan::Start() {
    for (Node* child : node().Children()) {
        if (auto* source = child->Get<AudioSource>()) m_clips[child->Name()] = *source;
    }
}

AudioSource* SoundsMan::Find(std::string_view name) {
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? nullptr : found->second.Get();
}

AudioSource& SoundsMan::Clone(AudioSource& source, float delay) {
    Node& copy = source.node().Copy({.parent = source.node().Parent()});
    copy.DestroyAfter(delay + kCloneLife);
    return copy.Need<AudioSource>();
}

void SoundsMan::Start(AudioSource& source, float delay) {
    if (delay > 0) {
        source.PlayDelayed(delay);
    } else {
        source.Play();
    }
}

bool SoundsMan::Play(std::string_view name, float delay) {
    AudioSource* source = m_sfxMute ? nullptr : Find(name);
    if (!source) return false;
    Start(source->IsPlaying() ? Clone(*source, delay) : *source, delay);
    return true;
}

bool SoundsMan::PlayPitch(std::string_view name, float pitch, float delay) {
    AudioSource* source = m_sfxMute ? nullptr : Find(name);
    if (!source) return false;
    // The pitch is multiplied on a copy, because on the registered source it would pile up: 1.5
    // twice would give 2.25.
    AudioSource& clone = Clone(*source, delay);
    clone.SetPitch(clone.Pitch() * pitch);
    Start(clone, delay);
    return true;
}

bool SoundsMan::Stop(std::string_view name) {
    AudioSource* source = m_sfxMute ? nullptr : Find(name);
    if (!source) return false;
    // Only the registered source stops; clones play on until their own time is up.
    if (source->IsPlaying()) source->Stop();
    return true;
}

}  // namespace tower_descent
