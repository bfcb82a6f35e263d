#pragma once

#include <string>
#include <vector>

#include "games/bottle_flip/base/state_machine.h"
#include "games/bottle_flip/base/subject.h"
#include "games/bottle_flip/data/game_data.h"
#include "games/bottle_flip/play/game_play_control.h"

namespace bottle_flip {

class WorldControl;

/// A wall and floor colour for a level.
struct LevelColor {
    Color wallColor{0, 0, 1, 1};
    Color floorColor = kWhite;
};

struct LevelColorData {
    std::vector<LevelColor> configColors;
};

/// Whether the player is in the main menu, playing, or looking at a level's result.
class BootleGameManager final : public Component {
public:
    enum class State : int { MainMenu = 0, GamePlay = 1, GameFinish = 2 };
    using Change = StateChange<State>;

    static BootleGameManager* Instance() { return _instance.Get(); }

    Ref<GamePlayControl> gamePlay;
    Ref<BottleControl> bottle;
    Ref<WorldControl> world;
    GameData* gameData = nullptr;  // the save record, taken on wake
    LevelColorData levelColors;
    std::vector<std::string> loudspeakerSounds;  // sound groups of the loudspeaker
    int SessionCrashed = 0;

    bool ReviveUsed() const { return reviveUsed; }
    bool FirstBoot() const { return firstBoot; }
    bool NeedRevive() const { return true; }
    int SessionGamesPlayed() const { return sessionGamesPlayed; }
    /// Also counts the game in the record, and saves it.
    void SetSessionGamesPlayed(int value);
    /// For winning the level that the record now holds.
    int GemsReward() const;
    static int GemsRewardFor(int level);
    State CurrentState() const { return fsm.Current().value_or(State::MainMenu); }
    Subject<Change>& StateChangeAsObservable() { return subjStateChange; }

    void StartGame();
    void BackDropClick();
    void LevelNext();
    void LevelRestart();
    /// Goes on from the save point behind the bottle.
    void LevelRevive();
    void GoMainMenu();
    void DecreaseLevel();
    void PlayLoudspeaker();
    void WarmUpLightShaderVariants() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGamePlayChange(const GamePlayControl::Change& change);
    void MainMenu_Enter();
    void GamePlay_Enter();
    void GameFinish_Enter();
    void StartLevel();
    void IncreaseLevel();
    Routine LoudspeakerCoolDown();

    static inline Ref<BootleGameManager> _instance;
    bool reviveUsed = false;
    bool firstBoot = false;
    bool loudspeakersEnabled = true;
    int sessionGamesPlayed = 0;
    StateMachine<State> fsm;
    Subject<Change> subjStateChange;
};

}  // namespace bottle_flip
