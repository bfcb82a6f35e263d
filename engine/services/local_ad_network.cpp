/*
 * Plays an ad network against a clock of its own. `Load`, `Show`, `Skip` and `Close` change state
 * but raise no event. `BeginFrame` advances `now`, finishes the loads that are due and moves the
 * full-screen ad along, and all events are raised from there. Waiting loads sit in `pending` and
 * the ad on screen in `fullScreen`. Both hold a `Ref`, tested before use, because a listener or
 * the app may drop an ad in between.
 */
#include "engine/services/local_ad_network.h"

#include "engine/services/device.h"
#include "engine/services/settings.h"

namespace {

constexpr size_t kLoadsKept = 256;
/// So that thirty frames make half a second, whichever way their sum rounds.
constexpr double kTolerance = 1e-4;

// The enum's value is the index, so the keys must keep the order of `AdFormat`. It is asked as a
// load finishes, so a setting changed during the wait still counts.
bool IsFilled(AdFormat format) {
    constexpr const char* kKeys[] = {"ads.fill.banner", "ads.fill.interstitial", "ads.fill.video", "ads.fill.native"};
    return Settings::GetBool(kKeys[static_cast<int>(format)]);
}

/// A listener that throws must not keep the next event, above all the close, from being raised.
template <class... Params, class... Args>
void Tell(const Event<Params...>& event, const Args&... args) {
    Guarded(nullptr, [&] { event.Raise(args...); });
}

}  // namespace

class LocalAdNetwork::LocalAd : public Ad {
public:
    LocalAd(LocalAdNetwork& network, AdFormat format) : network(network), format(format) {}

    void Load(const std::string& unitId, const AdRequest& request) override {
        if (!network) return;
        if (network->loads.size() == kLoadsKept) network->loads.erase(network->loads.begin());
        network->loads.push_back({format, unitId, request});
        // The request is recorded above even when it is ignored here. Banners and native loaders
        // go on, so two calls give two results.
        if (IsFullScreen() && (loaded || loading)) return;
        network->BeginLoad(*this);
    }

    bool IsLoaded() const override { return loaded; }

    void Show() override {
        hidden = false;
        if (network && IsFullScreen() && loaded) network->Present(*this);
    }

    void Hide() override { hidden = true; }

    bool IsFullScreen() const { return format == AdFormat::Interstitial || format == AdFormat::Video; }

    Ref<LocalAdNetwork> network;
    AdFormat format;
    BannerSize size = BannerSize::Standard;
    bool loaded = false;
    bool loading = false;
    bool hidden = false;
};

LocalAdNetwork::LocalAdNetwork()
    : nativeAd{.adChoicesLogo = "test_ads/choices",
               .icon = "test_ads/icon",
               .images = {"test_ads/picture"},
               .headline = "Test ad",
               .store = "Example Store",
               .body = "A placeholder from the local ad network.",
               .callToAction = "Install",
               .advertiser = "Example Advertiser",
               .price = "Free",
               .starRating = 4.5},
      video(std::make_shared<LocalAd>(*this, AdFormat::Video)) {}

void LocalAdNetwork::Initialize(const Object& owner, std::function<void()> onReady) {
    if (onReady) onInitialized.Subscribe(owner, std::move(onReady));
}

std::shared_ptr<Ad> LocalAdNetwork::CreateBanner(BannerSize size) {
    auto banner = std::make_shared<LocalAd>(*this, AdFormat::Banner);
    banner->size = size;
    // The list does not own the banners, so entries whose banner is gone are swept out before one
    // is added.
    std::erase_if(banners, [](const Ref<LocalAd>& old) { return !old; });
    banners.emplace_back(*banner);
    return banner;
}

std::shared_ptr<Ad> LocalAdNetwork::CreateInterstitial() {
    return std::make_shared<LocalAd>(*this, AdFormat::Interstitial);
}

std::shared_ptr<Ad> LocalAdNetwork::CreateNativeLoader() {
    return std::make_shared<LocalAd>(*this, AdFormat::Native);
}

// The oldest banner that qualifies wins. `hidden` starts as false, so a banner counts as soon as
// it has loaded, even without a `Show`.
std::optional<BannerSize> LocalAdNetwork::Banner() const {
    for (const Ref<LocalAd>& banner : banners) {
        if (banner && banner->loaded && !banner->hidden) return banner->size;
    }
    return std::nullopt;
}

