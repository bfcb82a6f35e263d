#include "games/bottle_flip/bottle_flip.h"

#include "engine/core/scenes.h"
#include "games/bottle_flip/scenes/scenes.h"
#include "games/bottle_flip/ui/windows.h"

namespace bottle_flip {

void RegisterContent() {
    Scenes::Register("SampleScene", BuildSampleScene);
    RegisterBottleTemplates();
    RegisterRoomTemplates();
    RegisterScreenTemplates();
}

void Reward() {
    // Only the second-chance offer pays out; a video that ends elsewhere gives nothing.
    BottleUIManager* screens = BottleUIManager::Instance();
    BootleGameManager* manager = BootleGameManager::Instance();
    if (!screens || !manager) return;
    const WindowUI* top = screens->TopScreen();
    if (top && top->screenType == EScreenType::SecondChanceScreen) manager->LevelRevive();
}

void CleanUp() {
    // The record stays for the run; the scene's objects go with the scene.
}

}  // namespace bottle_flip
