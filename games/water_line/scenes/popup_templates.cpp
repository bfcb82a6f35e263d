/*
 * Builds the contents of the wheel, the video offers, the reward box and the overlays, and
 * registers each builder under a template name. RegisterView hands a builder a root that is
 * already a canvas-sized frame; the builder fills it with kit widgets, gives them node names and,
 * for some, adds the component that runs them. Many tweens are added disabled here, so building a
 * popup lays out its animations without starting them.
 */
#include "games/water_line/scenes/scenes.h"
#include "games/water_line/scenes/widgets.h"
#include "games/water_line/views/turntable_view.h"

namespace water_line {
namespace {

using kit::At;

constexpr Vec2 kWheelCenter = At(540, 900);

void AddWheel(Node& view) {
    constexpr float kSize = 860;
    constexpr float kSlotRadius = 272;
    Node& wheel = ui::AddImage(view, "GroupRotate", LoadIcon("wheel"), kWheelCenter, Vec2(kSize)).node();
    for (int i = 0; i < TurntableView::kSlotCount; ++i) {
        // One angle both places the panel and turns it, so every reward faces outward along its
        // spoke. Index 0 gives "RewardItem1" straight above the hub. Its icon lies 272 + 36 = 308
        // from the centre and its text 272 - 62 = 210.
        const float angle = -TurntableView::kSlotAngle * static_cast<float>(i);
        Node& place = ui::AddPanel(wheel, fmt::format("RewardItem{}", i + 1), Rotated({0, kSlotRadius}, angle), {});
        auto& slot = place.SetLocalEuler({0, 0, angle}).Add<TurntableRewardItem>();
        slot.icon = ui::AddImage(place, "Icon", {}, {0, 36}, Vec2(110)).KeepAspect();
        slot.text = kit::Label(place, "", {0, -62}, kit::kButtonTextSize);
    }
    // A child of the view and not of the wheel, so it stays put while "GroupRotate" turns.
    ui::AddImage(view, "Pointer", LoadIcon("wheel_pointer"), kWheelCenter + Vec2{0, kSize / 2 - 6}, {96, 120});
}

void BuildTurntableView(Node& view) {
    ui::Canvas::Nested(view, kWheelOrder);
    kit::Dimmer(view, "Dimmer", kit::kInk);
    kit::Label(view, "Lucky Wheel", At(540, 290), 100, kit::kPaper);
    AddGoldCounter(view, false);
    view.Child("Counter").Need<ui::Image>().SetTint(kit::kSlate);
    AddWheel(view);

    Node& start = Named(kit::PrimaryButton(view, "SPIN", At(540, 1470)), "BtnStart").node();
    start.Need<ui::Button>().pressedScale = 1;  // its tween owns its scale
    start.Add<ScaleTween>(Vec3(1), Vec3(0), 0.25f).SetEase(Ease::InBack).SetEnabled(false);
    // Shares its place with "BtnStart". The shrinking tween of that button and this pop both start
    // disabled, so neither plays until it is enabled.
    AddPop(IdleVideoButton(view, "BtnVideo", "Spin again", At(540, 1470), kit::kButtonSize).node()).SetEnabled(false);
    Named(kit::QuietButton(view, "CLOSE", At(540, 1650), {420, 130}), "BtnClose").node().SetActive(false);
}

void BuildVideoOffer(Node& view, std::string_view heading, kit::Prize prize) {
    Node& card = kit::Modal(view, "Popup", {820, 900});
    kit::Heading(card, heading, {0, 330});
    AddPop(kit::Picture(card, prize, {0, 100}, 280).node());
    IdleVideoButton(card, "btnCollect", "Collect", {0, -170}, kit::kButtonSize);
    Named(kit::TextButton(card, "No, thanks", {0, -335}), "btnSkip");
}

void BuildRewardBox(Node& root) {
    Node& card = kit::Modal(AsOverlay(root, kRewardOrder), "Popup", {760, 820});
    kit::Heading(card, "It's yours!", {0, 300});
    ui::AddImage(card, "Halo", Sprite::Circle(), {0, 20}, Vec2(410), kPaleBlue);
    auto& box = root.Add<RewardBoxView>();
    // Assigns only the RewardDisplays part of the view; its other members, such as btnOk, are
    // untouched.
    static_cast<RewardDisplays&>(box) = AddRewardDisplays(card, {0, 20}, 320);
    for (const auto& display : box.Displays()) AddPop(*display, 0.45f).SetEnabled(false);
    box.btnOk = Named(kit::PrimaryButton(card, "OK", {0, -290}, {480, 140}), "btnOk");
}

void BuildToast(Node& root) {
    root.Add<TipsView>().lblText =
        kit::Pill(AsOverlay(root, kToastOrder), "", At(540, 720), {900, 108}).SetSize(kit::kBodySize);
}

void BuildFloatingText(Node& root) {
    Node& text = Named(kit::Outlined(AsOverlay(root, kRewardOrder), "", kWheelCenter, 170), "Content").node();
    text.Need<ui::Text>().SetTint(kit::kSun);
    AddPop(text);
    // The fade waits 1.25 s and takes 0.4 s, so the text is gone at 1.65 s, just before the 1.7 s
    // rise ends. Keep that order if you change a duration, or the text will stop while still
    // visible.
    text.Add<PositionTween>(WithZ(kWheelCenter), WithZ(kWheelCenter + Vec2{0, 160}), 1.7f).SetEase(Ease::OutQuad);
    text.Add<AlphaTween>(1.0f, 0.0f, 0.4f).Delay(1.25f);
    root.Add<GetGoldTween>();
}

void BuildLoadingOverlay(Node& root) {
    // One above the last OverlayOrder value, so 5, which puts it over toasts as well.
    ui::Canvas::Overlay(root, kToastOrder + 1);
    kit::Heading(kit::Dimmer(root, "Dimmer"), "Loading...", {}, kit::kPaper);
}

}  // namespace

void RegisterPopupTemplates() {
    RegisterView("TurntableView", BuildTurntableView);
    // RegisterView takes a plain function pointer, so these lambdas must not capture anything; the
    // heading and prize are written inside.
    RegisterView("StarUpView", [](Node& view) { BuildVideoOffer(view, "A third crown?", kit::Prize::Crown); });
    RegisterView("GetGoldView", [](Node& view) { BuildVideoOffer(view, "200 gold", kit::Prize::Coin); });
    RegisterView("RewardBoxView", BuildRewardBox);
    RegisterView("TipsView", BuildToast);
    RegisterView("GetGold", BuildFloatingText);
    RegisterView("LoadMask", [](Node& root) {
        kit::Dimmer(AsOverlay(root, kVeilOrder), "Veil", kClear);
        root.Add<LoadMask>();
    });
    RegisterView("Canvas_Loading", BuildLoadingOverlay);
}

}  // namespace water_line
