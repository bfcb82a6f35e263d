#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

class Node;

struct SoundGroup {
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    /// Played at a node, it is full up to the first distance from the listener and fades to silence at the second.
    float fullWithin = 12.5f;
    float silentAt = 20;
};

/// Sounds played by name, with no source of their own. Sounds, names and the mute all end with the scene.
class SoundGroups {
public:
    /// Replaces a group of that name.
    static void Define(std::string name, SoundGroup group);
    /// A plain group for each Ogg file in a resource folder, named like its clip.
    static void DefineFolder(std::string_view folder);

    /// An unknown name is reported as an error; an empty one does nothing.
    static void Play(std::string_view name, float volume = 1);
    /// The sound follows the node, and ends if that is destroyed.
    static void PlayAt(std::string_view name, Node& node, float volume = 1);
    static bool IsPlaying(std::string_view name);
    static void Stop(std::string_view name);
    static void StopAt(const Node& node);

    /// Covers groups only, not sources.
    static bool Muted();
    static void SetMuted(bool muted);
};
