#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"

// Sounds played by name through the scene's named audio sources, with a stored mute.
namespace VornAudio {

class SoundAsset;
class AudioSourceController;

/// A chain of volume factors.
struct SoundLayer {
    std::shared_ptr<SoundLayer> parent;
    float volume = 1;

    /// Its own volume times its parents'; a chain that loops back stops at the first layer met again.
    float Volume() const;
};

enum class ESoundSequenceType { Sequential = 0, Shuffle = 1, Random = 2 };

/// How to play one clip.
struct PlaySoundCommand {
    AudioClip audioClip;
    float volume = 1;
    bool setAndPlay = false;  // load it into the source and play it, rather than a one-shot
    std::string audioSourceName;
    bool loop = false;
    float pitch = 1;
    std::shared_ptr<SoundLayer> soundlayer;
    std::shared_ptr<SoundAsset> fallbackSoundAsset;  // used when there is no clip

    void Clear();
    float Volume() const { return soundlayer ? volume * soundlayer->Volume() : volume; }
};

/// Something that fills a command for its next play.
class Sound {
public:
    virtual ~Sound() = default;

    PlaySoundCommand playSoundCommand;

    virtual void UpdatePlaySoundCommand(PlaySoundCommand& command) = 0;
    PlaySoundCommand& NextPlaySoundCommand() {
        UpdatePlaySoundCommand(playSoundCommand);
        return playSoundCommand;
    }
    PlaySoundCommand& LastPlaySoundCommand() { return playSoundCommand; }
};

/// Picks one of its entries at each play.
class SoundSequence : public Sound {
public:
    struct SoundProperty {
        PlaySoundCommand sound;
    };

    ESoundSequenceType sequenceType = ESoundSequenceType::Sequential;
    std::vector<SoundProperty> sounds{SoundProperty{}};
    std::string audioSourceName;
    float masterVolume = 1;
    std::shared_ptr<SoundLayer> soundLayer;

    int CurrentIndex() const { return currentIndex; }
    void UpdatePlaySoundCommand(PlaySoundCommand& command) override;
    /// The same, refusing to follow a fallback it has already passed through.
    void Fill(PlaySoundCommand& command, std::vector<const SoundAsset*>& visited);

private:
    int PickIndex();

    int currentIndex = 0;
    std::vector<int> shuffledIndices;
    int currentShuffleIndex = -1;
};

/// A named sound of the project.
class SoundAsset {
public:
    explicit SoundAsset(std::string name) : name(std::move(name)) {}
    virtual ~SoundAsset() = default;

    std::string name;

    virtual Sound* GetSound() = 0;
    std::string ToString() const { return "[SoundAsset] " + name; }
};

class SoundSequenceAsset : public SoundAsset {
public:
    using SoundAsset::SoundAsset;

    SoundSequence soundSequence;

    Sound* GetSound() override { return &soundSequence; }
};

/// A sound given by asset or by name.
struct SoundProperty {
    enum class EPropertyType { Asset = 0, ByName = 1 };

    EPropertyType type = EPropertyType::Asset;
    std::shared_ptr<SoundAsset> soundAsset;
    std::string soundName;

    bool Valid() const { return type == EPropertyType::ByName || soundAsset != nullptr; }
    std::string ToString() const;
};

/// The scene's player of sounds and keeper of the mute.
class AudioManager : public Component {
public:
    std::vector<Ref<AudioSourceController>> defaultSoundAudioSources;
    std::vector<std::shared_ptr<SoundAsset>> soundAssetsCallableByName;

    static inline Ref<AudioManager> instance;
    static constexpr const char* lastLaunchMuteSaveKey = "Mute";

    static AudioManager* Instance() { return instance.Get(); }

    bool Mute() const { return mute; }
    void SetMute(bool value);

    void Register(AudioSourceController& controller);
    void Unregister(AudioSourceController& controller);
    AudioSourceController* MainActiveAudioSourceController() const;
    AudioSourceController* Find(const std::string& name) const;

    void PlaySound(const std::string& soundName, float volume = 1);
    void PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume = 1);
    void PlaySound(const SoundProperty& soundProperty, float volume = 1);
    void PlaySound(Sound& sound, float volume = 1);
    void PlaySound(const PlaySoundCommand& playSoundCommand, float volume = 1);
    void SetAndPlaySound(AudioSourceController* controller, const AudioClip& clip, float volumeScale, bool loop,
                         float pitch);
    void PlaySound(const AudioClip& clip, AudioSourceController* controller, float volumeScale);
    void PlaySound(const AudioClip& clip, AudioSource* audioSource, float volumeScale);
    void PlaySound(const AudioClip& clip, float volumeScale);
    void PlaySound(const AudioClip& clip, AudioSource* audioSource) { PlaySound(clip, audioSource, 1); }

private:
    void Awake() override;
    void OnDestroy() override;

    std::map<std::string, Sound*> soundByName;
    std::map<std::string, Ref<AudioSourceController>> audioSourceByNames;
    bool mute = false;
};

/// Applies volume, pitch and the mute to the audio source beside it each frame.
class AudioSourceController : public Component {
public:
    struct NotAnimatable {
        float baseVolume = 1;
        float basePitch = 1;
    };

    NotAnimatable notAnimatable;
    float animatedVolumePercent = 1;
    float animatedPitchPercent = 1;

    bool Valid() const { return node().ActiveInTree() && Enabled(); }
    float VolumeScale() const { return volumeScale; }
    void SetVolumeScale(float value) { volumeScale = value; }
    float PitchScale() const { return pitchScale; }
    void SetPitchScale(float value) { pitchScale = value; }
    AudioSource* GetAudioSource() const { return audioSource.Get(); }

private:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    float volumeScale = 1;
    float pitchScale = 1;
    Ref<AudioSource> audioSource;
};

/// Plays a sound at each click of the button on its node.
class PlaySoundOnClick : public Component {
public:
    SoundProperty sound;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnClick();
};

/// Plays sounds from animation events, or once each time an animated flag turns on.
class AnimationEvent_PlaySound : public Component {
public:
    enum class EPlayFilter { None = 0, DontPlayInReverse = 1, PlayOnlyInReverse = 2 };

    bool playSound = false;
    SoundProperty sound;
    EPlayFilter playFilter = EPlayFilter::None;
    Ref<Animator> animator;

    void PlaySound();
    void PlaySoundByName(const std::string& soundName);
    void PlaySoundByAsset(const std::shared_ptr<SoundAsset>& soundAssetObject);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool Allowed() const;

    bool soundPlayed = false;
};

/// A tool that removes a previewed source's node once it has finished playing.
class Editor_PreviewSoundController : public Component {
public:
    Ref<AudioSource> watchedAudioSource;

    static Editor_PreviewSoundController& Create(AudioSource& watchedAudioSource);

private:
    void LateUpdate() override;
};

}  // namespace VornAudio
