/*
 * Turns a view's name into an open view. A table, filled once, maps names to mediator classes.
 * OpenUI looks a name up there, then either reuses the mediator MediatorMgr reports or
 * instantiates the view's template under the root node; both paths end in OpenAgain. Templates are
 * kept by path plus name, so a second instance needs no second load. The loading screen stands
 * outside this table, as one static node that is switched on and off.
 */
#include "games/water_line/ui/water_ui_manager.h"

#include "engine/ui/canvas.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/play/game_app.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/views/level_view.h"
#include "games/water_line/views/play_view.h"
#include "games/water_line/views/popups.h"
#include "games/water_line/views/score_view.h"
#include "games/water_line/views/shop_view.h"
#include "games/water_line/views/start_view.h"
#include "games/water_line/views/turntable_view.h"

namespace water_line {

void WaterUIManager::Awake() {
    WaterSingleton::Awake();
    RegisterType();
}

void WaterUIManager::RegisterType() {
    // Sets the flag and reads its old value in one step, so Awake and root() may both come here
    // and only the first call does the work.
    if (std::exchange(isStarted, true)) return;
    if (!_root) {
        _root = Node::Find("Canvas");
        if (_root) _root->Need<ui::Canvas>().SetReferenceSize(GameApp::referenceResolution);
    }
    // This key is written out by hand, while the views below go by their own type name. Lookups in
    // MediatorMgr therefore use type->name and not the key.
    uiTypesDic.emplace("Panel_StartMenu", MediatorClass::Of<GameMenuMediator>());
    for (const MediatorClass& type :
         {MediatorClass::Of<LevelView>(), MediatorClass::Of<PlayView>(), MediatorClass::Of<StartView>(),
          MediatorClass::Of<ScoreView>(), MediatorClass::Of<StarUpView>(), MediatorClass::Of<ShopView>(),
          MediatorClass::Of<GetGoldView>(), MediatorClass::Of<TurntableView>()}) {
        uiTypesDic.emplace(type.name, type);
    }
}

Node& WaterUIManager::root() {
    if (!_root) RegisterType();
    return *_root;
}

const MediatorClass* WaterUIManager::GetUIType(const std::string& UIName) const {
    const auto found = uiTypesDic.find(UIName);
    return found == uiTypesDic.end() ? nullptr : &found->second;
}

UIMediator* WaterUIManager::OpenUI(const std::string& UIName, const std::string& path, Payload tag, Action onClose) {
    const MediatorClass* type = GetUIType(UIName);
    if (!type) {
        Log::Info("not exist ! : " + UIName);
        return nullptr;
    }

    UIMediator* mediator = MediatorMgr::Instance().GetMediator(type->name);
    if (mediator) {
        // Replaces what the earlier opening passed in, even when this call left both arguments at
        // their empty defaults.
        mediator->Tag = std::move(tag);
        mediator->onCloseEvent = std::move(onClose);
    } else {
        // The key is plain concatenation, so path must bring its own separator. The slot is made
        // before loading and stays when the load fails: later calls find it empty, log the warning
        // and return null without loading again.
        const auto [entry, isNew] = uiObjsDic.try_emplace(path + UIName);
        if (isNew) entry->second = ResourceManager::Load<ObjectTemplate>(entry->first);
        if (!entry->second) {
            Log::Warning("Not exist obj : " + entry->first);
            return nullptr;
        }
        Node& view = entry->second.Instantiate({.parent = &root()}).SetName(UIName);
        mediator = &UIMediator::Attach(view, *type, std::move(tag), std::move(onClose));
    }
    mediator->OpenAgain();
    return mediator;
}

void WaterUIManager::CloseUI(const std::string& UIName) const {
    const MediatorClass* type = GetUIType(UIName);
    // An unknown name breaks a precondition here, while OpenUI merely logs it. A known view
    // without a mediator is simply left alone.
    Require(type != nullptr, "CloseUI needs the name of a registered view");
    if (UIMediator* mediator = MediatorMgr::Instance().GetMediator(type->name)) mediator->ToCloseMenu();
}

void WaterUIManager::ShowLoading() {
    if (!loadingObj) {
        loadingObj = ResourceManager::Load<ObjectTemplate>("Kastels/UI/Canvas_Loading").Instantiate();
        loadingObj->KeepAcrossScenes();
    }
    loadingObj->SetActive(true);
}

void WaterUIManager::HideLoading() {
    if (loadingObj) loadingObj->SetActive(false);
}

UIMediator* OpenView(const std::string& name) {
    return WaterUIManager::Instance()->OpenUI(name, GameConfigs::ResourcesPath_UI);
}

void ReturnToStartView() {
    OpenView<StartView>();
    GameControl::Instance()->ShowMainCoffeeAni(true);
}

}  // namespace water_line
