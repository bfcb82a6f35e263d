#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/sound_card.h"
#include "engine/audio/sound_groups.h"
#include "engine/core/world.h"

/// One playing sound, of a source or of a group.
struct Voice {
    AudioClip clip;
    float volume = 1;
    float delay = 0;  // real seconds still to wait

    Ref<const AudioSource> source;
    bool oneShot = false;

    const SoundGroup* group = nullptr;
    bool positioned = false;
    Ref<const Node> place;

    float position = 0;  // seconds into the clip
    bool paused = false;
    bool begun = false;
    SoundCard::Channel channel = 0;
};

/// The state behind `Audio`, `AudioSource` and `SoundGroups`. The frames move the voices on; the sound card, if there
/// is one, is told of them at the end of each.
class Mixer : public System {
public:
    static Mixer& Current() { return World::Use<Mixer>(); }

    /// None when there is no such file; an unreadable one is also reported.
    AudioClip Load(std::string_view path);
    bool Open(Audio::Output wanted);
    std::vector<float> Render(int sampleFrames);
    /// Begins the voices that are due and passes every change on.
    void Flush();

    template <class Test>
    void StopIf(Test matches, bool cut = true) {
        std::erase_if(voices, [&](const Voice& voice) {
            if (!matches(voice)) return false;
            if (voice.channel) card->Release(voice.channel, cut);
            return true;
        });
    }

    std::vector<Voice> voices;
    std::vector<std::string> started;
    float listenerVolume = 1;
    Ref<Node> listener;
    std::map<std::string, SoundGroup, std::less<>> groups;
    bool groupsMuted = false;

private:
    void BeginFrame(float realDelta) override;
    void EndFrame() override { Flush(); }
    void OnSceneUnloaded() override;
    void OnSuspended(bool /*suspended*/) override { Flush(); }

    void DropOrphans();
    SoundCard::Mix MixOf(const Voice& voice) const;

    std::map<std::string, AudioClip> clips;
    Audio::Output output = Audio::Output::None;
    std::unique_ptr<SoundCard> card;
};
