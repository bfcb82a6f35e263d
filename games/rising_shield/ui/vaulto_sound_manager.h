#pragma once

#include <vector>

#include "engine/core/node.h"
#include "games/rising_shield/play/movements.h"

class AudioSource;

namespace rising_shield {

/// The music. The first object to wake plays it and outlives every later load; the switch only fades its volume.
class VaultoSoundManager : public Component {
public:
    static inline Ref<VaultoSoundManager> instance;
    static inline float maxVolume = 0.5f;  // the volume while the music is on
    static inline float fadeTime = 0.2f;   // seconds of game time

    std::vector<Ref<AudioSource>> sounds;
    float currentVolume = 0;
    RoutineHandle adjustingVolume;

    void init();
    void playMusic();
    void startFadeOut();
    void startFadeIn();
    void fadeOut(float time, MoveState state);
    void fadeIn(float time, MoveState state);

private:
    void Awake() override { init(); }
    AudioSource* Music() const;
    void StartFade(bool in);
};

}  // namespace rising_shield
