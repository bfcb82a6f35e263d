#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace VornTime {

/// A stack of named pause requests that freezes game time, with a frame delta that runs on in real time meanwhile.
/// It makes itself on first use.
class VornTime : public Component {
public:
    static inline const std::string mc_oDefaultPauseName;
    static inline Event<bool> onPause;
    static inline Ref<VornTime> ms_oInstance;
    static inline bool ms_bApplicationEnd = false;

    float maxDeltaTime = 0.1f;

    static float DeltaTime();
    static bool Paused();
    static void SetPaused(bool value) { Pause(mc_oDefaultPauseName, value, false); }
    static void Pause(const std::string& a_rPauseName, bool a_bPause, bool a_bStackUpSamePause);
    static void Pause(bool a_bPause, bool a_bStackUpSamePause) {
        Pause(mc_oDefaultPauseName, a_bPause, a_bStackUpSamePause);
    }
    static bool IsTheCurrentPauseName(const std::string& a_rPauseName);
    static bool ContainsTheCurrentPauseName(const std::vector<std::string>& a_rPauseNames);

    const std::vector<std::string>& PauseNames() const { return pauseNamesStack; }

private:
    static VornTime* TryCreateInstanceIfNeeded();

    void Awake() override;
    void OnDestroy() override;
    void OnAppQuit() override { ms_bApplicationEnd = true; }
    void Update() override;

    void DoPause(const std::string& name, bool pause, bool stackUp);
    void OnPause(bool paused);

    float deltaTime = 0;
    float lastUpdateRealTime = 0;
    std::vector<std::string> pauseNamesStack;
    bool paused = false;
};

}  // namespace VornTime
