#pragma once

#include "engine/core/node.h"

namespace water_line {

/// A plain object that is made at its first use and lasts for the run.
template <class T>
class SingletonClass {
public:
    static T& Instance() {
        static T _instance;
        return _instance;
    }
};

/// A component of which one instance exists, made on demand and kept across scene loads.
template <class T>
class SingletonDonDestroy : public Component {
public:
    static T& Instance() {
        if (!_instance) {
            const std::string fullName = detail::TypeName(typeid(T));
            Node& host = Node::Create(fullName.substr(fullName.rfind(':') + 1));
            host.KeepAcrossScenes();
            _instance = host.Add<T>();
        }
        return *_instance;
    }

protected:
    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            node().KeepAcrossScenes();
        } else if (_instance.Get() != this) {
            node().Destroy();
        }
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace water_line
