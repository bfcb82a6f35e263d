/*
 * Connects the game to the hub: registers its two scenes and templates, passes on a paid undo, and
 * clears the board state on leaving.
 */
#include "games/number_merge/number_merge.h"

#include "engine/core/scenes.h"
#include "games/number_merge/Kvesta/play_controller.h"
#include "games/number_merge/Kvesta/skill_controller.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/scenes/scenes.h"

namespace number_merge {

void RegisterContent() {
    Scenes::Register("FirstScene", BuildFirstScene);
    Scenes::Register("_Game", BuildGameScene);
    RegisterTemplates();
}

void Reward() {
    if (Kvesta::SkillController::_current) Kvesta::SkillController::OnPlayUndo();
}

// The spawn controller may be absent, so it is checked; the shared components are reset either
// way.
void CleanUp() {
    if (auto* spawn = Kvesta::Controllers::Get<Kvesta::SpawnController>()) spawn->ClearLastGame();
    Kvesta::Components::ResetALl();
}

}  // namespace number_merge
