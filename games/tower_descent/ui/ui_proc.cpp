/*
 * Runs the windows around a run and the actions of their buttons. UIProc opens a window, the
 * window fills itself from its arguments and the saved stats, and a click either changes the
 * window or comes back to UIProc, which updates stats, ads and the run. A paid continue takes a
 * detour: the button only starts the video, and the run resumes when Reward is called. Windows
 * whose layout depends on a visible button set its visibility first and arrange afterwards.
 */
#include "games/tower_descent/ui/ui_proc.h"

#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphic.h"
#include "games/tower_descent/data/ball_down_stats.h"
#include "games/tower_descent/data/services.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/fx/effect.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/ui/game_ui.h"
#include "kit/palette.h"
#include "shell/shell.h"

namespace tower_descent {
namespace {

using shell::AdsAll;
using shell::MyAds;

constexpr float kFirstFpsCall = 1;  // seconds
constexpr float kFpsInterval = 0.5f;
constexpr float kDimStar = 0.36f;
constexpr int kRateLevelStep = 5;
constexpr int kRateFromLevel = 3;

void ShowSlot(int slot) {
    if (MyAds::instance) MyAds::instance->Show(slot);
}

void ShowInterstitial() {
    if (AdsAll::Instance) AdsAll::Instance->ShowInterstitial();
}

}  // namespace

void Window::Show(bool visible) {
    node().SetActive(visible);
    // Runs after the node is switched on, and again if Show(true) is called on a window already
    // open.
    if (visible) onShowWnd();
}

void WndMainMenu::Awake() {
    SoundsMan::MuteSFX(BallDownStats::Instance().muteSFX());
}

void WndMainMenu::onShowWnd() {
    if (m_settings) m_settings->SetActive(false);
    if (m_sfxMute) m_sfxMute->SetOnSilently(BallDownStats::Instance().muteSFX());
}

void WndMainMenu::onClickMute() {
    auto& stats = BallDownStats::Instance();
    // The stored flag is the source for the sound: the toggle is written to it first, and without
    // a toggle the stored value is simply applied again.
    if (m_sfxMute) stats.setMuteSFX(m_sfxMute->IsOn());
    SoundsMan::MuteSFX(stats.muteSFX());
}

void WndMainMenu::onClickSettings() {
    if (m_settings) m_settings->SetActive(!m_settings->Active());
}

void WndMainMenu::onClickRateUS() {
    shell::MainAll::Rating();
}

std::string WndMainMenu::GetMyURL() {
    return Settings::GetString("links.store") + "?id=" + Http::Escape(Device::AppId());
}

void WndGameOver::Show(bool canContinue, int scores, float) {
    Show(true);
    if (m_txtScores) {
        if (auto* fx = m_txtScores->node().Get<EffectProc>()) fx->Add<FxScore>(0, scores, kCountUp);
    }
    // Read before the run stores the new best. The trophy keeps that record, so a score beyond it says so above.
    const int best = BallDownStats::Instance().bestScores();
    if (m_txtBest) m_txtBest->SetNumber(best);
    if (m_txtHeading) {
        const bool record = scores > best;
        m_txtHeading->SetText(record ? "NEW BEST!" : "GAME OVER");
        m_txtHeading->SetTint(record ? kit::kSun : kit::kCoral);
    }
    // An offer needs both a run that may continue and a video ready to play; the editor skips the
    // second condition.
    const bool offer = canContinue && (ADs::kInEditor || (AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable()));
    if (m_restart) m_restart->SetActive(!offer);
    if (m_continue) m_continue->SetActive(offer);
    if (m_noThanks) m_noThanks->SetActive(false);
    // The decline button appears later than the offer, so it is hidden again on each showing.
    CallAfter("ShowNoThanks", kNoThanksDelay, [this] { ShowNoThanks(); });
    m_timeShow = kCountdown;
    // Last, because the height depends on whether the offer is active.
    Fit();
}

void WndGameOver::ShowNoThanks() {
    if (m_noThanks) m_noThanks->SetActive(true);
}

void WndGameOver::Update() {
    // Zero before the first showing and -1 after expiry both mean that no countdown is running.
    if (m_timeShow <= 0) return;
    if (m_txtTimer) m_txtTimer->SetNumber(static_cast<long long>(m_timeShow));
    m_timeShow -= Time::Delta();
    // The number is cut to a whole one, so 6.5 shows 6 and the count ends before a 0 could appear,
    // after about 5.5 seconds.
    if (m_timeShow < 1) {
        m_timeShow = -1;
        CancelContinueInt();
    }
}

// Reached from the decline button and from the timer. Declining leaves the timer running, and its
// later call only sets the same state again.
void WndGameOver::CancelContinueInt() {
    if (m_restart) m_restart->SetActive(true);
    if (m_continue) m_continue->SetActive(false);
    Fit();
}

void WndGameOver::Fit() {
    if (!m_card) return;
    ui::Frame& card = ui::FrameOf(*m_card);
    // The top edge is held while the height changes. At y = 0 and height 620 the top is 310;
    // shrinking to 540 moves the centre to 40, and growing back returns it to 0.
    const float top = card.AnchoredPosition().y + card.Size().y / 2;
    const float height = m_continue && m_continue->Active() ? kOfferHeight : kRestartHeight;
    card.SetHeight(height).SetAnchoredPosition({0, top - height / 2});
}

bool WndRateUS::CanShow() const {
    const auto& stats = BallDownStats::Instance();
    // Asks once, from level 8 on.
    return !stats.HasParam("rateus_is_showed") && stats.level() > kLevelToAsk;
}

// The request counts as shown once it opens, whether or not a rating follows. The native ad hidden
// here comes back in CloseMe, so close this window through that and not through Hide alone.
void WndRateUS::onShowWnd() {
    if (UIProc::_instance && UIProc::_instance->_nativeAdsWin) UIProc::_instance->_nativeAdsWin->SetActive(false);
    BallDownStats::Instance().SetParam("rateus_is_showed", 1);
}

void WndRateUS::EnableStars(int num) {
    if (!m_stars) return;
    int i = 0;
    for (Node* star : m_stars->Children()) {
        if (auto* image = star->GetBelow<ui::Image>(Search::All))
            image->SetTint(kWhite.WithAlpha(i < num ? 1 : kDimStar));
        // Counts stars without an image too, so that num always refers to positions: 3 lights the
        // first three.
        ++i;
    }
}

void WndRateUS::onClickRate(int num) {
    m_starsRate = num;
    EnableStars(num);
    if (m_btnRateUs) m_btnRateUs->SetInteractable(true);
}

void WndRateUS::CloseMe() {
    if (UIProc::_instance && UIProc::_instance->_nativeAdsWin) UIProc::_instance->_nativeAdsWin->SetActive(true);
    Hide();
}

void WndRateUS::onClickRateUS() {
    CloseMe();
    // Five stars lead on to the rating; any other choice just closes the window.
    if (m_starsRate == 5) shell::MainAll::Rating();
}

void wndGameWin::Show(int level) {
    Show(true);
    if (m_txtComplete) m_txtComplete->SetText(fmt::format("Level {}\nCOMPLETED!", level));
    const auto& stats = BallDownStats::Instance();
    // Offered from level 5 until it has been pressed once; the press is remembered in the stats.
    if (m_instagram) m_instagram->SetActive(!stats.HasParam("instagram_pressed") && level >= kSharingFromLevel);
    Arrange();
}

void wndGameWin::onClickInstagram() {
    BallDownStats::Instance().SetParam("instagram_pressed", 1);
    if (m_instagram) m_instagram->SetActive(false);
    Arrange();
}

void wndGameWin::Arrange() {
    if (!m_next) return;
    ui::Frame& next = ui::FrameOf(*m_next);
    const float y = next.AnchoredPosition().y;
    if (!m_instagram || !m_instagram->Active()) {
        next.SetAnchoredPosition({0, y});
        return;
    }
    ui::Frame& photo = ui::FrameOf(*m_instagram);
    // Centres the two buttons as one group. With widths 300 and 100 and the gap of 40 the group is
    // 440 wide, which puts the centres at -70 and 170.
    const float width = next.Size().x + kButtonGap + photo.Size().x;
    next.SetAnchoredPosition({(next.Size().x - width) / 2, y});
    photo.SetAnchoredPosition({(width - photo.Size().x) / 2, photo.AnchoredPosition().y});
}

void wndMessage::Show(const std::string& message) {
    Show(true);
    if (m_text) m_text->SetText(message);
}

void UIProc::Start() {
    auto& stats = BallDownStats::Instance();
    // Read before the shorter delay is stored below: the first start waits 2 seconds, later ones
    // 0.1. Storing first would lose the longer wait.
    const float delay = stats.GetParamFloat("init_ads_delay", kFirstAdsDelay);
    CallAfter("InitADS", delay, [this] { InitADS(); });
    stats.SetParam("init_ads_delay", kLaterAdsDelay);
    ShowMainMenu(true);
    CallEvery("WriteFPS", kFirstFpsCall, kFpsInterval, [this] { WriteFPS(); });
}

void UIProc::InitADS() {
    ADs::Instance().Init(0);
}

void UIProc::WriteFPS() {
    (void)Time::Delta();
}

// The type shrinks to its first letter, with an x added for exceptions: "Error" gives "log E
// message" and "Exception" gives "log Ex message".
std::string UIProc::HandleLog(const std::string& message, const std::string&, const std::string& type) {
    std::string line = "log ";
    if (!type.empty()) line += type.front();
    if (type == "Exception") line += "x";
    return line + " " + message;
}

void UIProc::Reward() {
    if (m_game) {
        // The score is put back into the stats before the run goes on.
        BallDownStats::Instance().setScores(m_game->_tempScore);
        m_game->Continue();
    }
    if (m_wndGameOver) m_wndGameOver->Hide();
    ShowSlot(MyAds::_SHOW_TOP_RIGHT);
}

void UIProc::ShowMainMenu(bool show) {
    // Hiding a menu that is already hidden stops here, so the ad slot is not switched again.
    if (!m_mainMenu || (!show && !m_mainMenu->IsVisible())) return;
    m_mainMenu->Show(show);
    ShowSlot(show ? MyAds::_SHOW_MIDLE_RIGHT : MyAds::_SHOW_TOP_RIGHT);
}

void UIProc::ShowGameOver(bool canContinue, int scores) {
    if (m_wndGameOver) m_wndGameOver->Show(canContinue, scores, 0);
}

void UIProc::ShowWin(int level) {
    if (m_wndGameWin) m_wndGameWin->Show(level);
}

void UIProc::ShowMessage(const std::string& text) {
    if (m_msg) m_msg->Show(text);
}

// Returns true only if the window was opened, so the caller can tell whether a request is on
// screen.
bool UIProc::ShowRateUS() {
    if (!m_wndRateUS || !m_wndRateUS->CanShow()) return false;
    m_wndRateUS->Show(true);
    return true;
}

void UIProc::onClickContinue() {
    // The game-over window stays open here; Reward hides it.
    if (AdsAll::Instance) AdsAll::Instance->ShowVideo();
}

void UIProc::onClickNext() {
    auto& stats = BallDownStats::Instance();
    // The level just won; the finish has stored the next one already.
    const int level = m_game && m_game->m_finished ? m_game->m_wonLevel : stats.level();
    const Ref<shell::MyRate> rate = shell::MyRate::GetInstance();
    // The rating comes after levels 6, 11, 16 and so on; level 1 also leaves remainder 1 but is
    // ruled out by the lower bound. When it shows, it takes the place of the interstitial.
    if (rate && rate->_isCanShowRate() && level % kRateLevelStep == 1 && level > kRateFromLevel) {
        rate->Show();
    } else {
        ShowInterstitial();
        ShowSlot(MyAds::_SHOW_TOP_RIGHT);
    }
    // The last level there is stays the last one.
    stats.setLevel(level < std::numeric_limits<int>::max() ? level + 1 : level);
    if (m_wndGameWin) m_wndGameWin->Hide();
    if (m_game) m_game->Restart();
    if (m_gameUI) m_gameUI->UpdateUI(0, stats.scores());
    ShowMainMenu(true);
}

void UIProc::onClickRestart() {
    ShowInterstitial();
    ShowSlot(MyAds::_SHOW_TOP_RIGHT);
    if (m_wndGameOver) m_wndGameOver->Hide();
    // Opening the menu moves the ad slot from the top right to the menu's own place, so this call
    // has the last word on it.
    ShowMainMenu(true);
    // A restart shows a score of 0, while going on to the next level shows the stored score.
    if (m_gameUI) m_gameUI->UpdateUI(0, 0);
    if (m_game) m_game->Restart();
}

}  // namespace tower_descent
