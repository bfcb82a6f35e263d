/*
 * Runs a level from start-up to its outcome. Start schedules InitiateGame, which picks the theme
 * and leads through StartNewLevel to StartSubLevel. SubLevelClear sends the character on to the
 * next base or ends the level, while LevelFail stops play and offers to continue through
 * ContinueGame. canAcceptCall ties these together: StartSubLevel and ContinueGame open it, and the
 * first clear or fail closes it, so each attempt has one outcome. The other managers are reached
 * through their instances.
 */
#include "games/cannon_tower/play/game_manager.h"

#include <limits>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/menu.h"

namespace cannon_tower {
namespace {

// The position of a name is the number used in the old save keys, so the order must not change,
// and the loop in MigrateSkinKeys counts on six entries.
constexpr const char* kLegacyNames[] = {"DefaultSkin", "Pony", "Whale", "Octopus", "Pig", "Seahorse"};

}  // namespace

// Before a manager has started, callers get a separate set holding the start-up values. Start's
// later adjustments reach only the manager's own flags, so fetch the flags when needed instead of
// keeping the reference.
const VariantFlags& Flags() {
    static const VariantFlags defaults = [] {
        VariantFlags flags;
        flags.ApplyStartUpValues();
        return flags;
    }();
    return FireBallGameManager::instance ? FireBallGameManager::instance->flags : defaults;
}

// Touches only the flags named here. Others, such as isV112_SwallowFever, keep what they had, and
// Start relies on that when it tests them after the call.
void VariantFlags::ApplyStartUpValues() {
    isV15_Progression = false;
    isV15_NearMiss = true;
    isV15_3DShapes = false;
    isV15_NoBarrier_Boss = false;
    isV15_FireRate = true;
    isV15_RedoTapStart = false;
    isV15_RedBarrier = true;
    isV15_ExplodeCannon = true;
    isV17_TNT = true;
    isV17_Splash = false;
    isV17_FruitShapes = true;
    isV17_OtherShapes = true;
    isV17_SharpShapes = true;
    isV17_AnimalSkins = true;
    isV17_FSAds = false;
    isV17_Splash_StayLonger = true;
    isV17_FeverMode_AutoExtended = false;
    isV17_FeverMode_Auto = false;
    isV17_FeverMode_Trigger = true;
    isV18_SingleFireTrigger_Tap_Btn = false;
    isV18_SingleFireTrigger_Instant = false;
    isV18_SingleFireTrigger_Tap = false;
    isV18_SingleFireTrigger_Instant_Auto = false;
    isV110_TowerDifferentDir = true;
    isV110_BiggerBalls = true;
    isV110_MovementFaster = true;
    isV110_FeverMode_GoldenBall = false;
    isV110_FeverMode_GoldenBallFixedCount = false;
    isV110_DiffTowerLength = true;
    isV110_ShowPath = true;
    isV110_CameraSmoothMovement = false;
    isV110_PositionsOfButton = true;
}

bool FireBallGameManager::SetABTests(std::string_view /*testName*/) {
    return false;
}

void FireBallGameManager::OnDestroy() {
    // Singletons are weak: a second visit finds the new scene's objects.
}

void FireBallGameManager::Start() {
    if (!instance) instance = this;
    // Sampling starts well after the level is built at 0.1 s, so the work of building it does not
    // count against the device.
    CallAfter("CheckDevicePerformance", 3, [this] { CheckDevicePerformance(); });
    if (flags.isV113_Skins) flags.isV112_NewSkins = false;
    // Must precede the swallow-fever block, because it turns isV17_FeverMode_Trigger on and would
    // undo that change.
    flags.ApplyStartUpValues();
    if (flags.isV112_SwallowFever) {
        flags.isV17_FeverMode_Trigger = false;
        flags.isV110_NoFeverChest = true;
    }
    // Picks out tall screens: 1170 by 2532 gives 2.16 and the wider view, 1080 by 1920 gives 1.78
    // and keeps the camera's own.
    if (Screen::Size().y / Screen::Size().x > 1.9f) {
        // The camera's own start comes later.
        if (auto* cameras = Node::FindComponent<CameraManager>(); cameras && cameras->GameCamera()) {
            cameras->GameCamera()->fieldOfView = 65;
        }
    }
    quality = 2;
    if (flags.isV17_AnimalSkins) {
        prefs::SetInt("Unlock_Cannon_DefaultSkin", 1);
        prefs::SetInt("SelectedOnce_DefaultSkin", 1);
    }
    MigrateSkinKeys();
    const std::pair<bool, int> timed[] = {{flags.isV112_FiveSec_Start_FSAd, 5},
                                          {flags.isV112_SixSec_Start_FSAd, 6},
                                          {flags.isV112_SevenSec_Start_FSAd, 7},
                                          {flags.isV112_EightSec_Start_FSAd, 8}};
    // The first flag that is on wins, so with several on the shortest time applies.
    for (auto [on, seconds] : timed) {
        if (!on) continue;
        fsAdsCounter = seconds;
        CallAfter("CheckForFSAds", 1, [this] { CheckForFSAds(); });
        break;
    }
    // A gift made once per save, guarded by its own key. The gem count is set to 100, not raised
    // by it.
    if (flags.isV112_NewSkins && prefs::GetInt("FirstTimer_Gem") == 0) {
        prefs::SetInt(prefs::kGem, 100);
        prefs::SetInt("FirstTimer_Gem", 1);
    }
    if (flags.isV112_MapScreen_CompleteFirstWorld) {
        const bool firstWorld = prefs::WorldOf(prefs::CurrentLevel()) == 0;
        flags.isV112_MapScreen_HomeBtn = firstWorld;
        flags.isV112_MapScreen_AsMainMenu = !firstWorld;
    }
    // The short wait gives the other components time to run their own Start, where they register
    // the instances this needs.
    CallAfter("InitiateGame", 0.1f, [this] { InitiateGame(); });
}

void FireBallGameManager::MigrateSkinKeys() {
    // Set at the end of the first run, so the conversion happens once per save.
    if (prefs::GetInt("SkinSet") != 0) return;
    for (int k = 0; k < 6; ++k) {
        const std::string name = kLegacyNames[k];
        // An old save with Unlock_Cannon_3 at 1 gains Unlock_Cannon_Octopus and
        // SelectedOnce_Octopus; the numbered key stays behind.
        if (prefs::GetInt("Unlock_Cannon_" + std::to_string(k)) != 1) continue;
        prefs::SetInt("Unlock_Cannon_" + name, 1);
        prefs::SetInt("SelectedOnce_" + name, 1);
        // The integer kind of the key; a name written earlier is text and does not match again.
        if (prefs::GetInt(prefs::kSelectedCannon, 0) == k) {
            // A save with no selection reads as 0, so it gets DefaultSkin here if the old key for
            // 0 was set.
            prefs::SetString(prefs::kSelectedCannon, name);
        }
    }
    prefs::SetInt("SkinSet", 1);
}

// Takes one sample every 0.1 s until FPS is full, then one further call averages them. That call
// schedules nothing, and the counter moves past kQualitySamples, so the verdict falls once.
void FireBallGameManager::CheckDevicePerformance() {
    if (FPSCheckCounter < kQualitySamples) {
        // Unscaled, so slowed or stopped game time does not pass for a slow device. A frame with
        // no measured time counts as 60.
        const float delta = Time::UnscaledDelta();
        FPS[FPSCheckCounter] = delta > 0 ? 1 / delta : 60;
        CallAfter("CheckDevicePerformance", 0.1f, [this] { CheckDevicePerformance(); });
    } else if (FPSCheckCounter == kQualitySamples) {
        float sum = 0;
        for (float sample : FPS) sum += sample;
        SetDevicePerformance(sum / kQualitySamples);
    }
    ++FPSCheckCounter;
}

void FireBallGameManager::SetDevicePerformance(float meanFramesPerSecond) {
    const int level = meanFramesPerSecond <= 50 ? 1 : 2;
    // Start assumes level 2, so a device averaging above 50 leaves the lights untouched and one at
    // 50 or below loses its shadows.
    if (level != quality) {
        quality = level;
        for (auto* light : Node::FindComponents<DirectionalLight>()) light->shadows = level == 2;
    }
    prefs::SetInt("QualityControl", level);
}

void FireBallGameManager::CheckForFSAds() {
    --fsAdsCounter;
}

void FireBallGameManager::AdsShown() {
    Log::Info("Ad Show FS Start");
}

void FireBallGameManager::MyInterstitialCompleteCallback() {
    Log::Info("Interstitial Displayed");
}

int64_t FireBallGameManager::LevelPoints(int64_t factor) {
    return factor * static_cast<int64_t>(prefs::CurrentLevel());
}

void FireBallGameManager::AddScore(int64_t amount) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Tests the room left before adding, as the sum itself could overflow: with 5 left below the
    // maximum, adding 10 gives the maximum. A negative amount is simply added.
    score = amount > 0 && score > kMax - amount ? kMax : score + amount;
}

