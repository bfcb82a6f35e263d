/*
 * Keeps a challenge's settings, progress and button colours in step. The parser fills the defaults
 * and then calls Load, which turns one stored number into two flags, for the normal and the
 * mirrored variant; Complete later raises a flag and stores the combined number. Reset copies the
 * defaults into the current values, and a passed hoop may overwrite those through
 * TriggerAbstractHoop, so the defaults stay as they were read.
 */
#include "games/hoop_flap/challenges/challenge.h"

#include "engine/physics2d/physics2d.h"
#include "games/hoop_flap/pages/challenge_pages.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/stats/data.h"

namespace hoop_flap {
namespace {

// Stored progress of a challenge.
constexpr int kNotSeen = -2;
// Progress is tested with >=, so the order of these numbers carries meaning: a finished challenge
// also counts as tried and announced.
constexpr int kAnnounced = -1;
constexpr int kTried = 0;
constexpr int kNormalDone = 1;
constexpr int kMirrorDone = 2;
constexpr int kBothDone = 3;

}  // namespace

void Challenge::Awake() {
    // Name() returns this text, so it is set before the base Awake runs. The parser looks up the
    // node "3" as "Challenge 3".
    completeName = "Challenge " + node().Name();
    Multiton::Awake();
    baseImage = node().Get<ui::Image>();
    button = node().Get<ui::Button>();
    if (node().ChildCount() > 0) numberText = node().Child(0).Get<ui::Text>();
    // With exactly three children the pin is the last; with two it is the second, and with one
    // there is none.
    const int pinChild = node().ChildCount() == 3 ? 2 : 1;
    if (node().ChildCount() > pinChild) newPin = node().Child(pinChild).Get<ui::Image>();
    if (button) button->onClick.Subscribe(*this, [this] { Select(); });
}

void Challenge::Reset() {
    gravity = defaultGravity;
    flapForce = defaultFlapForce;
    scrollSpeed = defaultScrollSpeed;
    timeScale = defaultTimeScale;
}

void Challenge::TriggerAbstractHoop(const AbstractHoop* hoop) {
    if (!hoop) return;
    for (const ChallengeVolatileProperty& trigger : hoop->GetTriggers()) {
        if (trigger.name == "gravity") {
            gravity = trigger;
            Physics2D::SetGravity({0, trigger.value});
        } else if (trigger.name == "flapForce") {
            flapForce = trigger;
        } else if (trigger.name == "scrollSpeed") {
            scrollSpeed = trigger;
        } else if (trigger.name == "timeScale") {
            timeScale = trigger;
            // Outside play the new scale is only remembered, and the clock is left alone.
            if (App::GetState() == App::State::Playing) Time::SetScale(trigger.value);
        }
    }
}

bool Challenge::CannotWinCondition(int swishes, int notSwishes) const {
    if (testCondition == Condition::Equal && swishes > swishAmount) return true;
    // With 10 hoops and 7 clean passes needed, three misses are allowed: 3 < 3 is false, but the
    // fourth gives 3 < 4.
    return GetHoopCount() - swishAmount < notSwishes;
}

void Challenge::Complete() {
    if (ChallengesPage::i() && ChallengesPage::i()->IsMirror()) {
        if (mirrorComplete) return;
        mirrorComplete = true;
        // A mirrored success after a normal one (1) stores 3, so neither result overwrites the
        // other.
        Data::SaveInt(saveID, complete ? kBothDone : kMirrorDone);
    } else {
        if (complete) return;
        complete = true;
        Data::SaveInt(saveID, mirrorComplete ? kBothDone : kNormalDone);
    }
    SetCompleted();
}

void Challenge::SetCompleted() {
    if (baseImage) baseImage->SetTint(difficultyColors[static_cast<int>(difficulty)]);
    if (numberText) numberText->SetTint(whiteColor);
}

void Challenge::SetNotCompleted() {
    if (baseImage) baseImage->SetTint(whiteColor);
    if (numberText) numberText->SetTint(difficultyColors[static_cast<int>(difficulty)]);
}

void Challenge::ToggleMirror(bool mirrored) {
    if (mirrored ? mirrorComplete : complete) {
        SetCompleted();
    } else {
        SetNotCompleted();
    }
}

bool Challenge::HasBeenAnounced() const {
    return Data::LoadInt(saveID, kNotSeen) >= kAnnounced;
}

void Challenge::SetAnounced() {
    // Written only over the unseen state, so that a later stage is not lowered.
    if (Data::LoadInt(saveID, kNotSeen) == kNotSeen) Data::SaveInt(saveID, kAnnounced);
}

bool Challenge::HasBeenTried() const {
    return Data::LoadInt(saveID, kNotSeen) >= kTried;
}

void Challenge::SetTried() {
    // Unseen and announced both read as -1 here and become 0; 1 to 3 stay.
    if (Data::LoadInt(saveID, kAnnounced) < kTried) Data::SaveInt(saveID, kTried);
    if (newPin) newPin->node().SetActive(false);
}

void Challenge::Load() {
    const int progress = Data::LoadInt(saveID, kNotSeen);
    switch (progress) {
        case kBothDone:
            complete = mirrorComplete = true;
            SetCompleted();
            break;
        case kMirrorDone:
            mirrorComplete = true;
            // The colours set here are those of the normal variant, which is still open.
            SetNotCompleted();
            break;
        case kNormalDone:
            complete = true;
            SetCompleted();
            break;
        default: SetNotCompleted();
    }
    if (newPin) newPin->node().SetActive(progress < 0);
}

void Challenge::Select() {
    if (ChallengeDescriptionPage* page = ChallengeDescriptionPage::i()) page->ShowChallengeInfo(*this);
}

int Challenge::GetCompleteAmount() {
    return static_cast<int>(std::ranges::count_if(Enumerate(), [](const Challenge* c) { return c->complete; }));
}

int Challenge::GetMirrorCompleteAmount() {
    return static_cast<int>(std::ranges::count_if(Enumerate(), [](const Challenge* c) { return c->mirrorComplete; }));
}

}  // namespace hoop_flap
