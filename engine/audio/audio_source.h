#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

/// Plays one clip of its own and any number of one-shots, which all follow its volume, pitch and mute as these change.
/// Sound runs in real time, whatever the time scale. It stops when the source is disabled, deactivated or destroyed,
/// and such a source does not begin to play.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClip clip = {}, float volume = 1) : clip(std::move(clip)), volume(volume) {}

    const AudioClip& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    AudioSource& SetClip(AudioClip value);
    /// May be above 1.
    float Volume() const { return volume; }
    AudioSource& SetVolume(float value);
    /// A factor on the speed.
    float Pitch() const { return pitch; }
    AudioSource& SetPitch(float value);
    bool Loop() const { return loop; }
    AudioSource& SetLoop(bool value);
    /// A muted source plays on unheard.
    bool Muted() const { return muted; }
    AudioSource& SetMuted(bool value);
    /// Plays whenever it is enabled on an active node, and now if it already is.
    AudioSource& PlayOnEnable();

    /// From the clip's start, or from where it was paused.
    void Play();
    /// Counts as playing while it waits.
    void PlayDelayed(float realSeconds);
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// These two act on the one-shots too.
    void Stop();
    void Pause();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool CanPlay() const;

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;
    bool playOnEnable = false;
};
