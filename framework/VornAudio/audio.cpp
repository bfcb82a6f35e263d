/*
 * Turns a request to play a sound into a call on an audio source. A name or asset is resolved to a
 * Sound, which fills its PlaySoundCommand with a clip and settings; AudioManager then picks a
 * controller and either loads the clip into its source or plays a one-shot. Controllers register
 * with the manager under their node's name and write volume, pitch and mute to their source in
 * LateUpdate. The button and animation components at the end are callers that feed this path. The
 * manager has to wake before the controllers that are to be found by name.
 */
#include "framework/VornAudio/audio.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "engine/services/store.h"
#include "engine/ui/button.h"
#include "framework/GameFramework/singleton.h"
#include "framework/VornButton/button.h"

namespace VornAudio {

float SoundLayer::Volume() const {
    float product = 1;
    std::vector<const SoundLayer*> visited;
    for (const SoundLayer* layer = this; layer; layer = layer->parent.get()) {
        // The check comes before the multiplication, so a layer in a loop counts once: 0.5 whose
        // parent is 0.8, whose parent is the first again, gives 0.4.
        if (std::ranges::find(visited, layer) != visited.end()) break;
        visited.push_back(layer);
        product *= layer->volume;
    }
    return product;
}

void PlaySoundCommand::Clear() {
    fallbackSoundAsset = nullptr;
    audioClip = {};
    setAndPlay = false;
    volume = 1;
    loop = false;
    pitch = 1;
    audioSourceName.clear();
}

// SoundSequence

int SoundSequence::PickIndex() {
    // There must be at least one sound, since the count is a divisor below; Fill returns early on
    // an empty list.
    const int count = static_cast<int>(sounds.size());
    switch (sequenceType) {
        case ESoundSequenceType::Sequential: return (currentIndex + 1) % count;
        case ESoundSequenceType::Random: return Random::Shared().Range(0, count);
        case ESoundSequenceType::Shuffle: {
            // A new order is drawn when none exists, when the number of sounds has changed or when
            // the last order is used up. The first of these also replaces the starting index of -1
            // before it can be used.
            if (shuffledIndices.empty() || static_cast<int>(shuffledIndices.size()) != count ||
                currentShuffleIndex >= static_cast<int>(shuffledIndices.size())) {
                currentShuffleIndex = 0;
                std::vector<int> left(count);
                std::iota(left.begin(), left.end(), 0);
                shuffledIndices = Random::Shared().DrawOut(left);
            }
            return shuffledIndices[currentShuffleIndex++];
        }
    }
    return 0;
}

void SoundSequence::UpdatePlaySoundCommand(PlaySoundCommand& command) {
    std::vector<const SoundAsset*> visited;
    Fill(command, visited);
}

// Clearing first means that each early return leaves a command without a clip, which AudioManager
// drops silently.
void SoundSequence::Fill(PlaySoundCommand& command, std::vector<const SoundAsset*>& visited) {
    command.Clear();
    // An empty sequence has nothing to play.
    if (sounds.empty()) return;
    currentIndex = PickIndex();
    const PlaySoundCommand& entry = sounds[currentIndex].sound;
    const SoundAsset* fallback = entry.fallbackSoundAsset.get();
    if (!entry.audioClip && fallback) {
        // The list is shared by the whole chain of sequences, so a loop ends. If A falls back to B
        // and B to A, starting from A visits B, then A, and stops when B comes up again.
        if (std::ranges::find(visited, fallback) != visited.end()) return;
        visited.push_back(fallback);
        // Only a sequence can take the visited list along; another kind of sound gets just the
        // command. Either way the entry's own volume, pitch and source name are not used, as the
        // fallback supplies them.
        if (auto* sequence = dynamic_cast<SoundSequence*>(entry.fallbackSoundAsset->GetSound())) {
            sequence->Fill(command, visited);
        } else if (Sound* other = entry.fallbackSoundAsset->GetSound()) {
            other->UpdatePlaySoundCommand(command);
        }
    } else {
        command.audioClip = entry.audioClip;
        command.volume = entry.volume;
        command.audioSourceName = entry.audioSourceName;
        command.setAndPlay = entry.setAndPlay;
        command.loop = entry.loop;
        command.pitch = entry.pitch;
        command.soundlayer = entry.soundlayer;
    }
    // Inner sequences have finished by now, so the source name and layer set nearest the clip win,
    // and this sequence only fills gaps.
    if (!audioSourceName.empty() && command.audioSourceName.empty()) command.audioSourceName = audioSourceName;
    if (soundLayer && !command.soundlayer) command.soundlayer = soundLayer;
    // Each sequence passed through applies its factor: an entry at 0.5 in a fallback sequence at
    // 0.8, reached from one at 0.5, ends at 0.2.
    command.volume *= masterVolume;
}

std::string SoundProperty::ToString() const {
    if (type == EPropertyType::ByName) return "[SoundProperty] Type : ByName Sound Name : " + soundName;
    return "[SoundProperty] Type : Asset Sound Asset : " + (soundAsset ? soundAsset->ToString() : std::string("null"));
}

// AudioManager

void AudioManager::Awake() {
    if (!GameFramework::TakeSingletonSlot(instance, *this)) return;
    for (const auto& asset : soundAssetsCallableByName) {
        // With duplicate names the first asset keeps the name. The map holds plain pointers, so
        // the assets must stay alive in soundAssetsCallableByName while it is used.
        if (asset) soundByName.try_emplace(asset->name, asset->GetSound());
    }
    mute = Saved().GetInt(lastLaunchMuteSaveKey, 0) != 0;
    Saved().SetInt(lastLaunchMuteSaveKey, mute ? 1 : 0);
}

void AudioManager::OnDestroy() {
    GameFramework::ReleaseSingletonSlot(instance, *this);
}

void AudioManager::SetMute(bool value) {
    mute = value;
    Saved().SetInt(lastLaunchMuteSaveKey, mute ? 1 : 0);
}

void AudioManager::Register(AudioSourceController& controller) {
    // The first controller to register a name keeps it, and later ones with the same name are
    // ignored.
    audioSourceByNames.try_emplace(controller.node().Name(), &controller);
}

void AudioManager::Unregister(AudioSourceController& controller) {
    const auto found = audioSourceByNames.find(controller.node().Name());
    // The pointer is compared so that destroying a controller with a duplicate name does not
    // remove the one that holds the entry. The lookup uses the node's present name, so the node
    // must not be renamed while registered.
    if (found != audioSourceByNames.end() && found->second.Get() == &controller) audioSourceByNames.erase(found);
}

AudioSourceController* AudioManager::Find(const std::string& name) const {
    const auto found = audioSourceByNames.find(name);
    return found == audioSourceByNames.end() ? nullptr : found->second.Get();
}

AudioSourceController* AudioManager::MainActiveAudioSourceController() const {
    // List order is priority: the first controller that is enabled on an active node is taken.
    for (const auto& controller : defaultSoundAudioSources) {
        if (controller && controller->Valid()) return controller.Get();
    }
    Log::Warning("No Audio Source Controller Available!");
    return nullptr;
}

void AudioManager::PlaySound(const std::string& soundName, float volume) {
    const auto found = soundByName.find(soundName);
    if (found == soundByName.end() || !found->second) {
        Log::Warning("Sound not found : " + soundName);
        return;
    }
    PlaySound(*found->second, volume);
}

void AudioManager::PlaySound(const std::shared_ptr<SoundAsset>& soundAsset, float volume) {
    Sound* sound = soundAsset ? soundAsset->GetSound() : nullptr;
    if (!sound) {
        Log::Warning("SoundAsset null");
        return;
    }
    PlaySound(*sound, volume);
}

void AudioManager::PlaySound(const SoundProperty& soundProperty, float volume) {
    if (soundProperty.type == SoundProperty::EPropertyType::ByName) {
        PlaySound(soundProperty.soundName, volume);
    } else {
        PlaySound(soundProperty.soundAsset, volume);
    }
}

void AudioManager::PlaySound(Sound& sound, float volume) {
    // Filling the command moves the sequence on, even if the mute then stops the clip from
    // playing. The result stays in the sound, where LastPlaySoundCommand returns it.
    sound.UpdatePlaySoundCommand(sound.playSoundCommand);
    PlaySound(sound.playSoundCommand, volume);
}

void AudioManager::PlaySound(const PlaySoundCommand& command, float volume) {
    // A command without a clip plays nothing.
    if (!command.audioClip) return;
    const float v = command.Volume();
    AudioSourceController* controller = nullptr;
    if (!command.audioSourceName.empty()) {
        controller = Find(command.audioSourceName);
        // A missing name is not fatal: the controller stays null, and both paths below then use
        // the main active one.
        if (!controller) Log::Warning("Audio source controller : " + command.audioSourceName + " not found.");
    }
    if (command.setAndPlay) {
        SetAndPlaySound(controller, command.audioClip, v * volume, command.loop, command.pitch);
    } else {
        PlaySound(command.audioClip, controller, v * volume);
    }
}

// The mute is not tested here, so a loop started while muted is already playing when sound comes
// back; until then the controller's LateUpdate keeps the source muted.
void AudioManager::SetAndPlaySound(AudioSourceController* controller, const AudioClip& clip, float volumeScale,
                                   bool loop, float pitch) {
    if (!controller) controller = MainActiveAudioSourceController();
    if (!controller || !controller->GetAudioSource()) return;
    AudioSource& source = *controller->GetAudioSource();
    source.SetClip(clip);
    source.SetLoop(loop);
    // Volume and pitch go through the controller because its LateUpdate overwrites whatever is set
    // on the source directly.
    controller->SetVolumeScale(volumeScale);
    controller->SetPitchScale(pitch);
    if (source.node().ActiveInTree() && source.Enabled()) {
        source.Play();
    } else {
        source.PlayOnEnable();
    }
}

void AudioManager::PlaySound(const AudioClip& clip, AudioSourceController* controller, float volumeScale) {
    if (mute) return;
    if (!controller) controller = MainActiveAudioSourceController();
    PlaySound(clip, controller ? controller->GetAudioSource() : nullptr, volumeScale);
}

void AudioManager::PlaySound(const AudioClip& clip, AudioSource* audioSource, float volumeScale) {
    if (mute) return;
    if (!audioSource) {
        PlaySound(clip, volumeScale);
        return;
    }
    // A one-shot for an inactive or disabled source is dropped, unlike a set-and-play sound, which
    // is passed to PlayOnEnable.
    if (audioSource->node().ActiveInTree() && audioSource->Enabled()) audioSource->PlayOneShot(clip, volumeScale);
}

void AudioManager::PlaySound(const AudioClip& clip, float volumeScale) {
    if (mute) return;
    AudioSourceController* main = MainActiveAudioSourceController();
    AudioSource* source = main ? main->GetAudioSource() : nullptr;
    if (source && source->node().ActiveInTree() && source->Enabled()) source->PlayOneShot(clip, volumeScale);
}

// AudioSourceController

void AudioSourceController::Awake() {
    audioSource = node().Get<AudioSource>();
    // Without a manager at this moment the controller is not registered, and nothing here tries
    // again later.
    if (AudioManager* manager = AudioManager::Instance()) manager->Register(*this);
}

void AudioSourceController::OnDestroy() {
    if (AudioManager* manager = AudioManager::Instance()) manager->Unregister(*this);
}

void AudioSourceController::LateUpdate() {
    AudioSource* source = audioSource.Get();
    if (!source) return;
    const AudioManager* manager = AudioManager::Instance();
    source->SetMuted(manager && manager->Mute());
    // The product is rebuilt from its factors each frame, so nothing accumulates: 0.5 animated,
    // 0.8 base and a scale of 1 give 0.4.
    source->SetVolume(animatedVolumePercent * notAnimatable.baseVolume * volumeScale);
    source->SetPitch(animatedPitchPercent * notAnimatable.basePitch * pitchScale);
}

// PlaySoundOnClick

void PlaySoundOnClick::Awake() {
    if (auto* button = node().Get<ui::Button>()) button->onClick.Subscribe(*this, [this] { OnClick(); });
    if (auto* button = node().Get<VornButton::Button>()) button->onClick.Subscribe(*this, [this] { OnClick(); });
}

void PlaySoundOnClick::OnDestroy() {
    if (auto* button = node().Get<ui::Button>()) button->onClick.Unsubscribe(*this);
    if (auto* button = node().Get<VornButton::Button>()) button->onClick.Unsubscribe(*this);
}

void PlaySoundOnClick::OnClick() {
    if (!sound.Valid()) {
        Log::Warning("Sound not valid : " + sound.ToString() + " Played by " + TypeName());
        return;
    }
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound, 1);
}

