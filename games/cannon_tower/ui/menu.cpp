/*
 * Runs the main menu and two small screens beside it. On start the menu counts play days, picks
 * one of two button sets by the variant flags and shows itself. Its buttons then hide it and hand
 * control to play, the map or the skin screens, and those bring it back through EnableObj. Sound,
 * vibration and level choices live in the stored preferences, so the buttons write there first and
 * then redraw from what is stored.
 */
#include "games/cannon_tower/ui/menu.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/ui/pointer.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/selection.h"
#include "shell/shell.h"

namespace cannon_tower {
namespace {

constexpr float kPanelStep = 40 * kUiScale;

/// The device's own conventions for dates, or the plain ones where the system has none to offer.
std::locale DeviceLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

/// Dates go to the store as the device's own short form of date and time.
std::string FormatDate(double secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&time, &local);
    std::ostringstream text;
    text.imbue(DeviceLocale());
    text << std::put_time(&local, "%x %X");
    return text.str();
}

// Must use the same locale and format as FormatDate, or stored dates cannot be read back. Text
// that does not fit gives nullopt.
std::optional<double> ParseDate(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    in.imbue(DeviceLocale());
    in >> std::get_time(&local, "%x %X");
    if (in.fail()) return std::nullopt;
    // Lets mktime work out whether summer time applies; the zero left by the initialiser would
    // claim that it does not and shift summer times by an hour.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    if (time == -1) return std::nullopt;
    return static_cast<double>(time);
}

// Serves only to compare days. The factor 400 is more than the days in a year, so a new year
// always ranks higher: 31 December 2023 gives 809564 and 1 January 2024 gives 809600. The
// difference is not a count of days.
int DayNumber(double secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&time, &local);
    return (local.tm_year + 1900) * 400 + local.tm_yday;
}

}  // namespace

// Asks for a later calendar day and at most 48 hours between. From 23:00 to 01:00 the next night
// counts, two visits on one day do not, and neither does a gap of three days.
bool Menu::IsNextPlayDay(double lastSeconds, double nowSeconds) {
    return DayNumber(nowSeconds) > DayNumber(lastSeconds) && nowSeconds - lastSeconds <= 48 * 3600.0;
}

void Menu::Start() {
    if (!instance) instance = this;
    CountDays();
    ShowLevelSteps();
    SetVolumeBtn();
    SetHapticBtn();
    CallAfter("EnableBanner", 1, [this] { EnableBanner(); });
    const VariantFlags& flags = Flags();
    if (flags.isV15_RedoTapStart && PlayBtnObj) {
        // A click, not the first touch, starts play.
        if (auto* area = PlayBtnObj->Get<ui::PointerEvents>()) {
            area->onDown.Clear();
            area->onClick.Subscribe(*this, [](const ui::Pointer&) {
                if (Menu::instance) Menu::instance->PlayBtn();
            });
        }
    }
    const bool second = flags.isV110_PositionsOfButton;
    if (LeaderboardBtnObj) LeaderboardBtnObj->SetActive(!second);
    if (SkinsBtnObj) SkinsBtnObj->SetActive(!second);
    if (SkinsBtnObjAB) SkinsBtnObjAB->SetActive(second);
    if (CartBtnObj) CartBtnObj->SetActive(second);
    const Ref<Node>& skins = second ? SkinsBtnObjAB : SkinsBtnObj;
    // The mark is looked up under the button set in use, and before EnableObj below, which hides
    // it.
    if (skins) ExclimationObj = skins->FindDescendant("ExclamationMark");
    if (const Ref<Node>& leaderboard = second ? LeaderboardBtnObjAB : LeaderboardBtnObj) leaderboard->SetActive(false);
    if (MapBtn) MapBtn->SetActive(flags.isV112_MapScreen_HomeBtn || flags.isV112_MapScreen_WorldOver_CloundAnimation);
    EnableObj(true);
}

