#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"

namespace tower_descent {

/// The game's sounds by name: each child of its node that has a source. The registry outlives the scene, so it holds
/// weak handles, and a source that has gone counts as not registered.
class SoundsMan final : public Component {
public:
    static inline std::map<std::string, Ref<AudioSource>, std::less<>> m_clips;
    static inline bool m_sfxMute = false;
    static inline Ref<SoundsMan> _instance;

    static void MuteSFX(bool mute) { m_sfxMute = mute; }
    /// A source that is already playing is cloned, and the clone plays and goes 2 s after its delay. False while
    /// muted or for a name not registered.
    static bool Play(std::string_view name, float delay);
    /// Always on a clone, whose pitch is multiplied by `pitch`.
    static bool PlayPitch(std::string_view name, float pitch, float delay);
    /// Also cancels a delayed start. False, and nothing stops, while muted.
    static bool Stop(std::string_view name);
    static AudioSource* Find(std::string_view name);

private:
    void Awake() override { _instance = *this; }
    void Start() override;
    static AudioSource& Clone(AudioSource& source, float delay);
    static void Start(AudioSource& source, float delay);
};

}  // namespace tower_descent
