/*
 * Runs the popup that trades an installed app for fewer full-screen ads. It reads the first entry
 * through MyAds::instance, which must be set before Start. While the popup updates, a timer
 * refreshes the icon; EnterLink opens the entry, and CheckAppInstall grants the reward.
 */
#include "shell/house_ads/remove_ads_by_install_game.h"

#include "engine/services/device.h"
#include "engine/ui/graphic.h"
#include "shell/shell.h"

namespace shell {
namespace {

constexpr int kOfferedEntry = 0;
constexpr float kToastTime = 2;

}  // namespace

void RemoveAdsByInstallGame::Start() {
    Log::Info(fmt::format("SSSSSSSSSSSSSSSSSSSSSSSSSSSSs={}", MyAds::instance->_numberAds));
    PutIcon();
    Close();
}

void RemoveAdsByInstallGame::Update() {
    _timeCurent += Time::Delta();
    if (_timeCurent < _MAX_TIME) return;
    _timeCurent = 0;
    Refresh();
}

void RemoveAdsByInstallGame::Show() {
    node().SetActive(true);
    PutIcon();
}

void RemoveAdsByInstallGame::Refresh() {
    if (MyAds::instance->_numberAds == 0) return;
    Log::Info("SSSSSSSSSSSSSSSSSSSSSSSSSSSSs1111");
    PutIcon();
}

void RemoveAdsByInstallGame::PutIcon() {
    // A missing icon leaves the current picture in place, so calling this repeatedly does no harm.
    if (const Sprite icon = MyAds::instance->Icon(kOfferedEntry)) _IconGame->sprite = icon;
}

void RemoveAdsByInstallGame::EnterLink() {
    MyAds::instance->OpenEntry(kOfferedEntry);
}

void RemoveAdsByInstallGame::CheckAppInstall() {
    const ClassMyAds* entry = MyAds::instance->LinkedEntry(kOfferedEntry);
    if (!entry) return MyAds::AskForNetwork();
    // The device is asked about the package at the moment of the press; the flag below is set just
    // when it is found.
    if (!Device::IsInstalled(entry->_PackName)) return MyTipView::ShowTips("You must installed this game!", kToastTime);

    MyTipView::ShowTips("Full screen Ads Removed!", kToastTime);
    AdsAll::Instance->_removeFullScreenIn1Section = true;
    Close();
}

}  // namespace shell
