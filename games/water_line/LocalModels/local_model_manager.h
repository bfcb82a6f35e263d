/*
 * Ties each row class to a loaded table and gives the game a narrow, read-only view of it. A table
 * fills itself while it is constructed, a facade owns one table and passes on its lookups, and the
 * manager owns the facades through pointers that start out null. Asking the manager for a table
 * therefore runs down through all three layers the first time, and later calls only return the
 * reference.
 */
#pragma once

#include <optional>

#include "games/water_line/LocalModels/beans.h"
#include "games/water_line/LocalModels/local_model.h"

namespace water_line::LocalModels {

namespace ModelImpl {

/// A table keyed by `ID`, read from its file when it is made.
template <class T>
class Table final : public LocalModel<T, int> {
public:
    // Loading has to start here and not in the base constructor: it calls GetBuilder and
    // GetBeanKey, which are pure there and reach these overrides only once the base is complete.
    // The class is final, so no further override can be missed.
    Table() { this->initialise(); }

private:
    // A row class is also its own builder, so an empty row is enough to name the file and create
    // the others.
    T GetBuilder() const override { return {}; }
    int GetBeanKey(const T& bean) const override { return bean.ID; }
};

using Level_ItemModelImpl = Table<Bean::Level_Item>;
using Shop_ShopModelImpl = Table<Bean::Shop_Shop>;
using ItemTemp_AwardModelImpl = Table<Bean::ItemTemp_Award>;
using Turntable_AwardModelImpl = Table<Bean::Turntable_Award>;
using VideoReward_GoldModelImpl = Table<Bean::VideoReward_Gold>;
using VideoReward_ItemModelImpl = Table<Bean::VideoReward_Item>;
using ItemTemp_TypeModelImpl = Table<Bean::ItemTemp_Type>;
using Item_AwardModelImpl = Table<Bean::Item_Award>;
using Item_TypeModelImpl = Table<Bean::Item_Type>;

}  // namespace ModelImpl

namespace Model {

/// What the game sees of a table.
template <class Impl>
class Facade {
public:
    // The pointer leads into the table's own storage, so it must not outlive the manager that
    // holds the table. It is null for an unknown id.
    auto GetElementById(int id) const { return modelImpl.GetElementById(id); }
    const auto& GetAllElements() const { return modelImpl.GetAllElement(); }

private:
    // Held by value and not copyable, since the key map points into the row vector of the same
    // object.
    Impl modelImpl;
};

using Level_ItemModel = Facade<ModelImpl::Level_ItemModelImpl>;
using Shop_ShopModel = Facade<ModelImpl::Shop_ShopModelImpl>;
using ItemTemp_AwardModel = Facade<ModelImpl::ItemTemp_AwardModelImpl>;
using Turntable_AwardModel = Facade<ModelImpl::Turntable_AwardModelImpl>;
using VideoReward_GoldModel = Facade<ModelImpl::VideoReward_GoldModelImpl>;
using VideoReward_ItemModel = Facade<ModelImpl::VideoReward_ItemModelImpl>;
using ItemTemp_TypeModel = Facade<ModelImpl::ItemTemp_TypeModelImpl>;
using Item_AwardModel = Facade<ModelImpl::Item_AwardModelImpl>;
using Item_TypeModel = Facade<ModelImpl::Item_TypeModelImpl>;

}  // namespace Model

/// Reads each table when it is first asked for.
class LocalModelManager {
public:
    const Model::Shop_ShopModel& GetShop_ShopModelInstance();
    const Model::Turntable_AwardModel& GetTurntable_AwardModelInstance();
    const Model::VideoReward_ItemModel& GetVideoReward_ItemModelInstance();
    const Model::Level_ItemModel& GetLevel_ItemModelInstance();
    const Model::ItemTemp_AwardModel& GetItemTemp_AwardModelInstance();
    const Model::VideoReward_GoldModel& GetVideoReward_GoldModelInstance();

private:
    std::unique_ptr<Model::Shop_ShopModel> Shop_ShopModelInstance;
    std::unique_ptr<Model::Turntable_AwardModel> Turntable_AwardModelInstance;
    std::unique_ptr<Model::VideoReward_ItemModel> VideoReward_ItemModelInstance;
    std::unique_ptr<Model::Level_ItemModel> Level_ItemModelInstance;
    std::unique_ptr<Model::ItemTemp_AwardModel> ItemTemp_AwardModelInstance;
    std::unique_ptr<Model::VideoReward_GoldModel> VideoReward_GoldModelInstance;
};

}  // namespace water_line::LocalModels
