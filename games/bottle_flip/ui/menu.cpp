/*
 * Runs the main menu, its folding settings panel and the bottle shop. Clicks write to the GameData
 * record, and the widgets are then redrawn from it, so the record and not the widgets holds gems,
 * sound, unlocks and the selected bottle. The settings panel ignores presses until its running
 * animation has ended. The shop builds its tiles once, hands each a callback that leads back to
 * it, and redraws them when it is shown, after presses it acts on and when the app resumes.
 */
#include "games/bottle_flip/ui/menu.h"

#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/device.h"
#include "engine/ui/frame.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/play/game_manager.h"
#include "kit/palette.h"
#include "shell/shell.h"

namespace bottle_flip {

using shell::MyAds;
namespace {

// The width from which the panel opens and to which it folds back.
constexpr float kFoldedWidth = 45;
constexpr float kButtonGrowTime = 0.15f;
constexpr float kNarrowTopPanelY = -160;
constexpr int kGiftGems = 100;

}  // namespace

void MoveToLayer(Node& node, int layer) {
    node.SetLayer(layer);
    for (Node* child : node.Children()) MoveToLayer(*child, layer);
}

// Settings

void SettingsPanel::Start() {
    // The vibration button stays out of the panel: Show and ForceHide only set its scale to 0, and
    // ShowButtons grows the sound button alone.
    if (vibroButtonTransform) vibroButtonTransform->SetActive(false);
}

void SettingsPanel::OnDisable() {
    // A routine cut off by the menu closing would leave the panel marked as moving for good.
    if (isTweening) ForceHide();
}

float SettingsPanel::BackgroundWidth() const {
    return settingsBg ? ui::FrameOf(*settingsBg).Size().x : 0;
}

void SettingsPanel::SetBackgroundWidth(float width) {
    if (settingsBg) ui::FrameOf(*settingsBg).SetWidth(width);
}

// A press during an animation is dropped, not queued. The moving flag has to be tested first:
// halfway through an opening isShow is still false, and the press would start Show a second time.
void SettingsPanel::ChangeSate() {
    if (isTweening) return;
    if (isShow) {
        Hide();
    } else {
        Show();
    }
}

// Starts from the folded look whatever was on screen before, then runs two things side by side:
// the background's widening and the ShowButtons routine. The routine, not the widening, is what
// ends the opening.
void SettingsPanel::Show() {
    isTweening = true;
    node().SetActive(true);
    SetBackgroundWidth(kFoldedWidth);
    if (soundButtonTransform) soundButtonTransform->SetLocalScale(0);
    if (vibroButtonTransform) vibroButtonTransform->SetLocalScale(0);
    if (settingsBg) {
        // The tween reads its start through the getter, so the folded width has to be set before
        // it. InOutBack swings past both ends, so the background is briefly narrower than 45 and
        // wider than panelWidth.
        Tween::Value(
            *this, [this] { return BackgroundWidth(); }, [this](float width) { SetBackgroundWidth(width); }, panelWidth,
            timeToShowPanel)
            .SetEase(Ease::InOutBack);
    }
    StartRoutine(ShowButtons(), "Panel");
}

Routine SettingsPanel::ShowButtons() {
    co_await Seconds(0.03f);
    if (soundButtonTransform) Tween::Scale(*soundButtonTransform, 1, kButtonGrowTime).SetEase(Ease::InOutBack);
    co_await Seconds(0.05f);
    // The empty step makes this tween a plain timer. It starts 0.05 s after the button's growth
    // and lasts as long, so the button is at full size when the panel counts as open. Presses are
    // taken again about 0.23 s after Show: 0.03 + 0.05 + 0.15.
    Tween::Progress(*this, kButtonGrowTime, [](float) {}).SetEase(Ease::InOutBack).OnComplete(*this, [this] {
        isShow = true;
        isTweening = false;
    });
}

// isShow drops at the start of the closing but rises only at the end of the opening, so IsShow is
// true just while the panel stands fully open and still.
void SettingsPanel::Hide() {
    isShow = false;
    isTweening = true;
    StartRoutine(HideButtons(), "Panel");
}

Routine SettingsPanel::HideButtons() {
    co_await Seconds(0.05f);
    if (settingsBg) {
        // With the default time the folding ends 0.19 s after Hide (0.05 + 0.14), before the
        // button's shrinking would end at 0.25 s. Show sets the button's scale to 0 again, so the
        // next opening does not depend on how far it got.
        Tween::Value(
            *this, [this] { return BackgroundWidth(); }, [this](float width) { SetBackgroundWidth(width); },
            kFoldedWidth, timeToShowPanel)
            .SetEase(Ease::InBack)
            .OnComplete(*this, [this] {
                node().SetActive(false);
                isShow = false;
                isTweening = false;
            });
    }
    co_await Seconds(0.05f);
    if (soundButtonTransform) Tween::Scale(*soundButtonTransform, {0, 0, 1}, kButtonGrowTime).SetEase(Ease::InBack);
}

// Jumps to the closed look without animation. Routines and tweens are stopped before the values
// are set, or a running one would overwrite them. The button's tween belongs to the button's node
// and so is stopped separately. The node's active state is left alone.
void SettingsPanel::ForceHide() {
    StopAllRoutines();
    Tween::KillAll(*this);
    isShow = false;
    isTweening = false;
    SetBackgroundWidth(kFoldedWidth);
    if (soundButtonTransform) {
        Tween::KillAll(*soundButtonTransform);
        soundButtonTransform->SetLocalScale(0);
    }
    if (vibroButtonTransform) vibroButtonTransform->SetLocalScale(0);
}

// The main menu

void MainMenuUI::OnAwake() {
    // The event keeps the counter right while the menu lives; OnShowBegin sets it as well, since
    // nothing is reported until the gems change.
    GameData::Instance().OnChangeGems.Subscribe(*this, [this](int gems) {
        if (diamondsValueText) diamondsValueText->SetNumber(gems);
    });
    BottleUIManager* manager = BottleUIManager::Instance();
    if (manager && manager->IsNarrowScreen() && topPanelRectTr) {
        ui::Frame& frame = ui::FrameOf(*topPanelRectTr);
        frame.SetAnchoredPosition({frame.AnchoredPosition().x, kNarrowTopPanelY});
    }
}

void MainMenuUI::OnShowBegin() {
    WindowUI::OnShowBegin();
    UpdateSoundIcon();
    if (diamondsValueText) diamondsValueText->SetNumber(GameData::Instance().Gems);
}

void MainMenuUI::UpdateSoundIcon() {
    if (soundIcon) soundIcon->sprite = GameData::Instance().SoundIsOn() ? soundOnSprite : soundOffSprite;
}

// The menu is not closed here: BottleUIManager hides all screens once the game's state leaves
// MainMenu.
void MainMenuUI::OnPlayClick() {
    if (MyAds::instance) MyAds::instance->Show(MyAds::_SHOW_TOP_RIGHT);
    if (BootleGameManager* manager = BootleGameManager::Instance()) manager->StartGame();
}

void MainMenuUI::OnShopBtnClick() {
    Log::Info("[MainMenuUI::OnShopBtnClick]");
    // The menu is hidden but stays on the stack below the shop, which is how the shop's GoBack
    // finds it again.
    BottleUIManager::ShowScreen(EScreenType::ShopScreen);
}

void MainMenuUI::OnSettingsBtnClick() {
    Log::Info("[MainMenuUI::OnSettingsBtnClick]");
    if (settingsPanel) settingsPanel->ChangeSate();
}

// The record changes before the icon is redrawn, because UpdateSoundIcon reads the switch back
// from it.
void MainMenuUI::OnSoundBtnClick() {
    Log::Info("[MainMenuUI::OnSoundBtnClick]");
    GameData& data = GameData::Instance();
    data.SetSoundIsOn(!data.SoundIsOn());
    data.Save();
    UpdateSoundIcon();
}

void MainMenuUI::OnVibroBtnClick() {
    Log::Info("[MainMenuUI::OnVibroBtnClick]");
    GameData& data = GameData::Instance();
    data.vibroIsOn = !data.vibroIsOn;
    data.Save();
}

// Tiles

void ShopBottleItemView::Init(const BottleData& bottle) {
    // Compares the old bottle with the new one, so it must come before bottleData is overwritten.
    // Giving a tile the same bottle again keeps its model.
    needsModel = !modelObj || !hasBottle || bottle.bottleType != bottleData.bottleType;
    bottleData = bottle;
    hasBottle = true;
    UpdateView();
}

// Only the model is kept between calls; badges, border and colours are worked out from the record
// each time. A tile without a bottle draws nothing.
void ShopBottleItemView::UpdateView() {
    if (!hasBottle) return;
    const BottlesSettings& settings = bottlesSettings ? *bottlesSettings : BottlesSettings::Default();
    if (needsModel) {
        if (modelObj) modelObj->Destroy();
        modelObj = {};
        const BottleData* data = settings.GetBottleData(bottleData.bottleType);
        if (data && modelRoot && Templates::Exists(data->bottleKastel)) {
            modelObj = Templates::Instantiate(data->bottleKastel, {.parent = modelRoot.Get()});
            modelObj->SetLocalPosition({});
            // The layer is set node by node, so the whole model is walked and not just its root.
            MoveToLayer(*modelObj, kUiLayer);
            modelMat.clear();
            // The default bottle's colours are never changed.
            if (bottleData.bottleType != EBottleType::BottleDefault) {
                for (MeshRenderer* renderer : modelObj->GetAllBelow<MeshRenderer>(Search::All))
                    modelMat.emplace_back(*renderer);
            }
        }
        // Cleared even when no model could be made, so that later refreshes do not try again. The
        // next Init does, because modelObj is still empty.
        needsModel = false;
    }
    GameData& record = GameData::Instance();
    const bool unlocked = record.IsBottleUnlocked(bottleData.bottleType);
    const BottleStateData* state = record.GetBottleStateData(bottleData.bottleType);
    if (adsCountRoot) adsCountRoot->SetActive(bottleData.groupType == EBottleGroupType::ForAds && !unlocked);
    if (adsCountText && bottleData.groupType == EBottleGroupType::ForAds) {
        // A bottle without a state entry counts as 0. With a limit of 3 and 1 counted the badge
        // reads x2; a count past the limit reads x0 rather than a negative number.
        const int left = Constants::SHP_ADS_COUNT_FOR_UNLOCK - (state ? state->adsShowed : 0);
        adsCountText->SetText(fmt::format("x{}", std::max(left, 0)));
    }
    if (borderImage) borderImage->node().SetActive(record.CurrentBottle() == bottleData.bottleType);
    if (instaIconImage) instaIconImage->SetActive(!unlocked && bottleData.isInstagram);
    for (const Ref<MeshRenderer>& renderer : modelMat) {
        // Recolouring at each update lets an unlocked bottle turn from silhouette to lit without a
        // new model.
        if (renderer) renderer->OwnMaterial().color = unlocked ? kWhite : Color::Hex(0x2A2F4A);
    }
}

void ShopBottleItemView::OnPointerClick(const ui::Pointer&) {
    Click();
}

void ShopBottleItemView::Click() {
    if (hasBottle && onClick) onClick(bottleData);
}

// The shop

void ShopScreen::OnAwake() {
    // The settings must be in place before the tiles are built, since BuildTiles uses them without
    // a test.
    if (!bottlesSettings) bottlesSettings = &BottlesSettings::Default();
    GameData::Instance().OnChangeGems.Subscribe(*this, [this](int gems) {
        if (diamondsValueText) diamondsValueText->SetNumber(gems);
    });
    if (currencyPage) BuildTiles(*currencyPage, EBottleGroupType::ForCurrency);
    if (adsPage) BuildTiles(*adsPage, EBottleGroupType::ForAds);
    if (currencyTab)
        currencyTab->OnClick("ShopTabCurrency", *this, &ShopScreen::ShowPage, EBottleGroupType::ForCurrency);
    if (adsTab) adsTab->OnClick("ShopTabAds", *this, &ShopScreen::ShowPage, EBottleGroupType::ForAds);
    // visibleGroup starts as Unknown, so this first call counts as a change and sets the two
    // buttons of the currency page as well.
    ShowPage(EBottleGroupType::ForCurrency);
}

void ShopScreen::BuildTiles(Node& page, EBottleGroupType group) {
    if (!Templates::Exists(buyItemKastel)) return;
    const std::vector<BottleData> bottles = bottlesSettings->OfGroup(group);
    // The few bottles for gems stand two by two on large tiles, filling their page as the long list of bottles for
    // presses fills its own five to a row.
    const bool few = group == EBottleGroupType::ForCurrency;
    const int columns = few ? 2 : 5;
    const float scale = few ? 1.6f : 1.0f;
    const Vec2 step = few ? Vec2{300, 360} : Vec2{158, 192};
    // Rows fill the page from its top, so that a short list starts where a long one does, under the tabs.
    const float top = (ui::FrameOf(page).Size().y - step.y) / 2;
    for (size_t i = 0; i < bottles.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Columns lie evenly around the middle: five with a step of 158 run from -316 to 316, two
        // with a step of 300 stand at -150 and 150.
        const Vec2 at{(static_cast<float>(column) - (columns - 1) / 2.0f) * step.x,
                      top - static_cast<float>(row) * step.y};
        Node& made = Templates::Instantiate(buyItemKastel, {.parent = &page});
        // Named after its bottle, for whoever looks for one.
        if (Node* button = made.FindChild("TileButton"))
            button->SetName(fmt::format("ShopTile{}", static_cast<int>(bottles[i].bottleType)));
        ui::FrameOf(made).SetAnchoredPosition(at);
        made.SetLocalScale(scale);
        ShopBottleItemView* tile = made.Get<ShopBottleItemView>();
        if (!tile) continue;
        tile->bottlesSettings = bottlesSettings;
        // The shop is held by a Ref that is tested at each press, so a tile that outlives its shop
        // does nothing.
        tile->onClick = [shop = Ref<ShopScreen>(*this)](const BottleData& bottle) {
            if (shop) shop->OnBottleClick(bottle);
        };
        // Init draws at once, so the tile needs its settings first or it would draw from the
        // default ones.
        tile->Init(bottles[i]);
        tiles.emplace_back(*tile);
    }
}

// Pages and tab colours are set on each call, even for the page already open; the test further
// down holds back only the callback.
void ShopScreen::ShowPage(EBottleGroupType group) {
    if (currencyPage) currencyPage->SetActive(group == EBottleGroupType::ForCurrency);
    if (adsPage) adsPage->SetActive(group == EBottleGroupType::ForAds);
    // The open page's tab is drawn as the selection; a tab in mist would read as one that cannot be had.
    for (auto [tab, shown] : {std::pair(currencyTab.Get(), group == EBottleGroupType::ForCurrency),
                              std::pair(adsTab.Get(), group == EBottleGroupType::ForAds)}) {
        if (tab && tab->face) tab->face->SetTint(shown ? kit::kSky : kit::kCloud);
    }
    if (group == visibleGroup) return;
    visibleGroup = group;
    ScrollerScrolledCallback(group);
}

void ShopScreen::ScrollerScrolledCallback(EBottleGroupType group) {
    const bool currency = group == EBottleGroupType::ForCurrency;
    if (unlockRandomButton) unlockRandomButton->node().SetActive(currency);
    if (giftAdsButton) giftAdsButton->node().SetActive(currency);
}

void ShopScreen::RefreshTiles() {
    for (const Ref<ShopBottleItemView>& tile : tiles) {
        if (tile) tile->UpdateView();
    }
}

// The tiles are built only once, so whatever changed since the last showing has to be read from
// the record here.
void ShopScreen::OnShowBegin() {
    WindowUI::OnShowBegin();
    if (diamondsValueText) diamondsValueText->SetNumber(GameData::Instance().Gems);
    ShowCurrentBottle();
    RefreshTiles();
}

// The old model goes first, so a bottle without data or template leaves the stand empty instead of
// showing the previous one.
void ShopScreen::ShowCurrentBottle() {
    if (currentBottleModel) currentBottleModel->Destroy();
    currentBottleModel = {};
    const BottleData* data = bottlesSettings->GetBottleData(GameData::Instance().CurrentBottle());
    if (!data || !currentBottleRoot || !Templates::Exists(data->bottleKastel)) return;
    currentBottleModel = Templates::Instantiate(data->bottleKastel, {.parent = currentBottleRoot.Get()});
    currentBottleModel->SetLocalPosition({});
    MoveToLayer(*currentBottleModel, kUiLayer);
}

// The order of the branches is the rule. An unlocked bottle is only ever selected, whatever its
// group, and a locked Instagram bottle opens the page without counting presses. A locked bottle of
// another group than ForAds does nothing.
void ShopScreen::OnBottleClick(const BottleData& bottle) {
    GameData& record = GameData::Instance();
    if (record.IsBottleUnlocked(bottle.bottleType)) {
        if (record.CurrentBottle() == bottle.bottleType) return;
        record.SetCurrentBottle(bottle.bottleType);
        record.Save();
        ShowCurrentBottle();
    } else if (bottle.isInstagram) {
        Log::Info("Instagram clicked");
        Device::OpenUrl(Constants::INSTAGRAM_URL);
        // Read by OnAppPause when the player comes back, which is where the unlocking happens.
        instagramClicked = true;
    } else if (bottle.groupType == EBottleGroupType::ForAds) {
        // The count returned already includes this press, so the one that reaches the limit
        // unlocks the bottle. It does not select it: with a limit of 3, the third press unlocks
        // and a fourth selects.
        if (record.IncreaseShowedAdsBottle(bottle.bottleType) >= Constants::SHP_ADS_COUNT_FOR_UNLOCK)
            record.SetIsUnlockedBottle(bottle.bottleType, true);
        record.Save();
    } else {
        return;
    }
    RefreshTiles();
}

// Acts on the return only. With the flag set it unlocks all Instagram bottles, not just the
// pressed one, then clears the flag so that later returns merely redraw the tiles.
void ShopScreen::OnAppPause(bool paused) {
    if (paused) return;
    if (instagramClicked) {
        Log::Info("Instagram check");
        GameData& record = GameData::Instance();
        for (const BottleData& bottle : bottlesSettings->bottleList) {
            if (!bottle.isInstagram) continue;
            record.SetIsUnlockedBottle(bottle.bottleType, true);
            record.Save();
        }
        instagramClicked = false;
    }
    RefreshTiles();
}

void ShopScreen::OnGiftAdsBtnClick() {
    // The gems are in the record before anything flies; the flight is decoration and may be
    // absent.
    GameData::Instance().AddGems(kGiftGems);
    if (giftAdsButton) giftAdsButton->node().SetActive(false);
    if (flyingGems) flyingGems->Show();
}

}  // namespace bottle_flip
