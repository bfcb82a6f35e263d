#pragma once

// What the hub needs of the water-line puzzle.
namespace water_line {

void RegisterContent();
/// Before its scene is built: a fresh event hub.
void Enter();
/// A video has paid for a hint.
void Reward();
void CleanUp();

}  // namespace water_line
