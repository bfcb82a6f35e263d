#pragma once

#include "engine/services/ad_network.h"

/// A network that serves placeholders from this machine, filling the formats that "ads.fill" allows. It draws nothing:
/// the platform's overlay shows its state and passes the taps on. Reach it by `World::Use<LocalAdNetwork>()`.
class LocalAdNetwork : public AdNetwork {
public:
    // Real seconds.
    static constexpr float kLoadTime = 0.5f;
    static constexpr float kInterstitialTime = 1;
    static constexpr float kVideoTime = 3;

    struct LoadRecord {
        AdFormat format;
        std::string unitId;
        AdRequest request;
    };

    LocalAdNetwork();

    void Initialize(const Object& owner, std::function<void()> onReady) override;
    std::shared_ptr<Ad> CreateBanner(BannerSize size) override;
    std::shared_ptr<Ad> CreateInterstitial() override;
    std::shared_ptr<Ad> CreateNativeLoader() override;
    std::shared_ptr<Ad> SharedVideo() override { return video; }

    /// The size of the banner on screen, if there is one.
    std::optional<BannerSize> Banner() const;
    /// The full-screen ad, from its `Show` to the frame that reports its close.
    std::optional<AdFormat> Showing() const;
    /// Until it can be closed.
    float SecondsLeft() const;
    /// While a video runs.
    bool CanSkip() const;
    bool CanClose() const;
    /// Each does nothing unless it is allowed. The next frame reports it and resumes the scene.
    void Skip();
    void Close();

    /// A tap on a view of a native ad that this network delivered: it opens the setting "ads.native_link".
    void ClickNative();
    int NativeClicks() const { return nativeClicks; }
    /// How the platform makes a view of a native ad take taps, each of which calls `ClickNative`.
    std::function<void(Node& view)> makeTappable;

    /// The latest loads that were asked for, oldest first.
    const std::vector<LoadRecord>& Loads() const { return loads; }
    /// What each native load delivers.
    NativeAd nativeAd;

private:
    class LocalAd;

    struct PendingLoad {
        Ref<LocalAd> ad;
        double dueAt;
    };

    struct FullScreen {
        Ref<LocalAd> ad;
        AdFormat format;
        double closableAt;
        bool announced = false;
        bool dismissed = false;
        bool rewarded = false;
    };

    void BeginFrame(float realDelta) override;
    void BeginLoad(LocalAd& ad);
    void FinishLoad(LocalAd& ad);
    void Present(LocalAd& ad);
    void RunFullScreen();

    std::shared_ptr<Ad> video;
    std::vector<Ref<LocalAd>> banners;
    std::vector<PendingLoad> pending;
    std::optional<FullScreen> fullScreen;
    std::vector<LoadRecord> loads;
    Event<> onInitialized;
    double now = 0;
    int nativeClicks = 0;
};
