/*
 * Shows how far the player has come through the challenges, turns their grid between two variants,
 * presents a single challenge and switches tabs. Progress counts the normal and the mirrored
 * variant separately, so the full total is twice the number of challenges. A tab press goes
 * through Select to Enable, which asks the parent page for its subpage. The challenge grid only
 * notes that request; Update then turns it frame by frame and swaps the variant on the way.
 */
#include "games/hoop_flap/pages/challenge_pages.h"

#include "engine/core/strings.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/challenges/challenge_parser.h"
#include "games/hoop_flap/stats/data.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "games/hoop_flap/ui/services.h"

namespace hoop_flap {
namespace {

constexpr const char* kAnnounced = "Announced Challenges";
constexpr const char* kMirrorAnnounced = "Mirror Announced";
constexpr int kGamesBeforeAnnouncing = 3;
constexpr Color kFull{0, 1, 1, 1};
constexpr Color kSelected{0, 0.5f, 1, 1};

Color Blend(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

int NeverSeen() {
    int count = 0;
    for (const Challenge* challenge : Challenge::Enumerate()) {
        // A challenge without a saved entry loads as -2 and counts as never seen; a saved -1 or
        // higher does not.
        if (Data::LoadInt(challenge->saveID, -2) < -1) ++count;
    }
    return count;
}

int CompletedVariants() {
    return Challenge::GetCompleteAmount() + Challenge::GetMirrorCompleteAmount();
}

}  // namespace

Color ProgressionBar::SampleColor(float rate) {
    // Doubling stretches each half of the range over one pair of colours: 0.25 lies midway between
    // the first and second, 0.75 midway between the second and third. At 1 the colour jumps to
    // cyan without a blend.
    if (rate < 0.5f) return Blend(colorGradient[0], colorGradient[1], 2 * rate);
    if (rate < 1) return Blend(colorGradient[1], colorGradient[2], 2 * (rate - 0.5f));
    return kFull;
}

void ProgressionBar::Awake() {
    framlet = node().Get<ui::Frame>();
    if (fill) fillTransform = fill->node().Get<ui::Frame>();
}

void ProgressionBar::SetValue(int value, int max) {
    if (value <= 0) {
        // The fill has to be hidden at zero, since the older design's width never falls below the
        // bar's height and would leave a stub.
        if (fill) fill->node().SetActive(false);
        if (amount) amount->SetText(fmt::format("0 / {}", max));
        return;
    }
    value = std::min(value, max);
    const float rate = static_cast<float>(value) / static_cast<float>(max);
    if (fill) {
        fill->SetTint(SampleColor(rate));
        fill->node().SetActive(true);
        if (isNewDesign) {
            fill->SetFillAmount(rate);
        } else if (framlet && fillTransform) {
            const Vec2 size = framlet->Size();
            // Half the distance the fill can grow. For a centred fill in a 100 by 20 bar, w is 40;
            // at rate 0.5 the fill is 60 wide at x = -20, so its left edge stays at -50, the bar's
            // own left edge.
            const float w = (size.x - size.y) * 0.5f;
            fillTransform->SetAnchoredPosition({rate * w - w, fillTransform->AnchoredPosition().y});
            fillTransform->SetWidth(size.y + rate * (size.x - size.y));
        }
    }
    if (amount) amount->SetText(fmt::format("{} / {}", value, max));
}

void ChallengesMenuButton::Start() {
    // Loading comes first because both the pin and the progress below read the list of challenges.
    ChallengeParser::LoadChallenges();
    if (Data::LoadInt(kAnnounced, 0) > 0) ShowPin();
    OnPageShown();
}

void ChallengesMenuButton::ShowPin() {
    const int count = NeverSeen();
    if (pinCount) pinCount->SetNumber(count);
    if (count > 0) {
        if (pin) pin->node().SetActive(true);
        if (pinCount) pinCount->node().SetActive(true);
    }
}

void ChallengesMenuButton::OnPageShown() {
    const int challenges = Challenge::GetCount();
    // The guard avoids dividing by zero with no challenges. With 10 challenges and 5 finished
    // variants the ratio is 5 / 20 = 0.25.
    SetProgression(challenges == 0 ? 0 : static_cast<float>(CompletedVariants()) / (2.0f * challenges));
    SetUnannounced();
}

void ChallengesMenuButton::SetProgression(float ratio) {
    if (!progressionBar) return;
    // The bar's track comes and goes with its fill.
    Node& bar = progressionBar->node().Parent() ? *progressionBar->node().Parent() : progressionBar->node();
    if (ratio <= 0) {
        bar.SetActive(false);
        return;
    }
    bar.SetActive(true);
    progressionBar->SetFillAmount(ratio);
    progressionBar->SetTint(ProgressionBar::SampleColor(ratio));
}

void ChallengesMenuButton::SetUnannounced() {
    const PevvyStats* stats = PevvyStats::i();
    // The saved flag makes this a one-time step, taken at the first check after three games have
    // been played. Later starts show the pin from the flag instead.
    if (Data::LoadInt(kAnnounced, 0) != 0 || !stats || stats->GetGamesPlayed() < kGamesBeforeAnnouncing) return;
    Data::SaveInt(kAnnounced, 1);
    ShowPin();
}

void ChallengesMenuButton::SetChecked() {
    if (pin) pin->node().SetActive(false);
    if (pinCount) pinCount->node().SetActive(false);
    for (Challenge* challenge : Challenge::Enumerate()) challenge->SetAnounced();
    Data::SaveInt(kMirrorAnnounced, 1);
}

void ChallengesPage::Awake() {
    SubpagePage::Awake();
    if (MenuPage* menu = MenuPage::i()) menu->AddChild(*this);
    if (Device::IsIPhoneX() && framlet) {
        // The top anchor at 0.95 leaves the upper twentieth of the parent free on this screen
        // shape.
        framlet->SetAnchors(framlet->AnchorMin(), {framlet->AnchorMax().x, 0.95f});
        framlet->SetAnchoredPosition({framlet->AnchoredPosition().x, 0});
    }
}

void ChallengesPage::Show() {
    SetProgression();
    SubpagePage::Show();
}

void ChallengesPage::SetProgression() {
    if (progressionBar) progressionBar->SetValue(CompletedVariants(), 2 * Challenge::GetCount());
}

void ChallengesPage::ShowSubpage(const std::string& name) {
    const bool wanted = name == "Mirror";
    // Asking for the side already chosen changes nothing, so a turn in progress keeps running.
    // Names other than "Mirror" mean the normal side.
    if (wanted == mirror) return;
    mirror = wanted;
    appliedToggle = false;
    flipping = true;
}

void ChallengesPage::ApplyToggleMirror() {
    for (Challenge* challenge : Challenge::Enumerate()) challenge->ToggleMirror(mirror);
    appliedToggle = true;
}

// Turns the grid by moving its x scale between 1 and -1; at a speed of 4 a full turn takes half a
// second. A request in mid-turn simply changes the target, and the scale heads back from where it
// is.
void ChallengesPage::Update() {
    if (!flipping || !subpageTransform) return;
    Node& grid = subpageTransform->node();
    Vec3 scale = grid.LocalScale();
    const float target = mirror ? -1.0f : 1.0f;
    const float before = scale.x;
    const float step = ROTATION_SPEED * Time::Delta();
    scale.x = before < target ? std::min(before + step, target) : std::max(before - step, target);
    // The variant is swapped when the scale changes sign, where the grid is at its narrowest. A
    // turn reversed before that point never swaps, and needs no swap, as the old variant is still
    // applied.
    if (!appliedToggle && (before > 0) != (scale.x > 0)) ApplyToggleMirror();
    // An exact comparison works because min and max return the target itself once a step would
    // overshoot it.
    if (scale.x == target) flipping = false;
    grid.SetLocalScale(scale);
}

void ChallengeDescriptionPage::Awake() {
    FadingInPage::Awake();
    if (MenuPage* menu = MenuPage::i()) menu->AddChild(*this);
    if (play) {
        play->onClick.Subscribe(*this, [this] { PlayChallenge(); });
        if (play->node().ChildCount() > 0) playText = play->node().Child(0).Get<ui::Text>();
    }
    if (cancel) cancel->onClick.Subscribe(*this, [this] { Hide(); });
}

void ChallengeDescriptionPage::ShowChallengeInfo(Challenge& challenge) {
    const std::string name = challenge.Name();
    if (challengeTitle) {
        // Nine is the length of "Challenge": a name such as "Challenge 12" keeps " 12", which
        // follows the translated word. A name of nine characters or fewer adds nothing.
        challengeTitle->SetText(ToUpper(Translator::Translate("challenge")) + (name.size() > 9 ? name.substr(9) : ""));
    }
    if (description) description->SetText(Translator::Translate(challenge.description));
    pendingChallenge = challenge;
    // Cleared before Show, which picks the START label and then sets the flag, so that showing the
    // card again for the same challenge offers RETRY.
    isRetry = false;
    Show();
}

void ChallengeDescriptionPage::Show() {
    // Set by a successful game over, this skips a single Show and is used up by it, so no retry is
    // offered for a challenge just won.
    if (shouldNotShow) {
        shouldNotShow = false;
        return;
    }
    if (playText) playText->SetText(ToUpper(Translator::Translate(isRetry ? "RETRY" : "START")));
    isRetry = true;
    FadingInPage::Show();
}

void ChallengeDescriptionPage::PlayChallenge() {
    Challenge* challenge = pendingChallenge.Get();
    if (!challenge) return;
    challenge->SetTried();
    Neuron::NewGame(challenge);
}

void ChallengeDescriptionPage::OnGameOver(GameOverType type) {
    if (type == GameOverType::Success) shouldNotShow = true;
}

void SubpageButton::Awake() {
    button = node().Get<ui::Button>();
    if (button) button->onClick.Subscribe(*this, [this] { Select(); });
    if (parentPage) {
        for (const auto& component : parentPage->Components()) {
            if (auto* page = dynamic_cast<ISubpagePage*>(component.get())) iParentPage = page;
        }
    }
    // Tabs are grouped by the page they control, so that Select can switch off the others of the
    // same group.
    subpages[iParentPage].emplace_back(this);
}

void SubpageButton::OnDestroy() {
    // A page of a later visit may reuse the address of one that is gone; its buttons go with it.
    auto found = subpages.find(iParentPage);
    if (found == subpages.end()) return;
    std::erase_if(found->second, [this](const Ref<SubpageButton>& tab) { return !tab || tab == this; });
    if (found->second.empty()) subpages.erase(found);
}

void SubpageButton::Start() {
    if (isDefault) Select();
}

void SubpageButton::Select() {
    const auto found = subpages.find(iParentPage);
    if (found != subpages.end()) {
        // Walks a copy of the list, because Enable calls into the page and a tab created or
        // destroyed there would change the original during the loop.
        for (const Ref<SubpageButton>& tab : std::vector(found->second)) {
            if (!tab) continue;
            if (tab == this) {
                tab->Enable();
            } else {
                tab->Disable();
            }
        }
    }
    if (newPin) {
        newPin->node().SetActive(false);
        if (newPinCount) newPinCount->node().SetActive(false);
    }
}

void SubpageButton::Enable() {
    if (text) {
        text->SetTint(kSelected);
        text->SetOutline(boldFont, kSelected);
    }
    if (underline) underline->node().SetActive(true);
    if (iParentPage) iParentPage->ShowSubpage(subpageName);
}

void SubpageButton::Disable() {
    if (text) {
        text->SetTint(kBlack);
        text->SetOutline(normalFont, kBlack);
    }
    if (underline) underline->node().SetActive(false);
}

void SubpageButton::SetNew(int count) {
    // An active underline marks the open tab, which needs no pin for content already on view.
    if (!newPin || (underline && underline->node().Active())) return;
    newPin->node().SetActive(count != 0);
    if (newPinCount) {
        newPinCount->node().SetActive(count != 0);
        newPinCount->SetNumber(count);
    }
}

}  // namespace hoop_flap
