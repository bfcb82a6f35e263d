/*
 * Lays out the hub's menu. Two tables pick entries of the catalog by id, one for the large picture
 * cards and one for the small pills, and a row of utility buttons completes the screen. One
 * MainAll on the canvas receives the taps on the games, so it is added before the buttons that
 * bind to it.
 */
#include "engine/core/strings.h"
#include "shell/house_ads/remove_ads_by_install_game.h"
#include "shell/menu/catalog.h"
#include "shell/prompts/more_game.h"
#include "shell/scenes/look.h"
#include "shell/scenes/scenes.h"

namespace shell {
namespace {

using kit::At;

constexpr Vec2 kCardSize{490, 235};
constexpr float kCardGap = 20;
constexpr float kCardTitleSize = 48;
// The button's place is larger than the drawn face of 232 by 128. With pills 250 by 140 apart,
// neighbouring places are 10 apart sideways and touch vertically.
constexpr Vec2 kPillPlace{240, 140};
constexpr Vec2 kPillSize{232, 128};
constexpr int kNoGame = -1;

struct Card {
    int id;
    Color titleColor = kit::kInk;
};

constexpr Card kCards[] = {
    {MainAll::_PlayWater},
    {MainAll::_PlayFireBall},
    {MainAll::_PlayPevvyDunk},
    {MainAll::_PlayVaulto, kit::kPaper},
    {MainAll::_PlayMerger13},
    {MainAll::_PlayBottle},
    {MainAll::_PlaySnake, kit::kPaper},
    {MainAll::_PlayBallDwon},
};

// The house-ad slot lies over the gap.
constexpr int kPills[] = {
    MainAll::_PlayBallTop, kNoGame,
    MainAll::_PlayHop,     MainAll::_PlayBuilding2048,
    MainAll::_PlaySolute,  MainAll::_PlayHole,
    MainAll::_Play2048,    MainAll::_PlayBlockColoring,
};

/// On a taller screen, keeps a widget half-way between the cards and the edge that it is nearer to.
void Spread(const Component& widget) {
    // The position is taken as measured from the canvas centre, so call this once per widget. The
    // anchor moves a quarter of the height towards the nearer edge and the position gives the same
    // quarter back, so nothing changes at the design size. On a canvas 400 taller the widget moves
    // 100, half of the 200 that its edge moves.
    ui::Frame& frame = ui::FrameOf(widget);
    const Vec2 position = frame.AnchoredPosition();
    const float shift = Sign(position.y) / 4;
    frame.SetAnchor({0.5f, 0.5f + shift}).SetAnchoredPosition(position - Vec2{0, shift * kit::kCanvasSize.y});
}

Node& EntryButton(Node& canvas, MainAll& menu, const CatalogEntry& entry, Vec2 position, Vec2 size) {
    auto& button = ui::Add<ui::Button>(canvas, entry.button, position, size);
    button.pressedScale = 0.94f;
    return Clicking(button).OnClick(entry.button, menu, entry.play).node();
}

void BuildCards(Node& canvas, MainAll& menu) {
    const Vec2 first = At(kit::kMargin + kCardSize.x / 2, 250 + kCardSize.y / 2);
    for (int i = 0; i < std::ssize(kCards); ++i) {
        const CatalogEntry& entry = Catalog()[kCards[i].id];
        // Two cards to a row; y grows upwards, so the row number is negated. Card 3 lands one step
        // of 510 to the right and one of 255 down.
        const Vec2 position = first + Vec2(i % 2, -(i / 2)) * (kCardSize + kCardGap);
        Node& card = EntryButton(canvas, menu, entry, position, kCardSize);
        ui::Paint(card, Sprite::Load(entry.picture));
        // Each word takes its own line, placed 30 inside the card's left edge.
        ui::Text& title = kit::Label(card, ReplaceAll(entry.title, " ", "\n"), {30 - kCardSize.x / 2, 8},
                                     kCardTitleSize, kCards[i].titleColor);
        title.SetAlign(Align::Left).Style().lineSpacing = 0.9f;
    }
}

void BuildPills(Node& canvas, MainAll& menu) {
    for (int i = 0; i < std::ssize(kPills); ++i) {
        // Skipping keeps the index running, so the later pills hold their places around the gap.
        if (kPills[i] == kNoGame) continue;
        const CatalogEntry& entry = Catalog()[kPills[i]];
        Node& pill =
            EntryButton(canvas, menu, entry, At(165, 1350) + Vec2(i % 4, -(i / 4)) * Vec2{250, 140}, kPillPlace);
        kit::Plate(pill, "Face", {}, kPillSize, kRaisedGround);
        ui::AddImage(pill, "Icon", Sprite::Load(entry.picture), {0, 22}, Vec2(56), kit::kMist);
        kit::Label(pill, entry.title, {0, -32}, kit::kSmallSize, kit::kMist);
    }
}

ui::Button& RowButton(Node& canvas, int place, kit::Icon icon, std::string_view caption) {
    constexpr float kPitch = 168;
    // Places 0 to 5 run from x 120 to x 960.
    ui::Button& button = kit::IconButton(canvas, icon, At(120 + kPitch * static_cast<float>(place), 1640), kWhite, 100);
    kit::Label(button.node(), caption, {0, -76}, kit::kSmallSize, kit::kPaper);
    Spread(button);
    return Clicking(button);
}

void BuildButtonRow(Node& canvas, MainAll& menu) {
    // The switch tints the image on its own node.
    ui::Button& vibration = RowButton(canvas, 0, kit::Icon::VibrationOn, "Vibrate");
    MainAll& vibrationSwitch = vibration.node().Add<MainAll>();
    vibration.OnClick("VibrationOnOFF", vibrationSwitch, &MainAll::VibrationOnOFF);
    vibrationSwitch.ShowVibration();
    RowButton(canvas, 1, kit::Icon::Star, "Rate").OnClick("Rating", MainAll::Rating);
    RowButton(canvas, 2, kit::Icon::People, "Follow").OnClick("GoToFacebook", MainAll::GoToFacebook);
    RowButton(canvas, 3, kit::Icon::Shield, "Privacy").OnClick("ViewPolicy", menu, &MainAll::ViewPolicy);
    RowButton(canvas, 4, kit::Icon::Grid, "More").OnClick("RemoveAds", canvas.Add<MoreGame>(), &MoreGame::RemoveAds);
    // The offer is dereferenced here, not at the tap, so it must have registered before this scene
    // is built.
    RowButton(canvas, 5, kit::Icon::NoAds, "No ads")
        .OnClick("Show", *RemoveAdsByInstallGame::_current, &RemoveAdsByInstallGame::Show);
}

}  // namespace

void BuildMenuScene() {
    Node& canvas = HubCanvas();
    auto& menu = canvas.Add<MainAll>();
    Spread(Emblem(canvas, At(138, 122), 150));
    Spread(Wordmark(canvas, At(236, 128)).SetAlign(Align::Left));
    BuildCards(canvas, menu);
    BuildPills(canvas, menu);
    BuildButtonRow(canvas, menu);
}

}  // namespace shell
