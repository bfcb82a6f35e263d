/*
 * Carries game events from static raisers to the components that handle them. A waking component
 * joins one chain for each event in its `handled` mask, and a raiser walks that event's chain,
 * calling the matching handler. All components share the table of chains; while it is absent,
 * raising does nothing, and the next subscription creates it again. The remaining code tints an
 * explosion and its smoke.
 */
#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

std::optional<Neuron::Chains> Neuron::neurons = Neuron::Chains{};

const std::map<std::string, Neuron::Event>& Neuron::eventNames() {
    static const std::map<std::string, Event> names = [] {
        // The order must match `Event`, and each event before `Count` needs a name: index 2
        // becomes "OnPassHoop" for PassHoop.
        constexpr const char* kNames[] = {"NewGame", "StartGame", "PassHoop", "Pause",
                                          "Unpause", "GameOver",  "Continue", "BackToMenu"};
        std::map<std::string, Event> made;
        for (int event = 0; event < static_cast<int>(Event::Count); ++event) {
            made.emplace(fmt::format("On{}", kNames[event]), static_cast<Event>(event));
        }
        return made;
    }();
    return names;
}

void Neuron::Subscribe() {
    if (!neurons) neurons.emplace();
    for (int event = 0; event < static_cast<int>(Event::Count); ++event) {
        // A mask of 34, for example, has bits 1 and 5 set and joins StartGame and GameOver only.
        if (!(handled & Bit(static_cast<Event>(event)))) continue;
        auto& chain = (*neurons)[static_cast<Event>(event)];
        if (!chain) chain = std::make_shared<Chain<Neuron>>();
        chain->Add(*this);
    }
}

template <class Call>
void Neuron::Raise(Event event, Call&& call) {
    if (!neurons) return;
    const auto found = neurons->find(event);
    if (found == neurons->end()) return;
    // Held, so that the chain outlives a handler that drops the table.
    const std::shared_ptr<Chain<Neuron>> chain = found->second;
    chain->Walk(call);
}

void Neuron::NewGame(Challenge* challenge) {
    Raise(Event::NewGame, [challenge](Neuron& neuron) { neuron.OnNewGame(challenge); });
}
void Neuron::StartGame() {
    Raise(Event::StartGame, [](Neuron& neuron) { neuron.OnStartGame(); });
}
void Neuron::PassHoop(int swish) {
    Raise(Event::PassHoop, [swish](Neuron& neuron) { neuron.OnPassHoop(swish); });
}
void Neuron::Pause() {
    Raise(Event::Pause, [](Neuron& neuron) { neuron.OnPause(); });
}
void Neuron::Unpause() {
    Raise(Event::Unpause, [](Neuron& neuron) { neuron.OnUnpause(); });
}
void Neuron::GameOver(GameOverType type) {
    Raise(Event::GameOver, [type](Neuron& neuron) { neuron.OnGameOver(type); });
}
void Neuron::Continue() {
    Raise(Event::Continue, [](Neuron& neuron) { neuron.OnContinue(); });
}
void Neuron::BackToMenu() {
    Raise(Event::BackToMenu, [](Neuron& neuron) { neuron.OnBackToMenu(); });
}

void BigExplosion::Awake() {
    ParticleShot::Awake();
    main = node().Get<ParticleSystem>();
    if (node().ChildCount() > 0) smoke = node().Child(0).Get<ParticleSystem>();
    // The original colours are saved before any tint, since SetColor restores from them.
    if (main) mainColor = main->effect.color;
    if (smoke) smokeColor = smoke->effect.color;
}

void BigExplosion::SetColor(Color color) {
    if (color == Color{0, 0, 0, 0}) color = mainColor.WithAlpha(0);
    // The caller's alpha is dropped in favour of the system's own, so the zero alpha set above
    // does no harm.
    const Color tinted{color.r, color.g, color.b, mainColor.a};
    if (main) main->effect.color = tinted;
    if (!smoke) return;
    smoke->effect.color = tinted == mainColor ? smokeColor : Color{color.r, color.g, color.b, smokeColor.a};
}

}  // namespace hoop_flap
