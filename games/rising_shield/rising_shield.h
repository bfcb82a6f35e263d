#pragma once

// What the hub needs of the rising-shield game.
namespace rising_shield {

void RegisterContent();
/// A video has paid for the continue.
void Reward();
/// On the way back to the hub: the music stops, and the game's slow motion with it.
void CleanUp();

}  // namespace rising_shield
