/*
 * Draws the test ads of LocalAdNetwork, a banner and a full-screen ad, and passes taps on them
 * back to it. Refresh reads the network's state, builds the nodes when the first ad is due and
 * from then on shows, hides and updates them. The network alone decides what is showing and for
 * how long, so a Skip or Close shows its effect at the next Refresh.
 */
#include "engine/platform/ad_overlay.h"

#include "engine/services/local_ad_network.h"
#include "engine/ui/build.h"

namespace {

constexpr int kAboveEverything = std::numeric_limits<int>::max();

// The ads stand for someone else's, so they keep colours of their own and do not follow the kit's.
constexpr Color kGround = Color::Hex(0x1F2544);
constexpr Color kLight = Color::Hex(0xFFF8EE);
constexpr Color kHint = Color::Hex(0xA9B0CC);
constexpr Color kBadge = Color::Hex(0xFFC93C);
constexpr Color kAction = Color::Hex(0x2EC4A6);
constexpr Color kProgress = Color::Hex(0x4DA8FF);

// Canvas units, at 3 to the dp.
constexpr float kBannerHeight = 150;
// 960 / 3 = 320 dp wide and 150 / 3 = 50 dp high; the full width comes to 360 dp.
constexpr float kStandardBannerWidth = 960;
constexpr float kFullBannerWidth = 1080;
constexpr Vec2 kBarSize{840, 24};
constexpr Vec2 kButtonSize{480, 150};
constexpr float kCornerRadius = 36;
constexpr float kLipHeight = 12;

// The ball that hops across the poster while a video runs.
constexpr float kBallSize = 96;
constexpr Vec2 kFirstLanding{-280, -212};
constexpr Vec2 kLastLanding{280, -52};
constexpr float kHopHeight = 240;
constexpr int kHops = 2;

// Refresh may repeat itself freely: SetActive is called only on a change.
void Show(const Ref<Node>& node, bool shown) {
    if (node->Active() != shown) node->SetActive(shown);
}

Node& AddBadge(Node& parent, Vec2 position, float letterSize) {
    // Grows with the letters: a letter size of 36 gives 187.2 by 61.2.
    const Vec2 size = Vec2{5.2f, 1.7f} * letterSize;
    Node& badge = ui::AddImage(parent, "Badge", Sprite::RoundedRect(size.y / 2), position, size, kBadge).node();
    ui::AddText(badge, "Label", "Test ad", {}, letterSize, kGround);
    return badge;
}

Node& AddButton(Node& parent, std::string name, std::string_view caption, Color color, std::function<void()> action) {
    ui::Button& button = ui::Add<ui::Button>(parent, name, {0, -640}, kButtonSize);
    // `name` is moved away here, so nothing below may use it.
    button.OnClick(std::move(name), std::move(action)).pressedScale = 0.94f;
    const Sprite shape = Sprite::RoundedRect(kCornerRadius);
    // The same shape, darker and 12 units lower, so that a strip of it shows under the face.
    ui::AddImage(button.node(), "Lip", shape, {0, -kLipHeight}, kButtonSize, color.Darker(0.3f));
    ui::AddImage(button.node(), "Face", shape, color);
    ui::AddText(button.node(), "Caption", caption, {}, 56, kGround);
    return button.node();
}

Vec2 BallPosition(float played) {
    // The sine's absolute value is 0 at each landing: at 0, 0.5 and 1 for two hops. At 0.25 the
    // ball is at the top of the first: (-140, -172) plus 240 up is (-140, 68).
    return Lerp(kFirstLanding, kLastLanding, played) + Vec2{0, kHopHeight * std::abs(std::sin(played * kHops * kPi))};
}

}  // namespace

AdOverlay::AdOverlay() : network(World::Use<LocalAdNetwork>()) {
    // Captures the network and not the overlay, so the hook does not depend on `this`.
    network.makeTappable = [&network = network](Node& view) {
        // Leaves a view alone that has pointer events already, so that asking twice does not count
        // a tap twice.
        if (view.Get<ui::PointerEvents>()) return;
        auto& taps = view.Add<ui::PointerEvents>();
        taps.onClick.Subscribe(taps, [&network](const ui::Pointer&) { network.ClickNative(); });
    };
}

void AdOverlay::Refresh() {
    const auto bannerSize = network.Banner();
    const auto showing = network.Showing();
    // Once built, it must carry on without any ad too, or the last one would never be hidden.
    if (!root && !bannerSize && !showing) return;
    if (!root) Build();

    // A full-screen ad hides the banner even while the network still has one.
    Show(banner, bannerSize && !showing);
    const float width = bannerSize == BannerSize::FullWidth ? kFullBannerWidth : kStandardBannerWidth;
    if (ui::Frame& frame = ui::FrameOf(*banner); frame.Size().x != width) frame.SetWidth(width);

    Show(fullScreen, showing.has_value());
    if (showing) RefreshFullScreen(showing == AdFormat::Video);
}

