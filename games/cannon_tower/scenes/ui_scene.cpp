#include "engine/render/mesh_renderer.h"
#include "engine/ui/frame.h"
#include "engine/ui/pointer.h"
#include "games/cannon_tower/data/localization.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/models.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/scenes/scenes.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/menu.h"
#include "games/cannon_tower/ui/selection.h"
#include "kit/kit.h"
#include "shell/shell.h"

namespace cannon_tower {
namespace {

using kit::At;

ui::Text& Localize(ui::Text& text, std::string key) {
    text.node().Add<LocalizedText>().key = std::move(key);
    return text;
}

void BuildHud(Node& canvas, BallsManager& balls) {
    Node& screen = ui::AddPanel(canvas, "HUD");
    auto& hud = screen.Add<HUD_Manager>();
    hud.LevelNumberText = kit::Outlined(screen, "LEVEL 1", At(540, 225), kit::kHeadingSize);
    kit::Pin(*hud.LevelNumberText, kit::Edge::Top);
    // The row is drawn larger than its spacing of 15 reference units, so that the dots stand apart over any
    // tower: each is an ink rim round a paper ring, and the scheme's colour fills it, paler for the levels to come.
    Node& dots = ui::AddPanel(screen, "Dots", At(540, 302), {400, 40});
    dots.SetLocalScale(1.6f);
    kit::Pin(dots, kit::Edge::Top);
    for (int i = 0; i < 5; ++i) {
        Node& dot = ui::AddPanel(dots, "Dot", {0, 0}, {36, 36});
        ui::AddImage(dot, "Rim", Sprite::Circle(), {0, 0}, {36, 36}, kit::kInk);
        ui::AddImage(dot, "Ring", Sprite::Circle(), {0, 0}, {28, 28}, kit::kPaper);
        // The colour that the scheme gives the dot is on the node's own image.
        ui::Paint(ui::AddPanel(dot, "Face", {0, 0}, {22, 22}), Sprite::Circle(), kit::kSky);
        hud.DotsList.push_back(dot);
    }
    hud.scoreText = kit::Outlined(screen, "0", At(540, 385), 96);
    kit::Pin(*hud.scoreText, kit::Edge::Top);
    hud.gemText = &kit::Counter(screen, kit::Prize::Gem, "0", At(275, 90), 200);
    kit::Pin(*hud.gemText, kit::Edge::Top);

    hud.FeverText = kit::Outlined(screen, "FEVER!", At(540, 520), 120);
    Localize(*hud.FeverText, "FEVER");
    hud.FeverTextStartColor = kit::kSun;
    hud.FeverTextEndColor = Color::Hex(0xFF6B3D);
    hud.FeverAnimCurve = Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
    hud.FeverText->node().SetActive(false);

    // The power bar, above the banner.
    Node& bar = ui::AddPanel(screen, "V16Canvas", At(540, 1700), {640, 90});
    kit::Pin(bar, kit::Edge::Bottom);
    ui::Image& fill = kit::ProgressBar(bar, {-40, 0}, {480, 34}, kit::kSun);
    fill.node().SetName("Bar");
    balls.PercentageText = kit::Label(bar, "0%", {220, 0}, kit::kBodySize, kit::kPaper);
    balls.PercentageText->SetAlign(Align::Left);
    balls.PercentageText->SetOutline(5, kit::kInk);
    balls.V16Canvas = bar;
    // Shown once the finger can fire, and hidden again at each fail, so the menu shows no empty bar before the first
    // play either.
    fill.node().Parent()->SetActive(false);
    balls.PercentageText->node().SetActive(false);
    Node& oldBar = ui::AddPanel(screen, "V15Canvas", {0, 0}, {10, 10});
    ui::AddImage(oldBar, "Bar", Sprite(), {0, 0}, {10, 10});
    balls.V15Canvas = oldBar;

    // The fire button rests beyond the left edge and slides in when the fever is ready.
    Node& fire = ui::AddPanel(screen, "FireBallBar", {-540 - 90, -120}, {200, 200});
    auto& button = kit::IconButton(fire, kit::Icon::Flame, {0, 0}, Color::Hex(0xFF8A3D), 170);
    button.OnClick("FireBtnClick", balls, &BallsManager::FireBtnClick);
    balls.FireBallBtnImage = button.node().Get<ui::Image>();
    fire.SetActive(false);
    hud.FireBallBarObj = fire;
}

void BuildMenu(Node& canvas) {
    Node& root = ui::AddPanel(canvas, "Menu");
    auto& menu = root.Add<Menu>();
    Node& menuCanvas = ui::AddPanel(root, "CanvasObj");
    menu.CanvasObj = menuCanvas;
    // Behind the buttons, the whole screen starts play at a touch.
    auto& area = ui::Add<ui::PointerEvents>(menuCanvas, "PlayBtn");
    ui::FrameOf(area).Stretch();
    area.onDown.Subscribe(menu, [&menu](const ui::Pointer&) { menu.PlayBtn(); });
    menu.PlayBtnObj = area.node();
    // On the base's front edge, above the highest hop of the character, which stands on the walkway below it.
    kit::Pin(Localize(kit::Prompt(menuCanvas, "TAP TO PLAY", At(540, 880)), "TAPTOPLAY"), kit::Edge::Middle);

    shell::AddBackButton(menuCanvas);

    // The row sits low, clear of the character, just above the power bar. The characters cost gems or levels, never a
    // video, so their button is not in grape.
    const float row = 1590;
    auto& skins = kit::IconButton(menuCanvas, kit::Icon::Shirt, At(200, row), kit::kPaper, 150);
    skins.OnClick("BallSkinBtn", menu, &Menu::BallSkinBtn);
    kit::Pin(skins, kit::Edge::Bottom);
    ui::Text& mark = kit::Badge(skins.node(), "!", {55, 55});
    (mark.node().Parent() ? *mark.node().Parent() : mark.node()).SetName("ExclamationMark");
    menu.SkinsBtnObjAB = skins.node();
    auto& towers = kit::IconButton(menuCanvas, kit::Icon::Grid, At(370, row), kit::kSky, 150);
    towers.OnClick("TowerSkinBtn", menu, &Menu::TowerSkinBtn);
    kit::Pin(towers, kit::Edge::Bottom);
    auto& map = kit::IconButton(menuCanvas, kit::Icon::Map, At(540, row), kit::kMint, 150);
    map.OnClick("MapScreenBtn", menu, &Menu::MapScreenBtn);
    kit::Pin(map, kit::Edge::Bottom);
    menu.MapBtn = map.node();
    auto& cart = kit::IconButton(menuCanvas, kit::Icon::Cart, At(710, row), kit::kMist, 150);
    cart.OnClick("CartBtnClick", menu, &Menu::CartBtnClick);
    kit::Pin(cart, kit::Edge::Bottom);
    menu.CartBtnObj = cart.node();
    auto& rate = kit::IconButton(menuCanvas, kit::Icon::Star, At(880, row), kit::kSun, 150);
    rate.OnClick("RateBtn", menu, &Menu::RateBtn);
    kit::Pin(rate, kit::Edge::Bottom);

    auto& left = kit::IconButton(menuCanvas, kit::Icon::ArrowLeft, At(110, 1250), kit::kPaper, 140);
    left.OnClick("LeftBtnClick", menu, &Menu::LeftBtnClick);
    menu.LeftStepBtn = left;
    auto& right = kit::IconButton(menuCanvas, kit::Icon::ArrowRight, At(970, 1250), kit::kPaper, 140);
    right.OnClick("RightBtnClick", menu, &Menu::RightBtnClick);
    kit::Pin(left, kit::Edge::Middle);
    kit::Pin(right, kit::Edge::Middle);

    // The first layout, which the second replaces; its privacy button stays off.
    Node& first = ui::AddPanel(menuCanvas, "FirstLayout");
    auto& oldSkins = kit::IconButton(first, kit::Icon::Shirt, At(200, row), kit::kPaper, 150);
    oldSkins.OnClick("SkinBtn", menu, &Menu::BallSkinBtn);
    ui::Text& oldMark = kit::Badge(oldSkins.node(), "!", {55, 55});
    (oldMark.node().Parent() ? *oldMark.node().Parent() : oldMark.node()).SetName("ExclamationMark");
    menu.SkinsBtnObj = oldSkins.node();
    auto& oldBoard = kit::IconButton(first, kit::Icon::Trophy, At(370, row), kit::kSky, 150);
    oldBoard.OnClick("LeaderboardBtn", menu, &Menu::LeaderboardBtn);
    menu.LeaderboardBtnObj = oldBoard.node();
    auto& oldPrivacy = kit::IconButton(first, kit::Icon::Shield, At(540, row), kit::kMist, 150);
    oldPrivacy.OnClick("PrivacyBtn", menu, &Menu::PrivacyBtn);
    oldPrivacy.node().SetActive(false);
    menu.GDPRBtnObj = oldPrivacy.node();
    Node& oldPanel = ui::AddPanel(first, "SettingsPanel", At(990, 90), {150, 300});
    auto& oldSound = kit::IconButton(oldPanel, kit::Icon::SoundOn, {0, -120}, kit::kSky, 130);
    oldSound.OnClick("OldVolumeBtn", menu, &Menu::VolumeBtn);
    menu.VolumeCross = kit::Glyph(oldSound.node(), kit::Icon::Close, {0, 0}, 120, kit::kCoral).node();
    auto& oldHaptic = kit::IconButton(oldPanel, kit::Icon::VibrationOn, {0, -240}, kit::kSky, 130);
    oldHaptic.OnClick("OldHapticBtn", menu, &Menu::HapticBtn);
    menu.HapticCross = kit::Glyph(oldHaptic.node(), kit::Icon::Close, {0, 0}, 120, kit::kCoral).node();
    oldPanel.SetActive(false);
    menu.SettingsPanel = oldPanel;
    auto& board = kit::IconButton(menuCanvas, kit::Icon::Trophy, At(540, 1300), kit::kSky, 150);
    board.OnClick("LeaderboardBtnAB", menu, &Menu::LeaderboardBtn);
    menu.LeaderboardBtnObjAB = board.node();
    auto& privacy = kit::IconButton(menuCanvas, kit::Icon::Shield, At(880, 1300), kit::kMist, 150);
    privacy.OnClick("PrivacyBtnAB", menu, &Menu::PrivacyBtn);
    privacy.node().SetActive(false);
    menu.GDPRBtnObjAB = privacy.node();

    // Settings: a gear at the top right opens a column of switches below it.
    auto& gear = kit::IconButton(menuCanvas, kit::Icon::Settings, At(990, 90), kit::kPaper, 140);
    gear.OnClick("SettingsBtn", menu, &Menu::SettingsBtn);
    kit::Pin(gear, kit::Edge::Top);
    Node& panel = ui::AddPanel(gear.node(), "SettingsPanelAB", {0, 0}, {150, 300});
    auto& sound = kit::IconButton(panel, kit::Icon::SoundOn, {0, -120}, kit::kSky, 130);
    sound.OnClick("VolumeBtn", menu, &Menu::VolumeBtn);
    menu.VolumeCrossAB = kit::Glyph(sound.node(), kit::Icon::Close, {0, 0}, 120, kit::kCoral).node();
    auto& haptic = kit::IconButton(panel, kit::Icon::VibrationOn, {0, -240}, kit::kSky, 130);
    haptic.OnClick("HapticBtn", menu, &Menu::HapticBtn);
    menu.HapticCrossAB = kit::Glyph(haptic.node(), kit::Icon::Close, {0, 0}, 120, kit::kCoral).node();
    panel.SetActive(false);
    menu.SettingsPanelAB = panel;
}

Node& MakeCard(Node& canvas, std::string name, Vec2 size) {
    Node& card = kit::Modal(canvas, std::move(name), size);
    return card;
}

void BuildContinue(Node& canvas) {
    Node& card = MakeCard(canvas, "CountinueScreen", {820, 980});
    // The fail comes with a finger held to fire, most often low on the screen: the card sits high, so that CONTINUE
    // is above the middle and a tap or two more cannot start the video.
    ui::FrameOf(card).SetAnchoredPosition({0, 360});
    auto& screen = kit::ModalOf(card).Add<CountinueScreen>();
    Localize(kit::Title(card, "OOPS!", {0, 360}), "OOPS");
    screen.CircleFill = kit::CountdownRing(card, {0, 130}, 240, kit::kGrape);
    kit::Glyph(card, kit::Icon::Video, {0, 130}, 110, kit::kGrape);
    screen.scoreText = kit::Heading(card, "0", {0, -60});
    screen.BestScoreText = kit::Body(card, "BEST : 0", {0, -140}, kit::kSlate);
    auto& video = kit::VideoButton(card, "CONTINUE", {0, -270});
    video.OnClick("CountinueBtnClick", screen, &CountinueScreen::CountinueBtnClick);
    Localize(kit::CaptionOf(video), "CONTINUE");
    screen.VideoAdObj = video.node();
    auto& close = kit::TextButton(card, "NO THANKS", {0, -410});
    close.OnClick("CloseBtn", screen, &CountinueScreen::CloseBtn);
    Localize(kit::CaptionOf(close), "NOTHANKS");
}

void BuildLevelClear(Node& canvas) {
    Node& card = MakeCard(canvas, "LevelClearScreen", {860, 980});
    auto& screen = kit::ModalOf(card).Add<LevelClearScreen>();
    kit::Picture(card, kit::Prize::Trophy, {0, 320}, 200);
    screen.LevelClearText = kit::Heading(card, "LEVEL 1 CLEARED!", {0, 160});
    screen.scoreText = kit::Title(card, "0", {0, 30});
    screen.BestScoreText = kit::Body(card, "BEST : 0", {0, -70}, kit::kSlate);
    auto& next = kit::PrimaryButton(card, "NEXT", {0, -210});
    next.OnClick("NextLevelBtn", screen, &LevelClearScreen::NextLevelBtn);
    Localize(kit::CaptionOf(next), "NEXT");
    auto& menu = kit::QuietButton(card, "MENU", {-130, -380}, {340, 140});
    menu.OnClick("MainMenuBtn", screen, &LevelClearScreen::MainMenuBtn);
    Localize(kit::CaptionOf(menu), "MENU");
    auto& rate = kit::WithIcon(kit::QuietButton(card, "RATE", {230, -380}, {300, 140}), kit::Icon::Star);
    rate.OnClick("RateBtnClick", screen, &LevelClearScreen::RateBtnClick);
    Localize(kit::CaptionOf(rate), "RATE");
    screen.RateBtn = rate;
    auto& board = kit::QuietButton(card, "TOP", {0, -520}, {300, 140});
    screen.LeaderboardBtn = board;
}

void BuildBossNotice(Node& canvas) {
    Node& card = MakeCard(canvas, "Popup", {820, 640});
    auto& popup = kit::ModalOf(card).Add<Popup>();
    Node& notice = ui::AddPanel(card, "ReadyBossObj");
    Localize(kit::Title(notice, "BOSS", {0, 160}), "BOSS");
    kit::PrimaryButton(notice, "OK", {0, -150}).OnClick("BossLevelBtnClick", popup, &Popup::BossLevelBtnClick);
    popup.ReadyBossObj = notice;
}

void BuildSelection(Node& canvas) {
    Node& root = ui::AddPanel(canvas, "CannonSelectionScreen");
    auto& screen = root.Add<CannonSelectionScreen>();
    Node& ui = ui::AddPanel(root, "UiRoot");
    kit::Backdrop(ui, Color::Hex(0x8FD3F5), Color::Hex(0xE9F7FF));
    screen.UiRootObj = ui;
    kit::Pin(Localize(kit::Title(ui, "CHARACTERS", At(540, 390)), "CHARACTERS"), kit::Edge::Top);
    screen.TotalGemText = &kit::Counter(ui, kit::Prize::Gem, "0", At(540, 520), 260);
    kit::Pin(*screen.TotalGemText, kit::Edge::Top);
    auto& carousel = ui::Add<ui::Carousel>(ui, "Carousel", {0, 80}, {1080, 700});
    screen.centerOnChild = carousel;
    screen.shakeCamera = carousel.node().Add<ShakeEffect>();
    for (int i = 0; i < models::kCharacterCount; ++i) {
        Node& item = ui::AddPanel(carousel.Content(), "Item_" + std::to_string(i), {0, 0}, {500, 600});
        auto& entry = item.Add<CannonElement_Selection>();
        ui::AddImage(item, "Disc", Sprite::Circle(), {0, -230}, {420, 120}, kit::kInk.WithAlpha(0.15f));
        // The characters' feet touch the disc: the stage lies as far above that as the feet are below their origin at
        // the size the stage and the screen pose them in.
        constexpr float kFeet = -327;
        constexpr float kStageScale = 4.6f;
        const float feetBelow = models::kFeetBelowOrigin * kStageScale * CannonSelectionScreen::kCharacterScale;
        Node& stage = item.AddChild("Stage", {0, kFeet + feetBelow, -400});
        stage.SetLocalScale(kStageScale);
        // Authored at the size and turn that the screen poses its characters in, so that one not yet posed is seen
        // beside the middle as it will stand there.
        Node& model = models::MakeCharacter(stage, i);
        model.SetLocalScale(CannonSelectionScreen::kCharacterScale);
        model.SetLocalEuler({0, -60, 0});
        entry.tankElement = model.Need<TankElement>();
        UnlockValues rule;
        switch (i) {
            case 0: rule = {.lockBase = UnlockValues::LockBased::GemBased}; break;
            case 1: rule = {.GemCount = 25}; break;
            case 2: rule = {.GemCount = 50}; break;
            case 3:
                rule = {.AchvmentArrayNumber = 6,
                        .AchvmentValue = 5,
                        .lockBase = UnlockValues::LockBased::AchievementBased};
                break;
            case 4: rule = {.GemCount = 100}; break;
            default:
                rule = {.AchvmentArrayNumber = 6,
                        .AchvmentValue = 20,
                        .lockBase = UnlockValues::LockBased::AchievementBased};
                break;
        }
        entry.UnlockValuesArray = {rule};
        auto& cover = item.Add<coverFlowUnit>();
        cover.cellWidth = CannonSelectionScreen::kSpacing;
        screen.CannonElementsArray.push_back(entry);
    }
    screen.AchivementTextKeysArray = {"ACH_0", "ACH_1", "ACH_2", "ACH_3", "ACH_4", "ACH_5", "PASSLEVEL"};
    auto& select = kit::PrimaryButton(ui, "SELECT", At(540, 1350));
    select.OnClick("SelectBtnClick", screen, &CannonSelectionScreen::SelectBtnClick);
    Localize(kit::CaptionOf(select), "SELECT");
    screen.Select = select.node();
    auto& buy = kit::WithIcon(kit::ColorButton(ui, "X 25", At(540, 1350), kit::kSun), kit::Prize::Gem);
    buy.OnClick("BuyBtnClick", screen, &CannonSelectionScreen::SelectBtnClick);
    screen.Gem = buy.node();
    screen.GemText = kit::CaptionOf(buy);
    auto& lock = kit::WithIcon(kit::ColorButton(ui, "LOCKED", At(540, 1350), kit::kMist), kit::Icon::Lock);
    lock.OnClick("LockBtnClick", screen, &CannonSelectionScreen::SelectBtnClick);
    Localize(kit::CaptionOf(lock), "LOCKED");
    screen.Lock = lock.node();
    // Under the button, clear of the character's feet on a short screen.
    screen.AchivementText = kit::Body(ui, "", At(540, 1490), kit::kInk);
    // Ink, as the line the locked ones show here: grape on this sky would be faint, and grape means a video.
    screen.ExplainObj = kit::Small(ui, "NEW!", At(540, 1490), kit::kInk).node();
    Localize(*screen.ExplainObj->Get<ui::Text>(), "NEW");
    // The button and its line stay with the character above them, about the middle, rather than sinking towards the
    // banner and leaving the character alone on a taller screen.
    for (auto* part : {&screen.Select, &screen.Gem, &screen.Lock}) kit::Pin(**part, kit::Edge::Middle);
    kit::Pin(screen.AchivementText->node(), kit::Edge::Middle);
    kit::Pin(*screen.ExplainObj, kit::Edge::Middle);
    kit::Pin(kit::IconButton(ui, kit::Icon::Back, At(110, 250), kit::kPaper, 140)
                 .OnClick("SelectionBack", screen, &CannonSelectionScreen::BackBtn)
                 .node(),
             kit::Edge::Top);
}

void BuildSkinViewer(Node& canvas) {
    Node& root = ui::AddPanel(canvas, "SkinScreen");
    auto& viewer = root.Add<SkinScreen>();
    // The tower fills the top of the screen, so the title stands below it, over the walkway.
    kit::Pin(Localize(kit::Outlined(root, "TOWERS", At(540, 1220), kit::kTitleSize), "TOWERS"), kit::Edge::Bottom);
    auto& left = kit::IconButton(root, kit::Icon::ArrowLeft, At(160, 1400), kit::kPaper, 160);
    left.OnClick("SkinLeft", viewer, &SkinScreen::LeftBtn);
    auto& right = kit::IconButton(root, kit::Icon::ArrowRight, At(920, 1400), kit::kPaper, 160);
    right.OnClick("SkinRight", viewer, &SkinScreen::RightBtn);
    kit::Pin(left, kit::Edge::Bottom);
    kit::Pin(right, kit::Edge::Bottom);
    viewer.LeftBtnObj = left.node();
    viewer.RightBtnObj = right.node();
    auto& back = kit::PrimaryButton(root, "BACK", At(540, 1620), {420, 150});
    Localize(kit::CaptionOf(back), "BACK");
    back.OnClick("SkinBack", viewer, &SkinScreen::BackBtn);
    kit::Pin(back, kit::Edge::Bottom);
}

}  // namespace

void BuildInterface() {
    Node& canvas = kit::Canvas("Canvas");
    auto& balls = *Node::FindComponent<BallsManager>();
    BuildHud(canvas, balls);
    BuildMenu(canvas);
    BuildContinue(canvas);
    BuildLevelClear(canvas);
    BuildBossNotice(canvas);

    Node& overlay = kit::Canvas("SelectionCanvas", 3);
    BuildSelection(overlay);
    Node& viewerCanvas = kit::Canvas("SkinCanvas", 2);
    BuildSkinViewer(viewerCanvas);
    Node& cart = ui::AddPanel(viewerCanvas, "CartScreen");
    auto& cartScreen = cart.Add<CartScreen>();
    kit::Backdrop(cart, kit::kPaper, kit::kCloud);
    kit::PrimaryButton(cart, "BACK", At(540, 1500)).OnClick("CartBack", cartScreen, &CartScreen::BackBtnClick);
    Node& tests = ui::AddPanel(viewerCanvas, "ABTestScreen");
    auto& testPanel = tests.Add<ABTestScreen>();
    testPanel.HomeBtnToggle = kit::Toggle(tests, "HOME", {0, 300});
    testPanel.AsMainMenuToggle = kit::Toggle(tests, "MENU", {0, 150});
    testPanel.CloudAnimToggle = kit::Toggle(tests, "CLOUD", {0, 0});
    testPanel.FirstWorldToggle = kit::Toggle(tests, "FIRST", {0, -150});
    testPanel.NewSkinsToggle = kit::Toggle(tests, "SKINS", {0, -300});
    kit::PrimaryButton(tests, "SAVE", {0, -500}).OnClick("ABSave", testPanel, &ABTestScreen::SaveBtnClick);

    // The flash covers everything and never takes a touch.
    Node& flashCanvas = kit::Canvas("FlashCanvas", 20);
    Node& flash = ui::AddPanel(flashCanvas, "BlinkEffect");
    ui::FrameOf(flash).Stretch();
    auto& blink = flash.Add<BlinkEffect>();
    blink.BG = ui::AddImage(flash, "BG", Sprite(), kBlack);
    ui::FrameOf(*blink.BG).Stretch({-200, -400});

    if (auto* viewer = Node::FindComponent<SkinScreen>()) {
        viewer->RingObj = Node::Find("RingsManager");
        viewer->CanvasObj = Node::Find("Canvas/Menu/CanvasObj");
        viewer->HudManager = Node::Find("Canvas/HUD");
        if (auto* tanks = Node::FindComponent<TankAnimation>()) viewer->TankObj = tanks->node().FindChild("Characters");
    }
    if (auto* map = Node::FindComponent<MapScreen>()) {
        if (Node* sun = Node::Find("DefaultLight")) map->DefaultLight = sun->Get<DirectionalLight>();
    }
}

}  // namespace cannon_tower
