/*
 * Registers the game's scene and templates, passes a paid continue to the UI, and on leaving
 * clears the static music pointer and time scale.
 */
#include "games/rising_shield/rising_shield.h"

#include "engine/core/scenes.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/scenes/scenes.h"
#include "games/rising_shield/ui/game_ui_controller.h"
#include "games/rising_shield/ui/vaulto_sound_manager.h"

namespace rising_shield {

void RegisterContent() {
    Scenes::Register("RiseGame", BuildRiseGame);
    // BuildRiseGame fetches these templates by path, so they must be registered before the scene
    // is built.
    RegisterTemplates();
}

void Reward() {
    // Static, so it is cleared even when no UI controller exists to continue the run.
    RiseGameController::rewarded = false;
    if (GameUIController::instance) GameUIController::instance->contiuneGame();
}

void CleanUp() {
    // The music object outlives the game's reloads, but not the game.
    if (VaultoSoundManager::instance) VaultoSoundManager::instance->node().Destroy();
    VaultoSoundManager::instance = nullptr;
    Time::SetScale(1);
}

}  // namespace rising_shield
