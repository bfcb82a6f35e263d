#pragma once

#include <vector>

#include "framework/GameFramework/SimpleGame/menus.h"
#include "framework/VornActivation/activation.h"

// The framework's rating pop-up: a row of stars and a button to close it.
namespace GameFramework::SimpleGame::Rate {

class Stars;
class Star;

/// Shown through its activator: index 1 open, 0 closed.
class RatePopUp : public Component {
public:
    bool debug_startOpened = false;  // not read
    Ref<VornActivation::Activator> activator;

    bool IsOpen() const { return open; }
    void Open() {
        if (!open) _Open(true);
    }
    void _Open(bool value);
    void Close() { _Open(false); }
    /// Closes and tells the rating manager that the occasion has ended.
    void RateEnd();

private:
    void Awake() override;
    void OnDisable() override { Close(); }

    bool awaken = false;
    bool open = false;
};

/// Opens its pop-up when the rating manager asks.
class OpenRatePopUp : public Component {
public:
    Ref<RatePopUp> popUp;

private:
    void Start() override;
};

/// Ends the pop-up, but only once it has been up for a while; until then its button is switched off, and looks it.
class CloseRatePopUp : public MenuButton {
public:
    Ref<RatePopUp> popUp;
    float canCloseDelay = 2;

    bool CanClose() const { return canClose; }

protected:
    void OnClick() override;

private:
    void OnEnable() override;
    void Update() override;

    float elapsedTimeSinceEnable = 0;
    bool canClose = false;
};

/// The row of stars, left to right; the touched one and those before it light up.
class Stars : public Component {
public:
    Ref<RatePopUp> popUp;
    std::vector<Ref<Star>> stars;
    float rateValidationDelay = 0.5f;

    int SelectStarsCount() const { return selectStarsCount; }
    void Select(Star& star);

private:
    void OnEnable() override { selected = false; }
    void RateValidation();

    bool selected = false;
    int selectStarsCount = 0;
};

class SelectStarButton;

class Star : public Component {
public:
    Ref<Stars> stars;
    Ref<SelectStarButton> selectStarButton;
    static inline bool starsSelectionInProgress = false;  // not read

    bool Selected() const;
    void SetSelected(bool value);
};

/// A star's toggle: turning it on selects its star.
class SelectStarButton : public ToggleButton {
public:
    Ref<Star> star;

protected:
    void OnValueChange(bool value) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Each confirmed game over is a rating occasion.
class RateOpportunityOnGameOverConfirmed : public Component {
private:
    void Awake() override;
};

}  // namespace GameFramework::SimpleGame::Rate
