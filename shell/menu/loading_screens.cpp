/*
 * Times the splash, the launch screen and the screen between a game and the menu, each by adding
 * up frame time. The splash loads the launch screen, whose OpenMenu shows ads, loads the menu and
 * ends the first-play state. The return screen waits for Close once its bar is full.
 */
#include "shell/menu/loading_screens.h"

#include "engine/core/scenes.h"
#include "engine/services/store.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "shell/menu/catalog.h"
#include "shell/shell.h"

namespace shell {
namespace {

constexpr float kSplashTime = 4;
// Boot registers the launch scene second, so its zero-based position is 1.
constexpr int kLaunchScenePosition = 1;
constexpr int kLaunchesThatAskAgain[] = {3, 6, 9, 15, 18, 25};  // for a rating, even after one was given
constexpr float kReturnOvertime = 5;                            // seconds that the return screen counts beyond its bar

}  // namespace

void Logo::Update() {
    _time += Time::Delta();
    if (_time < kSplashTime) return;
    // Starting again from zero keeps the next frames from asking for the scene again.
    _time = 0;
    Scenes::Load(kLaunchScenePosition);
}

int Looogo::CoutToPlayGame() {
    return Saved().GetInt(__COUT_TO_PLAY);
}

void Looogo::SetCoutToPlayGame(int count) {
    Saved().SetInt(__COUT_TO_PLAY, count);
}

void Looogo::Start() {
    MyAds::GetInstance()->HideAll();
    _policy->SetActive(AdsAll::FirstimeToPlayGame());
    // Counted before OpenMenu compares the number, so the current launch is included.
    SetCoutToPlayGame(TruncateToInt(CoutToPlayGame() + 1.0));
}

void Looogo::Update() {
    _currentLoading += Time::Delta();
    _scroll->SetHandleSize(_currentLoading / _maxTimeLoading);
    if (_currentLoading >= _maxTimeLoading) OpenMenu();
}

void Looogo::OpenMenu() {
    MyAds::instance->ShowFirstAdsAfterCheckAppIsInstallAtFirstFInishLoaddAllAds();
    if (!AdsAll::FirstimeToPlayGame()) AdsAll::Instance->ShowInterstitialNOWXXXXXXXXXXXXXXXXXXXXXXXXXX();
    // Clearing the stored answer lets MyRate offer its prompt again.
    if (std::ranges::count(kLaunchesThatAskAgain, CoutToPlayGame()) > 0) MyRate::SetIsRate(0);
    _currentLoading = 0;
    Scenes::Load(kMenuScene);
    AdsAll::Instance->RequestVideo();
    MyAds::instance->ShowDelay(MyAds::_SHOW_MIDLE_MAIN);
    // Cleared last, because the interstitial test above still needs to know whether this is the
    // first play.
    AdsAll::SetFirstimeToPlayGame(false);
}

void LoadingBackMM::Start() {
    _isOK = false;
    _currentTime = 0;
    _loading->SetText("LOADING...");
}

void LoadingBackMM::Update() {
    // The clock must pass the bar's time for the prompt below to appear. With the default 3 s it
    // stops at about 8 s.
    if (_currentTime < _MAXTIME_LOADING + kReturnOvertime) {
        _currentTime += Time::Delta();
        _slide->SetValue(_currentTime / _MAXTIME_LOADING);
    }
    if (_isOK || _currentTime <= _MAXTIME_LOADING) return;
    _loading->SetText("TOUCH TO CONTINUE!");
    _isOK = true;
    _slide->node().SetActive(false);
}

void LoadingBackMM::Close() {
    if (_currentTime < _MAXTIME_LOADING) return;
    Scenes::Load(kMenuScene);
    MyAds::instance->Show(MyAds::_SHOW_MIDLE_MAIN);
    AdsAll::Instance->ShowInterstitial();
}

void LoadingBackMM::Rate() {
    MainAll::Rating();
}

}  // namespace shell
