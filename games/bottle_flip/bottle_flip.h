#pragma once

// What the hub needs of the bottle-flip game.
namespace bottle_flip {

void RegisterContent();
/// A video has paid for a second chance.
void Reward();
void CleanUp();

}  // namespace bottle_flip
