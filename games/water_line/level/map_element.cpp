/*
 * Builds a level's map from its template and puts a flower into each cup. `MapControl` creates the
 * map and remembers it by ID; the map's own start then finds the cups and plants the flowers,
 * whose tweens wait until a cup plays them. Map and cup share ownership of a flower. The level's
 * data is not set by loading, so it must be given with `SetData` before `LevelData` is read.
 */
#include "games/water_line/level/map_element.h"

#include "engine/render/sprite_renderer.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/item_temp_data_module.h"
#include "games/water_line/data/level_data_module.h"

namespace water_line {
namespace {

std::shared_ptr<FlowerInfo> Plant(ObsCup& cup) {
    auto flower = std::make_shared<FlowerInfo>();
    flower->own = cup;
    flower->go = ResourceManager::Load<ObjectTemplate>(kFlowerTemplate).Instantiate({.parent = &cup.node()});
    flower->go->SetLocalPosition({}).SetLocalEuler({});
    if (const Node* picture = flower->go->FindDescendant(kFlowerPictureName))
        flower->picFlowerIcon = picture->Get<SpriteRenderer>();
    // The tweens are switched off so that the flower stays as it is until `FlowerInfo::Play`
    // restarts all the groups together.
    for (TweenComponent* tween : flower->go->GetAllBelow<TweenComponent>()) {
        tween->SetEnabled(false);
        flower->tws[tween->group].emplace_back(tween);
    }
    return flower;
}

}  // namespace

void FlowerInfo::Play() const {
    for (const auto& [group, tweens] : tws) {
        for (const auto& tween : tweens) tween->Restart();
    }
}

void FlowerInfo::SetFlowerIcon(const std::string& iconName) const {
    if (picFlowerIcon) picFlowerIcon->sprite = LoadIcon(iconName);
}

const LevelDataItem& MapElement::LevelData() const {
    Require(levelData != nullptr, "call MapElement::SetData after loading a map");
    return *levelData;
}

void MapElement::Start() {
    for (ObsCup* cup : node().GetAllBelow<ObsCup>()) listCup.emplace_back(cup);
    const std::string icon = SelectedIcon(ItemTempType::Flower);
    for (const auto& cup : listCup) {
        // The flower has to be handed over before the icon, because the cup passes the icon on to
        // its flower and ignores it if there is none.
        cup->SetFlower(flowers.emplace_back(Plant(*cup)));
        cup->SetFlowerIcon(icon);
    }
}

int MapControl::MapID() {
    return Module<LevelDataModule>().NowSelectLevelMapID();
}

MapElement* MapControl::LoadMap(int mapID) {
    const auto mapTemplate = ResourceManager::Load<ObjectTemplate>(fmt::format("Kastels/Map/map{0}", mapID));
    if (!mapTemplate) return nullptr;
    Node& root = mapTemplate.Instantiate();
    // A template without a `MapElement` at its root is no usable map, so the copy just made is
    // removed at once.
    auto* map = root.Get<MapElement>();
    if (!map) {
        root.DestroyNow();
        return nullptr;
    }
    // Loading the same ID again replaces its map and destroys the older one if it still exists.
    // Maps under other IDs stay until `ClearAll`.
    if (const Ref<MapElement> older = std::exchange(mapDic[mapID], map)) older->DestorySelf();
    root.SetLocalScale(1);
    return map;
}

void MapControl::ClearAll() {
    for (const auto& [id, map] : std::exchange(mapDic, {})) {
        if (map) map->DestorySelf();
    }
}

}  // namespace water_line
