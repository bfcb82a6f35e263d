#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/hoop_flap/pages/page.h"

namespace hoop_flap {

/// The page of a game in play: every new touch flaps, the first one starts the game; combo texts; the pause button;
/// and, once the game is over, the way back to the menu.
class GamePage final : public Page<GamePage> {
public:
    static constexpr float kSuccessReturn = 3;  // seconds
    static constexpr float kLateReturn = 2;
    // In a narrow field the sky is a band about the middle; the event text pops this far above the middle, inside it.
    static constexpr float kNarrowEventHeight = 240;  // canvas units

    Ref<AudioSource> whistleSound;
    Ref<ui::Button> pauseButton;
    Ref<ui::Group> pauseButtonGroup;
    bool isLastChance = false;
    Ref<Challenge> currentChallenge;
    Color xXColors[3] = {{0, 0.4f, 0, 1}, {0.6f, 0.4f, 0, 1}, {0.6f, 0.2f, 0, 1}};
    Ref<ui::Text> EventText;
    Ref<Animator> EventTextAnimation;
    std::vector<Ref<AudioSource>> swishSounds;
    Ref<AudioSource> additionalSwishSound;

    void PlayEventText(const std::string& text, Color color);
    void ChangexXColor(int index, Color color);
    void TryBackToMenu();

    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override { ShowPauseButton(true); }
    void OnPassHoop(int swish) override;
    void OnPause() override { ShowPauseButton(false); }
    void OnUnpause() override { ShowPauseButton(true); }
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;
    void OnBackToMenu() override { Hide(); }

protected:
    void Awake() override;

private:
    void Update() override;
    void ShowPauseButton(bool shown);
    void PlaySound(std::size_t index);
    void PlaceEventText(bool narrow);

    Vec2 wideEventPosition;  // from the top, where the text pops over a field of full height
};

/// The score of the endless game, or a cross once the ball has failed. It fades in and out and never takes touches.
class ScorePage final : public Page<ScorePage> {
public:
    static constexpr float FADE_SPEED = 2;

    Ref<AudioSource> failSound;
    Ref<ui::Text> score;
    Ref<ui::Image> cross;
    Ref<Challenge> currentChallenge;

    void Show() override;
    void Hide() override;

    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override { Show(); }
    void OnPassHoop(int swish) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override { Show(); }
    void OnBackToMenu() override;

protected:
    void Awake() override;

private:
    void Update() override;

    bool fading = false;
};

/// A dim sheet over the paused game: a touch anywhere but on its sound button plays on.
class PausePage final : public Page<PausePage>, public ui::PointerHandler {
public:
    Ref<ui::Frame> pauseButton;
    Ref<ui::Frame> soundButton;
    Ref<ui::Frame> vibrateButton;

    /// Whether the pause and sound buttons go up to 90 % of the height: on screens 17/9 or more as high as wide.
    static bool LiftsButtons();
    /// How much lower the score and the combo texts sit on those screens, clear of the lifted sound switch.
    static constexpr float kTallScreenDrop = 150;

    void OnPause() override { Show(); }
    void OnUnpause() override { Hide(); }
    void OnPointerDown(const ui::Pointer& pointer) override;

protected:
    void Awake() override;
};

/// "TAP TO FLAP", for the first games.
class TutorialPage final : public Page<TutorialPage> {
public:
    void OnNewGame(Challenge* challenge) override;
    void OnStartGame() override { Hide(); }
};

/// The second chance, paid for by a video.
class ContinuePage final : public Page<ContinuePage>, public ui::PointerHandler {
public:
    static constexpr float kOfferSeconds = 6;
    static constexpr float kShowDelay = 1;

    bool clickable = false;
    Ref<Animator> anim;
    Ref<Node> SecondChance;
    Ref<ui::Image> fill;
    Ref<ui::Text> SecondChanceText;
    Ref<ui::Text> TapToContinue;
    float timer = kOfferSeconds;
    bool freeze = false;

    void Show() override;
    void TryContinue();
    /// The shell's call once a video has paid out.
    static void VideoRW();
    void Abort();
    void CannotContinue();
    void SetClickable() { clickable = true; }
    void RVFinished(bool /*finished*/) {}
    void OnPointerDown(const ui::Pointer& /*pointer*/) override {}

    void OnGameOver(GameOverType type) override;
    void OnContinue() override { Hide(); }
};

/// Runs the continue page's offer down while it shows, and declines it when the time is up.
class ContinueCountdown final : public Component {
public:
    Ref<ContinuePage> page;

private:
    void Update() override;
};

}  // namespace hoop_flap
