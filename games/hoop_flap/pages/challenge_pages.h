#pragma once

#include <set>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/hoop_flap/pages/menu_pages.h"

namespace hoop_flap {

/// A bar of progress, coloured from orange through yellow to green, and cyan when full.
class ProgressionBar final : public Component {
public:
    static constexpr Color colorGradient[] = {
        {0.9059f, 0.6118f, 0.1294f, 1}, {0.8902f, 0.9137f, 0.3059f, 1}, {0.4667f, 0.9137f, 0.3098f, 1}};

    Ref<ui::Frame> framlet;
    Ref<ui::Image> fill;
    Ref<ui::Frame> fillTransform;
    Ref<ui::Text> amount;
    bool isNewDesign = false;

    void SetValue(int value, int max);
    static Color SampleColor(float rate);

protected:
    void Awake() override;
};

/// The main menu's way into the challenges, with a bar of their progress and a count of the ones never seen.
class ChallengesMenuButton final : public Page<MainMenuPage>::Element {
public:
    Ref<ui::Image> progressionBar;
    Ref<ui::Image> pin;
    Ref<ui::Text> pinCount;

    void SetProgression(float ratio);
    void SetUnannounced();
    /// The challenges have been seen: the pin goes for good.
    void SetChecked();
    void OnPageShown() override;

protected:
    void Start() override;

private:
    void ShowPin();
};

/// The grid of challenges, which turns like a card between the normal and the mirrored variant.
class ChallengesPage final : public SubpagePage<ChallengesPage> {
public:
    static constexpr float ROTATION_SPEED = 4;

    Ref<ProgressionBar> progressionBar;
    bool mirror = false;
    Ref<ui::Frame> subpageTransform;
    bool appliedToggle = true;

    bool IsMirror() const { return mirror; }
    void Show() override;
    void SetProgression();
    void ShowSubpage(const std::string& name) override;
    void ApplyToggleMirror();

protected:
    void Awake() override;

private:
    void Update() override;

    bool flipping = false;
};

/// The card that describes a challenge and starts it, or offers a retry.
class ChallengeDescriptionPage final : public FadingInPage<ChallengeDescriptionPage> {
public:
    Ref<ui::Text> challengeTitle;
    Ref<ui::Text> description;
    Ref<ui::Button> play;
    Ref<ui::Button> cancel;
    Ref<ui::Text> playText;
    Ref<Challenge> pendingChallenge;
    bool isRetry = false;
    bool shouldNotShow = false;

    void ShowChallengeInfo(Challenge& challenge);
    void Show() override;
    void PlayChallenge();

    void OnGameOver(GameOverType type) override;

protected:
    void Awake() override;
};

/// A tab that chooses a part of a page.
class SubpageButton final : public Component {
public:
    static inline std::map<const ISubpagePage*, std::vector<Ref<SubpageButton>>> subpages;

    Ref<ui::Button> button;
    Ref<Node> parentPage;
    ISubpagePage* iParentPage = nullptr;
    std::string subpageName;
    // The app has one typeface; a bold tab thickens its letters with an outline of their own colour.
    float normalFont = 0;
    float boldFont = 1.5f;
    Ref<ui::Text> text;
    Ref<ui::Image> underline;
    bool isDefault = false;
    Ref<ui::Text> newPinCount;
    Ref<ui::Image> newPin;

    void Select();
    void Enable();
    void Disable();
    void SetNew(int count);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace hoop_flap
