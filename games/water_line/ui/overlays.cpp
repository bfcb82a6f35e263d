/*
 * Shows what lies over the views: a fading veil, a toast, a reward box, floating texts and bars.
 * The veil, the toast and the box each keep one shared instance, made on first use and then
 * reactivated in front, while each floating text is a new object that destroys itself. The veil's
 * Update drives its fade and runs the pending action between fading in and fading out.
 */
#include "games/water_line/ui/overlays.h"

#include "engine/animation/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/ui/water_ui_manager.h"

namespace water_line {
namespace {

constexpr float kToastTime = 3;
constexpr float kFloatingTextTime = 1.7f;

template <class T>
T& MakeOverlay(const std::string& name) {
    const auto overlay = ResourceManager::Load<ObjectTemplate>(GameConfigs::ResourcesPath_UI + name);
    return overlay.Instantiate({.parent = &WaterUIManager::Instance()->root()}).template Need<T>();
}

template <class T>
T& ShowShared(Ref<T>& instance, const std::string& name) {
    if (!instance) instance = MakeOverlay<T>(name);
    // Moved to the front each time, as other nodes may have been added to the root since.
    instance->node().SetActive(true).MoveToFront();
    return *instance;
}

}  // namespace

void LoadMask::Load(Action action) {
    LoadMask& mask = ShowShared(instance, "LoadMask");
    if (!mask.picMask) mask.picMask = mask.node().GetBelow<ui::Image>();
    mask.callBack = std::move(action);
    mask.picMask->SetTint(kClear);
    mask.alpha = 0;
    mask.isAdd = true;
    mask.isPlay = true;
}

void LoadMask::RunCallBack() {
    // Emptied before the run, so that an action that calls Load again keeps the new action it
    // sets.
    if (const Action action = std::exchange(callBack, {})) action();
}

void LoadMask::Update() {
    if (!isPlay) return;
    // A frame of 0.1 seconds adds 0.2 at an addTime of 0.5, and takes a third away at a reduceTime
    // of 0.3.
    alpha = Clamp01(alpha + Time::Delta() / (isAdd ? addTime : -reduceTime));
    if (isAdd && alpha >= 1) {
        // Cleared before the action runs, because an action that calls Load sets it again for a
        // new fade.
        isAdd = false;
        RunCallBack();
    } else if (!isAdd && alpha <= 0) {
        isPlay = false;
        // The next Load makes the node active again.
        node().SetActive(false);
    }
    picMask->SetTint(kBlack.WithAlpha(alpha));
}

void TipsView::ShowTips(std::string_view text) {
    TipsView& toast = ShowShared(instance, "TipsView");
    toast.lblText->SetText(text);
    toast.StartRoutine(toast.HideLater());
}

Routine TipsView::HideLater() {
    co_await Seconds(kToastTime);
    node().SetActive(false);
}

Node* RewardDisplays::Present(RewardType type, const std::string& iconName, int goldValue) const {
    switch (type) {
        case RewardType::Flower: picRewardFlower->sprite = LoadIcon(iconName); return objRewardFlower.Get();
        // For water, iconName holds a hex colour and not the name of an icon.
        case RewardType::Water: picRewardWater->SetTint(CommonTools::HexToColor(iconName)); return objRewardWater.Get();
        case RewardType::Pen: picRewardPen->sprite = LoadIcon(iconName); return objRewardPen.Get();
        case RewardType::Gold: lblRewardGoldValue->SetNumber(goldValue); return objRewardGold.Get();
        default: return nullptr;
    }
}

void RewardBoxView::Show(const std::string& iconName, RewardType rewardType, int goldValue, Action callBack) {
    RewardBoxView& box = ShowShared(instance, "RewardBoxView");
    box.callBack = std::move(callBack);
    // The box is shared, so the display of an earlier reward must shrink to nothing first. The
    // tween is switched off before the scale is set, and only the chosen display's tween is
    // started again.
    for (const auto& display : box.Displays()) {
        display->Need<ScaleTween>().SetEnabled(false);
        display->SetLocalScale(0);
    }
    // A type without a display, such as Turntable, opens the box with all four at scale 0.
    if (const Node* display = box.Present(rewardType, iconName, goldValue)) display->Need<ScaleTween>().Restart();
}

void RewardBoxView::Start() {
    btnOk->onClick.Subscribe(*this, &RewardBoxView::OnOk);
}

void RewardBoxView::OnOk() {
    // Hidden before the action runs, so that an action that shows the box again leaves it visible.
    // The action is a copy, as Show replaces callBack.
    node().SetActive(false);
    if (const Action action = callBack) action();
}

void GetGoldTween::Play(std::string_view text) {
    auto& popup = MakeOverlay<GetGoldTween>("GetGold");
    popup.SetContext(text);
    popup.PlayTween();
}

void GetGoldTween::Awake() {
    // Collected once, for PlayTween to restart together.
    for (TweenComponent* tween : node().GetAllBelow<TweenComponent>()) twns.emplace_back(tween);
}

void GetGoldTween::SetContext(std::string_view text) const {
    node().Child("Content").Need<ui::Text>().SetText(text);
}

void GetGoldTween::PlayTween() {
    node().SetActive(true);
    for (const auto& tween : twns) tween->Restart();
    node().DestroyAfter(kFloatingTextTime);
}

void ProcessItem::SetValue(float value) {
    // Without an image the value is dropped too, and Process keeps its old answer.
    if (!image_process) return;
    _process = Clamp01(value);
    ui::Frame& bar = ui::FrameOf(*image_process);
    if (dir == Dir::H) {
        // With a maxValue of 100, 0.25 gives a length of 25, and anything above 1 gives 100.
        bar.SetWidth(_process * maxValue);
    } else {
        bar.SetHeight(_process * maxValue);
    }
}

}  // namespace water_line
