#pragma once

#include <functional>
#include <map>
#include <string>

#include "games/water_line/base/event_dispatcher.h"
#include "games/water_line/base/singletons.h"

namespace ui {
class Button;
class Frame;
class Image;
class Text;
}  // namespace ui

namespace water_line {

class UIMediator;

using Action = std::function<void()>;

/// The payload of "OnViewVideo".
enum class VideoCallBack { Start, End, Fail, Reward, Close };

inline bool IsReward(const Payload& outcome) {
    const auto* result = std::any_cast<VideoCallBack>(&outcome);
    return result && *result == VideoCallBack::Reward;
}

class IMediator {
public:
    virtual ~IMediator() = default;
    virtual const std::string& MediatorName() const = 0;
    virtual Node* ViewComponent() const = 0;
    virtual void SetViewComponent(Node* view) = 0;
    virtual void OnRegister() = 0;
    virtual void OnUnRegister() = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};

/// A class of mediator, as a value. Each mediator gives its class's name in `kName`.
struct MediatorClass {
    std::string name;
    UIMediator& (*addTo)(Node& view);

    template <class T>
    static MediatorClass Of() {
        return {T::kName, [](Node& view) -> UIMediator& { return view.Add<T>(); }};
    }
};

/// The views that exist, by the name of their class.
class MediatorMgr : public SingletonClass<MediatorMgr> {
public:
    /// An empty or a taken name is ignored.
    void Register(const std::string& id, UIMediator& mediator);
    void UnRegister(const std::string& id) { _mediatorMap.erase(id); }
    UIMediator* GetMediator(const std::string& id) const;
    void CloseAll();
    void ShutDown();

private:
    std::map<std::string, Ref<UIMediator>> _mediatorMap;
};

/// The controller of one view. It is set up once, and then opened and closed; a closed view is only hidden.
class UIMediator : public Component, public IMediator {
public:
    /// Sizes the node to the UI root and makes it a view.
    static UIMediator& Attach(Node& view, const MediatorClass& type, Payload tag = {}, Action onClose = {});
    template <class T>
    static T& Attach(Node& view) {
        T& mediator = view.Add<T>();
        mediator.Setup(view);
        m_owner().Register(T::kName, mediator);
        return mediator;
    }

    /// Null unless a `T` is registered under that name.
    template <class T>
    static T* GetMediator(const std::string& name) {
        return dynamic_cast<T*>(m_owner().GetMediator(name));
    }
    static MediatorMgr& m_owner() { return MediatorMgr::Instance(); }
    static ui::Frame& Root();

    Payload Tag;
    std::string UIName;
    bool IsOpened = false;
    Action onCloseEvent;

    const std::string& MediatorName() const override { return m_mediatorName; }
    virtual void SetMediatorName(std::string name) { m_mediatorName = std::move(name); }
    Node* ViewComponent() const final { return m_viewComponent.Get(); }
    void SetViewComponent(Node* view) final { m_viewComponent = view; }

    /// Indexes the view's nodes by name, and binds them.
    virtual void Setup(Node& view);
    /// Once: find the elements, bind the buttons, and subscribe for the view's life.
    virtual void BindElement() {}
    /// Subscribe and unsubscribe what is needed only while the view is open.
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnOpen() override;
    void OnClose() override;
    virtual void ToOpenMenu();
    virtual void ToCloseMenu();
    /// Opens it in front of the other views.
    virtual void OpenAgain();
    virtual void PlayOnCloseAction();

    /// Of nodes that share a name, the last in the tree. Null when there is none, or it has no `T`.
    template <class T>
    T* FindComponet(const std::string& key) const {
        const Node* element = FindElement(key);
        return element ? element->Get<T>() : nullptr;
    }
    Node* FindElement(const std::string& key) const;

    void SetBtnFunc(ui::Button& button, Action action, bool isClear);
    void SetBtnFunc(ui::Button& button, std::function<void(const Payload&)> action, Payload obj, bool isClear);
    static void SendEvent(std::string_view eName, const Payload& data) { Raise(eName, data); }
    void RegisterEvent(std::string_view /*eName*/, const EventDispatcher::EventHandler& /*listener*/) {}
    void UnRegisterEvent(std::string_view /*eName*/, const EventDispatcher::EventHandler& /*listener*/) {}

protected:
    void OnDestroy() override;

    /// Finds a button and gives it this action alone.
    ui::Button& BindButton(const std::string& key, Action action);
    /// Plays every tween on the view's active nodes from its start.
    void RestartTweens() const;
    /// Behind the veil, opens that view and closes this one.
    void SwitchTo(std::string viewName);
    /// Behind the veil, closes this view and goes back to the start view, which clears any level.
    void GoHome();
    static void OpenStorePage();

private:
    void OnAppQuit() override { quitApplication = true; }
    void IndexElements(Node& element);

    bool quitApplication = false;
    std::string m_mediatorName;
    Ref<Node> m_viewComponent;
    std::map<std::string, Ref<Node>> allEleDic;
};

/// A view with a label "lblGoldValue" that shows the wallet's gold.
class GoldView : public UIMediator {
public:
    void BindElement() override;
    void OnOpen() override;

protected:
    virtual void OnGoldChange(const Payload& /*gold*/);
    void ListenToGold();
    void StopListeningToGold();

private:
    Ref<ui::Text> lblGoldValue;
};

class GameMenuMediator final : public UIMediator {
public:
    static constexpr auto kName = "GameMenuMediator";
};

}  // namespace water_line