void AdOverlay::RefreshFullScreen(bool isVideo) {
    const float left = network.SecondsLeft();
    // Runs from 0 to 1 over the video. A still ad counts as played, which rests the ball on its
    // last landing.
    const float played = isVideo ? 1 - left / LocalAdNetwork::kVideoTime : 1;
    Show(progress, isVideo);
    // Skip and Close lie on the same spot, and these conditions never show both. Close waits for
    // exactly 0.
    Show(skip, isVideo && left > 0);
    Show(close, left == 0);
    // Starts at the bar's height, as a narrower pill could not keep its round ends. Half played is
    // 24 + 816 / 2 = 432 wide.
    ui::FrameOf(*progressBar).SetWidth(Lerp(kBarSize.y, kBarSize.x, played));
    ui::FrameOf(*ball).SetAnchoredPosition(BallPosition(played));
    heading->SetText(isVideo ? "A short video" : "A short break");

    // The index is the number of seconds left, rounded up.
    constexpr std::string_view kCountdown[] = {"Reward earned", "Reward in 1 s", "Reward in 2 s", "Reward in 3 s"};
    static_assert(std::size(kCountdown) > LocalAdNetwork::kVideoTime);
    const std::string_view pause = left > 0 ? "One moment" : "";
    // The small subtraction keeps a hair over a whole second from showing the next number: 2.0005
    // gives 2, while 2.5 gives 3. At 0 it rounds up to 0, the earned reward.
    status->SetText(isVideo ? kCountdown[CeilToInt(std::min(left - 0.001f, LocalAdNetwork::kVideoTime))] : pause);
}

void AdOverlay::Build() {
    const BuildScope scope;
    root = Node::Create("TestAds");
    root->KeepAcrossScenes();
    ui::Canvas& canvas = ui::Canvas::Overlay(*root, kAboveEverything);
    canvas.sortingLayer = kAboveEverything;
    canvas.worksWhileSuspended = true;
    BuildBanner();
    BuildFullScreen();
}

void AdOverlay::BuildBanner() {
    banner =
        ui::AddImage(*root, "TestBanner", {}, {}, {kFullBannerWidth, kBannerHeight}, kGround).TakePointers().node();
    ui::FrameOf(*banner).SetAnchor(ui::kBottom).SetPivot(ui::kBottom);
    ui::Canvas::Nested(*banner, kBannerOrder);
    // The top fortieth of the banner: 150 * 0.025 = 3.75 units.
    ui::AddImage(*banner, "Edge", {}, kHint.WithAlpha(0.35f)).node().Need<ui::Frame>().Cover({0, 0.975f}, {1, 1});
    ui::AddImage(*banner, "Icon", Sprite::Load("test_ads/icon"), {-400, 0}, {100, 100});
    ui::AddText(*banner, "Headline", "Room for a banner", {-320, 0}, 42, kLight).SetAlign(Align::Left);
    AddBadge(*banner, {356, 0}, 36);
}

void AdOverlay::BuildFullScreen() {
    fullScreen = ui::AddImage(*root, "TestAd", {}, kGround).TakePointers().node();
    AddBadge(*fullScreen, {0, 760}, 48);

    Node& poster = ui::AddImage(*fullScreen, "Poster", Sprite::Load("test_ads/poster"), {0, 230}, {840, 840}).node();
    ball = ui::AddImage(poster, "Ball", Sprite::Circle(), {}, Vec2(kBallSize), Color::Hex(0xFF6B6B)).node();
    ui::AddImage(*ball, "Shine", Sprite::Circle(), {-18, 18}, {24, 24}, kWhite.WithAlpha(0.6f));

    const Sprite pill = Sprite::RoundedRect(kBarSize.y / 2);
    progress = ui::AddImage(*fullScreen, "Progress", pill, {0, -240}, kBarSize, kHint.WithAlpha(0.3f)).node();
    progressBar = ui::AddImage(*progress, "Played", pill, {}, kBarSize, kProgress);
    // Held at its left end, so that SetWidth makes it grow to the right.
    ui::FrameOf(*progressBar).SetAnchor(ui::kLeftEdge).SetPivot(ui::kLeftEdge);

    // Heading and status stay empty until RefreshFullScreen fills them in.
    heading = ui::AddText(*fullScreen, "Heading", "", {0, -350}, 72, kLight);
    status = ui::AddText(*fullScreen, "Status", "", {0, -450}, 42, kHint);
    // Both buttons keep `this`, so the overlay has to stay where it is for as long as they can be
    // clicked.
    skip = AddButton(*fullScreen, "AdSkip", "Skip", kLight, [this] { network.Skip(); });
    close = AddButton(*fullScreen, "AdClose", "Close", kAction, [this] { network.Close(); });
}
