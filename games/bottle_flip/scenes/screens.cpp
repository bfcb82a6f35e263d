#include "engine/animation/animator.h"
#include "engine/audio/sound_groups.h"
#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/scenes/scenes.h"
#include "games/bottle_flip/ui/menu.h"
#include "kit/kit.h"

namespace bottle_flip {
namespace {

using kit::At;
using kit::Icon;
using kit::Prize;

constexpr int kSparks = 24;  // gems that burst from the level-over window's gem badge at a tap

Node& FullPanel(Node& root, std::string name) {
    Node& panel = ui::AddPanel(root, std::move(name));
    ui::FrameOf(panel).Stretch();
    return panel;
}

template <class Window>
Window& MakeWindow(Node& root, EScreenType type) {
    root.GetOrAdd<ui::Frame>().Stretch();
    auto& window = root.Add<Window>();
    window.screenType = type;
    window.rootView = FullPanel(root, "View");
    return window;
}

Node& ModelStand(Node& parent, std::string name, Vec2 position, float scale) {
    Node& stand = ui::AddPanel(parent, std::move(name), position, {10, 10});
    stand.SetLocalScale(scale);
    stand.SetLocalEuler({0, -25, 0});
    return stand;
}

/// Gems that burst from a point: `burst` of them each time it plays, or as many as its owner emits.
ParticleSystem& GemBurst(Node& parent, std::string name, Vec2 position, bool autoPlay, int burst = 0) {
    Node& node = ui::AddPanel(parent, std::move(name), position, {10, 10});
    return node.Add<ParticleSystem>(ParticleEffect{.burst = burst,
                                                   .autoPlay = autoPlay,
                                                   .emitter = Emitter::Circle(20),
                                                   .life = {0.8f, 1.2f},
                                                   .speed = {300, 700},
                                                   .size = {40, 60},
                                                   .color = kit::kSky,
                                                   .drag = 2,
                                                   .fadeOut = 0.3f,
                                                   .sprite = kit::SpriteOf(Prize::Gem)});
}

// The main menu

void BuildMainMenu(Node& root) {
    auto& menu = MakeWindow<MainMenuUI>(root, EScreenType::MainMenuScreen);
    Node& view = *menu.rootView;

    Node& top = ui::AddPanel(view, "TopPanel", At(540, 90), {300, 110});
    kit::Pin(top, kit::Edge::Top);
    menu.topPanelRectTr = top;
    menu.diamondsValueText = kit::Counter(top, Prize::Gem, "0", {0, 0}, 260);

    kit::Prompt(view, "TAP TO PLAY", At(540, 1130));

    ui::Button& shop = kit::IconButton(view, Icon::Cart, At(300, 1600), kit::kPaper, 140);
    shop.OnClick("OnShopBtnClick", menu, &MainMenuUI::OnShopBtnClick);
    kit::Pin(shop.node(), kit::Edge::Bottom);
    ui::Button& play = kit::WithIcon(kit::PrimaryButton(view, "PLAY", At(540, 1600), {300, 150}), Icon::Play);
    play.OnClick("OnPlayClick", menu, &MainMenuUI::OnPlayClick);
    kit::Pin(play.node(), kit::Edge::Bottom);

    // The settings panel slides out upwards from behind the settings button.
    Node& panel = ui::AddPanel(view, "SettingsPanel", At(780, 1600), {140, 140});
    kit::Pin(panel, kit::Edge::Bottom);
    auto& settingsPanel = panel.Add<SettingsPanel>();
    Node& column = ui::AddPanel(panel, "Column", {0, 0}, {10, 10});
    column.SetLocalEuler({0, 0, 90});  // the panel's width runs up the screen
    ui::Image& background = kit::Plate(column, "Background", {0, 0}, {45, 150}, kit::kInk, 75);
    ui::FrameOf(background).SetPivot({0, 0.5f}).SetAnchoredPosition({0, 0});
    settingsPanel.settingsBg = background.node();
    settingsPanel.panelWidth = 282;
    ui::Button& sound = kit::IconButton(panel, Icon::SoundOn, {0, 170}, kit::kSky, 110);
    sound.OnClick("OnSoundBtnClick", menu, &MainMenuUI::OnSoundBtnClick);
    settingsPanel.soundButtonTransform = sound.node();
    ui::Button& vibro = kit::IconButton(panel, Icon::VibrationOn, {0, 300}, kit::kSky, 110);
    vibro.OnClick("OnVibroBtnClick", menu, &MainMenuUI::OnVibroBtnClick);
    settingsPanel.vibroButtonTransform = vibro.node();
    menu.settingsPanel = settingsPanel;
    menu.soundIcon = kit::IconOf(sound);
    menu.soundOnSprite = kit::SpriteOf(Icon::SoundOn);
    menu.soundOffSprite = kit::SpriteOf(Icon::SoundOff);

    ui::Button& settings = kit::IconButton(view, Icon::Settings, At(780, 1600), kit::kPaper, 140);
    settings.OnClick("OnSettingsBtnClick", menu, &MainMenuUI::OnSettingsBtnClick);
    kit::Pin(settings.node(), kit::Edge::Bottom);
    panel.SetActive(false);
}

// The HUD

void BuildHud(Node& root) {
    auto& hud = MakeWindow<GamePlayUI>(root, EScreenType::GamePlayHUD);
    Node& view = *hud.rootView;
    Node& block = ui::AddPanel(view, "LevelProgress", At(540, 110), {560, 120});
    kit::Pin(block, kit::Edge::Top);
    auto& progress = block.Add<LevelProgressUI>();
    ui::Image& bar = kit::ProgressBar(block, {0, 0}, {330, 40}, kit::kSky);
    progress.levelProgress = bar;
    kit::Plate(block, "CurrentDisc", {-225, 0}, {110, 110}, kit::kSky, 55);
    progress.labelA = kit::Label(block, "1", {-225, 0}, kit::kHeadingSize, kit::kInk).SetAlign(Align::Center);
    kit::Plate(block, "NextDisc", {225, 0}, {110, 110}, kit::kPaper, 55);
    progress.labelB = kit::Label(block, "2", {225, 0}, kit::kHeadingSize, kit::kInk).SetAlign(Align::Center);
    hud.levelProgress = progress;
    Node& gems = ui::AddPanel(view, "Gems", At(540, 235), {260, 90});
    kit::Pin(gems, kit::Edge::Top);
    hud.gemsLabel = kit::Counter(gems, Prize::Gem, "0", {0, 0}, 230);
}

// The second chance

void BuildSecondChance(Node& root) {
    auto& offer = MakeWindow<SecondChanceScreen>(root, EScreenType::SecondChanceScreen);
    Node& view = *offer.rootView;
    // The dim fades in under the card as it springs, rather than darkening the room in one frame at the crash.
    view.Add<kit::FadeIn>();
    kit::Dimmer(view, "Dim");
    Node& card = kit::Card(view, "Card", At(540, 900), {740, 860});
    card.Add<kit::PopIn>();
    offer.secondChanceRoot = card;
    kit::Heading(card, "SECOND CHANCE", {0, 330});
    // Progress keeps its sky, with an ink rim: sky alone is too pale to read on the card.
    offer.completePercentText = kit::Title(card, "0%", {0, 170}, kit::kSky).SetOutline(6, kit::kInk);
    kit::Small(card, "of the level done", {0, 70});
    Node& ring = ui::AddPanel(card, "Ring", {0, -60}, {10, 10});
    offer.secondChanceTimeImage = ring;
    offer.diamondsValueText = kit::Counter(card, Prize::Gem, "0", {0, -60}, 230);
    ui::Button& revive = kit::VideoButton(card, "CONTINUE", {0, -220}, {560, 150});
    revive.OnClick("OnSecondChanceClick", offer, &SecondChanceScreen::OnSecondChanceClick);
    ui::Button& decline = kit::TextButton(view, "NO THANKS", At(540, 1450), kit::kPaper);
    decline.OnClick("OnNoThanksBtnClick", offer, &SecondChanceScreen::OnNoThanksBtnClick);
    offer.noThanksBtn = decline.node();
}

// The level over

void BuildGameOver(Node& root) {
    auto& over = MakeWindow<GameOverUI>(root, EScreenType::GameOverScreen);
    // The dim and what stands on it fade in as the window comes; as it goes, its dim lifts off the next screen, over
    // which the level is built again, instead of vanishing in one frame.
    over.dimFade = kit::Dimmer(*over.rootView, "Dim").Add<kit::FadeIn>();
    Node& view = FullPanel(*over.rootView, "Content");
    view.Add<kit::FadeIn>();
    over.veil = FullPanel(root, "Veil").Add<LiftingVeil>();
    kit::Dimmer(over.veil->node(), "Dim").Need<ui::Image>().takesPointers = false;
    ui::Image& glow = ui::AddImage(view, "Glow", Sprite::Glow(), At(540, 760), {900, 900}, kit::kSun.WithAlpha(0));
    Animator& fade = glow.node().Add<Animator>();
    fade.AddState("Idle", AnimationClip().Alpha("", {{0, 0}}));
    fade.AddState("Fade", AnimationClip().Alpha("", {{0, 0}, {0.6f, 0.55f, Ease::OutSine}})).EnteredBy("Fade");
    fade.AddState("Dim", AnimationClip().Alpha("", {{0, 0}})).EnteredBy("Idle");
    over.fadeAnimator = fade;
    over.txtHeader = kit::Outlined(view, "LEVEL COMPLETED!", At(540, 620), 96);
    over.txtHeader->ShrinkToFit(kit::kCanvasSize.x - 2 * kit::kMargin);
    kit::Pin(over.txtHeader->node(), kit::Edge::Middle);
    over.gemsLabel = kit::Outlined(view, "+25", At(540, 800), 150);
    over.gemsLabel->SetTint(kit::kSun);
    Node& balance = ui::AddPanel(view, "Balance", At(470, 960), {300, 100});
    over.diamondsValueText = kit::Counter(balance, Prize::Gem, "0", {0, 0}, 260);
    // Beside the balance rather than under it, the two centred as a pair, so that a tap in the middle of the screen,
    // where most fall, is the window's own and continues.
    ui::Button& badge = kit::IconButton(view, Icon::Gem, At(700, 960), kit::kSky, 120);
    auto& sparks = badge.node().Add<GemsRewardButton>();
    sparks.gemsSparks = GemBurst(badge.node(), "Sparks", {0, 0}, false, kSparks);
    badge.OnClick("PlaySparks", sparks, &GemsRewardButton::PlaySparks);
    over.btnReward = badge;
    kit::Prompt(view, "TAP TO CONTINUE", At(540, 1450));
    Node& flight = ui::AddPanel(view, "FlyingGems", At(540, 960), {10, 10});
    auto& flying = flight.Add<FlyingsGems>();
    flying.coinsParticles = GemBurst(flight, "Gems", {0, 0}, false);
    flying.flyingGemsLabel = kit::Outlined(flight, "+100", {0, 80}, kit::kHeadingSize);
    flying.targetFrom = flight;
    flying.targetTo = balance;
    over.flyingGems = flying;
    over.flyingGemsTarget = balance;
}

// The shop

void BuildShopTile(Node& root) {
    root.GetOrAdd<ui::Frame>().SetSize({140, 176});
    auto& tile = root.Add<ShopBottleItemView>();
    ui::Image& border = kit::Plate(root, "Border", {0, 0}, {156, 192}, kit::kSky, 40);
    tile.borderImage = border;
    ui::Button& button = kit::ColorButton(root, "", {0, 0}, kit::kCloud, {140, 176});
    button.OnClick("TileButton", tile, &ShopBottleItemView::Click);
    tile.bgImage = button.node().Get<ui::Image>();
    tile.modelRoot = ModelStand(button.node(), "Model", {0, 12}, 105);
    Node& count = ui::AddPanel(button.node(), "AdsCount", {0, -62}, {120, 44});
    // Presses unlock these bottles, with no video: a hand, not a play mark.
    kit::Plate(count, "Press", {-44, 0}, {40, 40}, kit::kSky, 20);
    kit::Glyph(count, Icon::Hand, {-44, 0}, 28, kit::kPaper);
    tile.adsCountText = kit::Label(count, "x4", {10, 0}, 36, kit::kInk).SetAlign(Align::Center);
    count.SetActive(false);
    tile.adsCountRoot = count;
    Node& social = ui::AddPanel(button.node(), "Social", {46, 66}, {50, 50});
    kit::Plate(social, "Disc", {0, 0}, {54, 54}, kit::kInk, 27);
    kit::Glyph(social, Icon::Camera, {0, 0}, 34, kit::kPaper);
    tile.instaIconImage = social;
}

void BuildShop(Node& root) {
    auto& shop = MakeWindow<ShopScreen>(root, EScreenType::ShopScreen);
    shop.buyItemKastel = "bottle_flip/Screens/ShopTile";
    Node& view = *shop.rootView;
    // The dim fades in as the card springs; the card's buttons answer at once, since the player has just asked for it.
    kit::Dimmer(view, "Dim").Add<kit::FadeIn>();
    // Tall enough for four rows of tiles with a margin below them.
    Node& card = kit::Card(view, "Card", At(540, 1020), {860, 1440});
    card.Add<kit::PopIn>();
    kit::Heading(card, "BOTTLES", {0, 600});
    ui::Button& close = kit::CloseButton(card);
    close.OnClick("OnCloseBtnClick", shop, &ShopScreen::OnCloseBtnClick);
    kit::Plate(card, "Stand", {0, 380}, {300, 280}, kit::kCloud, 40);
    shop.currentBottleRoot = ModelStand(card, "CurrentBottle", {0, 380}, 220);
    Node& balance = ui::AddPanel(card, "Balance", {-250, 500}, {240, 90});
    shop.diamondsValueText = kit::Counter(balance, Prize::Gem, "0", {0, 0}, 220);
    ui::Button& gift = kit::WithIcon(kit::ColorButton(card, "+100", {280, 320}, kit::kSun, {220, 110}), Prize::Gift);
    gift.OnClick("OnGiftAdsBtnClick", shop, &ShopScreen::OnGiftAdsBtnClick);
    shop.giftAdsButton = gift;
    // Has no picture and takes no touch: a random unlock is not offered, so it must not click either.
    ui::Button& random = ui::Add<ui::Button>(card, "OnUnlockRandomBtnClick", {-280, 320}, {10, 10});
    random.OnClick("OnUnlockRandomBtnClick", shop, &ShopScreen::OnUnlockRandomBtnClick);
    random.SetInteractable(false);
    shop.unlockRandomButton = random;
    ui::Button& gemsTab = kit::QuietButton(card, "BOTTLES", {-200, 180}, {360, 110});
    ui::Button& adsTab = kit::WithIcon(kit::QuietButton(card, "UNLOCK", {200, 180}, {360, 110}), Icon::Hand);
    shop.currencyTab = gemsTab;
    shop.adsTab = adsTab;
    shop.currencyPage = ui::AddPanel(card, "CurrencyPage", {0, -290}, {800, 770});
    shop.adsPage = ui::AddPanel(card, "AdsPage", {0, -290}, {800, 770});
    Node& flight = ui::AddPanel(card, "FlyingGems", {280, 320}, {10, 10});
    auto& flying = flight.Add<FlyingsGems>();
    flying.coinsParticles = GemBurst(flight, "Gems", {0, 0}, false);
    flying.flyingGemsLabel = kit::Outlined(flight, "+100", {0, 90}, kit::kHeadingSize);
    flying.targetFrom = flight;
    flying.targetTo = balance;
    flying.flyingGemsLabel->node().SetActive(false);
    shop.flyingGems = flying;
}

void BuildWaiting(Node& root) {
    auto& waiting = MakeWindow<WaitingScreen>(root, EScreenType::WaitingScreen);
    kit::Dimmer(*waiting.rootView, "Dim");
    kit::Heading(*waiting.rootView, "PLEASE WAIT", At(540, 960), kit::kPaper);
}

/// Every button of the window clicks when pressed, through the game's own sound switch.
template <void (*Build)(Node&)>
void Clicking(Node& root) {
    Build(root);
    for (ui::Button* button : root.GetAllBelow<ui::Button>(Search::All))
        button->onClick.Subscribe(*button, [] { SoundGroups::Play(kClickSound); });
}

}  // namespace

void RegisterScreenTemplates() {
    Templates::Register("bottle_flip/Screens/MainMenu", Clicking<BuildMainMenu>);
    Templates::Register("bottle_flip/Screens/Hud", BuildHud);
    Templates::Register("bottle_flip/Screens/SecondChance", Clicking<BuildSecondChance>);
    Templates::Register("bottle_flip/Screens/GameOver", Clicking<BuildGameOver>);
    Templates::Register("bottle_flip/Screens/Shop", Clicking<BuildShop>);
    Templates::Register("bottle_flip/Screens/ShopTile", Clicking<BuildShopTile>);
    Templates::Register("bottle_flip/Screens/Waiting", BuildWaiting);
}

}  // namespace bottle_flip
