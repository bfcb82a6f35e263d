#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "games/hoop_flap/bus/singleton_button.h"

namespace hoop_flap {

/// One named score of the endless game, kept under its name. A score with a leaderboard name only ever rises.
struct Score {
    std::string name;
    std::string leaderboardName;
    int localScore = 0;

    void SetScore(int value);
    int GetScore() const { return localScore; }
    /// Takes the stored value when it is higher.
    void LoadLocal();
};

/// Holds the four named scores and records them at the end of an endless game. It sees every event last. Its button
/// stays unseen: there is no leaderboard to open.
class GameCenterButton final : public SingletonButton<GameCenterButton> {
public:
    std::map<std::string, Score> scores;

    int GetPriority() const override { return 10; }
    /// 0 for a name that is not kept.
    static int GetScore(const std::string& name);
    /// Refreshes the main menu for the two scores that it shows.
    static void OnScoreChanged(const std::string& name, int value, bool fromLeaderboard);

    void OnClick() override {}
    void OnNewGame(Challenge* challenge) override;
    void OnGameOver(GameOverType type) override;

protected:
    void Awake() override;

private:
    Ref<Challenge> currentChallenge;
    bool inEndless = true;
};

/// Celebrates a new best score when the player comes back to the menu.
class BestScoreAnimation final : public Singleton<BestScoreAnimation> {
public:
    Ref<Animator> anim;
    Ref<AudioSource> source;
    Ref<ui::Group> canvasGroup;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Animator> newDesignAnim;
    Ref<ui::Text> bestScoreText;

    bool ShouldPlay() const { return shouldPlay; }

    void OnNewGame(Challenge* challenge) override;
    void OnGameOver(GameOverType type) override;
    void OnBackToMenu() override;

protected:
    void Awake() override;

private:
    Routine Celebrate();

    bool shouldPlay = false;
    bool inEndless = true;
    Ref<Challenge> currentChallenge;
};

}  // namespace hoop_flap
