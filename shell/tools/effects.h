#pragma once

#include <vector>

#include "engine/audio/splat_sounds.h"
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
class HOPAudio_PaintSplat : public SplatSounds<HOPAudio_PaintSplat> {
public:
    float whooshSkip = 0.1f;
    float thudskip = 0.2f;
};

}  // namespace shell
