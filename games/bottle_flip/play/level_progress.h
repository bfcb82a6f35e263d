#pragma once

#include <memory>

#include "engine/animation/particles.h"
#include "engine/ui/graphic.h"
#include "games/bottle_flip/base/container.h"

namespace bottle_flip {

class BootleGameManager;
class GamePlayControl;

/// How far through the level the bottle is, shared by the play control and the screens.
class LevelProgressControl {
public:
    int CurrentLevel = 0;
    float CurrentProgressNormalized = 0;  // 0..1
    float DistanceRequired = 0;           // world units

    /// Measures the level that the world has built.
    void Init();
    void UpdateDistance(float distanceNow);
};

/// A component that takes what the scene's installer binds.
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Inject(const Container& container) = 0;
};

/// The scene's installer: binds the game manager, the play control and one shared progress model, and hands them to
/// whatever asks. It wakes before anything that uses them.
class Wirlobinder final : public Component {
public:
    Ref<BootleGameManager> gameManager;
    Ref<GamePlayControl> gamePlayControl;

    const Container& Bindings() const { return container; }

protected:
    void Awake() override;

private:
    Container container;
};

/// The level numbers around the HUD's progress bar.
class LevelProgressUI final : public Component {
public:
    Ref<ui::Text> labelA;
    Ref<ui::Text> labelB;
    Ref<ui::Image> levelProgress;
    std::shared_ptr<LevelProgressControl> progressControl;

    void LevelStart();

protected:
    void Start() override { LevelStart(); }

private:
    void Update() override;
};

/// The finish line: wins the attempt and throws confetti.
class FinishTrigger final : public Component {
public:
    Ref<ParticleSystem> confettis;
    int confettisAmount = 100;

private:
    void OnTriggerBegin3D(const Contact3D& contact) override;
};

/// Switches of the game's business side. Nothing reads them yet.
class GameSettings final : public Component {
public:
    static inline Ref<GameSettings> Instance;

    bool reviveEnabled = true;
    bool levelOverRewardEnabled = true;
    bool bannerEnabled = true;
    bool interstitialEnabled = true;
    bool rewardedEnabled = true;
    bool userReturnIntersitital = true;
    bool bannerBackEnabled = true;
    bool abTesting = true;
    float groupChance = 0.05f;

protected:
    void Awake() override { Instance = *this; }
};

/// Quietens the engine's log, as the hub does at start.
class DebugManager final : public Component {
protected:
    void Awake() override;
};

}  // namespace bottle_flip