std::optional<AdFormat> LocalAdNetwork::Showing() const {
    return fullScreen ? std::optional(fullScreen->format) : std::nullopt;
}

// An interstitial shown at 10 is closable at 11. If the frames add up to 10.99999, the remainder
// is below the tolerance and becomes exactly 0, which `CanClose` compares with.
float LocalAdNetwork::SecondsLeft() const {
    const double left = fullScreen ? fullScreen->closableAt - now : 0;
    return left > kTolerance ? static_cast<float>(left) : 0;
}

bool LocalAdNetwork::CanSkip() const {
    return Showing() == AdFormat::Video && !fullScreen->dismissed && SecondsLeft() > 0;
}

bool LocalAdNetwork::CanClose() const {
    return fullScreen && !fullScreen->dismissed && SecondsLeft() == 0;
}

void LocalAdNetwork::Skip() {
    if (CanSkip()) fullScreen->dismissed = true;
}

void LocalAdNetwork::Close() {
    if (!CanClose()) return;
    fullScreen->dismissed = true;
    // `CanClose` holds only once the time has run out, so a video closed here was seen in full.
    // `Skip` leaves this false.
    fullScreen->rewarded = fullScreen->format == AdFormat::Video;
}

void LocalAdNetwork::BeginFrame(float realDelta) {
    now += realDelta;
    // The event is emptied before it is raised, so a callback runs once, and one that calls
    // `Initialize` again is heard in the next frame.
    Tell(std::exchange(onInitialized, {}));
    // A listener may begin a load, which joins the end of the list.
    while (!pending.empty() && pending.front().dueAt <= now + kTolerance) {
        // Copied and erased first, since a listener may add to `pending` and move its elements.
        const Ref<LocalAd> ad = pending.front().ad;
        pending.erase(pending.begin());
        if (ad) FinishLoad(*ad);
    }
    if (fullScreen) RunFullScreen();
}

void LocalAdNetwork::BeginLoad(LocalAd& ad) {
    ad.loading = true;
    // The wait is the same for all loads, so the list stays in order of `dueAt` and `BeginFrame`
    // need only look at the front.
    pending.push_back({ad, now + kLoadTime});
}

void LocalAdNetwork::FinishLoad(LocalAd& ad) {
    // A listener of `onLoaded` may drop the ad, so this is tested before `ad` is touched again.
    const Ref<LocalAd> alive = ad;
    ad.loading = false;
    ad.loaded = IsFilled(ad.format);
    if (!ad.loaded) return Tell(ad.onFailedToLoad, std::string("No fill"));
    Tell(ad.onLoaded);
    if (!alive || ad.format != AdFormat::Native) return;
    NativeAd delivered = nativeAd;
    delivered.takeTaps = makeTappable;
    Tell(ad.onNativeLoaded, delivered);
}

void LocalAdNetwork::ClickNative() {
    ++nativeClicks;
    Device::OpenUrl(Settings::GetString("ads.native_link"));
}

// A second ad is ignored while one is up and stays loaded. The video's next load skips `Load`, so
// `Loads` does not list it.
void LocalAdNetwork::Present(LocalAd& ad) {
    if (fullScreen) return;
    const bool isVideo = ad.format == AdFormat::Video;
    fullScreen = {ad, ad.format, now + (isVideo ? kVideoTime : kInterstitialTime)};
    ad.loaded = false;
    // A game that is paid a reward may offer the next video in the same frame.
    if (isVideo) BeginLoad(ad);
    World::Current().SetSuspended(true);
}

void LocalAdNetwork::RunFullScreen() {
    // The ad runs to its end even if the app has dropped it; only its events are lost.
    const Ref<LocalAd> ad = fullScreen->ad;
    if (!std::exchange(fullScreen->announced, true) && ad) Tell(ad->onOpening);
    if (!fullScreen->dismissed) return;
    const bool rewarded = fullScreen->rewarded;
    // Cleared and resumed before the events, so a listener can show another ad at once and its
    // suspension is not undone here.
    fullScreen.reset();
    World::Current().SetSuspended(false);
    if (rewarded && ad) Tell(ad->onRewarded);
    if (ad) Tell(ad->onClosed);
}
