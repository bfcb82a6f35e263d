#pragma once

#include "engine/core/node.h"
#include "shell/widgets_fwd.h"

namespace shell {

/// The house interstitial: a popup that freezes the game and promotes the next app of the list. Build it active.
class InterMyAds : public Component {
public:
    static inline Ref<InterMyAds> _current;
    static Ref<InterMyAds> GetInstance();

    Ref<ui::Image> _iConGame;
    Ref<ui::Text> _des;
    Ref<ui::Text> _name;
    Ref<ui::Text> _BtClose;

    bool CheckInsterstitialAvailable() const;
    /// False if the next entry has no icon yet: that entry loses its turn.
    bool ShowInterstitial();
    void ClickAds();
    /// Does nothing in the first second.
    void CloseAds();

private:
    void Awake() override { _current = this; }
    void Start() override { node().SetActive(false); }
    void Update() override;
    void Dismiss();

    int _indexAds = -1;     // chosen last
    float _timeClose = -1;  // real seconds until it can be closed
    bool _isOkToClose = false;
    int _currentAdsShow = 0;
};

}  // namespace shell