void Menu::CountDays() {
    const double now = Time::Wall();
    if (prefs::GetInt("FirstTimeGameOpen") == 0) {
        prefs::SetInt("FirstTimeGameOpen", 1);
        prefs::SetString("FirstDateTime", FormatDate(now));
    }
    // A date that cannot be read back, as after a change of locale, counts as now.
    const double last = ParseDate(prefs::GetString("LastDateTime", FormatDate(now))).value_or(now);
    if (IsNextPlayDay(last, now)) prefs::AddInt("PlayDaysInRow", 1, 1);
    // Written last, since the comparison above needs the date of the visit before.
    prefs::SetString("LastDateTime", FormatDate(now));
}

// The level may have changed while the menu was hidden, so the step button is refreshed on each
// showing. The advert moves to the middle right beside the menu and to the top right otherwise.
void Menu::EnableObj(bool isEnable) {
    node().SetActive(isEnable);
    if (isEnable) ShowLevelSteps();
    if (ExclimationObj) ExclimationObj->SetActive(false);
    if (shell::MyAds::instance) {
        shell::MyAds::instance->Show(isEnable ? shell::MyAds::_SHOW_MIDLE_RIGHT : shell::MyAds::_SHOW_TOP_RIGHT);
    }
}

void Menu::PlayBtn() {
    // Before the first level is built, the level's own start would put the camera back and leave play waiting.
    if (!LevelManager::instance || LevelManager::instance->subLevelCount == 0) return;
    const VariantFlags& flags = Flags();
    if (flags.isV112_MapScreen_AsMainMenu) {
        if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect();
        // The map goes first because closing it switches the play camera's node back on, and
        // StartMovement below works on that camera.
        if (MapScreen::instance) MapScreen::instance->DeactivateMapScreen();
    }
    EnableObj(false);
    CloseSettingsBtn();
    if (flags.isV17_AnimalSkins) {
        if (CameraManager::instance) CameraManager::instance->StartMovement();
        if (TankAnimation::instance) TankAnimation::instance->AllignedToPerfectPos();
    }
    if (FireBallGameManager::instance) FireBallGameManager::instance->StartGameFromMenu();
}

Ref<Node> Menu::Panel() const {
    return Flags().isV110_PositionsOfButton ? SettingsPanelAB : SettingsPanel;
}

void Menu::SettingsBtn() {
    Ref<Node> panel = Panel();
    if (!panel) return;
    if (panel->Active()) {
        CloseSettingsBtn();
        return;
    }
    panel->SetActive(true);
    float y = -kPanelStep;
    int i = 0;
    for (Node* child : panel->Children()) {
        Tween::Scale(*child, 1, 0.15f).SetEase(Ease::Linear).Delay(0.08f * static_cast<float>(i++));
        if (child->Active()) {
            child->SetLocalPosition({0, y, 0});
            y -= kPanelStep;
        }
    }
}

void Menu::CloseSettingsBtn() {
    Ref<Node> panel = Panel();
    if (!panel) return;
    panel->SetActive(false);
    for (Node* child : panel->Children()) {
        // A scale tween still running would make the child grow again after it is set to zero. The
        // zero is what the next opening grows from.
        Tween::KillAll(*child);
        child->SetLocalScale(0);
    }
}

void Menu::VolumeBtn() {
    // A missing value counts as on, so the very first press stores 0.
    prefs::SetInt(prefs::kSound, prefs::GetInt(prefs::kSound, 1) == 1 ? 0 : 1);
    SetVolumeBtn();
}

void Menu::HapticBtn() {
    prefs::SetInt(prefs::kHaptic, prefs::GetInt(prefs::kHaptic, 1) == 1 ? 0 : 1);
    SetHapticBtn();
}

void Menu::SetVolumeBtn() {
    const Ref<Node>& cross = Flags().isV110_PositionsOfButton ? VolumeCrossAB : VolumeCross;
    if (cross) cross->SetActive(prefs::GetInt(prefs::kSound, 1) != 1);
}

