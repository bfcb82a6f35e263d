/*
 * Takes the player from the menu into a game and back. A Play method passes its id to Enter and
 * may also log an event, set physics or choose an ad slot. BackMM undoes this at the end of the
 * frame, lets the game clean up and loads the return screen. _indexGame links the two ways, since
 * the game hooks are looked up by it.
 */
#include "shell/menu/main_all.h"

#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/ui/graphic.h"
#include "shell/ads/ads_all.h"
#include "shell/house_ads/my_ads.h"
#include "shell/hub.h"
#include "shell/menu/catalog.h"
#include "shell/sound.h"

namespace shell {
namespace {

constexpr Vec3 kDownwardGravity{0, -9.81f, 0};
constexpr Color kSwitchedOff{0.5f, 0.5f, 0.5f, 1};

// The id is stored first because TellCurrentGame finds the hook by it. It must be a valid row of
// Catalog(), which is indexed without a check. The enter hook runs after the load request, so it
// can override settings made before Enter.
void Enter(int id) {
    MainAll::_indexGame = id;
    Scenes::Load(Catalog()[id].scene);
    TellCurrentGame(&GameHooks::enter);
}

void LogEntry(std::string_view entry) {
    Analytics::LogEvent("Game", entry, "Click");
}

}  // namespace

void MainAll::PlayBallTop() {
    Enter(_PlayBallTop);
    MyAds::instance->ShowDelay(MyAds::_SHOW_MIDLE_RIGHT);
}

void MainAll::PlayBallDown() {
    Enter(_PlayBallDwon);
}

void MainAll::PlayFireBall() {
    LogEntry("PlayFireBall");
    Enter(_PlayFireBall);
}

void MainAll::PlayWaterBall() {
    LogEntry("PlayWaterBall");
    Enter(_PlayWater);
    MyAds::instance->ShowDelay(MyAds::_SHOW_MIDLE_RIGHT);
}

void MainAll::PlayHopBall() {
    Enter(_PlayHop);
    MyAds::instance->ShowDelay(MyAds::_SHOW_MIDLE_RIGHT);
}

void MainAll::PlayBuilding2018() {
    MyAds::instance->ShowDelay(MyAds::_SHOW_TOP_RIGHT);
    Enter(_PlayBuilding2048);
}

void MainAll::PlayMerger13() {
    LogEntry("PlayMerger13");
    Enter(_PlayMerger13);
    MyAds::instance->ShowDelay(MyAds::_SHOW_TOP_RIGHT);
}

void MainAll::PlaySnake() {
    Enter(_PlaySnake);
    MyAds::instance->ShowDelay(MyAds::_SHOW_TOP_RIGHT);
}

void MainAll::PlaySolute() {
    Enter(_PlaySolute);
    MyAds::instance->Show(MyAds::_SHOW_MIDLE_RIGHT);
}

void MainAll::PlayHole() {
    // The hub's 3D gravity points along z, so this game needs it turned to -y. ResetEngineSettings
    // puts it back on the way out.
    Physics3D::SetGravity(kDownwardGravity);
    Enter(_PlayHole);
    MyAds::instance->Show(MyAds::_SHOW_TOP_RIGHT);
}

void MainAll::PlayBootle() {
    Physics3D::SetGravity(kDownwardGravity);
    Enter(_PlayBottle);
    MyAds::instance->ShowDelay(MyAds::_SHOW_TOP_RIGHT);
}

void MainAll::Play2048() {
    Enter(_Play2048);
    MyAds::instance->HideAll();
}

void MainAll::PlayBlockColoring() {
    Enter(_PlayBlockColoring);
    MyAds::instance->HideAll();
    // ResetEngineSettings does not cover this switch, so BackMMDelay turns it off itself.
    Physics2D::SetQueriesStartInside(true);
}

void MainAll::PlayPevvyDunk() {
    Enter(_PlayPevvyDunk);
    MyAds::instance->ShowDelay(MyAds::_SHOW_MIDLE_RIGHT);
}

void MainAll::PlayVaulto() {
    Enter(_PlayVaulto);
    MyAds::instance->ShowDelay(MyAds::_SHOW_MIDLE_RIGHT);
}

void MainAll::BackMM() {
    StartRoutine(BackMMDelay());
}

Routine MainAll::BackMMDelay() {
    co_await EndOfFrame{};
    // Done before cleanUp, so the hook runs under the hub's settings and whatever it changes there
    // stays changed.
    ResetEngineSettings();
    MyAds::instance->Show(MyAds::_SHOW_MIDLE_RIGHT);
    // Must come before the load, while the game's scene still exists, and before _indexGame can
    // change.
    TellCurrentGame(&GameHooks::cleanUp);
    if (_indexGame == _PlayBlockColoring) Physics2D::SetQueriesStartInside(false);
    Sound::Instance->SoundStop();
    Scenes::Load(kReturnScene);
    MyAds::instance->HideAll();
    AdsAll::Instance->RequestVideo();
}

void MainAll::Rating() {
    Device::OpenUrl(Settings::GetString("links.store") + "?id=" + Http::Escape(Device::AppId()));
}

void MainAll::GoToFacebook() {
    Device::OpenUrl(Settings::GetString("links.social"));
}

void MainAll::ViewPolicy() {
    Device::OpenUrl(Settings::GetString("links.privacy"));
}

void MainAll::OKPricacy() {
    // The popup is looked up by name, and nothing happens if none is found.
    if (Node* popup = Node::Find(kPrivacyPopup)) popup->SetActive(false);
}

void MainAll::Vibrate() {
    if (_isVibrate) Device::Vibrate();
}

void MainAll::VibrationOnOFF() {
    _isVibrate = !_isVibrate;
    ShowVibration();
}

void MainAll::ShowVibration() {
    node().Need<ui::Image>().SetTint(_isVibrate ? kWhite : kSwitchedOff);
}

}  // namespace shell
