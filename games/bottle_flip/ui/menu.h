#pragma once

#include <functional>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "games/bottle_flip/data/bottles_settings.h"
#include "games/bottle_flip/ui/windows.h"

namespace bottle_flip {

/// The slide-out panel of the main menu with the sound switch.
class SettingsPanel final : public Component {
public:
    Ref<Node> settingsBg;
    Ref<Node> soundButtonTransform;
    Ref<Node> vibroButtonTransform;
    float timeToShowPanel = 0.14f;
    float panelWidth = 282;

    bool IsShow() const { return isShow; }
    bool IsTweening() const { return isTweening; }
    void ChangeSate();
    void Show();
    void Hide();
    void ForceHide();

protected:
    void Start() override;
    void OnDisable() override;

private:
    Routine ShowButtons();
    Routine HideButtons();
    void SetBackgroundWidth(float width);
    float BackgroundWidth() const;

    bool isShow = false;
    bool isTweening = false;
};

/// What the player sees between levels: gems, play, shop and settings.
class MainMenuUI final : public WindowUI {
public:
    Ref<Node> topPanelRectTr;
    Ref<ui::Text> diamondsValueText;
    Ref<SettingsPanel> settingsPanel;
    Ref<Node> enoughMoneyIconRoot;  // not shown: gems buy nothing
    Ref<ui::Image> soundIcon;
    Sprite soundOnSprite;
    Sprite soundOffSprite;
    Ref<ui::Image> vibroIcon;
    Sprite vibroOnSprite;
    Sprite vibroOffSprite;

    void OnPlayClick();
    void OnShopBtnClick();
    void OnSettingsBtnClick();
    void OnSoundBtnClick();
    void OnVibroBtnClick();

protected:
    void OnAwake() override;
    void OnShowBegin() override;

private:
    void UpdateSoundIcon();
};

/// One tile of the shop.
class ShopBottleItemView final : public Component, public ui::PointerHandler {
public:
    Ref<ui::Image> bgImage;
    Ref<ui::Image> borderImage;
    Ref<Node> instaIconImage;
    Ref<Node> adsCountRoot;
    Ref<ui::Text> adsCountText;
    Ref<Node> modelRoot;
    const BottlesSettings* bottlesSettings = nullptr;
    std::function<void(const BottleData&)> onClick;

    void Init(const BottleData& bottle);
    void UpdateView();
    const BottleData* Bottle() const { return hasBottle ? &bottleData : nullptr; }
    void OnPointerClick(const ui::Pointer& pointer) override;
    /// What a press of the tile's button does.
    void Click();

private:
    BottleData bottleData;
    bool hasBottle = false;
    bool needsModel = true;
    Ref<Node> modelObj;
    /// The model's own material, which shows it lit or as a silhouette.
    std::vector<Ref<MeshRenderer>> modelMat;
};

/// The bottle shop: two pages of tiles, the selected bottle standing on top.
class ShopScreen final : public WindowUI {
public:
    Ref<Node> currentBottleRoot;
    Ref<ui::Button> unlockRandomButton;
    Ref<ui::Button> giftAdsButton;
    Ref<ui::Text> diamondsValueText;
    std::string buyItemKastel;
    const BottlesSettings* bottlesSettings = nullptr;
    Ref<FlyingsGems> flyingGems;
    /// The tiles of each page, made from `buyItemKastel`.
    Ref<Node> currencyPage;
    Ref<Node> adsPage;
    Ref<ui::Button> currencyTab;
    Ref<ui::Button> adsTab;

    bool InstagramClicked() const { return instagramClicked; }
    EBottleGroupType VisibleGroup() const { return visibleGroup; }

    void OnBottleClick(const BottleData& bottle);
    void OnGiftAdsBtnClick();
    void OnCloseBtnClick() { GoBack(); }
    void ScrollerScrolledCallback(EBottleGroupType group);
    void OnUnlockRandomBtnClick() {}
    /// Turns the tile list to a page; only a real change reports it.
    void ShowPage(EBottleGroupType group);
    void RefreshTiles();

protected:
    void OnAwake() override;
    void OnShowBegin() override;
    void OnAppPause(bool paused) override;

private:
    void ShowCurrentBottle();
    void BuildTiles(Node& page, EBottleGroupType group);

    Ref<Node> currentBottleModel;
    std::vector<Ref<ShopBottleItemView>> tiles;
    EBottleGroupType visibleGroup = EBottleGroupType::Unknown;
    bool instagramClicked = false;
};

/// Moves a node and all below it, inactive ones too, to a layer.
void MoveToLayer(Node& node, int layer);

}  // namespace bottle_flip
