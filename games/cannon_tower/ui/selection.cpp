/*
 * Runs two pickers that lead back to the menu, one for characters and one for tower shapes, and
 * scales carousel items by their distance from the middle. On the character screen the carousel's
 * centring event sets the current entry, that entry's unlock state decides which button shows, and
 * the shown button decides what a click does. Unlocks, the selected name and the gem count live in
 * prefs, so opening the screen reads them again. The shape viewer steps a counter that is clamped
 * before each preview is built, and leaving it restores the real tower and the camera.
 */
#include "games/cannon_tower/ui/selection.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "games/cannon_tower/data/localization.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/menu.h"

namespace cannon_tower {

void CannonElement_Selection::Awake() {
    // Only the first rule takes effect. With an empty array the default rule stays, which is
    // gem-based at a price of 0.
    if (!UnlockValuesArray.empty()) currentObj = UnlockValuesArray[0];
}

std::string CannonElement_Selection::Name() const {
    return tankElement ? tankElement->myName : std::string();
}

void CannonElement_Selection::CurrentSelected() {
    if (tankElement) tankElement->PoseCharacter();
}

void CannonElement_Selection::Deselect() {
    if (tankElement) tankElement->AllignedToPerfectPos_CharacterScreen();
}

// For a gem rule this only reports whether a locked entry is affordable and unlocks nothing. For
// the level rule it writes the unlock to prefs but leaves `isUnlocked` alone;
// ActivateCannonSelection picks that up from prefs afterwards.
bool CannonElement_Selection::CheckForUnlock() {
    using Lock = UnlockValues::LockBased;
    if (currentObj.lockBase == Lock::GemBased || currentObj.lockBase == Lock::GemOrAchievement) {
        return currentObj.GemCount <= prefs::GetInt(prefs::kGem) && !isUnlocked;
    }
    if (currentObj.lockBase == Lock::AchievementBased && currentObj.AchvmentArrayNumber == 6) {
        // The level must be past the value: with a value of 5, level 5 stays locked and level 6
        // unlocks.
        if (currentObj.AchvmentValue >= prefs::CurrentLevel()) return false;
        const std::string name = Name();
        // SelectBtnClick sets this pref, so the entry counts as recently unlocked on every check
        // until the player has selected it once.
        if (prefs::GetInt("SelectedOnce_" + name) == 0) {
            isRecentlyUnlocked = true;
            prefs::SetInt("Unlock_Cannon_" + name, 1);
            return true;
        }
        isRecentlyUnlocked = false;
        return false;
    }
    return false;
}

// Narrows the entries to those in TankAnimation's index set, in that set's order. The full list is
// copied first because the member is cleared and refilled, while the indices refer to positions in
// the full list.
void CannonSelectionScreen::Start() {
    if (!instance) instance = this;
    const std::vector<Ref<CannonElement_Selection>> all = CannonElementsArray;
    for (auto& entry : all) {
        if (entry) entry->node().SetActive(false);
    }
    CannonElementsArray.clear();
    if (TankAnimation::instance) {
        for (int index : TankAnimation::instance->IndexSet()) {
            if (index < 0 || index >= std::ssize(all) || !all[index]) continue;
            all[index]->node().SetActive(true);
            CannonElementsArray.push_back(all[index]);
        }
    }
    for (auto& entry : all) {
        // Every entry was switched off above and only the kept ones were switched on again, so
        // inactive here means not on offer. Without a TankAnimation instance that is all of them.
        if (entry && !entry->node().Active()) entry->node().Destroy();
    }
    node().SetActive(false);
    if (UiRootObj) UiRootObj->SetActive(false);
}

void CannonSelectionScreen::OnEnable() {
    if (centerOnChild) centerOnChild->onCentered.Subscribe(*this, &CannonSelectionScreen::CenterOn);
}

void CannonSelectionScreen::OnDisable() {
    if (centerOnChild) centerOnChild->onCentered.Unsubscribe(*this);
}

// Opening and closing both pass through here. It renumbers and lays out the entries, refreshes
// their unlock flags from prefs and clears the current entry, so no action button shows until the
// carousel reports a centred item.
void CannonSelectionScreen::ActivateCannonSelection(bool _isEnable) {
    // Unlock checks run first, or characters locked by level would never open.
    if (_isEnable) achievementsArray = CheckForUnlock();
    node().SetActive(_isEnable);
    if (UiRootObj) UiRootObj->SetActive(_isEnable);
    if (TankAnimation::instance) TankAnimation::instance->DoKillEverything();
    for (int i = 0; i < std::ssize(CannonElementsArray); ++i) {
        CannonElement_Selection* entry = CannonElementsArray[i].Get();
        if (!entry) continue;
        entry->myNumber = i;
        if (entry->tankElement) {
            entry->tankElement->multiplier = kCharacterScale;
            entry->tankElement->myNumber = "CharacterScreen_" + std::to_string(i);
        }
        // With a spacing of 525 the entries sit at x = 0, 525, 1050 and so on.
        entry->node().SetLocalPosition({kSpacing * static_cast<float>(i), 0, 0});
        if (prefs::GetInt("Unlock_Cannon_" + entry->Name()) == 1) entry->isUnlocked = true;
    }
    if (TotalGemText) TotalGemText->SetNumber(prefs::GetInt(prefs::kGem));
    // Until the carousel has centred an entry there is nothing to act on.
    curr_CannonElement = nullptr;
    ActivateBtnAccordingly();
    if (_isEnable) CallAfter("CenterOnObj", 0.02f, [this] { CenterOnObj(); });
}

// Falls back to the first entry when the stored name is not among those on offer, and returns null
// when there are none. Callers must check the result.
CannonElement_Selection* CannonSelectionScreen::GetCurrentCannon() const {
    const std::string selected = prefs::GetString(prefs::kSelectedCannon, "DefaultSkin");
    for (const auto& entry : CannonElementsArray) {
        if (entry && entry->Name() == selected) return entry.Get();
    }
    return CannonElementsArray.empty() ? nullptr : CannonElementsArray[0].Get();
}

// A recently unlocked entry takes precedence over the selected one, and the first in list order
// wins if there are several.
void CannonSelectionScreen::CenterOnObj() {
    CannonElement_Selection* first = nullptr;
    for (const auto& entry : CannonElementsArray) {
        if (entry && entry->isRecentlyUnlocked) {
            first = entry.Get();
            break;
        }
    }
    if (!first) first = GetCurrentCannon();
    if (first && centerOnChild) centerOnChild->CenterOn(first->node());
}

// Called by the carousel when an item reaches the middle. An item without a selection component
// clears the current entry, which turns SelectBtnClick into a no-op.
void CannonSelectionScreen::CenterOn(Node& item) {
    curr_CannonElement = item.Get<CannonElement_Selection>();
    if (!curr_CannonElement) return;
    curr_CannonElement->CurrentSelected();
    // Centring the same entry again must not deselect it, hence the comparison with the previous
    // one.
    if (prev_CannonElement && prev_CannonElement != curr_CannonElement) prev_CannonElement->Deselect();
    prev_CannonElement = curr_CannonElement;
    ActivateBtnAccordingly();
}

// Hides everything, then shows what fits the current entry. SelectBtnClick reads its action from
// which of these nodes is active, so changing what is shown here also changes what a click does.
void CannonSelectionScreen::ActivateBtnAccordingly() {
    for (auto* part : {&Select, &Gem, &Lock, &ExplainObj}) {
        if (*part) (*part)->SetActive(false);
    }
    if (AchivementText) AchivementText->node().SetActive(false);
    CannonElement_Selection* entry = curr_CannonElement.Get();
    if (!entry) return;
    if (entry->isUnlocked) {
        if (Select) Select->SetActive(true);
        if (ExplainObj && (entry->isRecentlyUnlocked || prefs::GetInt("SelectedOnce_" + entry->Name()) == 0)) {
            ExplainObj->SetActive(true);
        }
        return;
    }
    using Lock = UnlockValues::LockBased;
    const UnlockValues& rule = entry->currentObj;
    const auto price = [&] {
        if (Gem) Gem->SetActive(true);
        if (GemText) GemText->SetText("X " + std::to_string(rule.GemCount));
    };
    const auto condition = [&] {
        if (!AchivementText) return;
        // An index outside the key array gives an empty key instead of reading past its end.
        const std::string key =
            rule.AchvmentArrayNumber >= 0 && rule.AchvmentArrayNumber < std::ssize(AchivementTextKeysArray)
                ? AchivementTextKeysArray[rule.AchvmentArrayNumber]
                : std::string();
        AchivementText->SetText(WithNumber(Localized(key), rule.AchvmentValue));
        AchivementText->node().SetActive(true);
    };
    switch (rule.lockBase) {
        case Lock::GemBased: price(); break;
        case Lock::AchievementBased:
            // The local alias `Lock` hides the member of that name in this scope, so the node
            // needs `this->`.
            if (this->Lock) this->Lock->SetActive(true);
            condition();
            break;
        case Lock::GemOrAchievement:
            price();
            condition();
            break;
    }
}

void CannonSelectionScreen::Refuse() {
    if (shakeCamera) shakeCamera->EnableShake_Small();
}

// Acts on the visible button: Select stores the choice and closes the screen, Gem buys, Lock
// refuses. A purchase keeps the screen open, so a second click, now on Select, is what applies the
// character and closes.
void CannonSelectionScreen::SelectBtnClick() {
    CannonElement_Selection* entry = curr_CannonElement.Get();
    if (!entry) return;
    const std::string name = entry->Name();
    if (Select && Select->Active()) {
        prefs::SetString(prefs::kSelectedCannon, name);
        Log::Info("Selected " + prefs::GetString(prefs::kSelectedCannon));
        if (TankAnimation::instance) {
            TankAnimation::instance->SetTankTemporary();
            TankAnimation::instance->PoseCharacter();
        }
        prefs::SetInt("SelectedOnce_" + name, 1);
        BackBtn();
    } else if (Gem && Gem->Active()) {
        // The price shows whether or not the player can pay it, so the balance is checked here.
        // With 120 gems a price of 100 leaves 20, and a price of 150 is refused with nothing
        // written.
        if (prefs::GetInt(prefs::kGem) < entry->currentObj.GemCount) {
            Refuse();
            return;
        }
        prefs::SetString(prefs::kSelectedCannon, name);
        prefs::SetInt("Unlock_Cannon_" + name, 1);
        entry->isUnlocked = true;
        prefs::AddInt(prefs::kGem, -entry->currentObj.GemCount);
        if (TotalGemText) TotalGemText->SetNumber(prefs::GetInt(prefs::kGem));
        if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
        // Needs `isUnlocked` set beforehand, or the price would stay up in place of Select.
        ActivateBtnAccordingly();
    } else if (Lock && Lock->Active()) {
        Refuse();
    }
}

void CannonSelectionScreen::BackBtn() {
    node().SetActive(false);
    if (UiRootObj) UiRootObj->SetActive(false);
    if (TankAnimation::instance) TankAnimation::instance->PoseCharacter();
    if (Menu::instance) {
        if (Menu::instance->CanvasObj) Menu::instance->CanvasObj->SetActive(true);
        Menu::instance->EnableObj(true);
    }
    for (auto& entry : CannonElementsArray) {
        if (entry && entry->tankElement) entry->tankElement->DoKillEverything();
    }
}

// Gives one result per entry in list order, with false for an empty reference. The checks also
// write prefs and flags, so the loop must not stop at the first hit.
std::vector<bool> CannonSelectionScreen::CheckForUnlock() {
    std::vector<bool> results;
    for (auto& entry : CannonElementsArray) results.push_back(entry && entry->CheckForUnlock());
    return results;
}

void SkinScreen::Start() {
    if (!instance) instance = this;
    node().SetActive(false);
}

// Swaps the viewer with the normal scene parts. `cameraBefore` holds a value only while the camera
// is moved, so opening twice does not step back twice, and closing an unopened viewer leaves the
// camera where it is.
void SkinScreen::EnableScreen(bool e) {
    node().SetActive(e);
    for (auto* part : {&RingObj, &CanvasObj, &TankObj, &HudManager}) {
        if (*part) (*part)->SetActive(!e);
    }
    Node* camera = CameraManager::instance ? &CameraManager::instance->node() : nullptr;
    if (camera && e && !cameraBefore) {
        cameraBefore = camera->LocalPosition();
        Tween::LocalMove(*camera, *cameraBefore + kViewerStepBack, 0.4f).SetEase(Ease::OutSine);
    } else if (camera && !e && cameraBefore) {
        // The opening move may still be running; left alive, it would go on pulling the camera
        // away from the restored position.
        Tween::KillAll(*camera);
        camera->SetLocalPosition(*std::exchange(cameraBefore, std::nullopt));
    }
    if (!e) return;
    counter = StackManager::instance ? StackManager::instance->stackSkinsCounter : 0;
    SetLeftRightBtn();
    GenerateSelectedTower();
}

// Clamps the counter and hides the button at either end. With five shapes `last` is 4: a counter
// of 5 becomes 4 and hides the right button, while -1 becomes 0 and hides the left. It has to run
// before GenerateSelectedTower, which passes the counter on unchecked.
void SkinScreen::SetLeftRightBtn() {
    const int last = StackManager::instance ? static_cast<int>(StackManager::instance->StackTowerArray.size()) - 1 : 0;
    if (counter <= 0) {
        counter = 0;
        if (LeftBtnObj) LeftBtnObj->SetActive(false);
        if (RightBtnObj) RightBtnObj->SetActive(last > 0);
        return;
    }
    if (counter < last) {
        if (RightBtnObj) RightBtnObj->SetActive(true);
    } else {
        counter = last;
        if (RightBtnObj) RightBtnObj->SetActive(false);
    }
    if (LeftBtnObj) LeftBtnObj->SetActive(true);
}

void SkinScreen::LeftBtn() {
    --counter;
    SetLeftRightBtn();
    GenerateSelectedTower();
}

void SkinScreen::RightBtn() {
    ++counter;
    SetLeftRightBtn();
    GenerateSelectedTower();
}

void SkinScreen::GenerateSelectedTower() {
    if (StackManager::instance) StackManager::instance->AssignCurrentTower(counter, kPreviewBlocks);
}

void SkinScreen::BackBtn() {
    // A second press during the delay below would otherwise rebuild the tower again.
    if (IsCallPending("EnableMenu")) return;
    if (LeftBtnObj) LeftBtnObj->SetActive(false);
    if (RightBtnObj) RightBtnObj->SetActive(false);
    if (StackManager::instance && LevelManager::instance) {
        // Puts back the manager's own shape with the level's hit count, in place of the browsed
        // shape and its preview blocks.
        StackManager::instance->AssignCurrentTower(StackManager::instance->stackSkinsCounter,
                                                   LevelManager::instance->CurrentHits());
    }
    CallAfter("EnableMenu", 2, [this] { EnableMenu(); });
}

void SkinScreen::EnableMenu() {
    EnableScreen(false);
    if (Menu::instance) Menu::instance->EnableObj(true);
}

// Falls linearly from 1 in the middle to 1 - downScale at one cell width, and stays there beyond
// it. The size is rounded to whole units first: for width 175 and factor 0.6, an offset of 51
// gives 144.4, then 144, and a scale of about 0.823; 175 or more gives 70 / 175 = 0.4. The width
// must be positive, which Update checks.
float coverFlowUnit::ScaleAt(float offset, float cellWidth, float downScale) {
    const float d = std::clamp(std::abs(offset), 0.0f, cellWidth);
    return std::nearbyint(cellWidth - d * downScale) / cellWidth;
}

void coverFlowUnit::Start() {
    downScale = 0.6f;
    mTrans = node();
    // The scroll view is looked for exactly two levels up; if it is not there, Update leaves the
    // scale untouched.
    if (node().Parent() && node().Parent()->Parent()) {
        mPanel = node().Parent()->Parent()->Get<ui::ScrollView>();
    }
}

void coverFlowUnit::Update() {
    if (!mPanel || cellWidth <= 0) return;
    // Subtracting the scroll offset gives the distance from the middle: an item at x = 525 with an
    // offset of 400 is 125 away.
    pos = node().LocalPosition().x - mPanel->Offset();
    dist = std::clamp(std::abs(pos), 0.0f, cellWidth);
    const float s = ScaleAt(pos, cellWidth, downScale);
    node().SetLocalScale(s);
}

}  // namespace cannon_tower
