/*
 * Paces full-screen ads and spaces out the requests that load them. Update rotates through three
 * ad units every 30 seconds while no interstitial is ready. Games call in at their rest points,
 * where a wall-clock delay and a call counter decide whether anything is tried; the network's ad
 * goes first and the house popup stands in for it. Video outcomes reach the running game through
 * routines that wait for the end of the frame.
 */
#include "shell/ads/ads_all.h"

#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "shell/ads/ads_admob.h"
#include "shell/house_ads/inter_my_ads.h"
#include "shell/hub.h"
#include "shell/menu/main_all.h"
#include "shell/prompts/my_tip_view.h"

namespace shell {
namespace {

constexpr float kLongAgo = 100;  // seconds: the first request for a video goes out at once
constexpr float kNoVideoToastTime = 2;

void LogInterstitial(std::string_view outcome) {
    Analytics::LogEvent("Internstital", "ShowInterstitial", outcome);
}

}  // namespace

void AdsAll::Awake() {
    Instance = this;
    Log::SetEnabled(false);
    _timeRequestVideo = kLongAgo;
}

void AdsAll::Start() {
    if (!Analytics::CheckDependencies()) Log::Error("Could not resolve the analytics dependencies: unavailable");
    _removeFullScreenIn1Section = false;
    // The exchange clears the flag, so the clock is stamped once. Without the stamp, the first
    // delay would not be counted from launch.
    if (std::exchange(_isFirestTimeCheck, false)) SaveLastInterstitialTime();
}

void AdsAll::Update() {
    _timeRequestVideo += Time::Delta();
    // The install reward stops the rotation here, but the video timer above runs on, since videos
    // stay on offer.
    if (_removeFullScreenIn1Section) return;
    _timeRequestIntern += Time::Delta();
    if (_timeRequestIntern < _maxTimeRequestIntern) return;
    _timeRequestIntern = 0;
    if (!AdsAdmob::Instance->CheckInsterstitialAvailable()) RequestNextUnit();
}

// The best-paying unit is tried first.
void AdsAll::RequestNextUnit() {
    // Indexes 0, 1 and 2 take the third, second and plain units, and 3 starts over. The index
    // moves on without waiting to see whether the request brings an ad.
    switch (_indexrequest % 3) {
        case 0:
            Log::Info("Request the third interstitial unit");
            AdsAdmob::Instance->RequestInterstitialSPlatMAXECPM();
            break;
        case 1:
            Log::Info("Request the second interstitial unit");
            AdsAdmob::Instance->RequestInterstitialSPlat();
            break;
        default: Log::Info("Request the plain interstitial unit"); AdsAdmob::Instance->RequestInterstitial();
    }
    ++_indexrequest;
}

void AdsAll::ShowInterstitial() {
    Log::Info("Call ShowInterstitial");
    // Counted before the delay is checked, so calls made too early still add up. With a frequency
    // of 3, the third call is the first that can pass; with 0, the delay alone decides.
    ++callCounter;
    if (GetElapsedTimeSinceLastInterstitial() < DelayBetweenInterstitial()) return;
    if (callCounter < interstitialFrequency) return;

    // The delay starts again even if nothing can be shown.
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    callCounter = 0;
    // Under the install reward the attempt still uses up the delay and the counter, and nothing is
    // logged.
    if (_removeFullScreenIn1Section) return;
    if (!ShowAnyInterstitial()) LogInterstitial(Device::IsOnline() ? "NoAds_HasWify" : "NoAds_NoWify");
}

// Leaves the delay, the counter and the stored flag alone, so the next paced call is judged as if
// this one had not happened.
void AdsAll::ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX() {
    ShowAnyInterstitial();
}

bool AdsAll::ShowAnyInterstitial() {
    if (AdsAdmob::Instance->CheckInsterstitialAvailable()) {
        LogInterstitial("AdsAdmob");
        AdsAdmob::Instance->ShowInterstitial();
        return true;
    }
    InterMyAds& house = *InterMyAds::GetInstance();
    if (!house.CheckInsterstitialAvailable() || !house.ShowInterstitial()) return false;
    LogInterstitial("InterMyAds");
    return true;
}

void AdsAll::RequestVideo() {
    // After a request at second 0, one at second 5 is dropped and one at second 8 goes out.
    if (_timeRequestVideo < _MaxTimeRequestVideo) return;
    _timeRequestVideo = 0;
    AdsAdmob::Instance->RequestVideo();
}

bool AdsAll::CheckVideoAvailable() {
    if (AdsAdmob::Instance->CheckVideoAvailable()) return true;
    RequestVideo();
    return false;
}

void AdsAll::ShowVideo() {
    if (CheckVideoAvailable()) {
        AdsAdmob::Instance->ShowVideo();
    } else {
        MyTipView::ShowTips("No Video available! Check Wifi", kNoVideoToastTime);
    }
}

void AdsAll::ReWardVideo() {
    StartRoutine(ReWardVideoDelay());
}

void AdsAll::ReWardVideoFail() {
    StartRoutine(ReWardVideoFailDelay());
}

Routine AdsAll::ReWardVideoDelay() {
    co_await EndOfFrame{};
    TellCurrentGame(&GameHooks::reward);
}

Routine AdsAll::ReWardVideoFailDelay() {
    co_await EndOfFrame{};
    TellCurrentGame(&GameHooks::videoFailed);
}

bool AdsAll::FirstimeToPlayGame() {
    // A key that was never stored reads as 1, so a new install counts as the first time until 0 is
    // saved.
    return Saved().GetInt(__FIRSTTIMETOPLAY, 1) == 1;
}

void AdsAll::SetFirstimeToPlayGame(bool value) {
    Saved().SetInt(__FIRSTTIMETOPLAY, value);
}

bool AdsAll::FirstInterstitial() {
    return Saved().GetInt(firstInterstitial_keySave, 1) == 1;
}

void AdsAll::SetFirstInterstitial(bool value) {
    Saved().SetInt(firstInterstitial_keySave, value);
}

float AdsAll::DelayBetweenInterstitial() {
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

float AdsAll::GetElapsedTimeSinceLastInterstitial() const {
    return static_cast<float>(Time::Wall() - lastInterstitialTime);
}

void AdsAll::SaveLastInterstitialTime() {
    lastInterstitialTime = Time::Wall();
}

void AdsAll::GoToStore() {
    MainAll::Rating();
}

}  // namespace shell
