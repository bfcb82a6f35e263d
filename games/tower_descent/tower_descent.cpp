/*
 * Carries the hub's calls into the game: it registers the scene builder and templates, hands a
 * paid reward to the UI if one exists, and empties the sound clips.
 */
#include "games/tower_descent/tower_descent.h"

#include "engine/core/scenes.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/scenes/scenes.h"
#include "games/tower_descent/ui/ui_proc.h"

namespace tower_descent {

void RegisterContent() {
    Scenes::Register("gameBallDown", BuildGameScene);
    RegisterTemplates();
}

void Reward() {
    if (UIProc::_instance) UIProc::_instance->Reward();
}

void CleanUp() {
    SoundsMan::m_clips.clear();
}

}  // namespace tower_descent
