/*
 * Plays the game's sounds through the audio source on each player's node and counts requests for
 * haptic pulses. The level sounds check the stored sound switch first, while the base player's own
 * methods do not. A hit goes from AudioManager to AudioManager_Pitch, which picks the clip by
 * level and the pitch by the count it is given.
 */
#include "games/cannon_tower/data/audio.h"

#include "games/cannon_tower/data/prefs.h"

namespace cannon_tower {

bool SoundOn() {
    // A missing value counts as on; only a stored 0 turns sound off.
    return prefs::GetInt(prefs::kSound, 1) != 0;
}

void SoundPlayer::SetClip(const AudioClip& clip) {
    if (audioSource) audioSource->SetClip(clip);
}

void SoundPlayer::PlaySingleSound(const AudioClip& clip, float _volume) {
    if (audioSource) audioSource->PlayOneShot(clip, _volume);
}

void SoundPlayer::PlayMusic() {
    if (audioSource) audioSource->Play();
}

void SoundPlayer::StopMusic() {
    if (audioSource) audioSource->Stop();
}

void SoundPlayer::PauseMusic() {
    if (audioSource) audioSource->Pause();
}

void SoundPlayer::SetVolume(float volume) {
    if (audioSource) audioSource->SetVolume(std::clamp(volume, 0.0f, 1.0f));
}

void AudioManager::Awake() {
    SoundPlayer::Awake();
    if (!instance) instance = this;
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

void AudioManager_Pitch::Awake() {
    SoundPlayer::Awake();
    if (!instance) instance = this;
    SetClipCounter();
}

void AudioManager_Pitch::SetClipCounter() {
    // The clip follows the level and wraps: with 5 clips, levels 1 and 6 both give 0. The empty
    // test comes first because the modulo would divide by zero.
    counter = perfectClips.empty() ? 0 : prefs::PositiveMod(prefs::CurrentLevel() - 1, std::ssize(perfectClips));
}

void AudioManager_Pitch::PlayPerfectSound(int _perfectCounter) {
    Log::Info("SSSSSSSSSS=" + std::to_string(_perfectCounter));
    if (!SoundOn()) return;
    Log::Info("SSSSSSSSSS111=" + std::to_string(_perfectCounter));
    if (!audioSource || perfectClips.empty()) return;
    // A count of 1 plays at pitch 1.0, 2 at 1.1, and 21 reaches 3.0, where the clamp holds it.
    const float pitch = 1 + 0.1f * static_cast<float>(_perfectCounter - 1);
    audioSource->SetPitch(std::clamp(pitch, 0.1f, kMaxPitch));
    // The modulo keeps the index in range even if the list has shrunk since counter was set.
    audioSource->PlayOneShot(perfectClips[counter % perfectClips.size()], 0.08f);
}

CustomHaptic& CustomHaptic::instance() {
    // Awake has to set m_instance during Add, because the return dereferences it straight away.
    if (!m_instance) Node::Create("CustomHaptic").Add<CustomHaptic>();
    return *m_instance;
}

void CustomHaptic::Awake() {
    if (!m_instance) {
        m_instance = this;
    } else if (m_instance.Get() != this) {
        // A second copy takes its whole node with it, not just the component, and leaves
        // HapticStatus as it was.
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
