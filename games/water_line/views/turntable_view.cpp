/*
 * Runs the prize wheel through a small cycle. Opening fills the slots and allows a spin,
 * `StartLottery` picks the prize before anything moves, and `OnSpinEnd` pays gold and offers the
 * video, whose reward allows the next spin. `isTurning` covers the time of the animation and
 * `isCanTurntable` the right to spin; `StartLottery` checks both.
 */
#include "games/water_line/views/turntable_view.h"

#include "engine/animation/tween.h"
#include "engine/animation/tween_components.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/water_line/base/common_tools.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/shop_data_module.h"
#include "games/water_line/ui/overlays.h"

namespace water_line {
namespace {

constexpr float kSpinTime = 3;
constexpr float kSpinAngle = 11 * 360;
constexpr float kCloseButtonDelay = 2;

}  // namespace

void TurntableView::BindElement() {
    GoldView::BindElement();
    for (int i = 0; i < kSlotCount; ++i)
        turntableRewards[i] = FindComponet<TurntableRewardItem>(fmt::format("RewardItem{}", i + 1));
    rotateTarget = FindElement("GroupRotate");
    BtnStart = BindButton("BtnStart", [this] { StartLottery(); });
    BtnClose = BindButton("BtnClose", [this] { LoadMask::Load([self = Ref(*this)] { self->ToCloseMenu(); }); });
    BtnVideo = BindButton("BtnVideo", [] {});
}

void TurntableView::OnRegister() {
    ListenToGold();
    Listen(EventNameList::OnViewVideo, {*this, &TurntableView::OnViewVideo});
}

void TurntableView::OnUnRegister() {
    StopListeningToGold();
    StopListening(EventNameList::OnViewVideo, {*this, &TurntableView::OnViewVideo});
}

void TurntableView::OnOpen() {
    GoldView::OnOpen();
    // Opening during a spin must not reset the wheel or `mIndex`, which `OnSpinEnd` still needs to
    // find the picked prize.
    if (isTurning) return;
    FillWheel();
    isCanTurntable = !TurntableDataModule::GetAllItems().empty();
    BtnVideo->node().SetActive(false);
    auto& shrink = BtnStart->node().Need<ScaleTween>();
    shrink.SetEnabled(false);
    shrink.ResetToBeginning();
    RefreshMenu(isCanTurntable);
    // With no prizes there is nothing to wait for, so the button shows at once instead of after
    // the delay.
    if (!isCanTurntable) BtnClose->node().SetActive(true);
}

void TurntableView::FillWheel() {
    mIndex = 0;
    rotateTarget->SetLocalEuler({});
    const auto& prizes = TurntableDataModule::GetAllItems();
    for (size_t i = 0; i < turntableRewards.size(); ++i) {
        const TurntableRewardItem& slot = *turntableRewards[i];
        slot.node().SetActive(i < prizes.size());
        if (i >= prizes.size()) continue;
        const bool isWater = static_cast<RewardType>(prizes[i].Type) == RewardType::Water;
        slot.icon->sprite = LoadIcon(isWater ? "drop" : prizes[i].Icon);
        // White clears the colour a water prize may have left on this slot.
        slot.icon->SetTint(isWater ? CommonTools::HexToColor(prizes[i].Icon) : kWhite);
        slot.text->SetNumber(prizes[i].num);
    }
}

void TurntableView::RefreshMenu(bool canSpin) {
    BtnVideo->SetInteractable(!canSpin);
    BtnStart->SetInteractable(canSpin);
    if (node().ActiveInTree()) StartRoutine(UpdateCloseButton(canSpin));
}

Routine TurntableView::UpdateCloseButton(bool canSpin) {
    // When a spin is allowed the button is hidden without delay. Otherwise it shows after 2
    // seconds, and the field is read only then, since a video watched meanwhile may have allowed
    // another spin.
    co_await Seconds(canSpin ? 0 : kCloseButtonDelay);
    BtnClose->node().SetActive(!canSpin && !isCanTurntable);
}

void TurntableView::StartLottery() {
    if (isTurning || !isCanTurntable) return;
    isTurning = true;
    PickPrize();
    BtnStart->node().Need<ScaleTween>().PlayForward();
    // Eleven whole turns backwards plus the slot's own angle: index 2 gives 120 - 3960 = -3840,
    // which comes to rest at 120 degrees.
    RotationMode::AddRotationMode(*rotateTarget, kSlotAngle * static_cast<float>(mIndex) - kSpinAngle,
                                  [self = Ref(*this)] { self->OnSpinEnd(); });
}

void TurntableView::PickPrize() {
    const auto& prizes = TurntableDataModule::GetAllItems();
    double total = 0;
    for (const auto& prize : prizes) total += prize.power;
    // Weights 10, 30 and 60 give a total of 100. A draw of 25 passes the first sum, 10, and stops
    // at the second, 40, so index 1 wins; larger weights cover more draws.
    const int drawn = Random::Shared().Range(0, TruncateToInt(total));
    double sum = 0;
    for (int i = 0; i < std::ssize(prizes); ++i) {
        sum += prizes[i].power;
        if (drawn >= sum) continue;
        mIndex = i;
        return;
    }
}

void TurntableView::OnSpinEnd() {
    isTurning = false;
    isCanTurntable = false;
    RefreshMenu(false);
    BtnVideo->node().SetActive(true).Need<ScaleTween>().Restart();
    const Bean::Turntable_Award& prize = TurntableDataModule::GetAllItems().at(mIndex);
    if (static_cast<RewardType>(prize.Type) == RewardType::Gold)
        WaterGameManager::Instance().DoConsume(ItemType::Gold, prize.num);
    GetGoldTween::Play(fmt::format("+ {}", prize.num));
}

void TurntableView::OnViewVideo(const Payload& outcome) {
    if (!IsReward(outcome) || TurntableDataModule::GetAllItems().empty()) return;
    isCanTurntable = true;
    RefreshMenu(true);
    BtnVideo->node().SetActive(false);
    BtnStart->node().Need<ScaleTween>().PlayReverse();
}

// The helper lives on a node of its own, so `Finish` can destroy it and leave the turned node in
// place.
RotationMode& RotationMode::AddRotationMode(Node& target, float angle, Action callBack) {
    auto& rotation = Node::Create("Rotate").Add<RotationMode>();
    rotation.callBack = std::move(callBack);
    rotation.target = target;
    rotation.angle = angle;
    Tween::LocalRotate(target, {0, 0, angle}, kSpinTime, Turn::Whole).OnComplete(rotation, &RotationMode::Finish);
    return rotation;
}

void RotationMode::Finish() {
    // The callback runs before the node goes, as it is stored in the component being destroyed.
    if (callBack) callBack();
    node().Destroy();
}

}  // namespace water_line
