#pragma once

#include "games/water_line/base/resource_manager.h"
#include "games/water_line/ui/ui_mediator.h"
#include "shell/water_singleton.h"

namespace water_line {

/// Opens and closes the views by name, making each from its template the first time.
class WaterUIManager final : public shell::WaterSingleton<WaterUIManager> {
public:
    /// Unless it is set, the node "Canvas", whose reference size is then fitted to the screen.
    Ref<Node> _root;

    /// Fills the table of views, once.
    void RegisterType();
    Node& root();
    /// Null for a name that is not in the table.
    const MediatorClass* GetUIType(const std::string& UIName) const;

    /// Null, with a log line, when there is no such view or template.
    UIMediator* OpenUI(const std::string& UIName, const std::string& path, Payload tag = {}, Action onClose = {});
    void CloseUI(const std::string& UIName) const;
    static void CloseAll() { MediatorMgr::Instance().CloseAll(); }

    /// Toasts are `TipsView`'s.
    static void ShowTips(std::string_view /*text*/) {}
    static void ShowLoading();
    static void HideLoading();

    /// The first `T` of the node and of each node below it, depth first.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenDeep(const Node& top) {
        std::vector<T*> all = top.GetAllBelow<T>(Search::All);
        std::erase_if(all, [](T* component) { return component != component->node().template Get<T>(); });
        return all;
    }

private:
    void Awake() override;

    static inline Ref<Node> loadingObj;
    std::map<std::string, MediatorClass> uiTypesDic;
    std::map<std::string, ObjectTemplate> uiObjsDic;  // failed loads too
    bool isStarted = false;
};

/// Opens a view from the usual folder.
UIMediator* OpenView(const std::string& name);

template <class T>
T* OpenView() {
    return dynamic_cast<T*>(OpenView(T::kName));
}

/// Opens the start view with the pouring tap behind it.
void ReturnToStartView();

}  // namespace water_line
