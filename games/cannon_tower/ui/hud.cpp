/*
 * Runs the in-play display and the screens around a round: the hit countdown on the current base,
 * level dots, score and gem texts, a sliding bar and short-lived labels, then the continue,
 * level-clear and boss popups. The classes reach one another and the game through shared instance
 * references, testing them for null first. SetHitCountValues sets the hit count, the count-up
 * animation presents it and BallHit lowers it. Leaving a result screen for the menu or the next
 * level hides it, clears the stack and calls InitiateGame.
 */
#include "games/cannon_tower/ui/hud.h"

#include "engine/animation/tween.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/ui/build.h"
#include "engine/ui/tweens.h"
#include "games/cannon_tower/data/localization.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/ui/menu.h"
#include "kit/kit.h"
#include "shell/shell.h"

namespace cannon_tower {
namespace {

constexpr float kDotSpacing = 15 * kUiScale;
// How far the bar stands to the right of its resting place when shown.
constexpr float kBarSlide = 66 * kUiScale;
// Beside the tower rather than on it, so the popup never hides the rings being aimed at.
constexpr Vec3 kNearMissPos{102 * kUiScale, 40 * kUiScale, 0};
// Length of the whole count-up whatever the number: 20 hits step every 0.1 seconds, 100 hits every
// 0.02.
constexpr float kCountUpSeconds = 2;

// Gives null when there is no manager, no current base or no text on it, so callers must check.
ui::Text* CurrentHitText() {
    Base* base = BaseManager::instance ? BaseManager::instance->Current() : nullptr;
    return base && base->HitText ? base->HitText.Get() : nullptr;
}

}  // namespace

// Raises the stored best when the score reaches it and returns the line to show. With 50 stored, a
// score of 70 stores and shows 70, while 30 changes nothing and shows 50.
std::string UpdateBest(int64_t score) {
    int64_t best = prefs::BestScore();
    if (score >= best) {
        best = score;
        prefs::SetBestScore(score);
    }
    return Localized("BEST") + " : " + std::to_string(best);
}

void HUD_Manager::Start() {
    if (!instance) instance = this;
    // Both ends of the bar's slide are measured from this point, so it has to be taken while the
    // bar is at rest.
    if (FireBallBarObj) DefaultPosFireBallBtn = FireBallBarObj->LocalPosition();
}

void HUD_Manager::EnableScreen(bool _isEnable) {
    node().SetActive(_isEnable);
}

void HUD_Manager::CreateDots() {
    const int n = LevelManager::instance ? LevelManager::instance->subLevelCount : 0;
    // Centres the row on 0. Before kUiScale, 5 dots run from -30 to 30, while 4 dots start at -30
    // + 7.5 = -22.5 and end at 22.5, as an even count has no middle dot.
    const int beforeMiddle = n / 2;
    float first = -kDotSpacing * static_cast<float>(beforeMiddle);
    if (n % 2 == 0) first += kDotSpacing / 2;
    for (int i = 0; i < std::ssize(DotsList); ++i) {
        if (!DotsList[i]) continue;
        if (i < n) {
            DotsList[i]->SetLocalPosition({first + kDotSpacing * static_cast<float>(i), 0, 0});
            if (BaseManager::instance && i < std::ssize(BaseManager::instance->BaseArray) &&
                BaseManager::instance->BaseArray[i] && BaseManager::instance->BaseArray[i]->HitText) {
                BaseManager::instance->BaseArray[i]->HitText->SetText("0");
            }
        } else {
            // Spare dots are parked far to the side and stay active, so a later call brings them
            // back by position alone.
            DotsList[i]->SetLocalPosition({2048, 0, 0});
        }
    }
    UpdateGemText();
}

void HUD_Manager::SetHitCountValues() {
    const auto* levels = LevelManager::instance.Get();
    const int n = levels ? levels->subLevelCount : 0;
    const int c = levels ? levels->currentPatternNo : 0;
    const Color accent = ColorManager::instance ? ColorManager::instance->CurrentColorObj.UIColor1 : kWhite;
    for (int i = 0; i < n && i < std::ssize(DotsList); ++i) {
        if (!DotsList[i]) continue;
        Node* face = DotsList[i]->FindChild("Face");
        auto* image = face ? face->Get<ui::Image>() : DotsList[i]->Get<ui::Image>();
        // Dots up to and including the current pattern are opaque and later ones about half so:
        // with c at 1, dots 0 and 1 are full.
        if (image) image->SetTint(accent.WithAlpha(i <= c ? 1 : 128.0f / 255));
    }
    // The total includes the reward hits so that BallHit can tell when only those remain. With 20
    // from CurrentHits and 5 from CurrentRewardHits it starts at 25, and the rings are stopped at
    // 5.
    hitCount = levels ? levels->CurrentHits() + levels->CurrentRewardHits() : 0;
    rewardHitCount = levels ? levels->CurrentRewardHits() : 1;
    if (LevelNumberText) LevelNumberText->SetText(Localized("LEVEL") + " " + std::to_string(prefs::CurrentLevel()));
}

void HUD_Manager::BallHit(int _decreaseNumber) {
    // A hit ends the count-up, or it would write over the real count.
    CancelCall("SetHitTextAnim");
    hitCount -= _decreaseNumber;
    UpdateHitText();
    // The test is for equality, so the rings are stopped by the hit that lands exactly on
    // rewardHitCount and not again at lower counts.
    if (hitCount == rewardHitCount && FireBallGameManager::instance) FireBallGameManager::instance->StopRings();
}

void HUD_Manager::ShowOnBase(long long value) {
    if (ui::Text* text = CurrentHitText()) text->SetNumber(value);
}

void HUD_Manager::UpdateHitText() {
    ShowOnBase(hitCount);
}

void HUD_Manager::UpdateScoreText() {
    if (scoreText && FireBallGameManager::instance) scoreText->SetNumber(FireBallGameManager::instance->score);
}

void HUD_Manager::UpdateGemText() {
    if (gemText) gemText->SetNumber(prefs::GetInt(prefs::kGem));
}

// The target comes from hitCount, not the argument, so SetHitCountValues has to run first.
// Cancelling the pending step keeps two count-ups from running at once.
void HUD_Manager::StartHitLabelAnim(int /*_tempHitNumb*/) {
    finalHitNum = hitCount;
    hitAnimCounter = 0;
    CancelCall("SetHitTextAnim");
    SetHitTextAnim();
}

void HUD_Manager::SetHitTextAnim() {
    ShowOnBase(hitAnimCounter);
    // Ends the chain once the target is shown. It also guards the division below: a target of 0
    // shows 0 and returns here.
    if (hitAnimCounter >= finalHitNum) return;
    ++hitAnimCounter;
    CallAfter("SetHitTextAnim", kCountUpSeconds / static_cast<float>(finalHitNum), [this] { SetHitTextAnim(); });
}

void HUD_Manager::SetFireBallBarObj(bool _isEnable) {
    if (!FireBallBarObj) return;
    // A hide still under way would otherwise finish later and switch off a bar that has just been
    // shown again.
    Tween::KillAll(*FireBallBarObj);
    const Vec3 out = DefaultPosFireBallBtn + Vec3{kBarSlide, 0, 0};
    if (_isEnable) {
        FireBallBarObj->SetActive(true);
        FireBallBarObj->SetLocalPosition(DefaultPosFireBallBtn);
        Tween::LocalMove(*FireBallBarObj, out, 0.3f).SetEase(Ease::InOutSine);
    } else {
        FireBallBarObj->SetLocalPosition(out);
        // The bar stays active until the slide back ends, since deactivating it at once would hide
        // the movement.
        Tween::LocalMove(*FireBallBarObj, DefaultPosFireBallBtn, 0.3f)
            .SetEase(Ease::InOutSine)
            .OnComplete(*this, &HUD_Manager::DisableFireBallBtn);
    }
}

void HUD_Manager::DisableFireBallBtn() {
    if (FireBallBarObj) FireBallBarObj->SetActive(false);
}

// GenerateNearMissObj finds older labels by the name NearMiss and needs a NearMissEffect on the
// node, so a replacement template has to provide both.
Node& NearMissTemplate(Node& parent) {
    Node& label = parent.AddChild("NearMiss");
    label.Add<ui::Frame>().SetSize({360, 200});
    auto& effect = label.Add<NearMissEffect>();
    effect.text = ui::AddText(label, "Text", "NEAR MISS!", {0, 40}, 52);
    effect.scoreText = ui::AddText(label, "Score", "", {0, -40}, 72);
    effect.text->SetOutline(6, kBlack);
    effect.scoreText->SetOutline(6, kBlack);
    // The outline follows the scheme, which can match the platform behind; the shadow keeps the words readable.
    for (ui::Text* text : {effect.text.Get(), effect.scoreText.Get()})
        text->SetShadow({3, -7}, kit::kInk.WithAlpha(0.9f));
    return label;
}

void HUD_Manager::GenerateNearMissObj(Vec3 /*_pos*/, int _score) {
    if (!NearMissKastel) NearMissKastel = NearMissTemplate;
    // A near miss before the last one's label has faded takes its place, rather than printing over it.
    for (Node* child : node().Children()) {
        if (child->Name() == "NearMiss" && !child->IsDoomed()) child->Destroy();
    }
    Node& label = NearMissKastel(node());
    label.SetLocalPosition(kNearMissPos);
    label.SetLocalScale(1);
    label.Need<NearMissEffect>().SetText(_score);
}

void HUD_Manager::ActivateFeverText(bool _isActivate) {
    if (!FeverText) return;
    if (_isActivate) {
        // The tint runs on the text and the scale on its node, so both targets are cleared;
        // otherwise each activation would add another endless pair of tweens.
        Tween::KillAll(*FeverText);
        Tween::KillAll(FeverText->node());
        FeverText->SetTint(FeverTextStartColor);
        Tween::Tint(*FeverText, FeverTextEndColor, 0.5f).Forever(Loop::Yoyo);
        FeverText->node().SetLocalScale(1);
        Tween::Scale(FeverText->node(), 1.1f, 0.5f).SetEase(FeverAnimCurve).Forever();
    }
    FeverText->node().SetActive(_isActivate);
}

void CountinueScreen::Start() {
    // Registers before hiding, so other classes can reach the screen while it is inactive.
    if (!instance) instance = this;
    node().SetActive(false);
}

void CountinueScreen::EnablePopup(bool isEnable) {
    // This runs on closing too, so an old countdown neither goes on behind a closed popup nor
    // overlaps a new one.
    if (CircleFill) Tween::KillAll(*CircleFill);
    node().SetActive(isEnable);
    if (!isEnable) return;
    counter = 1;
    if (CircleFill) {
        CircleFill->SetFillAmount(1);
        ui::TweenFill(*CircleFill, 0, 4).SetEase(Ease::Linear).OnComplete(*this, &CountinueScreen::FillComplete);
    }
    if (!shell::AdsAll::Instance || !shell::AdsAll::Instance->CheckVideoAvailable()) FillComplete();
    const int64_t score = FireBallGameManager::instance ? FireBallGameManager::instance->score : 0;
    if (scoreText) scoreText->SetNumber(score);
    // The best score is settled on opening, while the run's score still exists; CloseBtn sets that
    // to 0.
    const std::string best = UpdateBest(score);
    if (BestScoreText) BestScoreText->SetText(best);
}

void CountinueScreen::FillComplete() {}

void CountinueScreen::CountinueBtnClick() {
    // The popup is left open when the video starts, because RewardBallFire does nothing once it is
    // inactive.
    if (shell::AdsAll::Instance && shell::AdsAll::Instance->CheckVideoAvailable()) {
        shell::AdsAll::Instance->ShowVideo();
    } else {
        shell::MyTipView::ShowTips("No Video Available!, try again after 7s", 2);
    }
}

void CountinueScreen::RewardBallFire() {
    // A reward that arrives after the popup closed would start play behind the menu.
    if (!node().ActiveInTree()) return;
    EnablePopup(false);
    if (FireBallGameManager::instance) FireBallGameManager::instance->ContinueGame();
}

// Gives up the run. Score, multiplier and stack are reset before InitiateGame, so the next game is
// not set up on top of the old one's values.
void CountinueScreen::CloseBtn() {
    EnablePopup(false);
    if (FireBallGameManager::instance) {
        FireBallGameManager::instance->score = 0;
        FireBallGameManager::instance->multiplier = 1;
    }
    if (StackManager::instance) StackManager::instance->ClearStack();
    if (FireBallGameManager::instance) FireBallGameManager::instance->InitiateGame();
    if (Menu::instance) Menu::instance->EnableObj(true);
    if (shell::AdsAll::Instance) shell::AdsAll::Instance->ShowInterstitial();
}

// An unsuccessful ad ends the run with the same reset as the close button.
void CountinueScreen::AdShowSuccess(bool _isSuccess) {
    if (_isSuccess) {
        RewardBallFire();
    } else {
        CloseBtn();
    }
}

void LevelClearScreen::Start() {
    if (!instance) instance = this;
    node().SetActive(false);
    if (RateBtn) RateBtn->node().SetActive(true);
    if (LeaderboardBtn) LeaderboardBtn->node().SetActive(false);
}

void LevelClearScreen::EnableObj(bool isEnable) {
    node().SetActive(isEnable);
    if (!isEnable) return;
    if (LevelClearText) LevelClearText->SetText(WithNumber(Localized("LEVELCLEARED"), prefs::CurrentLevel()));
    const int64_t score = FireBallGameManager::instance ? FireBallGameManager::instance->score : 0;
    if (scoreText) scoreText->SetNumber(score);
    const std::string best = UpdateBest(score);
    if (BestScoreText) BestScoreText->SetText(best);
}

void LevelClearScreen::NextLevelBtn() {
    auto* manager = FireBallGameManager::instance.Get();
    // Set before InitiateGame runs at the end; MainMenuBtn leaves this flag alone.
    if (manager) manager->isLevelCleared = true;
    EnableObj(false);
    if (StackManager::instance) StackManager::instance->ClearStack();
    const VariantFlags& flags = Flags();
    if (!flags.isV17_FSAds) {
        auto rate = shell::MyRate::GetInstance();
        // The rating prompt takes the ad's place when the current level is 1, 6, 11 and so on. On
        // other levels, or when the prompt may not be shown, the ad is requested instead.
        if (prefs::CurrentLevel() % 5 == 1 && rate && rate->_isCanShowRate()) {
            rate->Show();
        } else if (shell::AdsAll::Instance) {
            shell::AdsAll::Instance->ShowInterstitial();
        }
    }
    if (flags.isV112_MapScreen_AsMainMenu) {
        if (Menu::instance) Menu::instance->EnableObj(false);
        if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(false);
    } else {
        // The new-skins branch shows the menu too, or play would start zoomed in and turned away.
        if (Menu::instance) Menu::instance->EnableObj(true);
        if (flags.isV112_NewSkins && prefs::CurrentLevel() == 2 && Menu::instance) Menu::instance->BallSkinBtn();
    }
    if (manager) manager->InitiateGame();
}

// Unlike NextLevelBtn, this asks for no rating or ad and sets up the game before the menu is
// shown.
void LevelClearScreen::MainMenuBtn() {
    EnableObj(false);
    if (StackManager::instance) StackManager::instance->ClearStack();
    if (FireBallGameManager::instance) FireBallGameManager::instance->InitiateGame();
    if (Menu::instance) Menu::instance->EnableObj(true);
}

void LevelClearScreen::RateBtnClick() {
    shell::MainAll::Rating();
}

void Popup::Start() {
    if (!instance) instance = this;
    node().SetActive(false);
}

// The kind and the boss object are updated on closing as well, whereas DisableObj hides the popup
// and leaves both as they were.
void Popup::EnableObj(bool _isEnable, PopUpEnum _popupEnum) {
    node().SetActive(_isEnable);
    popUpEnum = _popupEnum;
    if (ReadyBossObj) ReadyBossObj->SetActive(_popupEnum == PopUpEnum::ReadyForBossLevel);
}

void Popup::DisableObj() {
    node().SetActive(false);
}

void Popup::BossLevelBtnClick() {
    DisableObj();
    if (FireBallGameManager::instance) FireBallGameManager::instance->ShowInterstitial();
}

}  // namespace cannon_tower
