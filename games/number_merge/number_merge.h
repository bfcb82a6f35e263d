#pragma once

// What the hub needs of the number-merge game.
namespace number_merge {

void RegisterContent();
/// A video has paid for an undo.
void Reward();
/// On the way back to the hub: nothing of the board may move on, and the next visit starts with empty tile maps.
void CleanUp();

}  // namespace number_merge
