/*
 * Connects the hub to the game by registering the scene builder under its name and turning a
 * video's outcome into a continue or a confirmed game over; without a continue manager, both
 * outcomes do nothing.
 */
#include "games/ball_snake/ball_snake.h"

#include "engine/core/scenes.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "games/ball_snake/play/movement.h"
#include "games/ball_snake/scene/scene.h"

namespace Coilrun {

using GameFramework::SimpleGame::ContinueManager;

void RegisterContent() {
    Scenes::Register(kSceneName, BuildScene);
}

void Reward() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->Continue();
}

void VideoFailed() {
    if (ContinueManager* manager = ContinueManager::Instance()) manager->OnGameOverConfirmed();
}

void CleanUp() {
    Ball_MovementController::dragStartHorizontalPosition = 0;
}

}  // namespace Coilrun
