/*
 * Runs the pages seen during play: taps and combo texts, the score, the pause sheet, the tutorial
 * and the offer to continue. The pages react separately to the same game events and send the
 * player's choices back through Neuron. A game over that can be continued leads to a timed offer,
 * which ends in either a continue or a second game over of type Fail. Success and Fail make
 * GamePage schedule the return to the menu.
 */
#include "games/hoop_flap/pages/game_pages.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "games/hoop_flap/stats/scores.h"
#include "games/hoop_flap/ui/services.h"
#include "kit/palette.h"
#include "shell/shell.h"

namespace hoop_flap {

namespace {

void DropForLiftedButtons(Node& shown) {
    ui::Frame& frame = ui::FrameOf(shown);
    frame.SetAnchoredPosition(frame.AnchoredPosition() - Vec2{0, PausePage::kTallScreenDrop});
}

}  // namespace

void GamePage::Awake() {
    Page::Awake();
    whistleSound = node().Get<AudioSource>();
    if (EventText) EventTextAnimation = EventText->node().Get<Animator>();
    // Below the score, which makes room for the lifted sound switch.
    if (EventText && PausePage::LiftsButtons()) DropForLiftedButtons(EventText->node());
    // Recorded after the drop for tall screens, so that PlaceEventText restores the lowered place
    // and not the original one.
    if (EventText) wideEventPosition = ui::FrameOf(EventText->node()).AnchoredPosition();
    if (pauseButton) {
        pauseButton->onClick.Subscribe(*this, [] { Neuron::Pause(); });
        pauseButtonGroup = pauseButton->node().Get<ui::Group>();
    }
}

void GamePage::ShowPauseButton(bool shown) {
    if (pauseButtonGroup) pauseButtonGroup->SetShown(shown);
}

void GamePage::PlaySound(std::size_t index) {
    if (index < swishSounds.size() && swishSounds[index]) swishSounds[index]->Play();
}

void GamePage::PlaceEventText(bool narrow) {
    if (!EventText) return;
    ui::Frame& frame = ui::FrameOf(EventText->node());
    // At its usual place the text would lie over a narrow field's ceiling.
    if (narrow) {
        frame.SetAnchor(ui::kCenter).SetAnchoredPosition({0, kNarrowEventHeight});
    } else {
        // Anchor and position are both set again, since an earlier narrow challenge may have
        // changed the two.
        frame.SetAnchor(ui::kTop).SetAnchoredPosition(wideEventPosition);
    }
}

void GamePage::OnNewGame(Challenge* challenge) {
    isLastChance = false;
    currentChallenge = challenge;
    PlaceEventText(challenge && challenge->narrow);
    if (whistleSound) whistleSound->Play();
    ShowPauseButton(false);
    Show();
}

void GamePage::Update() {
    if (!Input::PointerDown() || !visible) return;
    switch (App::GetState()) {
        case App::State::WaitForStart:
            // The tap that starts the game also gives the first flap, so the order matters: the
            // game is started before the flap.
            Neuron::StartGame();
            if (Varuv::i()) Varuv::i()->Flap();
            break;
        case App::State::Playing:
            if (Varuv::i()) Varuv::i()->Flap();
            break;
        default: break;
    }
}

// Swishes below 2 show nothing. From 4 on the real number is shown, but the last colour and sound
// are reused, so 5 gives "x5" in the third colour with the additional sound on top.
void GamePage::OnPassHoop(int swish) {
    const std::string combo = Translator::Translate("Combo!");
    if (swish == 2) {
        PlayEventText(fmt::format("{}\nx2", combo), xXColors[0]);
        PlaySound(0);
    } else if (swish == 3) {
        PlayEventText(fmt::format("{}\nx3", combo), xXColors[1]);
        PlaySound(1);
    } else if (swish >= 4) {
        PlayEventText(fmt::format("{}\nx{}", combo, swish), xXColors[2]);
        if (additionalSwishSound) additionalSwishSound->Play();
        PlaySound(2);
    }
}

void GamePage::PlayEventText(const std::string& text, Color color) {
    if (!EventText) return;
    EventText->SetText(ToUpper(text));
    EventText->SetTint(color);
    // A dark rim round a light colour, a light one round a dark colour: either reads on the sky.
    EventText->SetOutline(EventText->Style().outlineWidth, kit::TextOn(color));
    if (EventTextAnimation) EventTextAnimation->Play("Pop", 0);
}

void GamePage::ChangexXColor(int index, Color color) {
    // Indexes outside the three combo colours are ignored.
    if (index >= 0 && index < 3) xXColors[index] = color;
}

void GamePage::OnGameOver(GameOverType type) {
    ShowPauseButton(false);
    float delay = -1;
    switch (type) {
        case GameOverType::Success: delay = kSuccessReturn; break;
        // No return is scheduled here: the game over comes again as Fail if the offer is declined
        // or runs out.
        case GameOverType::CanContinue: return;
        case GameOverType::Fail: {
            const Challenge* challenge = currentChallenge.Get();
            const bool hasHoop = HoopSpawner::i() && HoopSpawner::i()->GetCurrentHoop();
            // The late return applies after a used continue, in a challenge that allows none, and
            // in other challenges when no current hoop is left. An endless game that fails without
            // having been continued goes back with a delay of 0.
            if (isLastChance || (challenge && !challenge->hasContinue)) {
                delay = kLateReturn;
            } else if (!challenge) {
                delay = 0;
            } else {
                delay = hasHoop ? 0 : kLateReturn;
            }
            break;
        }
    }
    // Even "at once" waits for this game over to reach every subscriber, so that the score is recorded before the
    // menu shows it.
    CallAfter("TryBackToMenu", delay, [this] { TryBackToMenu(); });
}

void GamePage::TryBackToMenu() {
    Neuron::BackToMenu();
    if (shell::AdsAll::Instance) shell::AdsAll::Instance->ShowInterstitial();
    if (shell::MyAds::instance) shell::MyAds::instance->ShowDelay(shell::MyAds::_SHOW_MIDLE_RIGHT);
}

void GamePage::OnContinue() {
    // Remembered until the next new game, so that a later Fail takes the late return. The pause
    // button also comes back, as OnGameOver had hidden it.
    isLastChance = true;
    ShowPauseButton(true);
}

void ScorePage::Awake() {
    Page::Awake();
    failSound = node().Get<AudioSource>();
    // The pause sheet's sound switch comes up to where the score is; the score and its cross make room below it.
    if (!PausePage::LiftsButtons()) return;
    if (score) DropForLiftedButtons(score->node());
    if (cross) DropForLiftedButtons(cross->node());
}

void ScorePage::Show() {
    visible = true;
    fading = true;
    // Relies on OnNewGame having stored the challenge already: the score is shown only in the
    // endless game.
    const bool endless = !currentChallenge;
    if (score) score->node().SetActive(endless);
    if (cross) cross->node().SetActive(false);
}

void ScorePage::Hide() {
    visible = false;
    fading = true;
}

void ScorePage::Update() {
    if (!fading || !self) return;
    const float target = visible ? 1.0f : 0.0f;
    const float step = FADE_SPEED * Time::Delta();
    const float alpha = self->Alpha();
    // min and max stop exactly on the target, which lets the next line compare for equality and
    // end the fade.
    self->SetAlpha(alpha < target ? std::min(alpha + step, target) : std::max(alpha - step, target));
    if (self->Alpha() == target) fading = false;
}

void ScorePage::OnNewGame(Challenge* challenge) {
    if (!challenge && score) score->SetText("0");
    currentChallenge = challenge;
}

void ScorePage::OnPassHoop(int /*swish*/) {
    if (!currentChallenge && score && PevvyStats::i()) score->SetNumber(PevvyStats::i()->GetScore());
}

void ScorePage::OnBackToMenu() {
    Hide();
    // The menu's title slides in where the cross stands; the cross leaves at once instead of fading over it.
    if (cross) cross->node().SetActive(false);
}

void ScorePage::OnGameOver(GameOverType type) {
    // A cross already on view means this failure was shown before. When a declined offer brings
    // Fail after CanContinue, the sound therefore does not play twice.
    if (type == GameOverType::Success || !cross || cross->node().Active()) return;
    if (failSound) failSound->Play();
    if (score) score->node().SetActive(false);
    cross->node().SetActive(true);
}

bool PausePage::LiftsButtons() {
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    // The limit is about 1.89: a 1080 by 1920 screen (1.78) keeps the usual layout, a 1080 by 2340
    // one (2.17) lifts the buttons. The casts keep the division from dropping the fraction.
    return ratio >= 17.0f / 9.0f;
}

void PausePage::Awake() {
    Page::Awake();
    if (!LiftsButtons()) return;
    for (const Ref<ui::Frame>& button : {pauseButton, soundButton}) {
        if (!button) continue;
        // Equal lower and upper anchors with a zero offset pin both buttons to 90% of the parent's
        // height.
        button->SetAnchors({button->AnchorMin().x, 0.9f}, {button->AnchorMax().x, 0.9f});
        button->SetAnchoredPosition({button->AnchoredPosition().x, 0});
    }
}

void PausePage::OnPointerDown(const ui::Pointer& /*pointer*/) {
    // The pointer's position plays no part, but a press that arrives while the sheet is hidden
    // must not resume the game.
    if (visible) Neuron::Unpause();
}

void TutorialPage::OnNewGame(Challenge* challenge) {
    // The tutorial returns in each new endless game until the best hoop streak reaches 3.
    if (!challenge && GameCenterButton::GetScore("Highest Hoop Streak") <= 2) Show();
}

void ContinuePage::OnGameOver(GameOverType type) {
    if (type == GameOverType::CanContinue) CallAfter("Show", kShowDelay, [this] { Show(); });
}

void ContinuePage::Show() {
    Page::Show();
    // Each offer starts afresh, since an earlier one may have left the countdown frozen or partly
    // run down.
    freeze = false;
    timer = kOfferSeconds;
    clickable = true;
}

void ContinuePage::TryContinue() {
    // Frozen before the video is requested, so that ContinueCountdown cannot abort the offer while
    // it plays. The game itself goes on only when VideoRW is called.
    freeze = true;
    if (shell::AdsAll::Instance && shell::AdsAll::Instance->CheckVideoAvailable()) {
        shell::AdsAll::Instance->ShowVideo();
    } else {
        shell::MyTipView::ShowTips("Video not available! Try Again with wifi", 2);
    }
}

void ContinuePage::VideoRW() {
    Neuron::Continue();
}

void ContinuePage::Abort() {
    // Hiding comes first because the countdown runs only while the offer is visible; Fail then
    // lets GamePage schedule the return to the menu.
    Hide();
    Neuron::GameOver(GameOverType::Fail);
}

void ContinuePage::CannotContinue() {
    Neuron::GameOver(GameOverType::Fail);
}

void ContinueCountdown::Update() {
    ContinuePage* offer = page.Get();
    if (!offer || !offer->IsVisible() || offer->freeze) return;
    // Stopping at zero keeps the fill from going negative on a long frame: with 0.01 s left and a
    // 0.03 s frame the timer becomes 0 and the offer ends.
    offer->timer = std::max(0.0f, offer->timer - Time::Delta());
    if (offer->fill) offer->fill->SetFillAmount(offer->timer / ContinuePage::kOfferSeconds);
    if (offer->timer <= 0) offer->Abort();
}

}  // namespace hoop_flap
