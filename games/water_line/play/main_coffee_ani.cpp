/*
 * Pours drops from a tap frame by frame until the emission is done; the flower picture is chosen
 * when a pour starts, the water's colour at Start and at each change event.
 */
#include "games/water_line/play/main_coffee_ani.h"

#include "engine/render/sprite_renderer.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/item_temp_data_module.h"

namespace water_line {

void MainCoffeeAni::Start() {
    Listen(EventNameList::Event_SelectWaterColorChange, {*this, &MainCoffeeAni::SetWaterColor});
    StartGenerator();
    PlayFlower();
    // The event reports later changes only, so the current colour is set by hand here.
    SetWaterColor(SelectedIcon(ItemTempType::Water));
}

void MainCoffeeAni::StartGenerator() {
    ClearFlows(allFlows);
    emission.Init();
    isCanGeneratoring = true;
    picFlowerIcon->sprite = ResourceManager::Load<Sprite>("texture/" + SelectedIcon(ItemTempType::Flower));
}

void MainCoffeeAni::Update() {
    // IsDone is asked only when Tick returns false.
    if (isCanGeneratoring && !emission.Tick(emission.emissPoint->Parent(), allFlows))
        isCanGeneratoring = !emission.IsDone();
}

void MainCoffeeAni::PlayFlower() {
    // Collected once, since both OnEnable and Start come through here.
    if (tws.empty()) {
        for (TweenComponent* tween : node().Child("flower").GetAllBelow<TweenComponent>()) tws.emplace_back(tween);
    }
    for (const auto& tween : tws) tween->Restart();
}

void MainCoffeeAni::SetWaterColor(const Payload& hexText) {
    waterMaterial->Set("_Color", CommonTools::HexToColor(std::any_cast<std::string>(hexText)));
}

}  // namespace water_line
