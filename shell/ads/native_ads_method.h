#pragma once

#include "engine/services/ad_network.h"

namespace shell {

/// A panel that loads a native ad each time it is activated, and lays its parts out on nodes of its own.
class NativeAdsMethod : public Component {
public:
    Ref<Node> card;  // holds the parts, and stays inactive until there is an ad to show
    Ref<Node> adChoiceTexture;
    Ref<Node> appIcon;
    Ref<Node> headlines;
    Ref<Node> starRating;  // children 0 to 4 show one to five stars
    Ref<Node> store;
    Ref<Node> bodyText;
    Ref<Node> bigImage;
    Ref<Node> buttonText;

    void RequestNativeAd();

private:
    void OnEnable() override;
    void Update() override;
    void HandleUnifiedNativeAdLoaded(const NativeAd& ad);
    void HandleNativeAdFailedToLoad(const std::string& message);
    void ShowPicture(NativeAd::Part part, Node& view, const std::string& picture);
    void ShowText(NativeAd::Part part, Node& view, const std::string& text);
    void ShowRating(double stars);
    void Register(NativeAd::Part part, Node& view);

    // Going with the panel, it drops an ad that is still on its way.
    Transient<std::shared_ptr<Ad>> loader;
    NativeAd nativeAd;
    bool unifiedNativeAdLoaded = false;  // delivered, and not yet laid out
};

inline constexpr Vec2 kNativePanelSize{900, 660};

/// A native-ad panel in the app's look, centred on the position; its card stays hidden until an ad has come.
NativeAdsMethod& BuildNativePanel(Node& parent, Vec2 position);

}  // namespace shell
