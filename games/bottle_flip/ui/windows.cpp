/*
 * Keeps the game's windows on a stack and switches them as the game's state changes.
 * BottleUIManager listens to BootleGameManager: leaving the menu or a finished level clears the
 * screens, and the new state opens the menu, the HUD or the window for a won or failed level.
 * Screens are made from templates on first use and then kept, so OnAwake sets a window up once
 * while the show and hide hooks run at each turn. The HUD and the waiting screen live outside the
 * stack. Smaller components handle flying gems, the banner strip, links and texts.
 */
#include "games/bottle_flip/ui/windows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/services/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/data/game_data.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/play/game_play_control.h"
#include "kit/palette.h"
#include "shell/shell.h"

namespace bottle_flip {

using shell::AdsAll;
using shell::MyAds;
using shell::MyRate;
using shell::MyTipView;
namespace {

constexpr float kWinResultDelay = 0.5f;
constexpr float kNarrowHudY = -130;
constexpr float kDefaultDpi = 160;

// Equal names give equal ids within one run. std::hash promises nothing between runs, so these ids
// must not be stored.
int TriggerId(std::string_view name) {
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

// Cuts the fraction off instead of rounding: 0.999 gives 99, so 100 appears only for a full level.
// No progress control gives 0.
int Percent(const std::shared_ptr<LevelProgressControl>& progress) {
    return progress ? static_cast<int>(progress->CurrentProgressNormalized * 100) : 0;
}

}  // namespace

// Fades

void LiftingVeil::Awake() {
    // The veil starts clear and lets pointers through, so it cannot catch taps meant for what lies
    // under it.
    ui::Group& group = node().GetOrAdd<ui::Group>();
    group.blocksPointers = group.interactable = false;
    group.SetAlpha(0);
}

// Setting the age back to 0 is what starts Update fading; a call during a fade begins it anew from
// the given strength.
void LiftingVeil::Lift(float from) {
    start = Clamp01(from);
    age = 0;
    node().Need<ui::Group>().SetAlpha(start);
}

void LiftingVeil::Update() {
    if (age >= kSeconds) return;
    age += Time::UnscaledDelta();
    // Fades in a straight line: from 0.8, half the time leaves 0.4. The last step may run past
    // kSeconds, and the lower bound then keeps the alpha at 0. Unscaled time lets the fade go on
    // while game time is slowed or stopped.
    node().Need<ui::Group>().SetAlpha(start * std::max(0.0f, 1 - age / kSeconds));
}

float LiftingVeil::Alpha() const {
    return node().Need<ui::Group>().Alpha();
}

// Windows

const int WindowUI::show_id = TriggerId("show");
const int WindowUI::hide_id = TriggerId("hide");

// Windows begin hidden. Subclasses set themselves up in OnAwake, so that this step is not lost by
// overriding Awake.
void WindowUI::Awake() {
    if (rootView) rootView->SetActive(false);
    OnAwake();
}

void WindowUI::Show() {
    if (rootView) rootView->SetActive(true);
    OnShowBegin();
    if (animatorUI) {
        animatorUI->SetTrigger("show");
        // Moves the animator on by one frame now, so the trigger takes effect with this call and
        // not at its next update.
        animatorUI->Advance(Time::Delta());
    }
}

// The hook runs while the root is still active; GameOverUI uses this to read its dimming before
// the window goes. The root is switched off in the same call, without waiting for an animation.
void WindowUI::Hide() {
    OnHideBegin();
    if (animatorUI) animatorUI->SetTrigger("hide");
    if (rootView) rootView->SetActive(false);
}

// Unlike Hide, raises no event and sets no trigger.
void WindowUI::ForceHide() {
    if (rootView) rootView->SetActive(false);
}

void WindowUI::GoBack() {
    BottleUIManager::GoBack();
}

void WindowUI::OnHideBegin() {
    Log::Info("Call on hide...");
    hideBegin.Raise();
}

void WindowUI::OnShowBegin() {
    showBegin.Raise();
}

// The screen manager

void BottleUIManager::Inject(const Container& container) {
    progressControl = container.Resolve<LevelProgressControl>();
}

void BottleUIManager::Awake() {
    // A second manager stops here before it subscribes, so each state change is handled once.
    if (instance && instance.Get() != this) return;
    instance = *this;
    if (gameManager) {
        gameManager->StateChangeAsObservable().Subscribe(
            *this, [this](const BootleGameManager::Change& change) { OnGameControlStateChange(change); });
    }
    if (gamePlay) gamePlay->StateChangeAsObservable().Subscribe(*this, [](const GamePlayControl::Change&) {});
    Log::Info(fmt::format("Screen resolution: {} x {}", Screen::Width(), Screen::Height()));
    // Height over width, so a taller screen has the larger ratio: 1080 x 2160 gives 2.
    // IsNarrowScreen compares it with the limit. A width of 0 keeps the initial value and avoids
    // the division.
    if (Screen::Width() > 0) currentAspectRatio = static_cast<float>(Screen::Height()) / Screen::Width();
}

void BottleUIManager::OnDestroy() {
    // A duplicate that is destroyed must not unregister the manager in use.
    if (instance.Get() == this) instance = {};
}

bool BottleUIManager::IsNarrowScreen() const {
    return currentAspectRatio > Constants::SCREEN_ASPECT_RATIO_LIMIT;
}

// Skips entries whose window has been destroyed, so a dead one on top does not hide a living one
// below. The entries stay on the stack.
WindowUI* BottleUIManager::TopScreen() const {
    for (auto window = screenStack.rbegin(); window != screenStack.rend(); ++window) {
        if (*window) return window->Get();
    }
    return nullptr;
}

// Returns the window made earlier, or makes it again if it has been destroyed. The first entry of
// the type decides: when its template is missing the result is null, and later entries are not
// tried.
WindowUI* BottleUIManager::GetScreen(EScreenType type) {
    if (auto found = instantiatedScreens.find(type); found != instantiatedScreens.end() && found->second)
        return found->second.Get();
    for (const ScreenData& data : screensSettings.screensKastels) {
        if (data.screenType != type) continue;
        if (data.screenKastel.empty() || !Templates::Exists(data.screenKastel) || !screensRoot) return nullptr;
        Node& made = Templates::Instantiate(data.screenKastel, {.parent = screensRoot.Get()});
        WindowUI* window = made.GetBelow<WindowUI>(Search::All);
        if (!window) return nullptr;
        instantiatedScreens[type] = *window;
        return window;
    }
    return nullptr;
}

WindowUI* BottleUIManager::ShowScreen(EScreenType type) {
    BottleUIManager* manager = Instance();
    if (!manager) return nullptr;
    // The new window is fetched before the old one is hidden, so a screen that cannot be made
    // leaves the current one in view.
    WindowUI* window = manager->GetScreen(type);
    if (!window) return nullptr;
    if (WindowUI* top = manager->TopScreen()) top->Hide();
    manager->screenStack.emplace_back(*window);
    window->Show();
    return window;
}

// Takes out the lowest entry of the type and, unlike GoBack, does not show the window below it.
void BottleUIManager::HideScreen(EScreenType type) {
    BottleUIManager* manager = Instance();
    if (!manager) return;
    auto& stack = manager->screenStack;
    for (auto window = stack.begin(); window != stack.end(); ++window) {
        if (*window && (*window)->screenType == type) {
            // erase makes the iterator invalid, so the window is kept in a Ref of its own. It
            // leaves the stack before Hide, so handlers of the hide event already see the stack
            // without it.
            Ref<WindowUI> hidden = *window;
            stack.erase(window);
            hidden->Hide();
            return;
        }
    }
}

// With the menu below the shop, the shop is dropped and the menu shown again, which also rereads
// its numbers from the record. The last window on the stack leaves nothing in view.
void BottleUIManager::GoBack() {
    BottleUIManager* manager = Instance();
    if (!manager || manager->screenStack.empty()) return;
    Ref<WindowUI> top = manager->screenStack.back();
    manager->screenStack.pop_back();
    if (top) top->Hide();
    if (WindowUI* below = manager->TopScreen()) below->Show();
}

void BottleUIManager::HideAllScreens() {
    BottleUIManager* manager = Instance();
    if (!manager) return;
    // Hiding the top is enough, because ShowScreen hid the others when it covered them.
    if (WindowUI* top = manager->TopScreen()) top->Hide();
    manager->screenStack.clear();
}

// The waiting screen stays off the stack, so it can come and go without hiding the current screen
// or changing what GoBack finds.
void BottleUIManager::ShowWaitingScreen() {
    BottleUIManager* manager = Instance();
    if (!manager) return;
    if (!manager->waitingScreen) {
        for (const ScreenData& data : manager->screensSettings.screensKastels) {
            if (data.screenType != EScreenType::WaitingScreen || !Templates::Exists(data.screenKastel)) continue;
            Node* parent = manager->waitingRoot ? manager->waitingRoot.Get() : manager->screensRoot.Get();
            Node& made = Templates::Instantiate(data.screenKastel, {.parent = parent});
            if (WindowUI* window = made.GetBelow<WindowUI>(Search::All)) manager->waitingScreen = *window;
            break;
        }
    }
    if (manager->waitingScreen) manager->waitingScreen->Show();
}

void BottleUIManager::HideWaitingScreen() {
    BottleUIManager* manager = Instance();
    if (manager && manager->waitingScreen) manager->waitingScreen->Hide();
}

// Switches the roots off directly: no hide hooks run, the veil does not lift and the stack keeps
// its entries.
void BottleUIManager::ForceHideAll() {
    if (gamePlayHUD && gamePlayHUD->rootView) gamePlayHUD->rootView->SetActive(false);
    if (GameOverUI::Instance && GameOverUI::Instance->rootView) GameOverUI::Instance->rootView->SetActive(false);
}

// The HUD is made at the first need and reused, so each level's start passes through GamePlayUI's
// OnShowBegin.
void BottleUIManager::ShowHud() {
    if (!gamePlayHUD && hudRoot && Templates::Exists(screensSettings.hudKastel)) {
        Node& made = Templates::Instantiate(screensSettings.hudKastel, {.parent = hudRoot.Get()});
        if (GamePlayUI* hud = made.GetBelow<GamePlayUI>(Search::All)) gamePlayHUD = *hud;
    }
    if (gamePlayHUD) gamePlayHUD->Show();
}

void BottleUIManager::HideHud() {
    if (gamePlayHUD) gamePlayHUD->Hide();
}

void BottleUIManager::OnGameControlStateChange(const BootleGameManager::Change& change) {
    using State = BootleGameManager::State;
    // The old state is cleared away before the new one opens, or HideAllScreens would close the
    // window just shown. From GameFinish to GamePlay the HUD is hidden and shown again, which
    // restarts its progress display. From GamePlay to GameFinish nothing is cleared, so the HUD
    // stays under the result.
    if (change.oldState == State::MainMenu) HideAllScreens();
    if (change.oldState == State::GameFinish) {
        HideHud();
        HideAllScreens();
    }
    switch (change.newState) {
        case State::MainMenu: ShowScreen(EScreenType::MainMenuScreen); break;
        case State::GamePlay: ShowHud(); break;
        case State::GameFinish:
            if (gamePlay && gamePlay->IsWon()) {
                StartRoutine(ShowLevelWon());
            } else {
                ShowScreen(EScreenType::SecondChanceScreen);
            }
            break;
    }
}

// The gems are added before the window opens, because GameOverUI reads the total as it is shown.
// Until the delay has passed they are not in the record, which is why BackButtonShield hides the
// way out during GameFinish.
Routine BottleUIManager::ShowLevelWon() {
    co_await Seconds(kWinResultDelay);
    if (gameManager) GameData::Instance().AddGems(gameManager->GemsReward());
    ShowScreen(EScreenType::GameOverScreen);
}

// The HUD

void GamePlayUI::OnAwake() {
    GameData& data = GameData::Instance();
    // The handlers ignore the amount they are given and reread the total, so adding and deducting
    // share one method.
    data.OnAddGems.Subscribe(*this, [this](int) { ShowGems(); });
    data.OnDeductGems.Subscribe(*this, [this](int) { ShowGems(); });
    ShowGems();
    BottleUIManager* manager = BottleUIManager::Instance();
    if (manager && manager->IsNarrowScreen() && levelProgress) {
        ui::Frame& frame = ui::FrameOf(levelProgress->node());
        frame.SetAnchoredPosition({frame.AnchoredPosition().x, kNarrowHudY});
    }
    // The manager receives the progress control by injection and hands it on here; it has to be
    // set before OnShowBegin calls LevelStart.
    if (manager && levelProgress) levelProgress->progressControl = manager->ProgressControl();
}

void GamePlayUI::ShowGems() {
    if (gemsLabel) gemsLabel->SetNumber(GameData::Instance().Gems);
}

void GamePlayUI::OnShowBegin() {
    WindowUI::OnShowBegin();
    if (levelProgress) levelProgress->LevelStart();
}

// The second chance

void SecondChanceScreen::OnShowBegin() {
    // The window is reused, so the countdown starts afresh and the button that the last showing
    // revealed is hidden again.
    secondChanceCounter = secondChanceTime;
    if (noThanksBtn) noThanksBtn->SetActive(false);
    BottleUIManager* manager = BottleUIManager::Instance();
    if (completePercentText)
        completePercentText->SetText(fmt::format("{}%", Percent(manager ? manager->ProgressControl() : nullptr)));
    if (diamondsValueText) diamondsValueText->SetNumber(GameData::Instance().Gems);
}

void SecondChanceScreen::Update() {
    if (!IsShown()) return;
    secondChanceCounter -= Time::Delta();
    // True once showThanksDelay seconds have passed: with a time of 5 and a delay of 2, when the
    // counter falls to 3.
    if (secondChanceCounter <= secondChanceTime - showThanksDelay && noThanksBtn && !noThanksBtn->Active())
        noThanksBtn->SetActive(true);
}

void SecondChanceScreen::OnSecondChanceClick() {
    if (AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable()) {
        AdsAll::Instance->ShowVideo();
    } else {
        MyTipView::ShowTips("Video not available! Try Again with wifi", 2);
    }
    Log::Info("[SecondChanceScreen::OnSecondChanceClick] Second chance");
}

void SecondChanceScreen::OnNoThanksBtnClick() {
    if (MyAds::instance) MyAds::instance->Show(MyAds::_SHOW_MIDLE_RIGHT);
    if (AdsAll::Instance) AdsAll::Instance->ShowInterstitial();
    Log::Info("[SecondChanceScreen::OnNoThanksBtnClick] No ads");
    if (noThanksBtn) noThanksBtn->SetActive(false);
    // This screen is hidden but stays on the stack under the result until the game leaves
    // GameFinish and the stack is cleared.
    BottleUIManager::ShowScreen(EScreenType::GameOverScreen);
}

// The level over

void GameOverUI::OnAwake() {
    Instance = *this;
    // The badge keeps the action the scene gave it; the window adds nothing of its own.
    if (btnReward) btnReward->onClick.Subscribe(*this, [] {});
    GameData::Instance().OnChangeGems.Subscribe(*this, [this](int gems) {
        if (diamondsValueText) diamondsValueText->SetNumber(gems);
    });
}

void GameOverUI::OnShowBegin() {
    WindowUI::OnShowBegin();
    if (flyingGems) flyingGems->Hide();
    GamePlayControl* play = GamePlayControl::Instance.Get();
    // Kept for the whole showing: it chooses the texts below and later what a tap does in
    // OnPointerClick.
    WinStatus = play && play->IsWon();
    BootleGameManager* manager = BootleGameManager::Instance();
    // Counted before the test at the end, so the fifth result of a session is the one that asks
    // for a rating.
    if (manager) manager->SetSessionGamesPlayed(manager->SessionGamesPlayed() + 1);
    if (btnReward) btnReward->node().SetActive(true);
    if (diamondsValueText) diamondsValueText->SetNumber(GameData::Instance().Gems);
    if (gemsLabel) {
        gemsLabel->node().SetActive(WinStatus);
        // Display only: ShowLevelWon has already added the reward to the record.
        gemsLabel->SetText(fmt::format("+{}", manager ? manager->GemsReward() : 0));
    }
    if (dimFade && !WinStatus) dimFade->Finish();
    if (WinStatus) {
        if (fadeAnimator) fadeAnimator->SetTrigger("Fade");
        if (txtHeader) txtHeader->SetText("LEVEL COMPLETED!").SetTint(kit::kPaper);
    } else {
        if (fadeAnimator) fadeAnimator->SetTrigger("Idle");
        // In the colour of a failure, so that a level not done never reads as a celebration.
        if (txtHeader)
            txtHeader->SetText(fmt::format("{}% COMPLETED", Percent(play ? play->ProgressControl() : nullptr)))
                .SetTint(kit::kCoral);
    }
    // The fifth result asks for a rating in place of the interstitial, and shows neither if MyRate
    // has no instance.
    if (manager && manager->SessionGamesPlayed() == 5) {
        if (Ref<MyRate> rate = MyRate::GetInstance()) rate->Show();
    } else if (AdsAll::Instance) {
        AdsAll::Instance->ShowInterstitial();
    }
}

void GameOverUI::OnHideBegin() {
    WindowUI::OnHideBegin();
    // The veil takes over at the strength the dimming has now, so the screen clears from what the
    // player saw instead of jumping. Without a dimming it starts fully opaque.
    if (veil) veil->Lift(dimFade ? dimFade->Alpha() : 1);
}

void GameOverUI::OnPointerClick(const ui::Pointer&) {
    BootleGameManager* manager = BootleGameManager::Instance();
    if (!manager) return;
    // Goes by the result stored when the window was shown, so a later change in the play control
    // does not alter what the tap does.
    if (WinStatus) {
        manager->LevelNext();
    } else {
        manager->LevelRestart();
    }
}

// Small parts

void FlyingsGems::Show() {
    if (targetFrom) node().SetPosition(targetFrom->Position());
    if (flyingGemsLabel) {
        flyingGemsLabel->node().SetActive(true);
        // An earlier sequence still running would shrink and hide the label in the middle of the
        // new showing.
        Tween::KillAll(flyingGemsLabel->node());
        Node& label = flyingGemsLabel->node();
        label.SetLocalScale(0.6f);
        // The amount pops up, stays while the gems fly and then goes, so that it does not read as a second button.
        Sequence(label)
            .Append(Tween::Scale(label, 1, 0.3f).SetEase(Ease::OutBack))
            .Wait(kLabelSeconds)
            .Append(Tween::Scale(label, 0, 0.25f).SetEase(Ease::InBack))
            .OnComplete(*this, &FlyingsGems::Hide);
    }
    // The flight runs apart from the label: Hide switches off the label only, and the particles
    // finish on their own.
    StartRoutine(Fly());
}

void FlyingsGems::Hide() {
    if (flyingGemsLabel) flyingGemsLabel->node().SetActive(false);
}

Routine FlyingsGems::Fly() {
    if (!coinsParticles) co_return;
    coinsParticles->Emit(kParticles);
    // Tested anew after each frame, since the particle system may be destroyed while the routine
    // waits.
    while (coinsParticles && coinsParticles->IsAlive() && coinsParticles->Count() > 0) {
        if (targetTo) {
            const Vec3 to = targetTo->Position();
            // A share of the distance left, not a fixed step: with a speed of 6 and a frame of
            // 1/60 s each particle covers a tenth of what remains and so slows near the target.
            // The clamp keeps a long frame from carrying it past.
            const float fraction = Clamp01(Time::Delta() * particleSpeed);
            const std::span<Particle> live = coinsParticles->Particles();
            // Limited by the buffer's size; particles beyond it are not steered.
            const size_t count = std::min(live.size(), particles.size());
            std::copy_n(live.begin(), count, particles.begin());
            for (size_t index = 0; index < count; ++index) {
                Particle& particle = particles[index];
                // Particles within 0.1 of the target are no longer pulled.
                if (glm::distance(particle.position, to) > 0.1f)
                    particle.position = glm::mix(particle.position, to, fraction);
            }
            std::copy_n(particles.begin(), count, live.begin());
        }
        co_await NextFrame{};
    }
}

void GemsRewardButton::PlaySparks() {
    if (!gemsSparks) return;
    gemsSparks->node().SetActive(true);
    gemsSparks->Play();
}

void SafeScreenResizer::Start() {
    // The frame is wholly safe on this platform: the top of the safe area is the top of the screen.
    if (!screenRoot) return;
    const float safeTop = static_cast<float>(Screen::Height());
    if (ui::Frame* frame = screenRoot->Get<ui::Frame>()) {
        Vec2 position = frame->AnchoredPosition();
        // With the safe top equal to the screen's height this gives 0, so the frame goes to y 0
        // and keeps its x.
        position.y = static_cast<float>(Screen::Height()) - safeTop;
        frame->SetAnchoredPosition(position);
    }
}

// Takes 90 units for a diagonal above 6.5 inches and 50 otherwise, then turns them into pixels at
// 160 dpi to one. A screen of 1080 x 1920 at 480 dpi measures about 4.6 inches, so the result is
// 480 / 160 * 50 = 150. The negated test also catches a dpi that is not a number.
int BannerBackResizer::BannerHeight(float width, float height, float dpi) {
    if (!(dpi > 0)) dpi = kDefaultDpi;
    const float inches = std::sqrt((width / dpi) * (width / dpi) + (height / dpi) * (height / dpi));
    const float dp = inches > 6.5f ? 90 : 50;
    return static_cast<int>(std::floor(dpi / kDefaultDpi * dp));
}

void BannerBackResizer::Start() {
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : kDefaultDpi;
    const int banner = BannerHeight(Screen::Size().x, Screen::Size().y, dpi);
    Log::Info(fmt::format("Screen DPI: {}", dpi));
    Log::Info(fmt::format("Banner size: {}", banner));
    if (!bannerBack) return;
    if (ui::Frame* frame = bannerBack->Get<ui::Frame>()) {
        // The safe area is the whole screen here, so nothing is added below the banner.
        const float pixels = static_cast<float>(banner + 1);
        const ui::Canvas* canvas = ui::Canvas::Of(*bannerBack);
        const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
        // Frame heights are in canvas units, so pixels are divided by the canvas scale: a banner
        // of 150 makes 151 pixels, or 75.5 units at a scale of 2.
        frame->SetHeight(pixels / scale);
        Log::Info(fmt::format("Banner back size: {}", pixels));
    }
}

void TextUrl::Awake() {
    // A label set beforehand wins over the one on this node.
    if (!label) label = node().Get<ui::Text>();
}

void TextUrl::OnPointerClick(const ui::Pointer&) {
    // The visible text itself is opened, so the label must hold the full address.
    if (label) Device::OpenUrl(label->Value());
}

void GameNameReplacer::Awake() {
    if (!target) return;
    std::string text = target->Value();
    const std::string name = Device::ProductName();
    // The search goes on behind the inserted name, so a name that contains the parameter cannot
    // loop forever. An empty parameter would match at every position and is left out.
    for (size_t at = text.find(parameter); !parameter.empty() && at != std::string::npos;
         at = text.find(parameter, at + name.size()))
        text.replace(at, parameter.size(), name);
    target->SetText(text);
}

}  // namespace bottle_flip
