/*
 * Builds the data modules and keeps one per class name, which is also the key that `GetDataModule`
 * looks up.
 */
#include "games/water_line/data/data_module.h"

#include "games/water_line/data/item_temp_data_module.h"
#include "games/water_line/data/level_data_module.h"
#include "games/water_line/data/shop_data_module.h"

namespace water_line {

std::string DataModule::NameOf(const std::type_info& type) {
    const std::string fullName = detail::TypeName(type);
    // "water_line::ShopDataModule" gives "ShopDataModule". Without a colon, `rfind` answers
    // `npos`, which plus 1 is 0, so the whole name stays.
    return fullName.substr(fullName.rfind(':') + 1);
}

void DataModuleManager::RegisterDataModule() {
    // Must come before the modules, whose constructors copy rows out of these tables.
    localModelManager = {};
    Register(std::make_unique<LevelDataModule>());
    Register(std::make_unique<ShopDataModule>());
    Register(std::make_unique<ItemTempDataModule>());
    Register(std::make_unique<TurntableDataModule>());
}

void DataModuleManager::Register(std::unique_ptr<IDataModule> module) {
    auto& entry = dmDic[module->GetName()];
    // The replaced module is told before it is destroyed; pointers to it from `GetDataModule` end
    // here.
    if (entry) entry->OnUnregister();
    entry = std::move(module);
    entry->OnRegister();
}

void DataModuleManager::Unregister(const IDataModule& module) {
    const auto found = dmDic.find(module.GetName());
    if (found == dmDic.end()) return;
    found->second->OnUnregister();
    dmDic.erase(found);
}

void DataModuleManager::ClearAll() {
    for (const auto& [name, module] : dmDic) module->OnUnregister();
    dmDic.clear();
}

}  // namespace water_line
