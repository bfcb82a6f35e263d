#pragma once

#include <functional>
#include <map>

namespace shell {

/// What the hub needs of one game. Each may be left out. A hook runs whether or not the game's objects still exist,
/// so it tests the `Ref` that it goes through.
struct GameHooks {
    /// Once, at boot: the game's scenes and templates.
    std::function<void()> registerContent;
    /// The game's card was tapped: its first scene is asked for, but not yet built.
    std::function<void()> enter;
    /// At the end of the frame in which a video paid out.
    std::function<void()> reward;
    /// At the end of the frame in which a video was closed without paying out.
    std::function<void()> videoFailed;
    /// On the way back to the menu, while the game's scene is still there.
    std::function<void()> cleanUp;
};

/// By game id.
using GameTable = std::map<int, GameHooks>;

/// Starts a run of the app: registers the hub's scenes and the games', and asks for the splash. An entry of the menu
/// whose scene no game registers leads to the placeholder.
void Boot(GameTable games);

/// Calls one hook of the game that `MainAll::_indexGame` names, if it has that hook.
void TellCurrentGame(std::function<void()> GameHooks::*hook);

/// Puts back the engine's global settings that a game may have changed.
void ResetEngineSettings();

}  // namespace shell
