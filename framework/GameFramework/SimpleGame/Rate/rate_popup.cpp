/*
 * Runs the rating pop-up from request to answer. The rating manager's event opens it, and a chosen
 * star or the close button ends it through `RatePopUp::RateEnd`, which also reports back to the
 * manager. A choice travels from a star's toggle through `SelectStarButton` to `Stars`, which
 * lights the row and, after a delay, asks the manager to rate if enough stars were chosen.
 */
#include "framework/GameFramework/SimpleGame/Rate/rate_popup.h"

#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/VornRate/rate_manager.h"

namespace GameFramework::SimpleGame::Rate {

using VornRate::SnakeRateManager;

void RatePopUp::Awake() {
    // `_Open` sets `awaken`, so a pop-up opened before its `Awake` is not closed again here.
    if (!awaken) Close();
}

void RatePopUp::_Open(bool value) {
    awaken = true;
    open = value;
    if (activator) activator->SetSelectedIndex(open ? 1 : 0);
}

void RatePopUp::RateEnd() {
    Close();
    if (SnakeRateManager* manager = SnakeRateManager::Instance()) manager->NotifyHandleAskRateEnd();
}

void OpenRatePopUp::Start() {
    SnakeRateManager::onAskToRate.Subscribe(*this, [this] {
        if (popUp && !popUp->IsOpen()) popUp->Open();
    });
}

void CloseRatePopUp::OnEnable() {
    // Each enabling starts the wait from the beginning.
    elapsedTimeSinceEnable = 0;
    canClose = false;
    // Switched off, and drawn so, until it may close the pop-up.
    if (button) button->SetInteractable(false);
}

void CloseRatePopUp::Update() {
    if (canClose) return;
    elapsedTimeSinceEnable += Time::Delta();
    if (elapsedTimeSinceEnable >= canCloseDelay) canClose = true;
    if (canClose && button) button->SetInteractable(true);
}

void CloseRatePopUp::OnClick() {
    if (canClose && popUp) popUp->RateEnd();
}

void Stars::Select(Star& touched) {
    if (selected) return;
    // Set before the loop, so that a call coming back through `OnValueChange` while stars are
    // being lit is turned away. `OnEnable` clears it for the next showing.
    selected = true;
    bool reached = false;
    selectStarsCount = 0;
    for (const Ref<Star>& star : stars) {
        if (!star) continue;
        const bool on = !reached;
        star->SetSelected(on);
        if (on) ++selectStarsCount;
        // Noted only after the touched star was lit and counted: touching the third of five lights
        // three and gives a count of 3.
        if (star.Get() == &touched) reached = true;
    }
    CallAfter("RateValidation", rateValidationDelay, [this] { RateValidation(); });
}

void Stars::RateValidation() {
    // The pop-up ends whatever the count; only a count of at least `goodPreRating` goes on to
    // `Rate`.
    if (popUp) popUp->RateEnd();
    SnakeRateManager* manager = SnakeRateManager::Instance();
    if (manager && selectStarsCount >= manager->goodPreRating) manager->Rate();
}

bool Star::Selected() const {
    return selectStarButton && selectStarButton->Button() && selectStarButton->Button()->IsOn();
}

void Star::SetSelected(bool value) {
    if (selectStarButton && selectStarButton->Button()) selectStarButton->Button()->SetOn(value);
}

void SelectStarButton::OnEnable() {
    if (ui::Toggle* toggle = Button()) {
        toggle->SetOn(false);
        toggle->SetInteractable(true);
    }
}

void SelectStarButton::OnDisable() {
    if (ui::Toggle* toggle = Button()) toggle->SetOn(false);
}

void SelectStarButton::OnValueChange(bool value) {
    if (!value || !star) return;
    if (star->stars) star->stars->Select(*star);
    // Keeps a chosen star from being switched off by another touch, until `OnEnable` makes the
    // toggle interactable again.
    if (ui::Toggle* toggle = Button()) toggle->SetInteractable(false);
}

void RateOpportunityOnGameOverConfirmed::Awake() {
    ContinueManager::onGameOverConfirmed.Subscribe(*this, [] {
        if (SnakeRateManager* manager = SnakeRateManager::Instance()) manager->NotifyRateOpportunity();
    });
}

}  // namespace GameFramework::SimpleGame::Rate
