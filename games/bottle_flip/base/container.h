#pragma once

#include <any>
#include <map>
#include <memory>
#include <typeindex>

namespace bottle_flip {

/// The scene's dependency container: single instances bound by type when the scene is installed, handed to the
/// components that ask for them. It lives as long as the scene's installer.
class Container {
public:
    template <class T>
    void BindInstance(std::shared_ptr<T> instance) {
        bindings[std::type_index(typeid(T))] = std::move(instance);
    }
    /// Null when nothing of that type was bound.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        auto found = bindings.find(std::type_index(typeid(T)));
        if (found == bindings.end()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(found->second);
    }
    void Clear() { bindings.clear(); }

private:
    std::map<std::type_index, std::any> bindings;
};

}  // namespace bottle_flip
