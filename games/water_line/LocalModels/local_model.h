#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "games/water_line/LocalModels/local_bean.h"

namespace water_line::LocalModels {

/// The part of a table that does not depend on its row class.
class LocalModelBase {
public:
    virtual ~LocalModelBase() = default;

    static std::string GetDbFileName(const std::string& fileName) { return "Pack/ExcelData/" + fileName; }
    /// Throws for a file of fewer than four bytes.
    static int GetElementCount(std::string_view bytes);

protected:
    /// Hands over each row that could be read, and says whether all could.
    static bool ReadRows(const BeanBuilder& builder, const std::function<void(LocalBean&)>& receive);
};

/// A read-only table: its rows in file order, and by key.
template <class T, class Key>
class LocalModel : public LocalModelBase {
public:
    LocalModel() = default;
    LocalModel(const LocalModel&) = delete;

    const std::vector<T>& GetAllElement() const { return beans; }

    /// Of rows that share a key, the last. Null, with a warning, when there is none.
    const T* GetElementById(Key key) const {
        const auto found = beansMap.find(key);
        if (found != beansMap.end()) return found->second;
        Log::Warning(fmt::format("LocalModels.ModelImpl.{}ModelImpl find element Error key = {}",
                                 GetBuilder().GetFilename(), key));
        return nullptr;
    }

protected:
    virtual T GetBuilder() const = 0;
    virtual Key GetBeanKey(const T& bean) const = 0;
    virtual void ArrangeElements() {
        for (const T& bean : beans) beansMap[GetBeanKey(bean)] = &bean;
    }

    /// For the concrete table's constructor.
    void initialise() {
        ReadFromFile();
        ArrangeElements();
    }

private:
    bool ReadFromFile() {
        return ReadRows(GetBuilder(), [this](LocalBean& row) { beans.push_back(static_cast<T&>(row)); });
    }

    std::vector<T> beans;
    std::map<Key, const T*> beansMap;
};

}  // namespace water_line::LocalModels
