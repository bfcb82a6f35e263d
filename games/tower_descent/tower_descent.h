#pragma once

// What the hub needs of the tower-descent game.
namespace tower_descent {

void RegisterContent();
/// A video has paid for a continue.
void Reward();
void CleanUp();

}  // namespace tower_descent
