#pragma once

#include "engine/core/curve.h"
#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

/// The game's root: it starts the game, keeps its state and applies the physics of each game. It handles every event
/// first.
class App final : public Singleton<App> {
public:
    enum class State { Menu = 0, WaitForStart = 1, Playing = 2, Pause = 3, GameOver = 4 };

    /// Menu while there is no root.
    static State GetState() { return i() ? i()->state : State::Menu; }
    /// Loads the game scene again, at the end of the frame.
    void LaunchGame(std::string_view unused = {});

    int GetPriority() const override { return -1000; }
    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override { state = State::Playing; }
    void OnPause() override { state = State::Pause; }
    void OnUnpause() override { state = State::Playing; }
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override { state = State::Menu; }

    State state = State::Menu;
    Ref<Challenge> currentChallenge;

protected:
    void Awake() override;
    /// Only the way back to the hub destroys the root; what the hub does not clear goes here.
    void OnDestroy() override;

private:
    void ApplyPhysics();
    Routine LoadGameScene();
};

/// One tuning value of the endless game, sampled at the game's progress.
struct MinMaxParameter {
    enum class Type { Independant = 0, Score = 1, Unique = 2 };

    std::string name;
    Type type = Type::Unique;
    float min = 0;
    float max = 0;
    int scoreMin = 0;
    int scoreMax = 1;
    Curve minCurve = Curve::Linear({{0, 0}, {1, 1}});

    float Sample(int progress) const;
};

/// The tuning store, sampled by name at the number of hoops spawned in this game.
class Parameters final : public Singleton<Parameters> {
public:
    std::vector<MinMaxParameter> parameters;
    static inline std::map<std::string, MinMaxParameter> m_parameters;

    /// Throws for a name that no record carries.
    static float SampleParameter(const std::string& name);

protected:
    void Awake() override;
};

}  // namespace hoop_flap
