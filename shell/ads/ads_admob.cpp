/*
 * Runs the ads of one network: a banner, one interstitial at a time and a shared rewarded video.
 * Start sets the network up and requests the banner and the first interstitial. A Request method
 * loads an ad, and the matching Show method does nothing when there is none to show. Banner
 * results switch the banner of MyAds, and video results go to AdsAll.
 */
#include "shell/ads/ads_admob.h"

#include "shell/ads/ads_all.h"
#include "shell/ads/data_game.h"
#include "shell/house_ads/my_ads.h"

namespace shell {
namespace {

// These three are loaded in place of the units from DataGame while _isTestAds is set.
constexpr const char* kSampleBanner = "local-ad-0000000000000000/0000000001";
constexpr const char* kSampleInterstitial = "local-ad-0000000000000000/0000000002";
constexpr const char* kSampleVideo = "local-ad-0000000000000000/0000000003";
constexpr float kSecondDestroyDelay = 5;

}  // namespace

void AdsAdmob::Start() {
    AdNetwork::Current().SetPausesAppDuringFullScreenAds(true);
    AdNetwork::Current().Initialize(*this, [] {});
    RequestBanner();
    StartRoutine(ShowBannerSoon());
    RequestInterstitialLogo();
}

void AdsAdmob::LogWhen(Event<>& event, const char* line) {
    // The lambda keeps the pointer and not the text, so pass a string literal or something else
    // that outlives the subscription.
    event.Subscribe(*this, [line] { Log::Info(line); });
}

void AdsAdmob::RequestBanner() {
    // Lets go of the old banner before the next is created, so that this class never holds two.
    bannerView.reset();
    bannerView = AdNetwork::Current().CreateBanner(_isTestAds ? BannerSize::Standard : BannerSize::FullWidth);
    // Subscribed before Load, so that no result can come unheard.
    bannerView->onLoaded.Subscribe(*this, &AdsAdmob::HandleAdLoaded);
    bannerView->onFailedToLoad.Subscribe(*this, &AdsAdmob::HandleAdFailedToLoad);
    LogWhen(bannerView->onClosed, "HandleAdClosed event received");
    LogWhen(bannerView->onLeavingApp, "HandleAdLeftApplication event received");
    bannerView->Load(_isTestAds ? kSampleBanner : DataGame::AdmobBannerAndorid());
}

Routine AdsAdmob::ShowBannerSoon() {
    // Puts the first Show off to the end of the frame, after Start has made its requests. It does
    // not wait for the banner to load.
    co_await EndOfFrame{};
    ShowBaner();
}

void AdsAdmob::ShowBaner() {
    // After DestroyBanner there is no view, and showing or hiding does nothing until the next
    // RequestBanner.
    if (bannerView) bannerView->Show();
}

void AdsAdmob::HideBaner() {
    if (bannerView) bannerView->Hide();
}

void AdsAdmob::DestroyBanner() {
    HideBaner();
    bannerView.reset();
}

void AdsAdmob::HandleAdLoaded() {
    Log::Info("HandleAdLoaded event received.");
    // The two banners take turns: this one hides the other when it loads and brings it back when
    // it fails.
    MyAds::instance->HideBanner();
}

void AdsAdmob::HandleAdFailedToLoad(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
    MyAds::instance->ShowBanner();
}

// The four interstitial requests differ only in their unit, and with _isTestAds set they all load
// the same one.
void AdsAdmob::RequestInterstitialLogo() {
    LoadInterstitial(DataGame::AdmobInerstitialAndoridLogo());
}

void AdsAdmob::RequestInterstitial() {
    LoadInterstitial(DataGame::AdmobInerstitialAndorid());
}

void AdsAdmob::RequestInterstitialSPlat() {
    LoadInterstitial(DataGame::AdmobInerstitialAndoridSPLAT());
}

void AdsAdmob::RequestInterstitialSPlatMAXECPM() {
    LoadInterstitial(DataGame::AdmobInerstitialAndoridSPLATMAXECPM());
}

void AdsAdmob::LoadInterstitial(const std::string& unitId) {
    // Takes the place of the interstitial held before. Each is a new object, so its handlers are
    // subscribed every time.
    interstitial = AdNetwork::Current().CreateInterstitial();
    LogWhen(interstitial->onLoaded, "HandleInterstitialLoaded event received");
    interstitial->onFailedToLoad.Subscribe(*this, [](const std::string& message) {
        Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
    });
    LogWhen(interstitial->onOpening, "HandleInterstitialOpened event received");
    LogWhen(interstitial->onClosed, "HandleInterstitialClosed event received");
    LogWhen(interstitial->onLeavingApp, "HandleInterstitialLeftApplication event received");
    interstitial->Load(_isTestAds ? kSampleInterstitial : unitId, createAdRequest());
}

// Goes with interstitials only; the banner and the video are loaded without it.
AdRequest AdsAdmob::createAdRequest() {
    return {.testDevices = {"SIMULATOR"},
            .keywords = {"game"},
            .gender = AdRequest::Gender::Male,
            .birthday = "1985-01-01",
            .extras = {{"color_bg", "9B30FF"}}};
}

void AdsAdmob::ShowInterstitial() {
    // Returns before the counter is touched, so _indexrequest goes back to 0 only when an ad is
    // shown.
    if (!CheckInsterstitialAvailable()) return;
    AdsAll::Instance->_indexrequest = 0;
    interstitial->Show();
}

void AdsAdmob::DestroyInterstitial() {
    interstitial.reset();
    StartRoutine(DestroyInterstitialAgain());
}

Routine AdsAdmob::DestroyInterstitialAgain() {
    AdsAll::Instance->_timeRequestIntern = 0;
    co_await Seconds(kSecondDestroyDelay);
    interstitial.reset();
}

void AdsAdmob::RequestVideo() {
    rewardBasedVideo = AdNetwork::Current().SharedVideo();
    rewardBasedVideo->Load(_isTestAds ? kSampleVideo : DataGame::AdmobReWardD());
    // The video is shared, so its handlers are subscribed once; a second subscription would hand
    // out a reward twice. The exchange answers the old value: false at the first call, which goes
    // on to subscribe, and true from then on.
    if (std::exchange(rewardBasedEventHandlersSet, true)) return;
    rewardBasedVideo->onRewarded.Subscribe(*this, &AdsAdmob::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->onClosed.Subscribe(*this, &AdsAdmob::HandleRewardBasedVideoClosed);
}

void AdsAdmob::ShowVideo() {
    if (!CheckVideoAvailable()) return;
    // Cleared before each showing, so that an earlier reward does not count for this one.
    _isReceiveReward = false;
    rewardBasedVideo->Show();
}

void AdsAdmob::HandleRewardBasedVideoRewarded() {
    _isReceiveReward = true;
    AdsAll::Instance->ReWardVideo();
}

void AdsAdmob::HandleRewardBasedVideoClosed() {
    // Requests the next video at every close, whether or not a reward came. RequestVideo leaves
    // _isReceiveReward alone, so the check below still speaks of the video just closed.
    RequestVideo();
    if (!_isReceiveReward) AdsAll::Instance->ReWardVideoFail();
}

}  // namespace shell
