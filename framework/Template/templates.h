#pragma once

#include "framework/GameFramework/game.h"
#include "framework/GameFramework/singleton.h"

// Starting points for new framework components.

namespace GameFramework {

/// A game behaviour of which a scene has one, reached through `instance`.
template <class T>
class GameBehaviourSingletonTemplate : public GameBehaviour {
public:
    static inline Ref<T> instance;
    static T* Instance() { return instance.Get(); }

protected:
    void OnAwake() override { TakeSingletonSlot(instance, static_cast<T&>(*this)); }
    void OnAwakeEnd() override { ReleaseSingletonSlot(instance, static_cast<T&>(*this)); }
};

/// An empty game behaviour.
class GameBehaviourTemplate : public GameBehaviour {};

}  // namespace GameFramework

namespace Template {

/// A plain component of which a scene has one, reached through `instance`.
template <class T>
class SingletonTemplate : public Component {
public:
    static inline Ref<T> instance;
    static T* Instance() { return instance.Get(); }

protected:
    void Awake() override { GameFramework::TakeSingletonSlot(instance, static_cast<T&>(*this)); }
    void OnDestroy() override { GameFramework::ReleaseSingletonSlot(instance, static_cast<T&>(*this)); }
};

/// The same; there is no editor here, so it behaves alike.
template <class T>
class SingletonTemplate_ExecuteInEditMode : public SingletonTemplate<T> {};

}  // namespace Template
