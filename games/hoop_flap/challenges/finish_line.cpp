/*
 * Keeps the score of a challenge run through bus events and ends the run as soon as its goal is
 * out of reach. Clean passes are counted when a hoop is passed, misses already at the first rim
 * touch. A count that ends the run is taken back before the game over is raised, so that a
 * continued run starts from a score that can still win.
 */
#include "games/hoop_flap/challenges/finish_line.h"

#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/pages/game_pages.h"
#include "games/hoop_flap/ui/services.h"

namespace hoop_flap {

void PevvyFinishLine::Awake() {
    Singleton::Awake();
    myCollider = node().GetBelow<BoxCollider2D>(Search::All);
}

void PevvyFinishLine::OnNewGame(Challenge* challenge) {
    swishes = notSwishes = hoops = 0;
    hasContinued = false;
    currentChallenge = challenge;
    const bool on = challenge != nullptr;
    // Without a challenge the finish line is neither drawn nor solid.
    for (size_t line = 0; line < lines.size() && line < 2; ++line) {
        if (lines[line]) lines[line]->SetEnabled(on);
    }
    if (myCollider) myCollider->SetEnabled(on);
}

void PevvyFinishLine::OnPassHoop(int swish) {
    const Challenge* challenge = currentChallenge.Get();
    if (!challenge) return;
    if (swish > 1) ++swishes;
    ++hoops;
    // Misses are left out, as NextIsNotSwish has judged them already. If exactly 5 are wanted, the
    // sixth clean pass ends the run and the count returns to 5.
    if (challenge->CannotWinCondition(swishes, 0)) {
        if (swish > 1) --swishes;
        Neuron::GameOver(GameOverType::CanContinue);
    }
}

void PevvyFinishLine::NextIsNotSwish() {
    const Challenge* challenge = currentChallenge.Get();
    if (!challenge) return;
    ++notSwishes;
    if (challenge->CannotWinCondition(swishes, notSwishes)) {
        --notSwishes;
        Neuron::GameOver(GameOverType::CanContinue);
    }
}

void PevvyFinishLine::OnContinue() {
    hasContinued = true;
    // A rim touched just before a crash belongs to a hoop that is still to be passed again.
    notSwishes = hoops - swishes;
}

void PevvyFinishLine::OnGameOver(GameOverType type) {
    if (type != GameOverType::Success) return;
    StartRoutine(Burst(), "Burst");
    if (GamePage* page = GamePage::i())
        page->PlayEventText(Translator::Translate("CHALLENGE COMPLETE!"), kSuccessColor);
}

Routine PevvyFinishLine::Burst() {
    if (successSound) successSound->Play();
    for (const Ref<ParticleSystem>& burst : particles) {
        // The wait comes before the check, so an empty entry still takes up its 0.2 seconds.
        co_await Seconds(kBurstInterval);
        if (burst) {
            burst->node().SetActive(true);
            burst->Play();
        }
    }
}

}  // namespace hoop_flap