void FireBallGameManager::InitiateGame() {
    // A level step tapped in the first moments builds the level before start-up does; start-up's own call would then
    // rebuild it under a player who has already tapped to play, putting the camera back and leaving play waiting.
    CancelCall("InitiateGame");
    const int level = prefs::CurrentLevel();
    currentTheme = MapScreen::GetThemeNumber(level);
    // Decided again on each build, because clearing a level can take the player out of the first
    // world after Start made the same choice.
    if (flags.isV112_MapScreen_CompleteFirstWorld) {
        const bool firstWorld = prefs::WorldOf(level) == 0;
        flags.isV112_MapScreen_HomeBtn = firstWorld;
        flags.isV112_MapScreen_AsMainMenu = !firstWorld;
    }
    auto* map = MapScreen::instance.Get();
    if (flags.isV112_MapScreen_AsMainMenu && map) {
        if (isLevelCleared) {
            if (prevTheme != currentTheme) map->isThemeChanged = true;
            // After a clear the saved level is already the next one, so the map opens on the level
            // just finished and plays its effect there.
            map->EnableScreen(level - 1);
            map->ActivateLevelClearEffect(level - 1);
        } else {
            map->EnableScreen(level);
        }
    } else if (flags.isV112_MapScreen_WorldOver_CloundAnimation && isLevelCleared && prevTheme != currentTheme && map) {
        map->isThemeChanged = true;
        map->EnableScreen(level - 1);
        map->ActivateLevelClearEffect(level - 1);
        if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(false);
        if (Menu::instance) Menu::instance->EnableObj(false);
    }
    // Updated only after the comparisons above, which need the old theme. Clearing isLevelCleared
    // keeps the effect from playing again when the same level is rebuilt.
    prevTheme = currentTheme;
    isLevelCleared = false;
    StartNewLevel();
}

