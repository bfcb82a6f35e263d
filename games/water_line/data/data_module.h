#pragma once

#include <map>
#include <memory>
#include <string>

#include "games/water_line/LocalModels/local_model_manager.h"
#include "games/water_line/base/singletons.h"

namespace water_line {

namespace Bean = LocalModels::Bean;

class IDataModule {
public:
    virtual ~IDataModule() = default;
    virtual std::string GetName() const = 0;
    virtual void OnRegister() = 0;
    virtual void OnUnregister() = 0;
};

/// Joins the rows of a table with what the player has stored.
class DataModule : public IDataModule {
public:
    std::string GetName() const override { return NameOf(typeid(*this)); }
    void OnRegister() override {}
    void OnUnregister() override {}

    /// A module class's name, without its namespace.
    static std::string NameOf(const std::type_info& type);
};

class LevelDataM final : public DataModule {};

/// The base of what a list's cell shows.
class DataItemBase {
public:
    virtual ~DataItemBase() = default;
};

/// Holds the modules by name, and the tables that they read.
class DataModuleManager : public SingletonClass<DataModuleManager> {
public:
    /// Reads the tables and the stored values afresh, into new modules.
    void RegisterDataModule();
    void Register(std::unique_ptr<IDataModule> module);
    void Unregister(const IDataModule& module);
    void ClearAll();

    /// Null when there is none.
    template <class T>
    T* GetDataModule() const {
        static const std::string kName = DataModule::NameOf(typeid(T));
        const auto found = dmDic.find(kName);
        return found == dmDic.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    LocalModels::LocalModelManager localModelManager;

private:
    std::map<std::string, std::unique_ptr<IDataModule>> dmDic;
};

/// One of the modules that the puzzle's scene registers when it wakes.
template <class T>
T& Module() {
    T* module = DataModuleManager::Instance().GetDataModule<T>();
    Require(module != nullptr, "call DataModuleManager::RegisterDataModule before using a data module");
    return *module;
}

inline LocalModels::LocalModelManager& Tables() {
    return DataModuleManager::Instance().localModelManager;
}

/// The first item of a list that passes the test, or null.
template <class List, class Test>
auto* FirstWhere(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace water_line
