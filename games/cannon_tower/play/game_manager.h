#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/node.h"

namespace cannon_tower {

/// The switches that pick between variants of play and screens. Start-up overwrites most of them; everything reads
/// them at the moment of use.
struct VariantFlags {
    bool isV15_Progression = false;
    bool isV15_NearMiss = true;
    bool isV15_3DShapes = false;
    bool isV15_NoBarrier_Boss = false;
    bool isV15_FireRate = true;
    bool isV15_RedoTapStart = false;
    bool isV15_RedBarrier = true;
    bool isV15_ExplodeCannon = true;
    bool isV16_FeverMode = false;
    bool isV16_CannonSkins = false;
    bool isV17_TNT = true;
    bool isV17_Splash = false;
    bool isV17_FruitShapes = true;
    bool isV17_OtherShapes = true;
    bool isV17_SharpShapes = true;
    bool isV17_AnimalSkins = true;
    bool isV17_FSAds = false;
    bool isV17_Splash_StayLonger = true;
    bool isV17_FeverMode_AutoExtended = false;
    bool isV17_FeverMode_Auto = false;
    bool isV17_FeverMode_Trigger = true;
    bool isV18_SingleFireTrigger_Tap_Btn = false;
    bool isV18_SingleFireTrigger_Instant = false;
    bool isV18_SingleFireTrigger_Tap = false;
    bool isV18_SingleFireTrigger_Instant_Auto = false;
    bool isV18_SnowFallEveryLevel = false;
    bool isV110_CharacterMove = false;
    bool isV110_TowerDifferentDir = true;
    bool isV110_RandomTowerSize = false;
    bool isV110_NoFeverChest = false;
    bool isV110_BiggerBalls = true;
    bool isV110_MovementFaster = true;
    bool isV110_FeverMode_GoldenBall = false;
    bool isV110_FeverMode_GoldenBallFixedCount = false;
    bool isV110_DiffTowerLength = true;
    bool isV110_ShowPath = true;
    bool isV110_CameraSmoothMovement = false;
    bool isV110_PositionsOfButton = true;
    bool isV112_ReduceObstacle = false;
    bool isV112_FiveSec_Start_FSAd = false;
    bool isV112_SixSec_Start_FSAd = false;
    bool isV112_SevenSec_Start_FSAd = false;
    bool isV112_EightSec_Start_FSAd = false;
    bool isV112_NoFever = false;
    bool isV112_SwallowFever = false;
    bool isV112_NewSkins = false;
    bool isV112_MapScreen_HomeBtn = true;
    bool isV112_MapScreen_AsMainMenu = false;
    bool isV112_MapScreen_WorldOver_CloundAnimation = true;
    bool isV112_MapScreen_CompleteFirstWorld = false;
    bool isV113_Skins = true;

    /// Any of the kinds whose full bar fires fire balls by itself or from the button.
    bool FeverKind() const {
        return isV16_FeverMode || isV17_FeverMode_AutoExtended || isV17_FeverMode_Auto || isV17_FeverMode_Trigger ||
               isV110_FeverMode_GoldenBall || isV110_FeverMode_GoldenBallFixedCount;
    }
    bool Golden() const { return isV110_FeverMode_GoldenBall || isV110_FeverMode_GoldenBallFixedCount; }
    bool SingleFireBall() const {
        return isV18_SingleFireTrigger_Tap_Btn || isV18_SingleFireTrigger_Instant || isV18_SingleFireTrigger_Tap ||
               isV18_SingleFireTrigger_Instant_Auto;
    }
    bool AnyMapRole() const {
        return isV112_MapScreen_HomeBtn || isV112_MapScreen_AsMainMenu || isV112_MapScreen_CompleteFirstWorld ||
               isV112_MapScreen_WorldOver_CloundAnimation;
    }
    /// Start-up's fixed values, over whatever the scene set.
    void ApplyStartUpValues();
};

/// Owns a run of the cannon tower game: start-up, the variant flags, and the flow of levels and their sub-levels.
class FireBallGameManager final : public Component {
public:
    static inline Ref<FireBallGameManager> instance;
    static constexpr int kQualitySamples = 30;

    bool isFog = true;
    bool canAcceptCall = false;
    int multiplier = 1;
    int64_t score = 0;
    Ref<Node> CameraParent;
    bool isLevelCleared = false;
    int prevTheme = 0;
    int currentTheme = 0;
    VariantFlags flags;
    std::array<float, kQualitySamples> FPS{};
    int FPSCheckCounter = 0;
    int fsAdsCounter = 0;

    bool SetABTests(std::string_view testName);
    void CheckDevicePerformance();
    void SetDevicePerformance(float meanFramesPerSecond);
    void CheckForFSAds();
    void AdsShown();
    void InitiateGame();
    void StartNewLevel();
    void StartSubLevel();
    void StartInput();
    void ContinueGame();
    void StopRings();
    void SubLevelClear();
    void LevelClear();
    void EnableLevelClearScreeen();
    void DelayHapticTriggerHeavy();
    void LevelFail();
    void ShowCountinue();
    void StartGameFromMenu();
    void StartCameraRotation();
    void ShowInterstitial() {}
    void MyInterstitialCompleteCallback();

    /// Adds to the score, saturating.
    void AddScore(int64_t amount);
    /// The level's number times a factor, in 64 bits.
    static int64_t LevelPoints(int64_t factor);

    /// The quality level the test chose last (1 without shadows, 2 with).
    static inline int quality = 2;

private:
    void Start() override;
    void OnDestroy() override;
    void MigrateSkinKeys();
};

/// The manager's flags; the defaults when no manager lives.
const VariantFlags& Flags();

}  // namespace cannon_tower
