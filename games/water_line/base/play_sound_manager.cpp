/*
 * Plays music on one lasting source and each sound effect on a source of its own, so effects can
 * overlap. An effect's source is removed by a routine once its clip has run its length.
 */
#include "games/water_line/base/play_sound_manager.h"

#include "games/water_line/base/asset_paths.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/player_prefs_tools.h"

namespace water_line {

void PlaySoundManager::Awake() {
    Instance = this;
    audioObj = node();
    // The source must exist before SetMusic below, which sets its volume.
    Sound = audioObj->Add<AudioSource>();
    isSound = PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Sound, true);
    SetMusic(PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Music, true));
}

void PlaySoundManager::PlayMusic(std::string_view name) {
    Sound->SetClip(GetClip(name)).SetLoop(true).SetVolume(1).Play();
}

void PlaySoundManager::SetMusic(bool on) {
    isMusic = on;
    // Music is muted and not stopped, so switching it on again needs no new Play.
    Sound->SetVolume(isMusic ? 1 : 0);
}

AudioSource* PlaySoundManager::PlayAudio(const AudioClip& clip, float volume) {
    // Callers get null when sound is off or the clip is empty, and otherwise a pointer that lasts
    // only until the removal.
    if (!isSound || !clip) return nullptr;
    auto& source = audioObj->Add<AudioSource>(clip, volume);
    source.Play();
    StartRoutine(RemoveAfter(source, clip.Length()));
    return &source;
}

Routine PlaySoundManager::RemoveAfter(Ref<AudioSource> source, float seconds) {
    co_await Seconds(seconds);
    DestroyAudio(source);
}

void PlaySoundManager::DestroyAudio(const Ref<AudioSource>& source) {
    // The source may already be gone when the wait ends.
    if (source) source->DestroyNow();
}

AudioClip PlaySoundManager::GetClip(std::string_view name) {
    return ResourceManager::Load<AudioClip>(fmt::format("{0}{1}", AssetsMgr::MusicPath, name));
}

}  // namespace water_line
