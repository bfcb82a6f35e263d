/*
 * Hands out the game's tables through getters that share one helper, which builds a table on the
 * first call and answers with the same object from then on.
 */
#include "games/water_line/LocalModels/local_model_manager.h"

namespace water_line::LocalModels {
namespace {

template <class T>
const T& Loaded(std::unique_ptr<T>& table) {
    // Building reads the file. A table whose file failed is kept as well, with whatever rows it
    // got, so later calls do not try again.
    if (!table) table = std::make_unique<T>();
    return *table;
}

}  // namespace

const Model::Shop_ShopModel& LocalModelManager::GetShop_ShopModelInstance() {
    return Loaded(Shop_ShopModelInstance);
}

const Model::Turntable_AwardModel& LocalModelManager::GetTurntable_AwardModelInstance() {
    return Loaded(Turntable_AwardModelInstance);
}

const Model::VideoReward_ItemModel& LocalModelManager::GetVideoReward_ItemModelInstance() {
    return Loaded(VideoReward_ItemModelInstance);
}

const Model::Level_ItemModel& LocalModelManager::GetLevel_ItemModelInstance() {
    return Loaded(Level_ItemModelInstance);
}

const Model::ItemTemp_AwardModel& LocalModelManager::GetItemTemp_AwardModelInstance() {
    return Loaded(ItemTemp_AwardModelInstance);
}

const Model::VideoReward_GoldModel& LocalModelManager::GetVideoReward_GoldModelInstance() {
    return Loaded(VideoReward_GoldModelInstance);
}

}  // namespace water_line::LocalModels
