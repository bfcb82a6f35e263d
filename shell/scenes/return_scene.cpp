/*
 * Builds a loading screen around one LoadingBackMM component, which receives the taps for closing
 * and rating and is handed the heading and the bar.
 */
#include "shell/ads/native_ads_method.h"
#include "shell/menu/loading_screens.h"
#include "shell/scenes/look.h"
#include "shell/scenes/scenes.h"

namespace shell {
namespace {

using kit::At;

}  // namespace

void BuildReturnScene() {
    Node& canvas = HubCanvas();
    auto& screen = canvas.Add<LoadingBackMM>();
    // Added first, so the widgets built after it lie on top.
    ui::Add<ui::Button>(canvas, "Close").OnClick("Close", screen, &LoadingBackMM::Close);

    // The ad covers the emblem when it comes.
    Emblem(canvas, At(540, 560), 400);
    BuildNativePanel(canvas, At(540, 520));

    // The heading must be stored before the next line, which adds the pulse through this
    // reference.
    screen._loading = kit::Heading(canvas, "LOADING...", At(540, 1080), kit::kPaper);
    screen._loading->node().Add<kit::Pulse>().amount = 0.02f;
    screen._slide = kit::SliderBar(canvas, At(540, 1200), {800, 40});

    kit::Body(canvas, "Having fun?", At(540, 1440), kit::kMist);
    ui::Button& rate = kit::ColorButton(canvas, "Rate us", At(540, 1560), kit::kPaper, {440, 140});
    Clicking(kit::WithIcon(rate, kit::Prize::Star)).OnClick("Rate", screen, &LoadingBackMM::Rate);
}

}  // namespace shell
