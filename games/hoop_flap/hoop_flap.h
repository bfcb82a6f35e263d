#pragma once

// What the hub needs of the hoop-flap game.
namespace hoop_flap {

void RegisterContent();
/// A video paid for a second chance.
void Reward();
/// On the way back to the hub: the game's kept objects, pools and bus go.
void CleanUp();

}  // namespace hoop_flap
