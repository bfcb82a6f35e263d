/*
 * Drives one attempt from start to result and decides whether it was won. RunGame goes through
 * Start, which clears the win and measures the level, to Run, where the bottle's status feeds the
 * progress and presses kick it. Reaching the line or crashing ends the attempt in Finish, and
 * listeners hear of it through the state subject.
 */
#include "games/bottle_flip/play/game_play_control.h"

#include "engine/audio/sound_groups.h"
#include "games/bottle_flip/play/game_manager.h"

namespace bottle_flip {

void GamePlayControl::Inject(const Container& container) {
    progressControl = container.Resolve<LevelProgressControl>();
}

void GamePlayControl::Awake() {
    Instance = *this;
    // Keeps the injected model if one came first; otherwise the attempt measures into a model of
    // its own.
    if (!progressControl) progressControl = std::make_shared<LevelProgressControl>();
    fsm.OnEnter(State::Start, [this] { Start_Enter(); });
    fsm.OnEnter(State::Run, [this] { Run_Enter(); });
    fsm.OnEnter(State::Finish, [this] { Finish_Enter(); });
    fsm.onChange.Subscribe(*this, [this](State next) {
        // Key kicks work in Run alone: a change to any other state turns them off.
        if (bottle) bottle->keyKicks = next == State::Run;
        subjStateChange.OnNext({fsm.Previous().value_or(next), next});
    });
}

void GamePlayControl::Start() {
    // Marks that no attempt has begun yet, which lets OnBottleCrashed ignore a crash at this
    // stage.
    fsm.ChangeState(State::Undefined);
    if (!bottle) return;
    bottle->OnBottleCrashed.Subscribe(*this, &GamePlayControl::OnBottleCrashed);
    bottle->BottleStatusAsObservable().Subscribe(
        *this, [this](const BottleControl::BottleStatus& status) { BottleStatusUpdate(status); });
}

void GamePlayControl::RunGame() {
    // A revive comes from `Finish`: the machine passes through `Start` again.
    fsm.ChangeState(State::Start);
}

void GamePlayControl::Start_Enter() {
    isWon = false;
    if (progressControl) progressControl->Init();
    // Start is only a passage: the win flag and the distance must be fresh before Run accepts
    // status updates.
    fsm.ChangeState(State::Run);
}

void GamePlayControl::Run_Enter() {
    Log::Info("[GPC] Eneering run state...");
}

void GamePlayControl::Finish_Enter() {
    Log::Info(fmt::format("[GPC] FInish... isWon:{}", isWon));
    SoundGroups::Play(isWon ? levelDoneSound : levelLoseSound);
}

void GamePlayControl::FinishLevel() {
    // A dead bottle that tumbles over the line, or one after the result, wins nothing.
    if (isWon || !fsm.Is(State::Run)) return;
    // Set before the change of state, because Finish_Enter picks its sound by this flag and the
    // game manager raises the level by it.
    isWon = true;
    fsm.ChangeState(State::Finish);
}

void GamePlayControl::OnBottleCrashed() {
    // Before the first attempt there is nothing to lose.
    if (isWon || fsm.Is(State::Undefined)) return;
    if (BootleGameManager* manager = BootleGameManager::Instance()) ++manager->SessionCrashed;
    isWon = false;
    fsm.ChangeState(State::Finish);
}

void GamePlayControl::BottleStatusUpdate(const BottleControl::BottleStatus& status) {
    // Outside Run the distance is dropped, so the progress holds its last value on the result.
    if (fsm.Is(State::Run) && progressControl) progressControl->UpdateDistance(status.travelledDistance);
}

void GamePlayControl::Backdrop_PointerDown() {
    if (fsm.Is(State::Run) && bottle) bottle->Kick();
}

}  // namespace bottle_flip
