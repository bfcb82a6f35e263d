#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace cannon_tower {

/// The game's main menu: play, settings, characters, towers, map, rating and the level steps.
class Menu final : public Component {
public:
    static inline Ref<Menu> instance;

    Ref<Node> VolumeCross, HapticCross, VolumeCrossAB, HapticCrossAB;
    Ref<Node> SettingsPanel, SettingsPanelAB;
    Ref<Node> GDPRBtnObj, LeaderboardBtnObj, SkinsBtnObj, SkinsBtnObjAB, CartBtnObj, LeaderboardBtnObjAB, GDPRBtnObjAB;
    Ref<Node> PlayBtnObj;
    Ref<Node> CanvasObj;
    Ref<Node> ExclimationObj;
    Ref<Node> ABTestBtn;
    Ref<Node> MapBtn;
    /// The level-down step, drawn in mist where there is no level below.
    Ref<ui::Button> LeftStepBtn;

    void EnableObj(bool isEnable);
    void PlayBtn();
    void SettingsBtn();
    void CloseSettingsBtn();
    void VolumeBtn();
    void HapticBtn();
    void SetVolumeBtn();
    void SetHapticBtn();
    void BallSkinBtn();
    void TowerSkinBtn();
    void MapScreenBtn();
    void RateBtn();
    void RightBtnClick();
    void LeftBtnClick();
    void SuccessRewardedVideoAd(bool _isSuccess);
    void MyBannerDisplayedCallback(float _digit);
    void AssignInstance() { instance = this; }
    void SkinBtn() {}
    void LeaderboardBtn() {}
    void CartBtnClick() {}
    void ShowRewardedVideoAdForGems() {}
    void ABTestBtnClick() {}
    void EnableBanner() {}
    void RemoteSettingsUpdated() {}
    void PrivacyBtn() {}

    /// The day counter's rule, apart from the clock: whether `now` is a later calendar day within 48 hours.
    static bool IsNextPlayDay(double lastSeconds, double nowSeconds);

private:
    void Start() override;
    void CountDays();
    void ShowLevelSteps();
    Ref<Node> Panel() const;
};

/// An empty screen with a way back to the menu.
class CartScreen final : public Component {
public:
    static inline Ref<CartScreen> instance;
    void EnableScreen() { node().SetActive(true); }
    void BackBtnClick();

private:
    void Start() override;
};

/// A hidden panel of five switches that nothing reads.
class ABTestScreen final : public Component {
public:
    static inline Ref<ABTestScreen> instance;
    Ref<ui::Toggle> HomeBtnToggle, AsMainMenuToggle, CloudAnimToggle, FirstWorldToggle, NewSkinsToggle;

    void EnableScreen(bool show);
    void SaveBtnClick();

private:
    void Start() override;
};

}  // namespace cannon_tower
