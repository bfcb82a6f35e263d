/*
 * Handles touches on the house-ad list, where a row's index is also its entry's index, so both
 * must keep the same order. The row itself opens the entry's link; its first child tries to launch
 * the app.
 */
#include "engine/render/camera.h"
#include "engine/services/device.h"
#include "engine/ui/graphic.h"
#include "shell/ads/ads_all.h"
#include "shell/house_ads/my_ads.h"

namespace shell {
namespace {

constexpr float kWarningTime = 5;

}  // namespace

void MyAds::DispatchTouch(const Node* touched) {
    if (!touched) return;
    for (int i = 0; _ListGame && i < _ListGame->ChildCount(); ++i) {
        const Node& row = _ListGame->Child(i);
        if (touched == &row) {
            if (const ClassMyAds* entry = LinkedEntry(i)) Device::OpenUrl(entry->_link);
            break;
        }
        if (row.ChildCount() > 0 && touched == &row.Child(0)) {
            CheckAppInstall(i);
            break;
        }
    }
    if (touched->Name() == "AdsVideo") {
        if (videoOffer) videoOffer->SetActive(false);
        AdsAll::Instance->ShowVideo();
    } else if (touched->Name() == "IconCloseMyAds") {
        node().SetActive(false);
    }
}

void MyAds::CheckAppInstall(int index) {
    const ClassMyAds* entry = Entry(index);
    // Launch runs before the state test, so a repeated touch still starts the app, while the
    // record is written just on the change from 0 to 1.
    if (!entry || !Device::Launch(entry->_PackName) || entry->_StateSave != 0) return;
    MyAdsClass[index]->_StateSave = 1;
    SaveRecord(index);
}

void MyAds::AppearWarningNetwork(bool visible) {
    if (_warning) _warning->node().SetActive(visible);
}

Routine MyAds::HideWarningNetwork() {
    co_await Seconds(kWarningTime);
    AppearWarningNetwork(false);
}

Vec3 MyAds::GetCameraPosition(float y) {
    const Camera* camera = Camera::Main();
    const Vec3 eye = camera ? camera->node().Position() : Vec3{};
    // A camera at (2, 3, -10) with y = 4 gives (2, 7, 1); no camera gives (0, 4, 1).
    return {eye.x, eye.y + y, 1};
}

}  // namespace shell
