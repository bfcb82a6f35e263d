#pragma once

#include "tests/support/auto_player.h"
#include "tests/support/harness/harness.h"

/// The whole app on the harness. It boots at the first call that needs a frame.
///
///     TestApp app({.seed = 7});
///     app.Store().SetInt("best", 40);
///     app.Enter("PlaySnake");
class TestApp : public Harness {
public:
    explicit TestApp(const TestOptions& options = {});
    explicit TestApp(const LaunchOptions& options);

    /// Waits through the splash and the launch screen, or taps through the return screen, closing any ad and prompt.
    void GoToMenu();
    /// Goes to the menu, taps the tile of this name and runs the first frame of the scene that it loads.
    void Enter(std::string_view tile);
    /// Taps "BackMM", which the screen must offer, and goes on to the menu.
    void ReturnToHub();

    /// Lets the running game's automatic player play from whatever screen is up. Full-screen ads are sat through and
    /// closed. Its finger may still be down afterwards, so that a further call goes on where this one stopped; the
    /// next touch of the test's own lifts it.
    void Autoplay(float seconds);
    void AutoplayUntil(std::string_view what, const std::function<bool()>& done, float timeout = 120);
    /// Has this player play in place of the game's own, such as one that loses on purpose. Null goes back.
    void SetPlayer(std::unique_ptr<AutoPlayer> player);

private:
    void AutoplayFrame();
    void FinishGesture();
    AutoPlayer* CurrentPlayer();
    void StepTowardsMenu();

    std::unique_ptr<AutoPlayer> chosenPlayer;
    std::unique_ptr<AutoPlayer> scenePlayer;
    const PlayerEntry* scenePlayerEntry = nullptr;
    Hand hand;
};