void FireBallGameManager::StartNewLevel() {
    // A follow still running would pull the camera off the close-up that AssignZoomedPos sets
    // further down.
    if (flags.isV110_CameraSmoothMovement && CameraManager::instance) CameraManager::instance->DisableSmoothFollow();
    auto* themes = ThemeManager::instance.Get();
    if (flags.AnyMapRole() && themes) {
        // The theme flags exclude one another, so the old one goes first; a theme number outside 1
        // to 5 sets none of them.
        themes->ClearThemes();
        switch (currentTheme) {
            case 1: themes->isChocolateTheme = true; break;
            case 2: themes->isIceTheme = true; break;
            case 3: themes->isDesertTheme = true; break;
            case 4: themes->isForestTheme = true; break;
            case 5: themes->isSuperBowl = true; break;
            default: break;
        }
    }
    if (themes) themes->SetTheme();
    if (ColorManager::instance) ColorManager::instance->SetColor();
    // The order matters: SetAllBase reads the level's sub-level count and hit values, and its
    // chest takes the colours chosen just before.
    if (LevelManager::instance) LevelManager::instance->CreateNewLevel();
    if (HUD_Manager::instance) {
        HUD_Manager::instance->CreateDots();
        HUD_Manager::instance->UpdateScoreText();
    }
    if (BaseManager::instance) BaseManager::instance->SetAllBase();
    if (BallsManager::instance) BallsManager::instance->ResetBar();
    if (AudioManager_Pitch::instance) AudioManager_Pitch::instance->SetClipCounter();
    if (flags.isV15_ExplodeCannon && TankAnimation::instance) TankAnimation::instance->EnableTank();
    if (flags.isV17_AnimalSkins) {
        if (CameraManager::instance) CameraManager::instance->AssignZoomedPos();
        if (TankAnimation::instance) TankAnimation::instance->PoseCharacter();
    }
    if (flags.isV17_FeverMode_AutoExtended && BallsManager::instance) BallsManager::instance->isFeverExtended = false;
    // Comes after the bases are laid out, because it reads positions from the current one.
    StartSubLevel();
    if (Particles_Manager::instance) {
        if (flags.isV18_SnowFallEveryLevel || (themes && themes->isIceTheme)) {
            Particles_Manager::instance->Play_SnowFallParticle();
        } else {
            Particles_Manager::instance->Stop_SnowParticle();
        }
    }
}

