#include "games/bottle_flip/ui/scene_controls.h"

#include "engine/audio/sound_groups.h"
#include "games/bottle_flip/data/game_data.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/play/game_play_control.h"
#include "games/bottle_flip/ui/windows.h"

namespace bottle_flip {

void MuteController::Awake() {
    GameData::Instance().OnSoundStateChanged.Subscribe(*this, &MuteController::Apply);
}

void MuteController::Apply() {
    SoundGroups::SetMuted(!GameData::Instance().SoundIsOn());
}

void Backdrop::OnPointerDown(const ui::Pointer&) {
    // The kick first: the start that follows would otherwise count as the same tap's second kick.
    if (GamePlayControl::Instance) GamePlayControl::Instance->Backdrop_PointerDown();
    if (BootleGameManager* manager = BootleGameManager::Instance()) manager->BackDropClick();
}

void BackButtonShield::Update() {
    if (!backButton) return;
    const BootleGameManager* manager = BootleGameManager::Instance();
    const BottleUIManager* screens = BottleUIManager::Instance();
    const WindowUI* top = screens ? screens->TopScreen() : nullptr;
    // Leaving while a won level pays out would lose the gems.
    const bool shown = !(manager && manager->CurrentState() == BootleGameManager::State::GameFinish) &&
                       !(top && top->screenType == EScreenType::ShopScreen);
    if (backButton->Active() != shown) backButton->SetActive(shown);
}

}  // namespace bottle_flip
