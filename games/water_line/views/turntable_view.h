#pragma once

#include <array>

#include "games/water_line/ui/list_items.h"
#include "games/water_line/ui/ui_mediator.h"

namespace water_line {

/// One slot of the lucky wheel.
class TurntableRewardItem final : public ViewItemBase {
public:
    Ref<ui::Image> icon;
    Ref<ui::Text> text;
};

/// The lucky wheel: one spin each time it is opened, with a prize picked by weight.
class TurntableView final : public GoldView {
public:
    static constexpr auto kName = "TurntableView";
    static constexpr int kSlotCount = 6;
    static constexpr float kSlotAngle = 360.0f / kSlotCount;

    void BindElement() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnOpen() override;

private:
    void FillWheel();
    void RefreshMenu(bool canSpin);
    Routine UpdateCloseButton(bool canSpin);
    void StartLottery();
    void PickPrize();
    void OnSpinEnd();
    void OnViewVideo(const Payload& outcome);

    std::array<Ref<TurntableRewardItem>, kSlotCount> turntableRewards;
    Ref<Node> rotateTarget;
    Ref<ui::Button> BtnStart;
    Ref<ui::Button> BtnClose;
    Ref<ui::Button> BtnVideo;
    int mIndex = 0;  // of the prize picked last
    bool isCanTurntable = false;
    bool isTurning = false;
};

/// Turns a node through whole turns to an angle, calls back, and removes itself.
class RotationMode final : public Component {
public:
    enum class Mode { Truntable };
    struct AngleInfo {
        float angle = 0;
        float time = 0;
    };

    static RotationMode& AddRotationMode(Node& target, float angle, Action callBack);

private:
    void Finish();

    Action callBack;
    Ref<Node> target;
    float angle = 0;
};

}  // namespace water_line