// AnimationEvent_PlaySound

void AnimationEvent_PlaySound::Awake() {
    if (!animator) animator = node().Get<Animator>();
}

void AnimationEvent_PlaySound::OnEnable() {
    // Both flags are cleared so that a state left over from before the component was disabled
    // neither plays nor blocks a sound.
    playSound = false;
    soundPlayed = false;
}

bool AnimationEvent_PlaySound::Allowed() const {
    if (playFilter == EPlayFilter::None) return true;
    // The signs multiply, so a state at -1 on an animator at -1 counts as forward. Without an
    // initialized animator the speed is taken as 1, and a speed of 0 passes both filters.
    const float speed = animator && animator->IsInitialized() ? animator->StateSpeed() * animator->speed : 1;
    return playFilter == EPlayFilter::DontPlayInReverse ? speed >= 0 : speed <= 0;
}

void AnimationEvent_PlaySound::PlaySound() {
    AudioManager* manager = AudioManager::Instance();
    if (manager && Allowed()) manager->PlaySound(sound, 1);
}

void AnimationEvent_PlaySound::PlaySoundByName(const std::string& soundName) {
    AudioManager* manager = AudioManager::Instance();
    if (manager && Allowed()) manager->PlaySound(soundName, 1);
}

void AnimationEvent_PlaySound::PlaySoundByAsset(const std::shared_ptr<SoundAsset>& soundAssetObject) {
    AudioManager* manager = AudioManager::Instance();
    if (manager && soundAssetObject && Allowed()) manager->PlaySound(soundAssetObject, 1);
}

void AnimationEvent_PlaySound::Update() {
    if (!playSound) {
        soundPlayed = false;
        return;
    }
    // A refusal leaves soundPlayed false, so the sound can still play later if the direction
    // changes while the flag is on.
    if (soundPlayed || !Allowed()) return;
    soundPlayed = true;
    if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(sound, 1);
}

// Editor_PreviewSoundController

Editor_PreviewSoundController& Editor_PreviewSoundController::Create(AudioSource& watchedAudioSource) {
    // The preview sits on the watched source's own node, so destroying its node removes both. The
    // source must be playing by the first LateUpdate, or the node goes at once.
    auto& preview = watchedAudioSource.node().Add<Editor_PreviewSoundController>();
    preview.watchedAudioSource = watchedAudioSource;
    return preview;
}

void Editor_PreviewSoundController::LateUpdate() {
    if (!watchedAudioSource || !watchedAudioSource->IsPlaying()) node().DestroyNow();
}

}  // namespace VornAudio
