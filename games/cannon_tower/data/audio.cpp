#include "games/cannon_tower/data/audio.h"

#include "games/cannon_tower/data/prefs.h"

namespace cannon_tower {

bool SoundOn() {
    return prefs::GetInt(prefs::kSound, 1) != 0;
}

void AudioManager::Awake() {
    if (!instance) instance = this;
    audioSource = node().GetOrAdd<AudioSource>();
}

void AudioManager::PlayFireSound(int _perfectCounter) {
    if (!SoundOn()) return;
    if (AudioManager_Pitch::instance) AudioManager_Pitch::instance->PlayPerfectSound(_perfectCounter);
}

void AudioManager::PlayLevelFailSound() {
    if (SoundOn()) PlaySingleSound(LevelFailSound, 0.7f);
}

void AudioManager::PlayLevelClearSound() {
    if (SoundOn()) PlaySingleSound(LevelClearSound, 1);
}

void AudioManager::PlayMapLevelClearSound() {
    if (SoundOn()) PlaySingleSound(MapLevelClear, 1);
}

void AudioManager::SetClip(const AudioClip& clip) {
    if (audioSource) audioSource->SetClip(clip);
}

void AudioManager::PlaySingleSound(const AudioClip& clip) {
    PlaySingleSound(clip, 1);
}

void AudioManager::PlaySingleSound(const AudioClip& clip, float _volume) {
    if (audioSource) audioSource->PlayOneShot(clip, _volume);
}

void AudioManager::PlayMusic() {
    if (audioSource) audioSource->Play();
}

void AudioManager::StopMusic() {
    if (audioSource) audioSource->Stop();
}

void AudioManager::PauseMusic() {
    if (audioSource) audioSource->Pause();
}

void AudioManager::SetVolume(float volume) {
    if (audioSource) audioSource->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void AudioManager_Pitch::Awake() {
    if (!instance) instance = this;
    audioSource = node().GetOrAdd<AudioSource>();
    SetClipCounter();
}

void AudioManager_Pitch::SetClipCounter() {
    counter = perfectClips.empty() ? 0 : prefs::PositiveMod(prefs::CurrentLevel() - 1, std::ssize(perfectClips));
}

void AudioManager_Pitch::PlayPerfectSound(int _perfectCounter) {
    Log::Info("SSSSSSSSSS=" + std::to_string(_perfectCounter));
    if (!SoundOn()) return;
    Log::Info("SSSSSSSSSS111=" + std::to_string(_perfectCounter));
    if (!audioSource || perfectClips.empty()) return;
    const float pitch = 1 + 0.1f * static_cast<float>(_perfectCounter - 1);
    audioSource->SetPitch(std::clamp(pitch, 0.1f, kMaxPitch));
    audioSource->PlayOneShot(perfectClips[counter % perfectClips.size()], 0.08f);
}

void AudioManager_Pitch::SetClip(const AudioClip& clip) {
    if (audioSource) audioSource->SetClip(clip);
}

void AudioManager_Pitch::PlaySingleSound(const AudioClip& clip) {
    PlaySingleSound(clip, 1);
}

void AudioManager_Pitch::PlaySingleSound(const AudioClip& clip, float _volume) {
    if (audioSource) audioSource->PlayOneShot(clip, _volume);
}

void AudioManager_Pitch::PlayMusic() {
    if (audioSource) audioSource->Play();
}

void AudioManager_Pitch::StopMusic() {
    if (audioSource) audioSource->Stop();
}

void AudioManager_Pitch::PauseMusic() {
    if (audioSource) audioSource->Pause();
}

void AudioManager_Pitch::SetVolume(float volume) {
    if (audioSource) audioSource->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

CustomHaptic& CustomHaptic::Instance() {
    if (!m_instance) Node::Create("CustomHaptic").Add<CustomHaptic>();
    return *m_instance;
}

void CustomHaptic::Awake() {
    if (!m_instance) {
        m_instance = this;
    } else if (m_instance.Get() != this) {
        node().Destroy();
        return;
    }
    HapticStatus = prefs::GetInt("HapticStatus", HapticStatus);
}

void CustomHaptic::Trigger_Light() {
    (void)prefs::GetInt(prefs::kHaptic, 1);
    ++pulses;
}

void CustomHaptic::Trigger_Medium() {
    (void)prefs::GetInt(prefs::kHaptic, 1);
    ++pulses;
}

void CustomHaptic::Trigger_Heavy() {
    (void)prefs::GetInt(prefs::kHaptic, 1);
    ++pulses;
}

}  // namespace cannon_tower