// Sets up play on the base that currentPatternNo points to, both for a new level and for each base
// reached later. If that base or its tower place is missing it returns early, and canAcceptCall
// stays as it was.
void FireBallGameManager::StartSubLevel() {
    auto* levels = LevelManager::instance.Get();
    auto* bases = BaseManager::instance.Get();
    if (!levels || !bases) return;
    const int i = levels->currentPatternNo;
    Base* base = bases->Current();
    if (!base || !base->StackPos) return;
    const Vec3 stackPos = base->StackPos->Position();
    if (StackManager::instance) {
        StackManager::instance->defaultPos = stackPos;
        StackManager::instance->newPos = stackPos;
    }
    if (RingsManager::instance) RingsManager::instance->node().SetPosition(stackPos + Vec3{0, -0.5f, 0});
    auto* tank = TankAnimation::instance.Get();
    // Only the first base puts the character straight in place; for later ones SubLevelClear gives
    // it a route to travel.
    if (i == 0 && tank && bases->BaseArray[0] && bases->BaseArray[0]->TankPos) {
        tank->AssignPosition({bases->BaseArray[0]->TankPos->Position()});
    }
    if (tank && BallsManager::instance && BallsManager::instance->ballHolder) {
        Node& holder = *BallsManager::instance->ballHolder;
        // The height is dropped before normalizing, so the holder stays level and one full unit
        // behind the character however it tilts. A character facing straight up or down would
        // leave nothing to normalize.
        const Vec3 forward = glm::normalize(Vec3{tank->node().Forward().x, 0, tank->node().Forward().z});
        Vec3 place = tank->node().Position() - forward;
        place.y = -1.75f;
        holder.SetPose(place, LookRotation(forward, kUp));
    }
    bases->SetStaticCollider();
    canAcceptCall = true;
    if (RingsManager::instance) RingsManager::instance->GenerateRings();
    if (BallsManager::instance) BallsManager::instance->GenerateBalls();
    if (HUD_Manager::instance) HUD_Manager::instance->SetHitCountValues();
    if (StackManager::instance) {
        const int shapes = std::max<int>(1, std::ssize(StackManager::instance->StackTowerArray));
        // Level 1 takes shape 0, and with four shapes level 5 is back at 0 and level 6 at 1. The
        // minimum of 1 above keeps an empty list from giving a zero divisor.
        const int shape = prefs::PositiveMod(prefs::CurrentLevel() - 1, shapes);
        StackManager::instance->stackSkinsCounter = shape;
        StackManager::instance->AssignCurrentTower(shape, levels->CurrentHits());
    }
    CustomHaptic::instance().Trigger_Medium();
    if (levels->IsLastSubLevel()) base->DropBossLabel();
    if (flags.isV17_FSAds && levels->IsLastSubLevel() && Popup::instance) {
        Popup::instance->EnableObj(true, Popup::PopUpEnum::ReadyForBossLevel);
    }
    if (flags.isV17_Splash_StayLonger && Particles_Manager::instance)
        Particles_Manager::instance->ClearSplashLongParticle();
}

void FireBallGameManager::StartInput() {
    if (BallsManager::instance) BallsManager::instance->StartInput();
}

// Resumes the same sub-level after a fail: the rings turn again as they were instead of being
// generated anew. canAcceptCall is opened first, since LevelFail closed it and the next clear or
// fail would be ignored.
void FireBallGameManager::ContinueGame() {
    canAcceptCall = true;
    if (RingsManager::instance) RingsManager::instance->UnpauseRingsRotation();
    if (BallsManager::instance) BallsManager::instance->GenerateBalls_Continue();
    StartInput();
    if (flags.isV15_ExplodeCannon && TankAnimation::instance) TankAnimation::instance->EnableTank();
}

void FireBallGameManager::StopRings() {
    if (RingsManager::instance) {
        RingsManager::instance->StopRingsRotation();
        RingsManager::instance->GoDown();
    }
    if (Base* base = BaseManager::instance ? BaseManager::instance->Current() : nullptr) {
        // Affects the base current at the time of the call; SetStaticCollider switches the right
        // one on again at the next StartSubLevel.
        if (base->StaticCollider) base->StaticCollider->SetActive(false);
    }
}

