#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "tests/support/harness/sight.h"

/// An automatic player's only way to act: finger 0, in screen pixels from the bottom left. What it does shows in the
/// coming frame.
class Hand {
public:
    /// Moves the finger instead if it is down.
    void Press(Vec2 point);
    /// Does nothing while the finger is up.
    void Move(Vec2 point);
    void Release();
    /// Presses now and releases in the frame after, in which the player gets no step. A held finger is lifted first.
    void Tap(Vec2 point);
    /// Taps the button of this name or caption if a tap would reach it, and says whether it did.
    bool Tap(std::string_view target);
    /// Taps the first of these that a tap would reach.
    bool TapAny(std::initializer_list<std::string_view> targets);
    /// The player gets no step for this many real seconds.
    void Rest(float seconds) { restLeft = seconds; }

    bool IsDown() const { return down; }
    /// Where the finger is or last was.
    Vec2 Position() const { return position; }

private:
    friend class TestApp;

    /// Counts a frame off, and says whether the player may act in it.
    bool BeginStep(float frameLength);

    Vec2 position;
    float restLeft = 0;
    int busyFrames = 0;  // each press and each release takes a frame
    bool down = false;
};

/// Plays one game from whatever screen is up. It may read the scene, but acts only by touch.
class AutoPlayer {
public:
    virtual ~AutoPlayer() = default;
    /// Before each frame, once the scene has started and while no full-screen ad is up.
    virtual void Step(Hand& hand) = 0;
};

/// Lists a game's player under the names of the game's scenes. One player lives on from scene to scene of its game.
class PlayerEntry {
public:
    using Maker = std::unique_ptr<AutoPlayer> (*)();

    PlayerEntry(std::vector<std::string> scenes, Maker make);
    PlayerEntry(const PlayerEntry&) = delete;

    /// Null when no player knows that scene.
    static const PlayerEntry* For(std::string_view scene);
    std::unique_ptr<AutoPlayer> Make() const { return make(); }

private:
    std::vector<std::string> scenes;
    Maker make;
};

/// A game's source in tests/support/players/ ends with one of these, and nothing else needs to know of it:
///
///     const PlayerFor<SpringsPlayer> kEntry{"SpringsMenu", "Springs"};
template <class Player>
struct PlayerFor : PlayerEntry {
    PlayerFor(std::initializer_list<std::string> sceneNames)
        : PlayerEntry(sceneNames, []() -> std::unique_ptr<AutoPlayer> { return std::make_unique<Player>(); }) {}
};
