#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"

namespace cannon_tower {

/// A player of one source: its own clip, and one-shots that ignore the sound switch.
class SoundPlayer : public Component {
public:
    Ref<AudioSource> audioSource;

    void SetClip(const AudioClip& clip);
    void PlaySingleSound(const AudioClip& clip) { PlaySingleSound(clip, 1); }
    void PlaySingleSound(const AudioClip& clip, float _volume);
    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    /// Clamped to 0..1.
    void SetVolume(float volume);

protected:
    void Awake() override { audioSource = node().GetOrAdd<AudioSource>(); }
};

/// The one-shot sounds of failing and clearing.
class AudioManager final : public SoundPlayer {
public:
    static inline Ref<AudioManager> instance;

    AudioClip FireSound, LevelFailSound, LevelClearSound, MapLevelClear;

    void PlayFireSound(int _perfectCounter);
    void PlayLevelFailSound();
    void PlayLevelClearSound();
    void PlayMapLevelClearSound();

private:
    void Awake() override;
};

/// The hit sound, whose pitch rises with every shot of a burst.
class AudioManager_Pitch final : public SoundPlayer {
public:
    static inline Ref<AudioManager_Pitch> instance;
    /// The source clamps pitch here; the formula alone would go higher.
    static constexpr float kMaxPitch = 3;

    std::vector<AudioClip> perfectClips;
    int counter = 0;

    void SetClipCounter();
    void PlayPerfectSound(int _perfectCounter);

private:
    void Awake() override;
};

/// Where the game asks for haptic pulses. It reads the switch and makes no vibration.
class CustomHaptic final : public Component {
public:
    static inline int HapticStatus = 1;
    static inline Ref<CustomHaptic> m_instance;

    static CustomHaptic& instance();
    void Trigger_Light();
    void Trigger_Medium();
    void Trigger_Heavy();

    /// Pulses asked for since the scene began; none of them vibrates.
    static inline int pulses = 0;

private:
    void Awake() override;
};

/// Whether the stored sound switch lets sounds play.
bool SoundOn();

}  // namespace cannon_tower
