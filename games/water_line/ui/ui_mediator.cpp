/*
 * Turns nodes into views with a controller, and keeps those controllers in a registry by class
 * name. Attach sizes the node, adds the mediator, indexes and binds its elements, and registers it
 * last. From then on opening and closing toggle the node's activity, and IsOpened pairs each
 * OnRegister with one OnUnRegister. Changes between views run as actions of the load mask, and
 * gold views read the wallet anew whenever they refresh.
 */
#include "games/water_line/ui/ui_mediator.h"

#include "engine/animation/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/data/water_game_manager.h"
#include "games/water_line/ui/layout_adapters.h"
#include "games/water_line/ui/overlays.h"
#include "games/water_line/ui/water_ui_manager.h"
#include "shell/menu/main_all.h"

namespace water_line {

void MediatorMgr::Register(const std::string& id, UIMediator& mediator) {
    // The first holder of a name keeps it. A refused mediator is not given the name, so its
    // OnDestroy does not unregister the holder.
    if (id.empty() || GetMediator(id)) return;
    _mediatorMap[id] = mediator;
    mediator.SetMediatorName(id);
}

UIMediator* MediatorMgr::GetMediator(const std::string& id) const {
    const auto found = _mediatorMap.find(id);
    return found == _mediatorMap.end() ? nullptr : found->second.Get();
}

void MediatorMgr::CloseAll() {
    // A copy, since closing one view may create another.
    for (const auto& [id, mediator] : std::map(_mediatorMap)) {
        if (mediator) mediator->ToCloseMenu();
    }
}

void MediatorMgr::ShutDown() {
    // The map is emptied before the walk, since a destroyed view unregisters itself and would
    // otherwise erase from the map being walked.
    for (const auto& [id, mediator] : std::exchange(_mediatorMap, {})) {
        if (mediator && mediator->ViewComponent()) mediator->ViewComponent()->Destroy();
    }
}

UIMediator& UIMediator::Attach(Node& view, const MediatorClass& type, Payload tag, Action onClose) {
    // A node that already has the adapter keeps its size.
    if (!view.Get<UIAdaptivePoivt>()) view.Add<UIAdaptivePoivt>().AdaptiveToObject(Root());
    UIMediator& mediator = type.addTo(view);
    // The tag and the close action are set before Setup, so that BindElement can use them.
    mediator.Tag = std::move(tag);
    mediator.onCloseEvent = std::move(onClose);
    mediator.Setup(view);
    m_owner().Register(type.name, mediator);
    return mediator;
}

ui::Frame& UIMediator::Root() {
    return ui::FrameOf(WaterUIManager::Instance()->root());
}

void UIMediator::Setup(Node& view) {
    UIName = view.Name();
    SetViewComponent(&view);
    IndexElements(node());
    BindElement();
}

void UIMediator::IndexElements(Node& element) {
    // Parents come before their children and a later node overwrites an earlier one, so of two
    // nodes named "icon" the one visited last is found.
    allEleDic[element.Name()] = element;
    for (Node* child : element.Children()) IndexElements(*child);
}

Node* UIMediator::FindElement(const std::string& key) const {
    const auto found = allEleDic.find(key);
    return found == allEleDic.end() ? nullptr : found->second.Get();
}

void UIMediator::OnOpen() {
    // Opening an open view again does not subscribe twice.
    if (!IsOpened) OnRegister();
    IsOpened = true;
}

void UIMediator::OnClose() {
    if (IsOpened) OnUnRegister();
    IsOpened = false;
}

void UIMediator::ToOpenMenu() {
    m_viewComponent->SetActive(true);
    OnOpen();
}

void UIMediator::ToCloseMenu() {
    // A mediator whose view was not set, or is gone, has nothing to hide.
    if (!m_viewComponent) return;
    m_viewComponent->SetActive(false);
    OnClose();
}

void UIMediator::OpenAgain() {
    m_viewComponent->MoveToFront();
    ToOpenMenu();
}

void UIMediator::PlayOnCloseAction() {
    // The base ToCloseMenu does not call this, so closing a view does not by itself run the
    // action.
    if (onCloseEvent) onCloseEvent();
}

void UIMediator::OnDestroy() {
    // On quitting, the view neither closes nor unregisters.
    if (quitApplication) return;
    // A view destroyed while open still gets its OnUnRegister, and one already closed does not get
    // a second.
    OnClose();
    m_owner().UnRegister(MediatorName());
}

void UIMediator::SetBtnFunc(ui::Button& button, Action action, bool isClear) {
    if (isClear) button.onClick.Clear();
    button.onClick.Subscribe(*this, std::move(action));
}

void UIMediator::SetBtnFunc(ui::Button& button, std::function<void(const Payload&)> action, Payload obj, bool isClear) {
    // The payload is stored in the handler, so each click passes the same one.
    SetBtnFunc(
        button, [action = std::move(action), obj = std::move(obj)] { action(obj); }, isClear);
}

ui::Button& UIMediator::BindButton(const std::string& key, Action action) {
    auto* button = FindComponet<ui::Button>(key);
    // A missing node and a node without a button both end here, as FindComponet answers null for
    // either.
    Require(button != nullptr, fmt::format("the template of {} needs a button named \"{}\"", UIName, key));
    SetBtnFunc(*button, std::move(action), true);
    return *button;
}

void UIMediator::RestartTweens() const {
    for (TweenComponent* tween : node().GetAllBelow<TweenComponent>()) tween->Restart();
}

void UIMediator::SwitchTo(std::string viewName) {
    CommonTools::PlayButtonSound();
    // The action runs only once the veil is black, so it takes its own copy of the name and a Ref
    // to this view.
    LoadMask::Load([self = Ref(*this), viewName = std::move(viewName)] {
        OpenView(viewName);
        self->ToCloseMenu();
    });
}

void UIMediator::GoHome() {
    CommonTools::PlayButtonSound();
    LoadMask::Load([self = Ref(*this)] {
        self->ToCloseMenu();
        ReturnToStartView();
    });
}

void UIMediator::OpenStorePage() {
    shell::MainAll::Rating();
}

void GoldView::BindElement() {
    lblGoldValue = FindComponet<ui::Text>("lblGoldValue");
}

void GoldView::OnOpen() {
    UIMediator::OnOpen();
    // Named with its class, so an override of OnGoldChange does not run on opening and only the
    // label is refreshed. The empty payload will do, since the amount comes from the manager.
    GoldView::OnGoldChange({});
}

void GoldView::OnGoldChange(const Payload&) {
    lblGoldValue->SetNumber(WaterGameManager::Instance().Gold());
}

void GoldView::ListenToGold() {
    // The pointer is to a virtual method, so here an override does get the event.
    Listen(EventNameList::Event_GoldChange, {*this, &GoldView::OnGoldChange});
}

void GoldView::StopListeningToGold() {
    // Names the same object and method as ListenToGold, to match the handler added there.
    StopListening(EventNameList::Event_GoldChange, {*this, &GoldView::OnGoldChange});
}

}  // namespace water_line
