#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/core/node.h"
#include "engine/core/scenes.h"

namespace hoop_flap {

class Challenge;

/// How a game ended.
enum class GameOverType { Success = 0, CanContinue = 1, Fail = 2 };

/// Something that takes its turn by number: lower values go first.
class IPriority {
public:
    virtual ~IPriority() = default;
    virtual int GetPriority() const = 0;
};

/// A list kept sorted by priority, in which equal priorities keep the order in which they were added. It is walked
/// live: an item added behind the one being handled is reached in the same walk.
template <class T>
class Chain {
public:
    class Link {
    public:
        Link(T& item, int priority) : item(item), priority(priority) {}
        T* GetItem() const { return item.Get(); }
        Link* GetNext() const { return next.get(); }
        int Priority() const { return priority; }
        /// Links `link` directly behind this one.
        void AddAfter(std::shared_ptr<Link> link) {
            link->next = std::move(next);
            if (link->next) link->next->previous = link.get();
            link->previous = this;
            next = std::move(link);
        }
        /// Unlinks this link from its two neighbours.
        void Remove() {
            if (next) next->previous = previous;
            if (previous) previous->next = next;
        }

    private:
        friend class Chain;
        Ref<T> item;
        int priority;
        Link* previous = nullptr;
        std::shared_ptr<Link> next;
    };

    std::shared_ptr<Link> first;

    void Add(T& item) {
        auto link = std::make_shared<Link>(item, item.GetPriority());
        if (!first) {
            first = std::move(link);
        } else if (link->priority >= first->priority) {
            Link* cursor = first.get();
            while (cursor->next && cursor->next->priority <= link->priority) cursor = cursor->next.get();
            cursor->AddAfter(std::move(link));
        } else {
            link->next = first;
            first->previous = link.get();
            first = std::move(link);
        }
    }

    /// Every link of the item goes, the first one included.
    void Remove(const T& item) {
        while (first && first->item == &item) {
            first = first->next;
            if (first) first->previous = nullptr;
        }
        for (Link* link = first.get(); link;) {
            Link* next = link->next.get();
            if (link->item == &item) link->Remove();
            link = next;
        }
    }

    /// The items that still live, from the first.
    std::vector<T*> GetEnumerator() const {
        std::vector<T*> items;
        for (Link* link = first.get(); link; link = link->next.get()) {
            if (T* item = link->GetItem()) items.push_back(item);
        }
        return items;
    }

    /// Calls `visit` on each living item, reading each link's successor only once the call before has returned.
    template <class Visit>
    void Walk(Visit&& visit) const {
        for (std::shared_ptr<Link> link = first; link; link = link->next) {
            if (T* item = link->GetItem()) visit(*item);
        }
    }
};

/// The base of every behaviour of the game, and the bus that tells them how a game goes. A component is subscribed,
/// when it wakes, to exactly the events whose handler its class overrides; each raiser calls that event's subscribers
/// in ascending priority, and those of one priority in the order in which they woke.
class Neuron : public Component, public IPriority {
public:
    enum class Event { NewGame, StartGame, PassHoop, Pause, Unpause, GameOver, Continue, BackToMenu, Count };
    using EventMask = unsigned;
    using Chains = std::map<Event, std::shared_ptr<Chain<Neuron>>>;

    /// "OnNewGame" ... "OnBackToMenu".
    static const std::map<std::string, Event>& eventNames();
    /// The subscribers of each event. Absent after the way back to the hub, until the next component wakes.
    static std::optional<Chains> neurons;

    int GetPriority() const override { return 0; }

    // The handlers. Each does nothing here; a class subscribes to the ones it overrides.
    virtual void OnNewGame(Challenge* /*challenge*/) {}
    virtual void OnStartGame() {}
    virtual void OnPassHoop(int /*swish*/) {}
    virtual void OnPause() {}
    virtual void OnUnpause() {}
    virtual void OnGameOver(GameOverType /*type*/) {}
    virtual void OnContinue() {}
    virtual void OnBackToMenu() {}

    // The raisers. An event that nobody has subscribed to reaches nobody.
    static void NewGame(Challenge* challenge);
    static void StartGame();
    static void PassHoop(int swish);
    static void Pause();
    static void Unpause();
    static void GameOver(GameOverType type);
    static void Continue();
    static void BackToMenu();

    /// The events that this component is subscribed to when it wakes.
    EventMask Handled() const { return handled; }

    /// Found at compile time: a handler that the class does not override is still a member of `Neuron`.
    template <class T>
    static constexpr EventMask MaskOf() {
        EventMask mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnNewGame), void (Neuron::*)(Challenge*)>)
            mask |= Bit(Event::NewGame);
        if constexpr (!std::is_same_v<decltype(&T::OnStartGame), void (Neuron::*)()>) mask |= Bit(Event::StartGame);
        if constexpr (!std::is_same_v<decltype(&T::OnPassHoop), void (Neuron::*)(int)>) mask |= Bit(Event::PassHoop);
        if constexpr (!std::is_same_v<decltype(&T::OnPause), void (Neuron::*)()>) mask |= Bit(Event::Pause);
        if constexpr (!std::is_same_v<decltype(&T::OnUnpause), void (Neuron::*)()>) mask |= Bit(Event::Unpause);
        if constexpr (!std::is_same_v<decltype(&T::OnGameOver), void (Neuron::*)(GameOverType)>)
            mask |= Bit(Event::GameOver);
        if constexpr (!std::is_same_v<decltype(&T::OnContinue), void (Neuron::*)()>) mask |= Bit(Event::Continue);
        if constexpr (!std::is_same_v<decltype(&T::OnBackToMenu), void (Neuron::*)()>) mask |= Bit(Event::BackToMenu);
        return mask;
    }
    static constexpr EventMask Bit(Event event) { return 1u << static_cast<unsigned>(event); }

