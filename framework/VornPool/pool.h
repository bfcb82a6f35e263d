#pragma once

#include <vector>

#include "engine/core/node.h"

namespace VornPool {

class PoolBase;

/// The base of every pooled object. It is handed out active and given back with `DestroyPoolInstance`.
class PoolInstance : public Component {
public:
    PoolInstance() = default;
    /// A clone starts as a fresh instance, whatever the original's state in its pool.
    PoolInstance(const PoolInstance& original) : Component(original) {}

    Event<> onDestroyPoolInstance;

    bool CanDestroy() const { return canDestroy && !destroyed; }
    void SetCanDestroy(bool value) { canDestroy = value; }
    bool PoolInstanceIsDestroyed() const { return destroyed; }
    void SetPoolInstanceIsDestroyed(bool value) { destroyed = value; }
    PoolBase* Pool() const { return pool.Get(); }

    void Initialize(PoolBase& owner) { pool = &owner; }
    /// Gives it back to its pool; one placed directly in a scene is destroyed.
    virtual void DestroyPoolInstance();

protected:
    friend class PoolBase;
    /// When it goes back to its pool.
    virtual void OnDestroy_Pool() {}

private:
    bool canDestroy = true;
    bool destroyed = false;
    Ref<PoolBase> pool;
};

/// The base of every pool.
class PoolBase : public Component {
public:
    virtual void DestroyPoolInstance(PoolInstance& instance);
};

/// Keeps reusable copies of one model. The model is deactivated at wake and never handed out.
template <class T>
class Pool : public PoolBase {
public:
    Ref<T> model;
    int size = 0;

    /// Alive, active, under the pool's node; the caller re-parents and places it.
    T& CreatePoolInstance();
    void DestroyPoolInstance(PoolInstance& instance) override;
    int WaitingCount() const { return static_cast<int>(destroyed.size()); }

protected:
    void Awake() override { WakePool(); }
    void WakePool();

private:
    void CreatePool();
    T& InstantiatePoolInstance();

    std::vector<Ref<T>> destroyed;
};

template <class T>
void Pool<T>::WakePool() {
    if (!model) {
        Log::Error("A pool without a model: " + node().Name());
        return;
    }
    model->SetCanDestroy(false);
    model->node().SetActive(false);
    model->SetPoolInstanceIsDestroyed(true);
    CreatePool();
}

template <class T>
void Pool<T>::CreatePool() {
    for (int i = 0; i < size; ++i) DestroyPoolInstance(InstantiatePoolInstance());
}

template <class T>
T& Pool<T>::InstantiatePoolInstance() {
    Node& clone = model->node().Copy({.parent = &node()});
    T& instance = clone.template Need<T>();
    instance.Initialize(*this);
    return instance;
}

template <class T>
T& Pool<T>::CreatePoolInstance() {
    T* instance = nullptr;
    while (!instance && !destroyed.empty()) {
        instance = destroyed.back().Get();
        destroyed.pop_back();
    }
    if (!instance) {
        instance = &InstantiatePoolInstance();
        ++size;
    } else if (!instance->PoolInstanceIsDestroyed()) {
        Log::Error("Pop an active object : " + instance->node().Name() + " " + instance->TypeName());
    }
    instance->SetPoolInstanceIsDestroyed(false);
    instance->node().SetActive(true);
    return *instance;
}

template <class T>
void Pool<T>::DestroyPoolInstance(PoolInstance& instance) {
    if (!instance.CanDestroy()) return;
    PoolBase::DestroyPoolInstance(instance);
    if (T* typed = dynamic_cast<T*>(&instance)) destroyed.emplace_back(typed);
}

}  // namespace VornPool
