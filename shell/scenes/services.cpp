/*
 * Builds the part of the hub that outlives a scene: one kept root with the ad components, the
 * sound bank, a canvas of house-ad slots and a canvas of popups. The builders create widgets, bind
 * taps to the component that handles them, and hand over the nodes, pictures or texts that a
 * component works with. Build this before the menu, which dereferences the install offer while it
 * is being built.
 */
#include "engine/audio/audio_source.h"
#include "shell/ads/ads_admob.h"
#include "shell/house_ads/inter_my_ads.h"
#include "shell/house_ads/remove_ads_by_install_game.h"
#include "shell/lifetime.h"
#include "shell/scenes/look.h"
#include "shell/scenes/scenes.h"
#include "shell/shell.h"
#include "shell/sound.h"

namespace shell {
namespace {

using kit::At;

// Above every game's canvases, and below the network's full-screen ads.
constexpr int kSlotsOrder = kBannerOrder - 1;
// The slots sit one step under the banner's order and the popups one step over it, so a popup
// covers both.
constexpr int kPopupsOrder = kBannerOrder + 1;

// This is 240 by 140 around At(415, 1350), the second place in the menu's grid of pills: 165 + 250
// = 415. The menu leaves that place empty, so move the two together. At counts y from the top, so
// the lower edge comes first.
constexpr Rect kMenuSlotPlace{At(295, 1420), At(535, 1280)};

Node& AddClip(Node& bank, const std::string& name) {
    // The name is both the child's name and the end of the clip's path. The node is returned, not
    // the source, because the bank's lists hold nodes.
    return bank.AddChild(name).Add<AudioSource>("shell/sounds/" + name).node();
}

void BuildSound(Node& node) {
    auto& sound = node.Add<Sound>();
    // Fill the lists before the bank starts: its Start reads the effects once and copies the
    // overlapping ones. The click must stay first in its list, as the hub's buttons play index 0.
    sound.SoundBG = {AddClip(node, "theme")};
    sound.SoundBG[0]->Need<AudioSource>().SetLoop(true);
    sound.SoundFX = {AddClip(node, "chime")};
    sound.SoundMC = {AddClip(node, "click")};
    sound.SoundFXMulty = {AddClip(node, "pop")};
}

// A slot's children must be its icon and its name, so its frame is painted on the slot itself.
ui::Button& Slot(Node& layer, Rect place, Sprite frame, Color color) {
    auto& slot = ui::Add<ui::Button>(layer, "Slot", place.Center(), place.Size());
    ui::Paint(slot.node().SetActive(false), std::move(frame), color);
    return Clicking(slot);
}

/// A name from the list is shown as it comes; a long one takes two smaller lines.
void SlotName(Node& slot, std::string_view text, float y, Vec2 room) {
    // Markup is off so that tags in a listed name appear as plain characters.
    ui::Text& name = kit::Label(slot, text, {0, y}, kit::kSmallSize).SetMarkup(false).Wrap(room.x).ShrinkToFit(room.x);
    name.Style().lineSpacing = 0.85f;
    ui::FrameOf(name).SetHeight(room.y);
}

/// A slot that lies over the games: unseen, and no obstacle, until the list gives it an icon.
Node& GameSlot(Node& layer, MyAds& ads, Rect place, kit::Edge edge) {
    ui::Button& button = Slot(layer, place, Sprite::RoundedRect(28), kit::kPaper);
    button.pressedScale = 0.94f;
    Node& slot = button.OnClick("ClickMyads", ads, &MyAds::ClickMyads).node();
    kit::Picture(slot, kit::Prize::Gift, {0, 24}, 114);
    SlotName(slot, "Ad", -63, {134, 54});
    // The group hides the slot separately from the inactive node, so activating the node alone
    // does not show it.
    slot.Add<ui::Group>().SetShown(false);
    return kit::Pin(slot, edge);
}

Node& MenuSlot(Node& layer, MyAds& ads) {
    // The face has a pill's drawn size and the minimum size its full place, so the slot fills the
    // menu's gap like its neighbours.
    ui::Button& button = Slot(layer, Rect::Around(kMenuSlotPlace.Center(), {232, 128}),
                              Sprite::RoundedRect(kit::kCornerRadius), kit::kPaper);
    button.minimumSize = kMenuSlotPlace.Size();
    button.pressedScale = 0.94f;
    Node& slot = button.OnClick("ClickMyads", ads, &MyAds::ClickMyads).node();
    kit::Picture(slot, kit::Prize::Gift, {0, 22}, 64);
    SlotName(slot, "More games", -34, {206, 48});
    return slot;
}

Node& BannerSlot(Node& layer, MyAds& ads) {
    Node& slot = Slot(layer, kit::kBannerPlace, {}, kit::kPaper)
                     .OnClick("ClickMyadsBanner", ads, &MyAds::ClickMyadsBanner)
                     .node();
    kit::Picture(slot, kit::Prize::Gift, {-440, 0}, 116);
    kit::Label(slot, "More games", {70, 0}, kit::kButtonTextSize)
        .SetMarkup(false)
        .SetAlign(Align::Left)
        .ShrinkToFit(840);
    return kit::Pin(slot, kit::Edge::Bottom);
}

void BuildSlots(Node& layer, MyAds& ads) {
    // Braces evaluate from left to right, so the slots are created on the layer in the order of
    // this list.
    ads._WERE_APP_APPEAR = {GameSlot(layer, ads, kit::kPlayAdPlace, kit::Edge::Top),
                            GameSlot(layer, ads, kit::kMenuAdPlace, kit::Edge::Middle), MenuSlot(layer, ads),
                            BannerSlot(layer, ads)};
}

// The popups and the toast are built active: each registers as it wakes, and hides as it starts.

void BuildRatingPrompt(Node& layer) {
    Node& card = kit::Modal(layer, "MyRate", {860, 760});
    // The component goes on the modal around the card, not on the card itself, so its node takes
    // in the whole popup.
    auto& prompt = kit::ModalOf(card).Add<MyRate>();
    kit::Heading(card, "Having fun?", {0, 250});
    // One star, drawn as a picture: a row of them would look like something to tap.
    kit::Picture(card, kit::Prize::Star, {0, 90}, 190);
    kit::Body(card, "A rating helps other players find Pocket Arcade.", {0, -70}, kit::kSlate);
    Clicking(kit::PrimaryButton(card, "OK", {0, -250})).OnClick("ButtonClickedOK", prompt, &MyRate::ButtonClickedOK);
    Clicking(kit::CloseButton(card)).OnClick("CloseRate", prompt, &MyRate::CloseRate);
}

void BuildInstallOffer(Node& layer) {
    using Offer = RemoveAdsByInstallGame;
    Node& card = kit::Modal(layer, "RemoveAdsByInstallGame", {860, 900});
    auto& offer = kit::ModalOf(card).Add<Offer>();
    kit::Heading(card, "Remove ads", {0, 330});
    offer._IconGame = kit::Picture(card, kit::Prize::Gift, {0, 110}, 256);
    kit::Body(card, "Install this game and play without full-screen ads until you quit.", {0, -120}, kit::kSlate);
    Clicking(kit::QuietButton(card, "Check", {-200, -320}, {370, 150}))
        .OnClick("CheckAppInstall", offer, &Offer::CheckAppInstall);
    Clicking(kit::PrimaryButton(card, "Get it", {200, -320}, {370, 150}))
        .OnClick("EnterLink", offer, &Offer::EnterLink);
    Clicking(kit::CloseButton(card)).OnClick("Close", offer, &Offer::Close);
}

void BuildHouseInterstitial(Node& layer) {
    Node& dimmer = kit::Dimmer(layer, "InterMyAds", kit::kInk.WithAlpha(0.92f));
    auto& popup = dimmer.Add<InterMyAds>();

    Node& card = kit::Card(dimmer, "Card", At(540, 820), {820, 1000});
    // The whole card is the button, so the "Get it" pill below is only a drawing. The close button
    // hangs on the dimmer instead, which keeps its taps apart from the card's.
    card.Add<ui::Button>().OnClick("ClickAds", popup, &InterMyAds::ClickAds);
    card.Add<kit::PopIn>();
    kit::Small(card, "AD  ·  MORE FROM US", {0, 430});
    popup._iConGame = ui::AddImage(card, "Icon", {}, {0, 115}, Vec2(512));
    popup._name = kit::Heading(card, "", {0, -220}).SetMarkup(false);
    popup._des = kit::Small(card, "", {0, -285}).SetMarkup(false);
    kit::Pill(card, "Get it", {0, -380}, {480, 120}, kit::kMint);

    ui::Button& close = kit::QuietButton(dimmer, "Loading...", At(540, 1480), {660, 150});
    // The popup is given the caption, not the button, so that it can replace the first text.
    popup._BtClose = kit::CaptionOf(close.OnClick("CloseAds", popup, &InterMyAds::CloseAds));
}

void BuildToast(Node& layer) {
    constexpr Vec2 kSize{860, 112};
    Node& pill = kit::Plate(layer, "MyTipView", At(540, 1500), kSize, kit::kInk.Darker(0.35f), kSize.y / 2).node();
    ui::AddImage(pill, "Rim", Sprite::RoundedOutline(kSize.y / 2, 3), kit::kMist);
    pill.Add<kit::PopIn>();
    // The text gets at most 748: the width of 860 less the two round ends of 56 each.
    pill.Add<MyTipView>().lblText =
        kit::Label(pill, "", {}, kit::kBodySize, kit::kPaper).ShrinkToFit(kSize.x - kSize.y);
}

}  // namespace

void BuildServices() {
    Node& root = Node::Create("HubServices");
    root.Add<DontDestroyOnload>();
    root.Add<ApplicationQuitOnBackButton>();
    root.AddChild("AdsAll").Add<AdsAll>();
    root.AddChild("AdsAdmob").Add<AdsAdmob>();
    BuildSound(root.AddChild("HubSound"));
    BuildSlots(kit::Canvas(root, "HubSlots", kSlotsOrder), root.AddChild("MyAds").Add<MyAds>());

    Node& popups = kit::Canvas(root, "HubPopups", kPopupsOrder);
    BuildRatingPrompt(popups);
    BuildInstallOffer(popups);
    BuildHouseInterstitial(popups);
    BuildToast(popups);
}

}  // namespace shell