void Menu::SetHapticBtn() {
    const Ref<Node>& cross = Flags().isV110_PositionsOfButton ? HapticCrossAB : HapticCross;
    if (cross) cross->SetActive(prefs::GetInt(prefs::kHaptic, 1) != 1);
}

void Menu::BallSkinBtn() {
    if (!Flags().isV17_AnimalSkins) return;
    if (CanvasObj) CanvasObj->SetActive(false);
    if (CannonSelectionScreen::instance) CannonSelectionScreen::instance->ActivateCannonSelection(true);
}

void Menu::TowerSkinBtn() {
    if (SkinScreen::instance) SkinScreen::instance->EnableScreen(true);
}

void Menu::MapScreenBtn() {
    // The menu and the overlay are hidden before the map opens, because in one variant
    // EnableScreen replaces Menu::instance with the map's own menu.
    EnableObj(false);
    if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(false);
    if (MapScreen::instance) MapScreen::instance->EnableScreen(prefs::CurrentLevel());
}

void Menu::RateBtn() {
    shell::MainAll::Rating();
}

// The new level is stored before InitiateGame is called, so the game is set up again with the
// preference already changed.
void Menu::RightBtnClick() {
    prefs::RaiseCurrentLevel();
    ShowLevelSteps();
    if (FireBallGameManager::instance) FireBallGameManager::instance->InitiateGame();
}

void Menu::LeftBtnClick() {
    // Level 1 is the lowest; ShowLevelSteps also greys out the button there.
    if (prefs::CurrentLevel() <= 1) return;
    prefs::SetCurrentLevel(prefs::CurrentLevel() - 1);
    ShowLevelSteps();
    if (FireBallGameManager::instance) FireBallGameManager::instance->InitiateGame();
}

void Menu::ShowLevelSteps() {
    if (LeftStepBtn) LeftStepBtn->SetInteractable(prefs::CurrentLevel() > 1);
}

void Menu::SuccessRewardedVideoAd(bool _isSuccess) {
    // Only a video that succeeded earns the 50 gems; the label is redrawn after they are stored.
    if (!_isSuccess) return;
    prefs::AddInt(prefs::kGem, 50);
    if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
}

void Menu::MyBannerDisplayedCallback(float /*_digit*/) {
    Log::Info("Banner Displayed");
}

void CartScreen::Start() {
    if (!instance) instance = this;
    node().SetActive(false);
}

void CartScreen::BackBtnClick() {
    node().SetActive(false);
    if (Menu::instance) Menu::instance->EnableObj(true);
}

void ABTestScreen::Start() {
    if (!instance) instance = this;
    node().SetActive(false);
}

void ABTestScreen::EnableScreen(bool show) {
    node().SetActive(show);
    // The pairs hold pointers to the fields, so a toggle that is not set can be skipped.
    // SaveBtnClick has the same list, and a key must match in both for a choice to come back.
    for (auto [toggle, key] : {std::pair{&HomeBtnToggle, "HomeBtnToggle"},
                               {&AsMainMenuToggle, "AsMainMenuToggle"},
                               {&CloudAnimToggle, "CloudAnimToggle"},
                               {&FirstWorldToggle, "FirstWorldToggle"},
                               {&NewSkinsToggle, "NewSkinsToggle"}}) {
        if (*toggle) (*toggle)->SetOnSilently(prefs::GetInt(key) == 1);
    }
}

void ABTestScreen::SaveBtnClick() {
    node().SetActive(false);
    for (auto [toggle, key] : {std::pair{&HomeBtnToggle, "HomeBtnToggle"},
                               {&AsMainMenuToggle, "AsMainMenuToggle"},
                               {&CloudAnimToggle, "CloudAnimToggle"},
                               {&FirstWorldToggle, "FirstWorldToggle"},
                               {&NewSkinsToggle, "NewSkinsToggle"}}) {
        if (*toggle) prefs::SetInt(key, (*toggle)->IsOn() ? 1 : 0);
    }
    // The scene is loaded only after the choices are stored, so what starts up in it can read
    // them.
    Scenes::Load(0);
}

}  // namespace cannon_tower
