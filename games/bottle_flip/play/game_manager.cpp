/*
 * Runs the outer loop of menu, play and result, and ties each attempt to the saved level. A click
 * in the menu enters play and kicks the bottle; when the play control reports its finish, this
 * machine moves on to the result, where a win raises the level. Start, restart and revive first
 * let the world prepare itself, then place the bottle at the world's checkpoint, then align the
 * camera. Subscribers receive each change as a pair of old and new state.
 */
#include "games/bottle_flip/play/game_manager.h"

#include "engine/audio/sound_groups.h"
#include "engine/core/random.h"
#include "games/bottle_flip/play/camera_follow.h"
#include "games/bottle_flip/world/world_control.h"
#include "shell/shell.h"

namespace bottle_flip {

using shell::MyAds;
namespace {

constexpr float kLoudspeakerCoolDown = 10;  // scaled seconds

const char* NameOf(BootleGameManager::State state) {
    switch (state) {
        case BootleGameManager::State::MainMenu: return "MainMenu";
        case BootleGameManager::State::GamePlay: return "GamePlay";
        case BootleGameManager::State::GameFinish: return "GameFinish";
    }
    return "?";
}

}  // namespace

void BootleGameManager::Awake() {
    _instance = *this;
    fsm.OnEnter(State::MainMenu, [this] { MainMenu_Enter(); });
    fsm.OnEnter(State::GamePlay, [this] { GamePlay_Enter(); });
    fsm.OnEnter(State::GameFinish, [this] { GameFinish_Enter(); });
    fsm.onChange.Subscribe(*this, [this](State next) {
        Log::Info(fmt::format("[GameManagerFSM] OnChange: {}", NameOf(next)));
        // When there is no previous state, the new one fills both halves of the pair, so
        // subscribers need not handle an empty value.
        subjStateChange.OnNext({fsm.Previous().value_or(next), next});
    });
    GameData& data = GameData::Instance();
    gameData = &data;
    if (gamePlay) {
        gamePlay->StateChangeAsObservable().Subscribe(
            *this, [this](const GamePlayControl::Change& change) { OnGamePlayChange(change); });
    }
    reviveUsed = false;
    // Taken once on wake, so counting games later in SetSessionGamesPlayed does not turn it off.
    firstBoot = data.GamesPlayed == 0;
}

void BootleGameManager::Start() {
    fsm.ChangeState(State::MainMenu);
}

void BootleGameManager::OnDestroy() {
    // Cleared only if it still points here: a newer manager that has already taken the slot in its
    // Awake keeps it.
    if (_instance.Get() == this) _instance = {};
}

void BootleGameManager::SetSessionGamesPlayed(int value) {
    sessionGamesPlayed = value;
    GameData& data = GameData::Instance();
    // Each call adds one to the saved total, whatever value is passed, so call it once per game.
    ++data.GamesPlayed;
    data.Save();
}

int BootleGameManager::GemsRewardFor(int level) {
    // The bounds are exclusive: level 4 pays 25, level 5 pays 50, level 59 pays 75 and level 60
    // pays 100.
    if (level < 5) return 25;
    if (level < 30) return 50;
    if (level < 60) return 75;
    return 100;
}

int BootleGameManager::GemsReward() const {
    // Reads the saved level at the moment of the call, so the answer can change once a win has
    // raised that level.
    return GemsRewardFor(GameData::Instance().CurrentLevel);
}

void BootleGameManager::MainMenu_Enter() {
    if (MyAds::instance) MyAds::instance->Show(MyAds::_SHOW_TOP_RIGHT);
    Log::Info(fmt::format("Current time scale = {}", Time::Scale()));
    StartLevel();
}

void BootleGameManager::StartLevel() {
    reviveUsed = false;
    if (world) world->SetupScene();
    // The checkpoint belongs to the scene just set up, so this must follow SetupScene.
    if (bottle && world) bottle->SpawnAtPosition(world->LastCheckpoint());
    if (CameraFollow::Instance) CameraFollow::Instance->Align();
}

void BootleGameManager::StartGame() {
    // Play is entered before the kick, so GamePlay_Enter starts the attempt that the kick belongs
    // to.
    fsm.ChangeState(State::GamePlay);
    if (bottle) bottle->Kick();
}

void BootleGameManager::BackDropClick() {
    // Ignored outside the menu, so a click cannot start the game again during play or on the
    // result.
    if (fsm.Is(State::MainMenu)) StartGame();
}

void BootleGameManager::GamePlay_Enter() {
    Log::Info("GamePlay_Enter...");
    if (gamePlay) gamePlay->RunGame();
    if (GameTitle::Instance) GameTitle::Instance->Hide();
}

void BootleGameManager::GameFinish_Enter() {
    Log::Info("[GameManager] Game finished enter - TIME SCALE == 0");
    // A crash leads here too, with IsWon false, and leaves the saved level alone.
    if (gamePlay && gamePlay->IsWon()) IncreaseLevel();
}

void BootleGameManager::IncreaseLevel() {
    GameData& data = GameData::Instance();
    // The last level that can be reached: a count of 10 stops the record at 9. Without a world the
    // cap is -1, which no level from 0 up is below, so nothing changes.
    const int cap = world ? world->RandomLevelsCount() - 1 : -1;
    if (data.CurrentLevel < cap) {
        ++data.CurrentLevel;
        data.Save();
    }
}

void BootleGameManager::DecreaseLevel() {
    GameData& data = GameData::Instance();
    // Level 0 is the floor; the record is saved even when the level stays put.
    if (data.CurrentLevel > 0) --data.CurrentLevel;
    data.Save();
}

void BootleGameManager::OnGamePlayChange(const GamePlayControl::Change& change) {
    if (change.newState == GamePlayControl::State::Finish) fsm.ChangeState(State::GameFinish);
}

void BootleGameManager::LevelNext() {
    reviveUsed = false;
    StartLevel();
    GoMainMenu();
}

void BootleGameManager::LevelRestart() {
    reviveUsed = false;
    if (world) world->RestartLevel();
    if (bottle && world) bottle->SpawnAtPosition(world->LastCheckpoint());
    if (CameraFollow::Instance) CameraFollow::Instance->Align();
    GoMainMenu();
}

void BootleGameManager::LevelRevive() {
    // Stays set for the rest of the attempt; starting or restarting a level clears it.
    reviveUsed = true;
    if (world) world->ReviveLevel();
    // The rebuild hung the sign up again, but the attempt goes on: it must not slide away through the HUD.
    if (GameTitle::Instance) GameTitle::Instance->Away();
    if (bottle && world) bottle->ReviveAtPosition(world->LastCheckpoint());
    if (CameraFollow::Instance) CameraFollow::Instance->Align();
    // Coming from the result, this runs GamePlay_Enter again, which sends the play control back to
    // running. Unlike StartGame, no kick is given here.
    fsm.ChangeState(State::GamePlay);
}

void BootleGameManager::GoMainMenu() {
    fsm.ChangeState(State::MainMenu);
}

void BootleGameManager::PlayLoudspeaker() {
    // Calls during the cool-down are dropped, not queued.
    if (!loudspeakersEnabled || loudspeakerSounds.empty()) return;
    const int index = Random::Shared().Range(0, static_cast<int>(loudspeakerSounds.size()));
    SoundGroups::Play(loudspeakerSounds[static_cast<size_t>(index)]);
    StartRoutine(LoudspeakerCoolDown());
}

Routine BootleGameManager::LoudspeakerCoolDown() {
    loudspeakersEnabled = false;
    co_await Seconds(kLoudspeakerCoolDown);
    loudspeakersEnabled = true;
}

}  // namespace bottle_flip
