#pragma once

#include <vector>

#include "engine/core/node.h"

class AudioSource;
class Renderer;

namespace shell {

/// Makes a renderer's texture drift and jitter while it is enabled.
class UVNoise : public Component {
public:
    Vec2 uvRand{0, 1};           // direction and size of the jitter
    float frameDelay = 0.32f;    // seconds between steps
    Vec2 smoothScroll{0.5f, 0};  // per second, of which each step counts one frame only
    Ref<Renderer> renderModel;

private:
    void OnEnable() override;
    void OnDisable() override { cr->Stop(); }
    Routine Noise();

    Transient<RoutineHandle> cr;
    float smX = 0;
    float smY = 0;
};

/// The sounds of a paint-splat ball game. Its two fire sounds take turns, each climbing in pitch with every shot.
class HOPAudio_PaintSplat : public Component {
public:
    static inline Ref<HOPAudio_PaintSplat> _current;
    static inline float pith = 0.15f;  // the step in pitch
    static inline int indexfire = 0;   // whose turn it is

    std::vector<Ref<AudioSource>> splatSounds;
    Ref<AudioSource> fireSound;
    Ref<AudioSource> fireSound2;
    Ref<AudioSource> thudSound;
    Ref<AudioSource> badHitSound;
    Ref<AudioSource> gemCollectSound;
    float whooshSkip = 0.1f;
    float thudskip = 0.2f;

    void PlayFire();
    void PlaySplat();
    void PlayBadHit();
    void PlayCollectGem();
    /// Ties the pitches to the time scale.
    void UpdateSpeed();

private:
    void Awake() override { _current = this; }
};

}  // namespace shell
