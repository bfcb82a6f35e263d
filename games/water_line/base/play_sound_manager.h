#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"

namespace water_line {

/// Plays the looping music, and each effect on a source of its own that is removed afterwards.
class PlaySoundManager final : public Component {
public:
    static inline Ref<PlaySoundManager> Instance;

    /// At full volume, whatever the switch says.
    void PlayMusic(std::string_view name);
    /// Muted music runs on.
    void SetMusic(bool on);
    void SetSound(bool on) { isSound = on; }

    /// Null when sound is off or there is no such clip.
    AudioSource* PlayAudio(std::string_view name, float volume) { return PlayAudio(GetClip(name), volume); }
    AudioSource* PlayAudio(const char* name, float volume) { return PlayAudio(GetClip(name), volume); }
    AudioSource* PlayAudio(const AudioClip& clip, float volume);
    /// Does nothing for a source that is already gone.
    static void DestroyAudio(const Ref<AudioSource>& source);
    static AudioClip GetClip(std::string_view name);

private:
    void Awake() override;
    static Routine RemoveAfter(Ref<AudioSource> source, float seconds);

    Ref<Node> audioObj;
    Ref<AudioSource> Sound;
    bool isSound = true;
    bool isMusic = true;
};

}  // namespace water_line
