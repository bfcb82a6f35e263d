/*
 * Registers the game's three scene builders by name and passes a paid continue on to the continue
 * screen, if one exists at that moment.
 */
#include "games/cannon_tower/cannon_tower.h"

#include "engine/core/scenes.h"
#include "games/cannon_tower/scenes/scenes.h"
#include "games/cannon_tower/ui/hud.h"

namespace cannon_tower {

void RegisterContent() {
    Scenes::Register("GamePlay", BuildGamePlay);
    Scenes::Register("PatternDesigner", BuildPatternDesigner);
    Scenes::Register("RotationTester", BuildRotationTester);
}

void Reward() {
    if (CountinueScreen::instance) CountinueScreen::instance->RewardBallFire();
}

void CleanUp() {}

}  // namespace cannon_tower
