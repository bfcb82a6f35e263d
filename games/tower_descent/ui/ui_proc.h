#pragma once

#include <string>

#include "engine/core/node.h"

namespace ui {
class Button;
class Text;
class Toggle;
}  // namespace ui

namespace tower_descent {

class BallDownGame;
class BannerCover;
class GameUI;

/// A screen of the game, shown and hidden by switching its node.
class Window : public Component {
public:
    void Show(bool visible);
    void Hide() { Show(false); }
    bool IsVisible() const { return node().Active(); }
    /// Each time it is shown.
    virtual void onShowWnd() {}
};

/// Over the tower before the first press of a run.
class WndMainMenu final : public Window {
public:
    Ref<Node> m_settings;  // the panel with the switch and the rating
    Ref<ui::Toggle> m_sfxMute;

    void onShowWnd() override;
    void onClickMute();
    void onClickSettings();
    void onClickRateUS();
    static std::string GetMyURL();

private:
    void Awake() override;
};

/// After a crash: the score, the best, and either a paid continue for a few seconds or the restart.
class WndGameOver final : public Window {
public:
    static constexpr float kCountdown = 6.5f;  // seconds shown as 6 .. 1
    static constexpr float kNoThanksDelay = 1.4f;
    static constexpr float kCountUp = 0.4f;
    // The card's height with the offer and its decline, and with the restart button alone.
    static constexpr float kOfferHeight = 620;
    static constexpr float kRestartHeight = 540;

    Ref<Node> m_card;  // its parts hang from its top edge, so that it can shorten from below
    Ref<Node> m_restart;
    Ref<Node> m_continue;  // the offer, with the decline button and the countdown inside
    Ref<Node> m_noThanks;
    Ref<ui::Text> m_txtHeading;  // GAME OVER, or NEW BEST! when the crash beat the record
    Ref<ui::Text> m_txtTimer;
    Ref<ui::Text> m_txtScores;
    Ref<ui::Text> m_txtBest;
    float m_timeShow = 0;

    using Window::Show;
    void Show(bool canContinue, int scores, float percentComplete);
    void ShowNoThanks();
    void onClickContinueCancel() { CancelContinueInt(); }
    void CancelContinueInt();

private:
    void Update() override;
    void Fit();
};

class WndRateUS final : public Window {
public:
    static constexpr int kLevelToAsk = 7;

    Ref<Node> m_stars;  // its children are the five stars
    Ref<Node> m_core;
    Ref<ui::Button> m_btnRateUs;
    int m_starsRate = 0;

    bool CanShow() const;
    void onShowWnd() override;
    void EnableStars(int num);
    void onClickRate(int num);
    void onClickRateUS();
    void onClickClose() { CloseMe(); }
    void CloseMe();
};

class wndGameWin final : public Window {
public:
    static constexpr int kSharingFromLevel = 5;

    static constexpr float kButtonGap = 40;

    Ref<ui::Text> m_txtComplete;
    Ref<Node> m_instagram;  // the photo-sharing button
    Ref<Node> m_next;       // centred on the card, alone or with the photo button beside it

    using Window::Show;
    void Show(int level);
    void onClickInstagram();

private:
    void Arrange();
};

class wndMessage final : public Window {
public:
    Ref<ui::Text> m_text;

    using Window::Show;
    void Show(const std::string& message);
    void onClickOK() { Hide(); }
};

/// Opens the windows for the run, answers their buttons, and talks to the hub's ads, house ads and rating.
class UIProc final : public Component {
public:
    static constexpr float kFirstAdsDelay = 2;  // seconds, on the very first visit
    static constexpr float kLaterAdsDelay = 0.1f;

    static inline Ref<UIProc> _instance;
    static Ref<UIProc> Instance() { return _instance; }

    UIProc() { _instance = *this; }

    Ref<Node> _nativeAdsWin;
    Ref<ui::Text> m_txtDebug;
    Ref<GameUI> m_gameUI;
    Ref<BallDownGame> m_game;
    Ref<WndMainMenu> m_mainMenu;
    Ref<WndGameOver> m_wndGameOver;
    Ref<wndGameWin> m_wndGameWin;
    Ref<WndRateUS> m_wndRateUS;
    Ref<wndMessage> m_msg;
    Ref<BannerCover> m_bannerCover;
    int m_txtDebugLines = 0;

    /// The hub calls it after a video paid for a continue.
    void Reward();
    void ShowMainMenu(bool show);
    void ShowGameOver(bool canContinue, int scores);
    void ShowWin(int level);
    void ShowMessage(const std::string& text);
    bool ShowRateUS();

    void onClickContinue();
    void onClickPlayMain() { ShowMainMenu(false); }
    void onClickNext();
    void onClickRestart();

    void InitADS();
    void WriteFPS();
    void DebugOut(const std::string&) {}
    static std::string HandleLog(const std::string& message, const std::string& stackTrace, const std::string& type);

private:
    void Start() override;
};

}  // namespace tower_descent
