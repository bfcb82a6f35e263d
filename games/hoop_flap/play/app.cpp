/*
 * Sets up the nodes that outlive scene changes, loads the game scene, and turns game events into a
 * state, a time scale and a gravity. A challenge brings its own physics values; without one they
 * are sampled from Parameters by the number of hoops spawned.
 */
#include "games/hoop_flap/play/app.h"

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/challenges/challenge_parser.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/stats/data.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "games/hoop_flap/ui/services.h"

namespace hoop_flap {

void App::Awake() {
    Singleton::Awake();
    node().KeepAcrossScenes();
    node().SetName("SYSTEM_OBJECT0");
    Translator::Load();
    Node& store = Node::Create("SYSTEM_OBJECT1");
    store.KeepAcrossScenes();
    store.Add<Data>();
    Node& stats = Node::Create("SYSTEM_OBJEC2");
    stats.KeepAcrossScenes();
    stats.Add<PevvyStats>();
    StartRoutine(LoadGameScene(), "LoadGameScene");
}

void App::OnDestroy() {
    LateralHoop::pool.clear();
    VerticalHoop::pool.clear();
    WTFHoop::pool.clear();
    // These are static, so they would otherwise outlive the root and its scene.
    Challenge::instances.reset();
    ChallengeParser::loaded = false;
}

Routine App::LoadGameScene() {
    co_await EndOfFrame();
    Scenes::Load("MainPevvy");
}

void App::LaunchGame(std::string_view /*unused*/) {
    StartRoutine(LoadGameScene(), "LoadGameScene");
}

void App::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    if (challenge) challenge->Reset();
    ApplyPhysics();
    state = State::WaitForStart;
}

void App::OnGameOver(GameOverType /*type*/) {
    Time::SetScale(1);
    state = State::GameOver;
}

void App::OnContinue() {
    // Game over put the time scale back to 1, and the ball may have flipped gravity during play,
    // so both are applied afresh.
    ApplyPhysics();
    state = State::WaitForStart;
}

void App::ApplyPhysics() {
    if (Challenge* challenge = currentChallenge.Get()) {
        Time::SetScale(challenge->timeScale);
        Physics2D::SetGravity({0, challenge->gravity});
    } else {
        // The spawner resets its count after this, so a new game samples the last game's progress.
        Physics2D::SetGravity({0, Parameters::SampleParameter("Gravity")});
    }
}

float MinMaxParameter::Sample(int progress) const {
    switch (type) {
        case Type::Unique: return min;
        case Type::Score: {
            // An empty range is a step at its one value.
            const float t = scoreMax == scoreMin
                                ? (progress >= scoreMin ? 1.0f : 0.0f)
                                : static_cast<float>(progress - scoreMin) / static_cast<float>(scoreMax - scoreMin);
            // With min 2, max 6, scoreMin 10 and scoreMax 30, progress 20 gives t = 0.5, and the
            // default linear curve yields 4.
            return min + minCurve.Evaluate(t) * (max - min);
        }
        // Independant ignores progress and draws a new value between min and max at each call, so
        // two samples in one game can differ.
        default: return min + Random::Shared().Value() * (max - min);
    }
}

void Parameters::Awake() {
    Singleton::Awake();
    // The map is static and keeps its records across scene loads; without this, loading the scene
    // again would report each name as a duplicate.
    m_parameters.clear();
    for (const MinMaxParameter& parameter : parameters) {
        if (!m_parameters.emplace(parameter.name, parameter).second) {
            throw std::invalid_argument(fmt::format("the parameter \"{}\" is given twice", parameter.name));
        }
    }
}

float Parameters::SampleParameter(const std::string& name) {
    const auto found = m_parameters.find(name);
    if (found == m_parameters.end()) throw std::logic_error(fmt::format("Parameter \"{}\" does not exist !", name));
    const HoopSpawner* spawner = HoopSpawner::i();
    // Without a spawner the progress counts as 0.
    return found->second.Sample(spawner ? spawner->GetHoopsSpawned() : 0);
}

}  // namespace hoop_flap
