#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

enum class AdFormat { Banner, Interstitial, Video, Native };
enum class BannerSize { Standard, FullWidth };

/// The sorting order of a banner among the overlay canvases. Full-screen ads are above them all.
inline constexpr int kBannerOrder = 1000000;

/// Hints for choosing an ad. All are optional.
struct AdRequest {
    enum class Gender { Unknown, Male, Female };

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::string birthday;  // YYYY-MM-DD
    std::optional<bool> childDirected;
    std::map<std::string, std::string> extras;
};

/// The parts of a native ad, which the app lays out itself. A part that it lacks is empty. Pictures are resource paths.
struct NativeAd {
    enum class Part { AdChoices, Icon, Headline, Store, Body, Image, CallToAction };

    std::string adChoicesLogo;
    std::string icon;
    std::vector<std::string> images;
    std::string headline;
    std::string store;
    std::string body;
    std::string callToAction;
    std::string advertiser;
    std::string price;
    double starRating = -1;  // negative when it has none
    /// Where each part is shown, for the network to count clicks and impressions.
    std::map<Part, Ref<Node>> views;
    /// Set by the network that delivers the ad: it makes a registered view take taps, as its click.
    std::function<void(Node& view)> takeTaps;

    /// False if the node is absent.
    bool Register(Part part, Ref<Node> view) {
        if (!view) return false;
        views[part] = view;
        if (takeTaps) takeTaps(*view);
        return true;
    }
};

/// One ad of any format. Dropping the last pointer to it destroys it, with its pending load and its callbacks.
/// The events are raised at the start of a frame, never inside a call.
class Ad : public Object {
public:
    Event<> onLoaded;
    Event<const NativeAd&> onNativeLoaded;
    Event<const std::string&> onFailedToLoad;
    Event<> onOpening;
    /// A video that was watched to its end; `onClosed` follows.
    Event<> onRewarded;
    Event<> onClosed;
    Event<> onLeavingApp;

    /// Loading a full-screen ad that is loaded keeps it. Each load of a native ad delivers one.
    virtual void Load(const std::string& unitId, const AdRequest& request = {}) = 0;
    virtual bool IsLoaded() const = 0;
    /// A full-screen ad is used up and suspends the scene after this frame; unless it is loaded, nothing happens.
    /// A banner shows whenever it is loaded and not hidden.
    virtual void Show() = 0;
    /// Banners only.
    virtual void Hide() = 0;
};

/// Where ads come from.
class AdNetwork : public System {
public:
    /// The newest network that was put to use, or else the local one.
    static AdNetwork& Current();

    /// `onReady` is called in a later frame, if its owner still lives.
    virtual void Initialize(const Object& owner, std::function<void()> onReady) = 0;
    /// At the bottom of the screen.
    virtual std::shared_ptr<Ad> CreateBanner(BannerSize size) = 0;
    virtual std::shared_ptr<Ad> CreateInterstitial() = 0;
    virtual std::shared_ptr<Ad> CreateNativeLoader() = 0;
    /// The one rewarded video: always the same object.
    virtual std::shared_ptr<Ad> SharedVideo() = 0;

    /// Whether the app is to pause while a full-screen ad shows, on platforms that leave this to the app. Here, as on
    /// phones whose system pauses it anyway, a full-screen ad always suspends the scene, so the choice is only kept.
    void SetPausesAppDuringFullScreenAds(bool pauses) { pausesApp = pauses; }
    bool PausesAppDuringFullScreenAds() const { return pausesApp; }

protected:
    AdNetwork();

private:
    bool pausesApp = false;
};
