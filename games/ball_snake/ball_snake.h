#pragma once

// What the hub needs of the ball-snake game.
namespace Coilrun {

inline constexpr const char* kSceneName = "scene_Coilrun";

void RegisterContent();
/// A video paid for a continue.
void Reward();
/// A video was closed before it paid.
void VideoFailed();
/// On the way back to the hub: what a visit leaves in class-wide fields.
void CleanUp();

}  // namespace Coilrun
