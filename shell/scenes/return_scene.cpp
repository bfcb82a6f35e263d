#include "shell/ads/native_ads_method.h"
#include "shell/menu/loading_screens.h"
#include "shell/scenes/look.h"
#include "shell/scenes/scenes.h"

namespace shell {
namespace {

using kit::At;

constexpr int kStars = 5;

Node& BuildStarPictures(Node& card, Vec2 position) {
    Node& pictures = ui::AddPanel(card, "Stars", position, {220, 40});
    for (int lit = 1; lit <= kStars; ++lit) {
        kit::PrizeRow& row = kit::StarRow(pictures, kStars, {}, 40);
        row.SetWon(lit);
        row.node().SetActive(false);
    }
    return pictures;
}

/// The network's texts are shown as they come, from the left.
Node& AdText(Node& card, Vec2 left, float width, float size, Color color) {
    return kit::Label(card, "", left + Vec2{width / 2, 0}, size, color)
        .SetMarkup(false)
        .SetAlign(Align::Left)
        .ShrinkToFit(width)
        .node();
}

void BuildNativePanel(Node& canvas) {
    auto& panel = ui::Add<NativeAdsMethod>(canvas, "NativeAd", At(540, 520), {900, 660});
    Node& card = kit::Card(panel.node(), "Card", {}, {900, 660});
    card.Child("Face").Need<ui::Image>().TakePointers();
    card.Add<kit::PopIn>();
    panel.card = card.SetActive(false);

    panel.bigImage = ui::AddImage(card, "Picture", {}, {0, 80}, {840, 440}).KeepAspect().node();
    panel.adChoiceTexture = ui::AddImage(card, "AdChoices", {}, {376, 256}, Vec2(48)).node();
    panel.appIcon = ui::AddImage(card, "Icon", {}, {-355, -235}, Vec2(130)).node();
    panel.headlines = AdText(card, {-268, -205}, 440, kit::kBodySize, kit::kInk);
    panel.starRating = BuildStarPictures(card, {-156, -266});
    panel.store = AdText(card, {-32, -266}, 236, kit::kSmallSize, kit::kSlate);
    panel.bodyText = AdText(card, {-268, -272}, 440, kit::kSmallSize, kit::kSlate);
    ui::FrameOf(panel.bodyText->Need<ui::Text>().Wrap(440)).SetHeight(84);
    panel.buttonText = kit::Pill(card, "", {325, -235}, {190, 88}, kit::kCloud).SetMarkup(false).node();
}

}  // namespace

void BuildReturnScene() {
    Node& canvas = HubCanvas();
    auto& screen = canvas.Add<LoadingBackMM>();
    ui::Add<ui::Button>(canvas, "Close").OnClick("Close", screen, &LoadingBackMM::Close);

    // The ad covers the emblem when it comes.
    Emblem(canvas, At(540, 560), 400);
    BuildNativePanel(canvas);

    screen._loading = kit::Heading(canvas, "LOADING...", At(540, 1080), kit::kPaper);
    screen._loading->node().Add<kit::Pulse>().amount = 0.02f;
    screen._slide = kit::SliderBar(canvas, At(540, 1200), {800, 40});

    kit::Body(canvas, "Having fun?", At(540, 1440), kit::kMist);
    ui::Button& rate = kit::ColorButton(canvas, "Rate us", At(540, 1560), kit::kPaper, {440, 140});
    Clicking(kit::WithIcon(rate, kit::Prize::Star)).OnClick("Rate", screen, &LoadingBackMM::Rate);
}

}  // namespace shell
