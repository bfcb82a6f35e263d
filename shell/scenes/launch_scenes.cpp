#include "shell/menu/catalog.h"
#include "shell/menu/loading_screens.h"
#include "shell/scenes/look.h"
#include "shell/scenes/scenes.h"

namespace shell {
namespace {

using kit::At;

constexpr Vec2 kBarSize{800, 40};

ui::Scrollbar& BuildLoadingBar(Node& canvas) {
    const float radius = kBarSize.y / 2;
    Node& track = kit::Plate(canvas, "Scrollbar", At(540, 1500), kBarSize, kit::kTrack, radius).node();
    auto& bar = track.Add<ui::Scrollbar>();
    // The handle slides between the track's round ends and overhangs by one at each side, so it is never squashed.
    Node& span = ui::AddPanel(track, "Span", {}, {kBarSize.x - kBarSize.y, kBarSize.y});
    Node& handle = ui::AddPanel(span, "Handle");
    ui::FrameOf(ui::AddImage(handle, "Fill", Sprite::RoundedRect(radius), kit::kSky)).Stretch({-radius, 0});
    bar.handle = ui::FrameOf(handle);
    bar.SetHandleSize(0).SetEnabled(false);
    return bar;
}

Node& BuildPrivacyPopup(Node& canvas, MainAll& links) {
    Node& card = kit::Card(canvas, kPrivacyPopup, At(540, 1170), {900, 470});
    // It comes in a moment after the screen, so that it reads as a question put to the player rather than part of it.
    card.Add<kit::PopIn>();
    card.Add<kit::FadeIn>();
    kit::Heading(card, "Your privacy", {0, 155});
    kit::Body(card, "Pocket Arcade shows ads and keeps your progress on this device.", {0, 35}, kit::kSlate);
    Clicking(kit::QuietButton(card, "Read policy", {-212, -125}, {396, 140}))
        .OnClick("ViewPolicy", links, &MainAll::ViewPolicy);
    Clicking(kit::PrimaryButton(card, "OK", {212, -125}, {396, 140})).OnClick("OKPricacy", links, &MainAll::OKPricacy);
    return card;
}

}  // namespace

void BuildSplashScene() {
    Node& canvas = HubCanvas();
    Emblem(canvas, {0, 40}, 520).node().Add<kit::PopIn>().seconds = 0.6f;
    canvas.Add<Logo>();
}

void BuildLaunchScene() {
    BuildServices();

    Node& canvas = HubCanvas();
    Emblem(canvas, At(540, 430), 380).node().Add<kit::Pulse>().amount = 0.02f;
    Wordmark(canvas, At(540, 730));
    kit::Body(canvas, "Eight little games, one finger", At(540, 840), kit::kMist);

    auto& launch = canvas.Add<Looogo>();
    launch._scroll = BuildLoadingBar(canvas);
    launch._policy = BuildPrivacyPopup(canvas, canvas.Add<MainAll>());
}

}  // namespace shell