void FireBallGameManager::SubLevelClear() {
    // A second reward call, or one that arrives after a fail, ends here, so the level cannot
    // advance twice.
    if (!canAcceptCall) return;
    canAcceptCall = false;
    if (BallsManager::instance) BallsManager::instance->StopInput();
    auto* levels = LevelManager::instance.Get();
    auto* bases = BaseManager::instance.Get();
    if (!levels || !bases) return;
    // Kept before CheckLevelClear, which can move currentPatternNo on: `from` is the base being
    // left, and Current() then gives the one ahead.
    const int previous = levels->currentPatternNo;
    if (!levels->CheckLevelClear()) {
        if (flags.isV110_CharacterMove && TankAnimation::instance) {
            TankAnimation::instance->SetDefaultPos_EverySubLevelClear();
        }
        Base* from = bases->BaseArray[previous].Get();
        Base* to = bases->Current();
        if (from && to && from->StackPos && to->MiddlePos && to->TankPos && to->StackPos && TankAnimation::instance) {
            TankAnimation::instance->AssignPosition({from->StackPos->Position(), to->MiddlePos->Position(),
                                                     to->TankPos->Position(), to->StackPos->Position()});
        }
    } else {
        LevelClear();
    }
    CustomHaptic::instance().Trigger_Heavy();
    CallAfter("DelayHapticTriggerHeavy", 0.4f, [this] { DelayHapticTriggerHeavy(); });
}

void FireBallGameManager::LevelClear() {
    CallAfter("EnableLevelClearScreeen", 1, [this] { EnableLevelClearScreeen(); });
}

void FireBallGameManager::EnableLevelClearScreeen() {
    if (LevelClearScreen::instance) LevelClearScreen::instance->EnableObj(true);
    // Raised after the screen opens, so what the screen reads while opening is still the finished
    // level. Until this call, a second after the last reward, the saved level is unchanged.
    prefs::RaiseCurrentLevel();
}

void FireBallGameManager::DelayHapticTriggerHeavy() {
    CustomHaptic::instance().Trigger_Heavy();
}

void FireBallGameManager::LevelFail() {
    // Shares its guard with SubLevelClear, so a ball that goes wrong after the reward has cleared
    // the sub-level cannot fail it, and the counter below rises once per attempt.
    if (!canAcceptCall) return;
    canAcceptCall = false;
    prefs::AddInt("GetDestroyedCounter", 1);
    if (RingsManager::instance) RingsManager::instance->StopRingsRotation();
    if (BallsManager::instance) {
        BallsManager::instance->StopInput();
        BallsManager::instance->StopAllBalls();
    }
    CallAfter("ShowCountinue", flags.isV15_ExplodeCannon ? 2.0f : 1.0f, [this] { ShowCountinue(); });
    CustomHaptic::instance().Trigger_Heavy();
}

void FireBallGameManager::ShowCountinue() {
    if (CountinueScreen::instance) CountinueScreen::instance->EnablePopup(true);
}

// Starts input only once the tower is out, the camera has arrived when isV17_AnimalSkins is on,
// and neither map nor menu is up. Nothing here retries, so whatever fulfils a condition last has
// to call it, as CameraManager::MovementComplete does.
void FireBallGameManager::StartGameFromMenu() {
    bool ready = StackManager::instance && StackManager::instance->isStackOut;
    if (flags.isV17_AnimalSkins)
        ready = ready && CameraManager::instance && CameraManager::instance->isMovementComplete;
    const bool mapShown = MapScreen::instance && MapScreen::instance->IsShown();
    const bool menuShown = Menu::instance && Menu::instance->node().ActiveInTree();
    if (ready && !mapShown && !menuShown) StartInput();
}

void FireBallGameManager::StartCameraRotation() {
    if (!CameraParent) return;
    // Without this, calling it again would leave two turns running on the same node.
    Tween::KillAll(*CameraParent);
    // A full turn in 30 s is 12 degrees a second; linear easing with added turns leaves no pause
    // where one round meets the next.
    Tween::LocalRotate(*CameraParent, {0, 360, 0}, 30, Turn::Additive).SetEase(Ease::Linear).Forever(Loop::Incremental);
}

}  // namespace cannon_tower
