#pragma once

#include "engine/audio/audio_clip.h"
#include "games/water_line/play/flow_object.h"
#include "shell/water_singleton.h"

class Collider2D;

namespace water_line {

/// Pours a level's water, counts it in the cups, and decides whether the level is won or lost.
class FlowObjectGenerator final : public shell::WaterSingleton<FlowObjectGenerator> {
public:
    Ref<Node> particlesParent;

    void StartGenerator(const FlowEmissionInfo& info, const std::vector<FlowEmissionInfo>& infos,
                        std::vector<Ref<ObsCup>> cups);
    void StartGenerator() { isCanGeneratoring = true; }
    /// A drop entered or left the cup that this area belongs to.
    void ChangeFlowState(FlowObject& fo, FlowObject::LIFESTATE life, const Collider2D& collider);
    /// Wins the level if every cup is full. Otherwise only the `last` check loses it.
    void CheckResult(bool last);
    void ClearAll();
    /// Stops the countdown and the water sound's wait.
    void DesProcessing();

private:
    void Update() override;
    void PlayWaterSound();
    Routine StartTimer();
    Routine PauseTime();
    Routine YieldSoundStop(float time);

    std::vector<Ref<FlowObject>> allFlows;
    bool isCanGeneratoring = false;
    int waitTime = 0;
    int waitOutTime = 0;  // seconds left
    std::vector<FlowEmissionInfo> emissDatas;
    std::vector<Ref<ObsCup>> listCup;
    RoutineHandle startTimerCoroutine;
    bool isSoundPlaying = false;
    AudioClip waterClip;
};

}  // namespace water_line
