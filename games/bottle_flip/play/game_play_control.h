/*
 * Declares one attempt at a level: its states, its events and the bottle and progress model it
 * works on. Callers begin with RunGame and pass on presses, the finish line calls FinishLevel, and
 * crashes arrive by subscription to the bottle. Others follow the state subject and read IsWon at
 * the finish.
 */
#pragma once

#include <memory>

#include "games/bottle_flip/base/state_machine.h"
#include "games/bottle_flip/base/subject.h"
#include "games/bottle_flip/play/bottle_control.h"
#include "games/bottle_flip/play/level_progress.h"

namespace bottle_flip {

/// One attempt at a level: starting, running, finished, won or not.
class GamePlayControl final : public Component, public Injectable {
public:
    // Undefined is entered on Start and lasts until the first RunGame; CurrentState also returns
    // it while the machine holds no state.
    enum class State : int { Idle = 0, Start = 1, Run = 2, Finish = 3, Undefined = 4 };
    using Change = StateChange<State>;

    static inline Ref<GamePlayControl> Instance;

    Ref<BottleControl> bottle;
    std::string levelDoneSound = "level_done";
    std::string levelLoseSound = "level_lose";

    // Settled once the state is Finish, and cleared by the next RunGame.
    bool IsWon() const { return isWon; }
    const std::shared_ptr<LevelProgressControl>& ProgressControl() const { return progressControl; }
    Subject<Change>& StateChangeAsObservable() { return subjStateChange; }
    State CurrentState() const { return fsm.Current().value_or(State::Undefined); }

    void RunGame();
    /// Wins the attempt; only a running one.
    void FinishLevel();
    void Backdrop_PointerDown();

    void Inject(const Container& container) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnBottleCrashed();
    void BottleStatusUpdate(const BottleControl::BottleStatus& status);
    void Start_Enter();
    void Run_Enter();
    void Finish_Enter();

    bool isWon = false;
    StateMachine<State> fsm;
    Subject<Change> subjStateChange;
    // Shared with the other holders of the container's model; see Awake for the fallback.
    std::shared_ptr<LevelProgressControl> progressControl;
};

}  // namespace bottle_flip
