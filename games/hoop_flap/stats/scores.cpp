/*
 * Records the results of endless games and celebrates a new best on the return to the menu. At
 * game over the order matters: BestScoreAnimation first compares the new score with the old best
 * and only sets a flag, then GameCenterButton, which hears events last, overwrites the scores.
 * Back in the menu the flag starts the celebration, which by then reads the new best. Scores
 * persist through Data, and changes to the two that the menu shows refresh its texts.
 */
#include "games/hoop_flap/stats/scores.h"
#include "games/hoop_flap/challenges/challenge.h"

#include "engine/core/strings.h"
#include "games/hoop_flap/pages/menu_pages.h"
#include "games/hoop_flap/stats/data.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "games/hoop_flap/ui/services.h"

namespace hoop_flap {
namespace {

constexpr float kCelebrationDelay = 0.5f;
constexpr float kParticleInterval = 0.2f;

}  // namespace

// With a leaderboard name, a score at 12 ignores both 12 and 9, and neither saves nor refreshes.
// Without one, it takes any value.
void Score::SetScore(int value) {
    if (!leaderboardName.empty() && localScore >= value) return;
    localScore = value;
    Data::SaveInt(name, value);
    GameCenterButton::OnScoreChanged(name, value, false);
}

// Starts from a localScore of 0, so a missing or zero entry changes nothing. Nothing is written
// back, since the value came from the store.
void Score::LoadLocal() {
    const int stored = Data::LoadInt(name, 0);
    if (stored <= localScore) return;
    localScore = stored;
    GameCenterButton::OnScoreChanged(name, stored, true);
}

void GameCenterButton::Awake() {
    SingletonButton::Awake();
    for (const auto& [name, leaderboard] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Best Score", "classic"},
                                                                    {"Last Score", ""},
                                                                    {"Highest Hoop Streak", "hoop_streak"},
                                                                    {"Highest Swish Streak", "swish_streak"}}) {
        // Each entry starts again at 0 here, which is why the stored values are read only after
        // this loop.
        scores[name] = Score{name, leaderboard};
    }
    // Read back what earlier visits stored, so that a worse game cannot overwrite a better one.
    for (auto& [name, score] : scores) score.LoadLocal();
    // Not shown, and with no leaderboard to open: a tap on its place neither clicks nor is held up.
    if (auto* image = node().Get<ui::Image>()) image->SetEnabled(false);
    if (button) button->SetEnabled(false);
}

// Also gives 0 while no button exists. It looks up with find, because operator[] would add an
// entry for an unknown name.
int GameCenterButton::GetScore(const std::string& name) {
    GameCenterButton* instance = i();
    if (!instance) return 0;
    const auto found = instance->scores.find(name);
    return found == instance->scores.end() ? 0 : found->second.GetScore();
}

void GameCenterButton::OnScoreChanged(const std::string& name, int /*value*/, bool /*fromLeaderboard*/) {
    if (name != "Best Score" && name != "Last Score") return;
    if (MainMenuPage* menu = MainMenuPage::i()) menu->UpdateScoreTexts();
}

void GameCenterButton::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    inEndless = challenge == nullptr;
}

// Challenges and endings other than Fail leave all four scores alone.
void GameCenterButton::OnGameOver(GameOverType type) {
    if (type != GameOverType::Fail || !inEndless) return;
    const PevvyStats* stats = PevvyStats::i();
    if (!stats) return;
    // The names have to match those set up in Awake. A misspelt one would make operator[] add a
    // Score with an empty name, which would then save under an empty key.
    scores["Best Score"].SetScore(stats->GetScore());
    scores["Last Score"].SetScore(stats->GetScore());
    // This is the number of hoops passed in the whole game, including those after a second chance.
    scores["Highest Hoop Streak"].SetScore(stats->GetLastHoopsPassed());
    scores["Highest Swish Streak"].SetScore(stats->GetLastHighestSwishStreak());
}

void BestScoreAnimation::Awake() {
    Singleton::Awake();
    anim = node().Get<Animator>();
    source = node().Get<AudioSource>();
    canvasGroup = node().Get<ui::Group>();
    shouldPlay = false;
}

// Clears what is left of a celebration but keeps shouldPlay, so a best reached in an earlier game
// is still celebrated at the next return to the menu.
void BestScoreAnimation::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    inEndless = challenge == nullptr;
    // A celebration still running when the player starts again would cover the ball and the first hoop.
    StopRoutine("Celebrate");
    if (anim && anim->HasState("Idle")) anim->Play("Idle", 0);
    if (canvasGroup) canvasGroup->SetAlpha(0);
    for (const Ref<ParticleSystem>& burst : particles) {
        if (!burst) continue;
        // Stop ends the emission; Clear also removes the particles already in the air.
        burst->Stop();
        burst->Clear();
    }
}

void BestScoreAnimation::OnGameOver(GameOverType type) {
    if (type != GameOverType::Fail || !inEndless || !PevvyStats::i()) return;
    // The recorder comes after this, so the best is still the old one.
    if (PevvyStats::i()->GetScore() > GameCenterButton::GetScore("Best Score")) shouldPlay = true;
}

void BestScoreAnimation::OnBackToMenu() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    if (!shouldPlay) return;
    // Cleared before the routine starts, so coming back to the menu again does not repeat the
    // celebration.
    shouldPlay = false;
    if (bestScoreText) {
        bestScoreText->SetText(fmt::format("<color=#ff8800>{}</color> {}", ToUpper(Translator::Translate("New Best:")),
                                           GameCenterButton::GetScore("Best Score")));
    }
    StartRoutine(Celebrate(), "Celebrate");
}

// Runs under the name "Celebrate", by which OnNewGame stops it. The bursts follow at 0.7 s, 0.9 s,
// 1.1 s and so on; an empty entry still takes its 0.2 s.
Routine BestScoreAnimation::Celebrate() {
    co_await Seconds(kCelebrationDelay);
    if (anim) anim->Play("Show", 0);
    if (newDesignAnim) newDesignAnim->Play("Show", 0);
    if (source) source->Play();
    for (const Ref<ParticleSystem>& burst : particles) {
        co_await Seconds(kParticleInterval);
        if (burst) {
            // The burst's node may be inactive, so it is switched on before playing.
            burst->node().SetActive(true);
            burst->Play();
        }
    }
}

}  // namespace hoop_flap
