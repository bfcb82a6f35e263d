/*
 * Puts up the house popup for the next entry of the list and stops game time until it is
 * dismissed. CloseAds has to wait for a short lock to run out, while ClickAds opens the link and
 * leaves at any moment.
 */
#include "shell/house_ads/inter_my_ads.h"

#include "engine/services/device.h"
#include "engine/ui/graphic.h"
#include "shell/house_ads/my_ads.h"

namespace shell {
namespace {

constexpr float kLockTime = 1;

}  // namespace

Ref<InterMyAds> InterMyAds::GetInstance() {
    if (!_current) _current = Node::FindComponent<InterMyAds>();
    return _current;
}

bool InterMyAds::CheckInsterstitialAvailable() const {
    return MyAds::instance->_numberAds > 0;
}

bool InterMyAds::ShowInterstitial() {
    if (!CheckInsterstitialAvailable()) return false;
    const MyAds& list = *MyAds::instance;
    // Starting one past the last choice makes successive calls walk through the list. The initial
    // -1 makes the first search begin at entry 0.
    _indexAds = list.IndexShowAdsAfterCheckInstall(_indexAds + 1);
    const Sprite icon = list.Icon(_indexAds);
    if (!icon) return false;

    _isOkToClose = false;
    _currentAdsShow = _indexAds;
    _timeClose = kLockTime;
    node().SetActive(true);
    _iConGame->sprite = icon;
    _name->SetText(list.Entry(_indexAds)->_Name);
    _des->SetText("");
    _BtClose->SetText("Loading...");
    Time::SetScale(0);
    return true;
}

void InterMyAds::Update() {
    if (_timeClose > 0) {
        // Scaled time stands still while the popup is up, so a lock counted in it would never run
        // out.
        _timeClose -= Time::UnscaledDelta();
    } else if (!_isOkToClose) {
        _BtClose->SetText("Touch To Continue");
        _isOkToClose = true;
    }
}

void InterMyAds::ClickAds() {
    if (const ClassMyAds* entry = MyAds::instance->LinkedEntry(_currentAdsShow)) {
        Device::OpenUrl(entry->_link);
    } else {
        MyAds::AskForNetwork();
    }
    Dismiss();
}

void InterMyAds::CloseAds() {
    if (_isOkToClose) Dismiss();
}

void InterMyAds::Dismiss() {
    Time::SetScale(1);
    node().SetActive(false);
}

}  // namespace shell
