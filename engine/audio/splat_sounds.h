#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

/// The sounds of a ball that splats paint. Its two fire sounds take turns, each climbing in pitch by `pith` with every
/// shot, and handing over to the other once it reaches twice its own pitch. A source that is missing stays silent.
/// `Self` is the game's own bank, so that each keeps its own live bank, step and turn.
template <class Self>
class SplatSounds : public Component {
public:
    static inline Ref<Self> _current;
    static inline float pith = 0.15f;  // the step in pitch
    static inline int indexfire = 0;   // whose turn it is

    std::vector<Ref<AudioSource>> splatSounds;
    Ref<AudioSource> fireSound;
    Ref<AudioSource> fireSound2;
    Ref<AudioSource> thudSound;
    Ref<AudioSource> badHitSound;
    Ref<AudioSource> gemCollectSound;

    void PlayFire() {
        const Ref<AudioSource>& source = indexfire == 0 ? fireSound : fireSound2;
        if (!source) return;
        source->Play();
        source->SetPitch(source->Pitch() + pith);
        if (source->Pitch() < kTopPitch) return;
        source->SetPitch(1);
        indexfire = 1 - indexfire;
    }
    /// One of the splats, drawn for looks alone.
    void PlaySplat() {
        if (!splatSounds.empty()) PlayIfThere(Random::Cosmetic().Pick(splatSounds));
    }
    void PlayBadHit() { PlayIfThere(badHitSound); }
    void PlayCollectGem() { PlayIfThere(gemCollectSound); }
    /// Ties the pitches to the time scale.
    void UpdateSpeed() {
        const float scale = Time::Scale();
        if (!splatSounds.empty() && splatSounds.front()) splatSounds.front()->SetPitch(scale);
        for (const Ref<AudioSource>* source : {&fireSound, &thudSound, &badHitSound, &gemCollectSound}) {
            if (*source) (*source)->SetPitch(scale);
        }
    }

private:
    static constexpr float kTopPitch = 2;

    static void PlayIfThere(const Ref<AudioSource>& source) {
        if (source) source->Play();
    }
    void Awake() override { _current = static_cast<Self&>(*this); }
};