protected:
    /// Every class that extends waking runs its base's first.
    void Awake() override { Subscribe(); }

    /// Called by the constructors of the class templates below, which know the class being made.
    template <class T>
    void ListenAs() {
        handled = MaskOf<T>();
    }

private:
    void Subscribe();
    template <class Call>
    static void Raise(Event event, Call&& call);

    EventMask handled = 0;
};

/// The one live instance of a class. The newest wins, and a second one is reported.
template <class T>
class Singleton : public Neuron {
public:
    /// Null once the instance is gone.
    static T* i() { return static_cast<T*>(instance.Get()); }

    Singleton() { Take(); }
    Singleton(const Singleton& original) : Neuron(original) { Take(); }

private:
    void Take() {
        ListenAs<T>();
        if (instance) Log::Error("Singleton has to be unique !");
        instance = this;
    }
    static inline Ref<Singleton> instance;
};

/// Named instances in a registry, in ascending order of name. The first of a name to wake wins.
template <class T>
class Multiton : public Neuron {
public:
    using Registry = std::map<std::string, Ref<T>>;
    static inline std::optional<Registry> instances;

    Multiton() { ListenAs<T>(); }
    Multiton(const Multiton& original) : Neuron(original) { ListenAs<T>(); }

    virtual std::string Name() const = 0;

    /// Throws for a name that is not registered.
    static T& Get(const std::string& name) {
        if (!instances) throw std::out_of_range("no instance is registered under \"" + name + "\"");
        T* found = instances->at(name).Get();
        if (!found) throw std::out_of_range("the instance registered under \"" + name + "\" is gone");
        return *found;
    }
    /// An absent registry counts as empty.
    static int GetCount() { return instances ? static_cast<int>(instances->size()) : 0; }
    static std::vector<T*> Enumerate() {
        std::vector<T*> all;
        if (!instances) return all;
        for (const auto& [name, instance] : *instances) {
            if (T* live = instance.Get()) all.push_back(live);
        }
        return all;
    }

protected:
    void Awake() override {
        Neuron::Awake();
        if (!instances) instances.emplace();
        instances->try_emplace(Name(), static_cast<T*>(this));
    }
};

/// Instances of a class kept for reuse, made from the template named after the class. A disabled instance is in the
/// pool; `Enable` and `Disable` always alternate its `OnEnabled` and `OnDisabled`.
template <class T>
class RecyclableMobit : public Neuron {
public:
    static inline std::vector<Ref<T>> pool;

    RecyclableMobit() { ListenAs<T>(); }
    RecyclableMobit(const RecyclableMobit& original) : Neuron(original) { ListenAs<T>(); }

    /// An enabled instance, from the pool or new. Throws when there is no template of the class's name.
    static T& Get() {
        std::erase_if(pool, [](const Ref<T>& pooled) { return !pooled; });
        T* instance = nullptr;
        if (pool.empty()) {
            instance = &Templates::Instantiate(std::string("hoop_flap/") + T::kTemplate).template Need<T>();
        } else {
            instance = pool.front().Get();
        }
        instance->Disable();
        instance->Enable();
        return *instance;
    }

    void Enable() {
        if (Enabled()) Disable();
        std::erase(pool, Ref<T>(static_cast<T*>(this)));
        SetEnabled(true);
        OnEnabled();
    }
    void Disable() {
        if (!Enabled()) Enable();
        if (std::ranges::find(pool, Ref<T>(static_cast<T*>(this))) == pool.end())
            pool.emplace_back(static_cast<T*>(this));
        SetEnabled(false);
        OnDisabled();
    }

    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
};

/// A pooled one-shot effect: it plays whenever it is handed out, and goes back once its particles have died.
template <class T>
class ParticleShot : public RecyclableMobit<T> {
public:
    Ref<ParticleSystem> system;

    void OnEnabled() override { this->node().SetActive(true); }
    void OnDisabled() override { this->node().SetActive(false); }

protected:
    void Awake() override {
        RecyclableMobit<T>::Awake();
        system = this->node().template Get<ParticleSystem>();
    }

private:
    void Update() override {
        if (system && !system->IsAlive()) this->Disable();
    }
};

class SmokePuff final : public ParticleShot<SmokePuff> {
public:
    static constexpr const char* kTemplate = "SmokePuff";
};

class Explosion final : public ParticleShot<Explosion> {
public:
    static constexpr const char* kTemplate = "Explosion";
};

/// A burst with smoke on its first child, which takes the colour of the fire that caused it.
class BigExplosion final : public ParticleShot<BigExplosion> {
public:
    static constexpr const char* kTemplate = "BigExplosion";

    Ref<ParticleSystem> main;
    Ref<ParticleSystem> smoke;
    Color mainColor;
    Color smokeColor;

    /// Transparent black, or the main colour itself, gives both systems back their own colours.
    void SetColor(Color color);

protected:
    void Awake() override;
};

}  // namespace hoop_flap
