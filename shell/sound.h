#pragma once

#include <vector>

#include "engine/core/node.h"

class AudioSource;

namespace shell {

/// The hub's sound bank. Each list holds nodes with an audio source, and an index outside a list does nothing.
class Sound : public Component {
public:
    static inline Ref<Sound> Instance;
    static inline bool SoundMusic = true;
    static inline bool SoundSfx = true;

    std::vector<Ref<Node>> SoundBG;       // background tracks, one at a time
    std::vector<Ref<Node>> SoundFX;       // effects that do not restart while they play
    std::vector<Ref<Node>> SoundMC;       // clips that do
    std::vector<Ref<Node>> SoundFXMulty;  // effects that may overlap themselves

    /// Stops the background tracks.
    void SoundStop();
    void PlaySoundBG(int index);
    void PlaySoundFX(int index);
    void PlaySoundMC(int index);
    void PlaySoundFXLoop(int index);
    /// The delay is always half a second.
    void PlaySoundFXLoopDelay(int index, float time);

private:
    static constexpr int MAXFXLOOP = 5;  // copies of each overlapping effect

    void Awake() override;
    void Start() override;
    Routine PlayIdleCopyLater(int index);
    void PlayIdleCopy(int index);

    std::vector<Ref<Node>> SoundFXLoop;  // copy j of effect i is at MAXFXLOOP * i + j
    std::vector<Ref<AudioSource>> SourceFXLoop;
    std::vector<Ref<AudioSource>> SourceSFX;
};

}  // namespace shell
