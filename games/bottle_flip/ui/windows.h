#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/play/level_progress.h"
#include "kit/motion.h"

class Animator;

namespace bottle_flip {

enum class EScreenType : int {
    MainMenuScreen = 0,
    GameOverScreen = 1,
    GamePlayHUD = 2,
    GdprScreen = 3,
    SecondChanceScreen = 4,
    ShopScreen = 5,
    WaitingScreen = 7,
};

/// The dim of a window that has just closed, lifting off whatever comes next. It takes no touch.
class LiftingVeil final : public Component {
public:
    static constexpr float kSeconds = 0.3f;

    /// Starts at this share of the full dim and clears.
    void Lift(float from);
    float Alpha() const;

private:
    void Awake() override;
    void Update() override;

    float start = 0;
    float age = kSeconds;
};

/// A full-screen window over the scene: a root view that is shown and hidden, and an optional animator.
class WindowUI : public Component {
public:
    EScreenType screenType = EScreenType::MainMenuScreen;
    Ref<Node> rootView;
    Event<> hideBegin;
    Event<> showBegin;
    Ref<Animator> animatorUI;
    /// The triggers "show" and "hide" by their hashes.
    static const int show_id;
    static const int hide_id;

    virtual void Show();
    virtual void Hide();
    virtual void ForceHide();
    virtual void GoBack();
    bool IsShown() const { return rootView && rootView->Active(); }

protected:
    void Awake() final;
    void Start() final { OnStart(); }
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnHideBegin();
    virtual void OnShowBegin();
};

/// A window's template, by type.
struct ScreenData {
    EScreenType screenType;
    std::string screenKastel;
};

struct ScreensSettings {
    std::string hudKastel;
    std::vector<ScreenData> screensKastels;
};

class GamePlayUI;

/// Makes each window on first use, keeps the stack of open ones, and switches them as the game's state changes.
class BottleUIManager final : public Component, public Injectable {
public:
    static BottleUIManager* Instance() { return instance.Get(); }

    Ref<Node> screensRoot;
    Ref<Node> hudRoot;
    Ref<Node> waitingRoot;
    ScreensSettings screensSettings;
    Ref<GamePlayControl> gamePlay;
    Ref<BootleGameManager> gameManager;

    static WindowUI* ShowScreen(EScreenType type);
    static void HideScreen(EScreenType type);
    static void GoBack();
    static void HideAllScreens();
    static void ShowWaitingScreen();
    static void HideWaitingScreen();
    void ForceHideAll();

    WindowUI* TopScreen() const;
    bool IsNarrowScreen() const;
    float CurrentAspectRatio() const { return currentAspectRatio; }
    const std::shared_ptr<LevelProgressControl>& ProgressControl() const { return progressControl; }
    GamePlayControl* GamePlay() const { return gamePlay.Get(); }
    GamePlayUI* GamePlayHUD() const { return gamePlayHUD.Get(); }
    Node* ScreensRoot() const { return screensRoot.Get(); }
    const std::vector<Ref<WindowUI>>& Stack() const { return screenStack; }

    void Inject(const Container& container) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WindowUI* GetScreen(EScreenType type);
    void OnGameControlStateChange(const BootleGameManager::Change& change);
    void ShowHud();
    void HideHud();
    Routine ShowLevelWon();

    static inline Ref<BottleUIManager> instance;
    std::shared_ptr<LevelProgressControl> progressControl;
    Ref<GamePlayUI> gamePlayHUD;
    std::map<EScreenType, Ref<WindowUI>> instantiatedScreens;
    std::vector<Ref<WindowUI>> screenStack;
    float currentAspectRatio = 1.33f;
    Ref<WindowUI> waitingScreen;
};

/// Gems that fly from one place of the screen to another.
class FlyingsGems final : public Component {
public:
    static constexpr int kParticles = 50;
    /// How long the amount stays in full between its pop and its going.
    static constexpr float kLabelSeconds = 1.2f;
    /// Where a flight reads and writes its particles; one flies at a time.
    static inline std::array<Particle, kParticles> particles{};

    Ref<ParticleSystem> coinsParticles;
    float particleSpeed = 6;
    Ref<ui::Text> flyingGemsLabel;
    Ref<Node> targetFrom;
    Ref<Node> targetTo;

    void Show();
    void Hide();

private:
    Routine Fly();
};

/// The level-over window.
class GameOverUI final : public WindowUI, public ui::PointerHandler {
public:
    static inline Ref<GameOverUI> Instance;

    Ref<Animator> fadeAnimator;
    Ref<ui::Button> btnReward;
    Ref<ui::Text> txtHeader;
    Ref<ui::Text> diamondsValueText;
    Ref<ui::Text> gemsLabel;
    Ref<FlyingsGems> flyingGems;
    Ref<Node> flyingGemsTarget;
    bool WinStatus = false;
    /// The dim fades in after a finish, and is there at once after the second chance, which was dimmed already.
    Ref<kit::FadeIn> dimFade;
    /// Outside the view, so that it stays as the view goes.
    Ref<LiftingVeil> veil;

    void OnPointerClick(const ui::Pointer& pointer) override;

protected:
    void OnAwake() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
};

/// The play HUD: the level bar and the gems.
class GamePlayUI final : public WindowUI {
public:
    Ref<LevelProgressUI> levelProgress;
    Ref<ui::Text> gemsLabel;

protected:
    void OnAwake() override;
    void OnShowBegin() override;

private:
    void ShowGems();
};

/// The offer of a second chance after a crash.
class SecondChanceScreen final : public WindowUI {
public:
    Ref<Node> noThanksBtn;
    Ref<ui::Text> diamondsValueText;
    Ref<ui::Text> completePercentText;
    float secondChanceTime = 3;
    float showThanksDelay = 1;
    float secondChanceCounter = 0;
    Ref<Node> secondChanceRoot;
    Ref<Node> secondChanceTimeImage;

    void OnSecondChanceClick();
    void OnNoThanksBtnClick();

protected:
    void OnShowBegin() override;

private:
    void Update() override;
};

class WaitingScreen final : public WindowUI {};

/// A button that sparkles.
class GemsRewardButton final : public Component {
public:
    Ref<ParticleSystem> gemsSparks;
    void PlaySparks();
};

/// Keeps a panel's lower edge clear of the unsafe part of the screen.
class SafeScreenResizer final : public Component {
public:
    Ref<Node> screenRoot;

protected:
    void Start() override;
};

/// A backing behind the banner, as tall as the banner will be.
class BannerBackResizer final : public Component {
public:
    Ref<Node> bannerBack;
    /// The banner's height in pixels for a screen of that size and density.
    static int BannerHeight(float width, float height, float dpi);

protected:
    void Start() override;
};

/// A text that opens itself as an address when clicked.
class TextUrl final : public Component, public ui::PointerHandler {
public:
    Ref<ui::Text> label;
    void OnPointerClick(const ui::Pointer& pointer) override;

protected:
    void Awake() override;
};

/// Puts the app's name into a text.
class GameNameReplacer final : public Component {
public:
    Ref<ui::Text> target;
    std::string parameter = "{GAME_NAME}";

protected:
    void Awake() override;
};

}  // namespace bottle_flip
