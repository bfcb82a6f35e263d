/*
 * Measures how far the bottle has come through a level and wires up the parts that share that
 * measure. The installer fills a container on wake and hands it to each Injectable it finds, which
 * is how the play control gets its progress model. That control calls Init for each attempt and
 * UpdateDistance while running, and the HUD reads the fraction on each update. The finish trigger
 * reports the win to the same control.
 */
#include "games/bottle_flip/play/level_progress.h"

#include <cmath>

#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/data/game_data.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/play/game_play_control.h"
#include "games/bottle_flip/world/world_control.h"

namespace bottle_flip {

void LevelProgressControl::Init() {
    CurrentLevel = GameData::Instance().CurrentLevel;
    DistanceRequired = 0;
    if (WorldControl::Instance) {
        const auto& rooms = WorldControl::Instance->Rooms();
        // The length leaves out the first and last rooms: with five rooms it runs from the spawn
        // point of rooms[1] to the end point of rooms[3]. With fewer than three it stays 0.
        if (rooms.size() >= 3 && rooms[rooms.size() - 2] && rooms[1])
            DistanceRequired = rooms[rooms.size() - 2]->EndPointPos().x - rooms[1]->SpawnPointPos().x;
    }
    CurrentProgressNormalized = 0;
}

void LevelProgressControl::UpdateDistance(float distanceNow) {
    // A level of no length has no progress to show.
    if (!(DistanceRequired > 0)) {
        CurrentProgressNormalized = 0;
        return;
    }
    // With 40 required, 10 travelled gives 0.25, and 50 is held at 1.
    CurrentProgressNormalized = Clamp01(distanceNow / DistanceRequired);
}

void Wirlobinder::Awake() {
    Container& bindings = container;
    bindings.Clear();
    // The empty deleter leaves ownership with the scene: dropping the last pointer must not delete
    // a component.
    if (gameManager) bindings.BindInstance(std::shared_ptr<BootleGameManager>(gameManager.Get(), [](auto*) {}));
    if (gamePlayControl) bindings.BindInstance(std::shared_ptr<GamePlayControl>(gamePlayControl.Get(), [](auto*) {}));
    bindings.BindInstance(std::make_shared<LevelProgressControl>());
    // Comes last, because Inject may resolve from the container at once and needs the bindings in
    // place.
    for (Injectable* wanting : Node::FindComponents<Injectable>()) wanting->Inject(bindings);
}

void LevelProgressUI::LevelStart() {
    const int level = progressControl ? progressControl->CurrentLevel : GameData::Instance().CurrentLevel;
    // Levels are stored from 0 and shown from 1: a stored 4 shows 5 here and 6 as the next.
    if (labelA) labelA->SetNumber(level + 1);
    if (labelB) labelB->SetNumber(level + 2);
}

void LevelProgressUI::Update() {
    if (levelProgress && progressControl) levelProgress->SetFillAmount(progressControl->CurrentProgressNormalized);
}

void FinishTrigger::OnTriggerBegin3D(const Contact3D& contact) {
    if (contact.node.Tag() != kPlayerTag) return;
    Log::Info("Bottle was reached the finish point");
    if (GamePlayControl::Instance) GamePlayControl::Instance->FinishLevel();
    if (confettis) {
        confettis->node().SetActive(true);
        confettis->Play();
        confettis->Emit(confettisAmount);
    }
}

void DebugManager::Awake() {
    Log::SetEnabled(false);
}

}  // namespace bottle_flip
