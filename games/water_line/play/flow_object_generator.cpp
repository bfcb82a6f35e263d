/*
 * Runs the pour from first drop to verdict. `StartGenerator` copies the taps' settings, `Update`
 * ticks them until all are done, and then a countdown leads to the last check through the play
 * view. Meanwhile drops crossing cup areas change the cups' counts through `ChangeFlowState`,
 * which can win the level early. `ClearAll` has to run between levels.
 */
#include "games/water_line/play/flow_object_generator.h"

#include "engine/physics2d/physics2d.h"
#include "games/water_line/base/asset_paths.h"
#include "games/water_line/base/play_sound_manager.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/views/play_view.h"

namespace water_line {
namespace {

/// How long a drop that enters a cup holds the countdown, before its present second starts again.
constexpr float kCountdownPause = 0.1f;

}  // namespace

void FlowObjectGenerator::StartGenerator(const FlowEmissionInfo& info, const std::vector<FlowEmissionInfo>& infos,
                                         std::vector<Ref<ObsCup>> cups) {
    DesProcessing();
    emissDatas = {info};
    emissDatas.insert(emissDatas.end(), infos.begin(), infos.end());
    listCup = std::move(cups);
    for (FlowEmissionInfo& emission : emissDatas) {
        emission.Init();
        // Keeps the longest wait: taps with 10 and 15 give 15. This relies on `ClearAll` having
        // zeroed both values, since a shorter wait than an earlier one would not refill
        // `waitOutTime`.
        if (emission.waitTime > waitTime) waitTime = waitOutTime = emission.waitTime;
    }
    StartGenerator();
}

void FlowObjectGenerator::Update() {
    if (!isCanGeneratoring) return;
    // Read before the ticks, so the countdown starts an update after the last drop, not in the
    // same one.
    const bool done = std::ranges::all_of(emissDatas, &FlowEmissionInfo::IsDone);
    for (FlowEmissionInfo& emission : emissDatas) {
        if (emission.Tick(particlesParent.Get(), allFlows)) PlayWaterSound();
    }
    if (!done) return;
    isCanGeneratoring = false;
    startTimerCoroutine = StartRoutine(StartTimer());
}

void FlowObjectGenerator::PlayWaterSound() {
    if (!waterClip) waterClip = PlaySoundManager::GetClip("water");
    if (isSoundPlaying || !waterClip) return;
    isSoundPlaying = true;
    PlaySoundManager::Instance->PlayAudio(waterClip, 1);
    StartRoutine(YieldSoundStop(waterClip.Length()));
}

Routine FlowObjectGenerator::YieldSoundStop(float time) {
    co_await Seconds(time);
    isSoundPlaying = false;
}

Routine FlowObjectGenerator::StartTimer() {
    // The seconds left live in a member, so a stopped countdown resumes where it was. A second
    // that was cut short is waited for again in full.
    for (; waitOutTime > 0; --waitOutTime) co_await Seconds(1);
    startTimerCoroutine = {};
    if (auto* view = UIMediator::GetMediator<PlayView>(AssetsMgr::PlayView))
        view->OnOutTime([] { Instance()->CheckResult(true); });
}

Routine FlowObjectGenerator::PauseTime() {
    co_await Seconds(kCountdownPause);
    startTimerCoroutine = StartRoutine(StartTimer());
}

// Only a change between inside and not inside alters the count, so a repeated ENTER adds nothing,
// and OUT for a drop that never entered subtracts nothing.
void FlowObjectGenerator::ChangeFlowState(FlowObject& fo, FlowObject::LIFESTATE life, const Collider2D& collider) {
    const Node* holder = collider.node().Parent();
    ObsCup* cup = holder ? holder->Get<ObsCup>() : nullptr;
    if (!cup) return;

    const bool wasInside = fo.life == FlowObject::LIFESTATE::ENTER;
    const bool isInside = life == FlowObject::LIFESTATE::ENTER;
    if (isInside != wasInside) cup->SetEnterNum(cup->EnterNum() + (isInside ? 1 : -1));
    if (isInside && !wasInside && startTimerCoroutine.IsRunning()) {
        // Empties the handle, so that further drops entering during the pause do not start a
        // second one.
        std::exchange(startTimerCoroutine, {}).Stop();
        StartRoutine(PauseTime());
    }
    fo.life = life;
    CheckResult(false);
}

void FlowObjectGenerator::CheckResult(bool last) {
    if (GameControl::Instance()->gameSte != GameState::Flowing) return;
    // A cup that no longer exists counts as full, and with no cups at all the check succeeds.
    const bool allFull =
        std::ranges::all_of(listCup, [](const Ref<ObsCup>& cup) { return !cup || cup->EnterNum() >= cup->succeedNum; });
    if (allFull) {
        Log::Info("succeed");
        DesProcessing();
        RequestState(GameState::WinLVL);
    } else if (last) {
        Log::Info("fail");
        RequestState(GameState::End);
    }
}

void FlowObjectGenerator::ClearAll() {
    ClearFlows(allFlows);
    isCanGeneratoring = false;
    waitTime = waitOutTime = 0;
    DesProcessing();
}

void FlowObjectGenerator::DesProcessing() {
    StopAllRoutines();
    startTimerCoroutine = {};
    // `StopAllRoutines` also ends the wait that would reset this flag; left set, it would keep the
    // water sound silent.
    isSoundPlaying = false;
}

}  // namespace water_line
