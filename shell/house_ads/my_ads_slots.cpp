/*
 * Fills the ad slots with house-ad entries, rotates them on a timer and switches the slots on and
 * off. Start caches each slot's image and text in slot order, so one index serves the three
 * arrays. Update then loads, retries or rotates, and PutEntry writes the chosen entry into a slot.
 * The banner slot is switched separately and shows an entry chosen after the others'.
 */
#include "engine/services/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/house_ads/my_ads.h"
#include "shell/prompts/my_tip_view.h"

namespace shell {
namespace {

// Seconds.
constexpr float kReloadPeriod = 120;
constexpr float kRetryPeriod = 20;
constexpr float kRotationPeriod = 15;
constexpr float kToastTime = 2;

// Equals no slot index, so Show(kNoSlot) hides every slot except the banner, which keeps its
// state.
constexpr int kNoSlot = -1;

}  // namespace

Ref<MyAds> MyAds::GetInstance() {
    if (!instance) instance = Node::FindComponent<MyAds>();
    return instance;
}

void MyAds::Start() {
    for (const Ref<Node>& slot : _WERE_APP_APPEAR) {
        _APP_APPEAR_Image.emplace_back(slot->Child(0).Need<ui::Image>());
        _APP_APPEAR_Text.emplace_back(slot->Child(1).Need<ui::Text>());
    }
    _timeRefesh = 0;
    InitAds();
}

// One timer serves three states: an empty list is requested again after 120 s, a fully loaded one
// rotates every 15 s, and a partly loaded one retries its icons after 20 s. While offline the
// timer keeps growing, so a due retry runs on the first frame back online.
void MyAds::Update() {
    _timeRefesh += Time::Delta();
    if (_numberAds == 0) {
        if (_timeRefesh < kReloadPeriod) return;
        InitAds();
        _timeRefesh = 0;
        Log::Info("SSSSSSSSSSSSSSSSSSSSSSSSSSSS== Init 2");
    } else if (_numAdsLoaded == _numberAds) {
        if (_timeRefesh < kRotationPeriod) return;
        _timeRefesh = 0;
        Rotate();
    } else if (_timeRefesh >= kRetryPeriod && IsFinishInitAdsFirstinit && Device::IsOnline()) {
        _timeRefesh = 0;
        RetryIcons();
    }
}

void MyAds::SetSlotActive(int slot, bool active) {
    if (slot >= 0 && slot < SlotCount()) _WERE_APP_APPEAR[slot]->SetActive(active);
}

void MyAds::Show(int slot) {
    for (int i = 0; i < SlotCount(); ++i) {
        if (i == slot || i != _SHOW_Banner) SetSlotActive(i, i == slot);
    }
}

void MyAds::ShowDelay(int slot) {
    StartRoutine(ShowNextFrame(slot));
}

Routine MyAds::ShowNextFrame(int slot) {
    for (int i = 0; i < SlotCount(); ++i) {
        if (i == slot) {
            // Slots before the requested one are switched off ahead of this wait, those after it
            // once the wait is over.
            co_await NextFrame{};
            SetSlotActive(i, true);
        } else if (i != _SHOW_Banner) {
            SetSlotActive(i, false);
        }
    }
}

void MyAds::Hide(int slot) {
    SetSlotActive(slot, false);
}

void MyAds::HideAll() {
    Show(kNoSlot);
}

void MyAds::ShowBanner() {
    SetSlotActive(_SHOW_Banner, true);
}

void MyAds::HideBanner() {
    SetSlotActive(_SHOW_Banner, false);
}

int MyAds::IndexShowAdsAfterCheckInstall(int start) const {
    if (start < 0 || start >= _numberAds) start = 0;
    // The search below runs to the end without wrapping. If the last entry is installed, starting
    // there would find nothing, so it starts again from 0.
    if (start == _numberAds - 1 && isAppInstall[start]) start = 0;
    for (int i = start; i < _numberAds; ++i) {
        if (!isAppInstall[i]) return i;
    }
    return 0;
}

void MyAds::ShowFirstAdsAfterCheckAppIsInstallAtFirstFInishLoaddAllAds() {
    if (_numberAds == 0) return;
    _indexAds = IndexShowAdsAfterCheckInstall(0);
    for (int slot = _SHOW_MIDLE_RIGHT; slot < SlotCount(); ++slot) {
        if (slot != _SHOW_Banner) PutEntry(slot, _indexAds);
    }
}

void MyAds::Rotate() {
    _indexAds = IndexShowAdsAfterCheckInstall(_indexAds + 1);
    // Searches from the entry after the one just chosen. With four entries, none installed, and
    // _indexAds at 1, the slots get 2 and the banner 3; next time they get 3 and the banner 0.
    idadsbanner = IndexShowAdsAfterCheckInstall(_indexAds + 1);
    for (int slot = 0; slot < SlotCount(); ++slot) PutEntry(slot, slot == _SHOW_Banner ? idadsbanner : _indexAds);
}

void MyAds::PutEntry(int slot, int index) {
    // Icon and name are tested separately, so a name can appear before its icon has loaded.
    if (const Sprite icon = Icon(index)) PutIcon(slot, icon);
    if (const ClassMyAds* entry = Entry(index)) _APP_APPEAR_Text[slot]->SetText(entry->_Name);
}

void MyAds::PutIcon(int slot, const Sprite& icon) {
    _APP_APPEAR_Image[slot]->sprite = icon;
    if (auto* veil = _WERE_APP_APPEAR[slot]->Get<ui::Group>()) {
        veil->SetShown(true);
    }
}

void MyAds::OpenEntry(int index) const {
    const ClassMyAds* entry = LinkedEntry(index);
    if (entry && Device::IsOnline()) {
        Device::OpenUrl(entry->_link);
    } else {
        AskForNetwork();
    }
}

void MyAds::AskForNetwork() {
    MyTipView::ShowTips("Please connect network!", kToastTime);
}

}  // namespace shell
