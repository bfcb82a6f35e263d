#pragma once

#include <mutex>

#include "engine/core/scenes.h"

namespace shell {

/// The base of a component `T` of which a scene has one. A subclass that overrides `Awake` or `OnDestroy` calls this
/// one's too.
template <class T>
class WaterSingleton : public Component {
public:
    /// The scene's `T`, made on a new node if there is none. Absent only while a scene is being unloaded.
    static Ref<T> Instance() {
        const std::scoped_lock lock(_lock);
        if (_instance) return _instance;
        if (Scenes::IsUnloading()) return nullptr;

        const std::vector<T*> found = Node::FindComponents<T>();
        if (found.empty()) {
            const std::string typeName = detail::TypeName(typeid(T));
            _instance = Node::Create("(singleton) " + typeName).template Add<T>();
            Log::Info("[Singleton] An instance of " + typeName + " was needed in the scene, so one was created.");
            return _instance;
        }

        _instance = found.front();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
                "scene might fix it.");
        } else {
            Log::Info("[Singleton] Using instance already created: " + _instance->node().Name());
        }
        return _instance;
    }

    static void SetInstance(Ref<T> value) { _instance = value; }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = self;
        } else if (_instance != self) {
            node().Destroy();
        }
    }

    /// A rejected duplicate clears the instance too; the next `Instance` finds it again.
    void OnDestroy() override { _instance = nullptr; }

private:
    static inline Ref<T> _instance;
    // Recursive, because a `T` made inside `Instance` wakes there and may ask for it again.
    static inline std::recursive_mutex _lock;
};

}  // namespace shell
