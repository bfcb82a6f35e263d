#pragma once

// What the hub needs of the cannon tower game.
namespace cannon_tower {

void RegisterContent();
/// A video has paid for a continue.
void Reward();
void CleanUp();

}  // namespace cannon_tower
