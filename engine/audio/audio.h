#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

/// What all sounds share. Whether one is playing follows the frames alone, so a run is the same with any output.
class Audio {
public:
    enum class Output { None, Speakers, Loopback };
    static constexpr int kLoopbackRate = 44100;

    /// A factor on every sound. It outlives scenes.
    static float ListenerVolume();
    static void SetListenerVolume(float volume);
    /// Where sounds with a position are heard from; the origin while there is none.
    static void SetListener(Node& node);

    /// For the platform: the output is `None` until this is called. False, and silent, if it cannot be opened.
    static bool Open(Output output);
    /// With the loopback output: the next samples, left and right in turn.
    static std::vector<float> Render(int sampleFrames);
    /// The names of the clips that were audible when they started. Not kept while the output is `Speakers`.
    static const std::vector<std::string>& Started();
};
