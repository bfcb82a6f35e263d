#include "games/water_line/scenes/scenes.h"
#include "games/water_line/scenes/widgets.h"
#include "games/water_line/views/play_view.h"

namespace water_line {
namespace {

using kit::At;
using kit::Icon;

/// Covers the screen but for a heart, about 32 units wide, around its node.
class HeartCover final : public ui::Graphic {
    void Draw(DrawList& list) override {
        constexpr int kSteps = 96;
        const float reach = 2 * kit::kCanvasSize.y / node().LocalScale().x;
        const auto outline = [](int step) {
            const float t = 2 * kPi * static_cast<float>(step) / kSteps;
            return Vec3{16 * std::pow(std::sin(t), 3),
                        3 + 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t), 0};
        };
        for (int i = 0; i < kSteps; ++i) {
            const Vec3 a = outline(i);
            const Vec3 b = outline(i + 1);
            list.AddQuad({}, {{{a, {}, Tint()},
                               {b, {}, Tint()},
                               {b + Normalized(b) * reach, {}, Tint()},
                               {a + Normalized(a) * reach, {}, Tint()}}});
        }
    }
};

void AddHintButton(Node& view) {
    Node& button = Named(kit::IconButton(view, Icon::Bulb, {}, kit::kSun), "BtnPrompt").node();
    PinToCorner(button, ui::kTopLeft, {90, 236});
    auto& badge = button.Add<ControlCountReWard>();
    badge._CountReward = kit::Badge(button, "3", {50, 42}).node().Parent();
    badge._VideoReward = kit::VideoBadge(button, {50, 42}, 56).SetActive(false);

    Node& finger = Named(kit::Picture(view, kit::Prize::Finger, {}, 84), "picFinger").node();
    PinToCorner(finger.SetLocalEuler({0, 0, 90}), ui::kTopLeft, {174, 240});
    finger.Add<ScaleTween>(Vec3(0.85f), Vec3(1.05f), 0.5f).SetEase(Ease::InOutSine).Forever(Loop::Yoyo);
}

/// Each crown stands where the emptying bar loses it.
void AddBudgetBar(Node& view) {
    constexpr Vec2 kAboveBar{0, 52};
    constexpr float kCrownSize = 60;
    Node& bar = Named(kit::Pin(kit::SliderBar(view, At(472, 262), {424, 32}), kit::Edge::Top), "LineSlider").node();
    for (int crown = 1; crown <= kMaxCrowns; ++crown) {
        Node& marker = ui::AddPanel(bar, fmt::format("picCrown{}Node", crown), {}, {});
        ui::FrameOf(marker).SetAnchor(ui::kLeftEdge).SetAnchoredPosition({crown == 1 ? 16 : 0, 0});
        if (crown > 1) kit::Plate(marker, "Tick", {}, {6, 44}, kit::kInk, 3);
        AddCrown(marker, crown, "picCrownIcon", kAboveBar, kCrownSize);
    }
    // Over the end of the bar, in the crowns' row: the crowns stand over its first sixty percent.
    kit::Pin(Named(kit::Label(view, "100%", At(684, 212), kit::kBodySize).SetAlign(Align::Right), "lblSliderValue"),
             kit::Edge::Top);
}

void BuildPlayView(Node& view) {
    PinToCorner(RoundButton(view, "BtnHome", Icon::Home, {}).node(), ui::kTopLeft, {90, 90});
    PinToCorner(RoundButton(view, "BtnRestart", Icon::Restart, {}).node(), ui::kTopLeft, {236, 90});
    kit::Pin(Named(kit::Label(view, "", At(540, 88), kit::kHeadingSize), "lblLevel"), kit::Edge::Top);
    AddGoldCounter(view, false);
    AddBudgetBar(view);
    AddHintButton(view);
    kit::Pin(Named(kit::QuietButton(view, "SAVE HINT", At(540, 1670), {420, 120}), "BtnSavePromptLine"),
             kit::Edge::Bottom);

    // In the top bar, beside the budget, so that the count hides nothing of the level; short of the corner kept for
    // the house ad during play, also on a tall screen, where the canvas is narrower. Solid ink, like the gold counter,
    // so it weighs as much as the bar beside it; the digit swells once a second, in step with the count, so that an eye
    // on the water still catches it.
    Node& countdown =
        kit::Pin(ui::AddImage(view, "GroupOutTime", Sprite::Circle(), At(766, 262), Vec2(120), kit::kInk).node(),
                 kit::Edge::Top);
    countdown.Add<kit::PopIn>();
    auto& beat = Named(kit::Label(countdown, "3", {}, 84, kit::kPaper), "lblOutTime").node().Add<kit::Pulse>();
    beat.amount = 0.12f;
    beat.period = 1;

    // The pens are drawn upright, with the tip at the bottom.
    Node& brush = ui::AddPanel(view, "GroupPaintBrush", {}, {}).SetLocalEuler({0, 0, 340});
    ui::FrameOf(ui::AddImage(brush, "picPen", LoadIcon("pen_pencil"), {}, {84, 240})).SetPivot(ui::kBottom);

    Node& heart = ui::AddPanel(ui::AddPanel(view, "Mask", {}, {}), "MashHeartView", {}, {});
    heart.Add<HeartCover>().SetTint(kit::kSky);
    heart.Add<ScaleTween>(Vec3(4), Vec3(240), 0.6f).SetEase(Ease::InCubic);
}

void AddOffer(Node& view) {
    Node& card = kit::Card(view, "GroupVideoReward", At(540, 1035), {680, 440}, kWhite);
    constexpr Vec2 kPrize{-165, 72};
    constexpr float kPrizeSize = 210;
    kit::Plate(card, "Well", kPrize, Vec2(kPrizeSize + 30), kPaleBlue.Lighter(0.45f));
    AddRewardDisplays(card, kPrize, kPrizeSize);
    ui::AddImage(card, "RewardTurntable", LoadIcon("wheel"), kPrize, Vec2(kPrizeSize));
    kit::Label(card, "Bonus", {140, 125}, kit::kButtonTextSize);

    Node& worth = ui::AddPanel(card, "GroupFree", {140, 30}, {});
    kit::Label(worth, "worth", {-85, 0}, kit::kSmallSize + 4, kit::kSlate);
    kit::Picture(worth, kit::Prize::Coin, {10, 0}, 56);
    Named(kit::Label(worth, "", {48, 0}, kit::kBodySize).SetAlign(Align::Left), "lblRewardItemPrice");
    IdleVideoButton(card, "btnVideoReward", "Watch", {0, -135}, {570, 116});
}

void BuildScoreView(Node& view) {
    // First, because the view takes its first three scale tweens for the crowns'.
    const Vec2 places[] = {At(290, 610), At(540, 550), At(790, 610)};
    for (int i = 0; i < kMaxCrowns; ++i) {
        const CrownItem crown = AddCrown(view, i + 1, "picCrown", places[i], i == 1 ? 260 : 210);
        crown.objItem->SetLocalEuler({0, 0, 12 * (1 - i)});
        AddPop(*crown.objCronwIcon);
    }
    Named(kit::Label(view, "", At(540, 290), kit::kTitleSize), "lblLevel");
    PinToCorner(*Named(kit::Counter(view, kit::Prize::Crown, "", {}), "lblStarValue").node().Parent(), ui::kTopLeft,
                {190, 90});
    AddGoldCounter(view, true);
    AddOffer(view);

    Named(kit::WithIcon(kit::PrimaryButton(view, "NEXT", At(540, 1420), {640, 160}), Icon::Next), "btnNextLevel");
    RoundButton(view, "btnHome", Icon::Home, At(288, 1620), 136);
    RoundButton(view, "btnReStart", Icon::Restart, At(456, 1620), 136);
    RoundButton(view, "btnLevel", Icon::Grid, At(624, 1620), 136);
    RoundButton(view, "btnShop", Icon::Cart, At(792, 1620), 136);
    kit::Confetti(view, At(540, 560)).node().SetActive(true);
}

}  // namespace

void RegisterPlayTemplates() {
    RegisterView("PlayView", BuildPlayView);
    RegisterView("ScoreView", BuildScoreView);
}

}  // namespace water_line
