/*
 * Turns finger and mouse input into press, release and cancel calls on a controlled button. Each
 * update, a controller either looks for a usable touch inside its zones or follows the one it
 * holds, until a release, swipe, hold or cancelation ends it. The scheduler runs registered
 * controllers from the highest layer and order down, so the first in line can claim a touch before
 * the others look. Claims are kept by finger index in the usage manager, and an exclusive claim
 * hides that index from later searches. Layers are a list of names whose positions serve as
 * sorting IDs.
 */
#include "framework/VornButton/touch_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "framework/GameFramework/singleton.h"

namespace VornButton {

using GameFramework::ReleaseSingletonSlot;
using GameFramework::TakeSingletonSlot;

// TouchZoneBase

Camera* TouchZoneBase::GetCamera() const {
    return cameraComponent ? cameraComponent.Get() : Camera::Main();
}

// With neither an own camera nor a main one, the zone contains no point.
bool TouchZoneBase::ContainsScreenPoint(Vec2 a_f2ScreenPoint) const {
    const Camera* camera = GetCamera();
    return camera && _ContainsScreenPoint(a_f2ScreenPoint, *camera);
}

// `touch` is written only when the finger is found; on false it keeps what the caller had in it.
bool TouchUtility::TryGetTouchByFingerId(int id, Touch& touch) {
    for (const Touch& candidate : Input::Touches()) {
        if (candidate.finger == id) {
            touch = candidate;
            return true;
        }
    }
    return false;
}

// TouchButtonController: layers and order

void TouchButtonController::SetTouchSortingLayerName(const std::string& value) {
    // An unchanged name returns early and so spares the scheduler a new sort. An unknown name
    // gives ID -1, which sorts behind every listed layer.
    if (value == touchSortingLayerName) return;
    touchSortingLayerName = value;
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(value);
    TouchControllerScheduler::OnUpdateSorting(*this);
}

// An ID outside the layer list is kept as it is, while the name becomes empty.
void TouchButtonController::SetTouchSortingLayerID(int value) {
    if (value == touchSortingLayerID) return;
    touchSortingLayerID = value;
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(value);
    TouchControllerScheduler::OnUpdateSorting(*this);
}

void TouchButtonController::SetTouchSortingOrder(int value) {
    if (value == touchSortingOrder) return;
    touchSortingOrder = value;
    TouchControllerScheduler::OnUpdateSorting(*this);
}

// The name is the source here and the ID is recomputed from it; AccordTouchLayerNameToID goes the
// other way.
void TouchButtonController::AccordTouchLayerIDToName() {
    touchSortingLayerID = TouchLayer::TouchLayerNameToID(touchSortingLayerName);
}

void TouchButtonController::AccordTouchLayerNameToID() {
    touchSortingLayerName = TouchLayer::TouchLayerIDToName(touchSortingLayerID);
}

// TouchButtonController: life

void TouchButtonController::Start() {
    // The name decides at start: IDs are list positions and may have shifted since this one was
    // stored.
    AccordTouchLayerIDToName();
    // The result settles who drives the controller. Once registered, its own Update does nothing,
    // so it is not updated twice in a frame.
    manageByScheduler = TouchControllerScheduler::TryToRegister(*this);
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnStart) TryToTouch_DontNeedATap();
}

void TouchButtonController::OnEnable() {
    EnableStep();
}

// The claim has to be dropped before the controller goes away, or the usage manager would still
// list it and CancelOtherUsedTouches could call into it.
void TouchButtonController::OnDestroy() {
    CancelTouch();
    TouchControllerScheduler::TryToUnregister(*this);
}

void TouchButtonController::Update() {
    if (!manageByScheduler) UpdateController();
}

// In the OnEnable start mode, this makes one attempt to take a touch that is already down. If it
// fails, TryToStart asks for a fresh tap from then on.
void TouchButtonController::EnableStep() {
    if (touchStartMode == ETouchStartMode::MustTapButDontNeedToOnEnable) TryToTouch_DontNeedATap();
    buttonEnabled = true;
}

// TouchButtonController: the update

void TouchButtonController::UpdateController() {
    // A controller without a button counts as enabled. buttonEnabled holds the state last acted
    // on, so the enable or disable step runs on a change and not at each update.
    const bool enabled = !controlledButton || controlledButton->Enabled();
    if (enabled != buttonEnabled) {
        if (enabled) {
            EnableStep();
        } else {
            OnButtonDisable();
        }
    }
    if (buttonEnabled) UpdateTouch();
    // Raised even while the button is disabled.
    afterUpdate.Raise();
}

void TouchButtonController::UpdateTouch() {
    // Clicks add up only while each follows the last within clickRemanenceDuration. With 0.3 s and
    // two clicks needed, a second tap after 0.2 s makes the count 2 and starts the touch; after
    // 0.5 s the count has gone back to 0, so that tap counts as the first again.
    if (timeSinceLastClick >= clickCountRules.clickRemanenceDuration) {
        numberOfClick = 0;
    } else {
        timeSinceLastClick += Time::Delta();
    }
    if (touched) {
        hold.holdDuration += Time::Delta();
    } else {
        TryToStart();
        if (!touched) return;
    }
    // FollowTouch runs before the swipe state is refreshed, so its swipe rules see the state left
    // by the previous update. A swipe is therefore announced through onSwipe one update before it
    // ends or cancels the touch.
    const bool valid = FollowTouch();
    const Vec2 moved = currentTouchInfos.touchPosition - currentTouchInfos.startTouchPosition;
    // Compares squares to avoid a root. With minDistance 20, a move of (12, 16) gives 144 + 256 =
    // 400, which just reaches 20 * 20. Moving back towards the start can turn the swipe off again.
    const bool nowSwiping = touched && glm::dot(moved, moved) >= swipe.minDistance * swipe.minDistance;
    if (nowSwiping != swiping) {
        swiping = nowSwiping;
        SendSwipeEvent(currentTouchInfos.touchIndex);
    }
    if (!valid) EndTouch();
}

// No zones at all means the whole screen. An empty reference counts as covering every point in
// either list, and an exclusion wins over an inclusion.
bool TouchButtonController::ZoneContains(Vec2 point) const {
    bool inside = touchZones.empty();
    for (const auto& zone : touchZones) {
        if (!zone || zone->ContainsScreenPoint(point)) {
            inside = true;
            break;
        }
    }
    if (!inside) return false;
    for (const auto& zone : touchZonesExcluded) {
        if (!zone || zone->ContainsScreenPoint(point)) return false;
    }
    return true;
}

bool TouchButtonController::CanTheTouchBeUsed(int index) const {
    return !TouchUsageManager::IsTouchUsedExclusively(index);
}

// Returns the first match, fingers in input order before the mouse. Beginning wants a touch that
// starts in this update; Held wants one already down, so a finger still in its Began phase does
// not qualify.
std::optional<TouchButtonController::Candidate> TouchButtonController::FindCandidate(Look look) const {
    auto accept = [&](ETouchInstigator instigator, int index, Vec2 point) -> std::optional<Candidate> {
        if (ZoneContains(point) && CanTheTouchBeUsed(index)) return Candidate{instigator, index, point};
        return std::nullopt;
    };
    if (TouchUtility::MultiTouchEnabled()) {
        for (const Touch& touch : Input::Touches()) {
            const bool wanted = look == Look::Beginning
                                    ? touch.phase == TouchPhase::Began
                                    : touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
            if (!wanted) continue;
            // Finger ID and mouse button share one index space in the usage manager: an exclusive
            // claim on finger 0 also blocks mouse button 0.
            if (auto found = accept(ETouchInstigator::Finger, touch.finger, touch.position)) return found;
        }
    }
    for (const int button : clickFilter.mouseButtons) {
        // The engine's pointer is finger 0: its first mouse button.
        if (button != 0) continue;
        const bool wanted = look == Look::Beginning ? Input::PointerDown() : Input::PointerHeld();
        if (!wanted) continue;
        if (auto found = accept(ETouchInstigator::Mouse, button, Input::PointerPosition())) return found;
    }
    return std::nullopt;
}

void TouchButtonController::TryToStart() {
    if (touchStartMode == ETouchStartMode::DontNeedToTap) {
        TryToTouch_DontNeedATap();
    } else {
        TryToTouch_NeedATap();
    }
}

bool TouchButtonController::TryToTouch_NeedATap() {
    const std::optional<Candidate> found = FindCandidate(Look::Beginning);
    if (!found) return false;
    // Start and current position begin equal, so the swipe distance is zero. The record is
    // overwritten even when more clicks are still needed.
    currentTouchInfos = {found->instigator, found->index, found->position, found->position};
    return AddClickAndMaybeStart();
}

// No new tap is needed, but the click count still applies. In DontNeedToTap mode a held touch adds
// one click per update, so with three needed it starts on the third, provided the count does not
// expire in between.
bool TouchButtonController::TryToTouch_DontNeedATap() {
    const std::optional<Candidate> held = FindCandidate(Look::Held);
    if (!held) return false;
    currentTouchInfos = {held->instigator, held->index, held->position, held->position};
    return AddClickAndMaybeStart();
}

void TouchButtonController::AddClick() {
    ++numberOfClick;
    timeSinceLastClick = 0;
}

bool TouchButtonController::EnoughClick() const {
    return numberOfClick >= clickCountRules.numberOfClickNeeded;
}

bool TouchButtonController::AddClickAndMaybeStart() {
    AddClick();
    if (!EnoughClick()) return false;
    StartTouch();
    return true;
}

void TouchButtonController::StartTouch() {
    // An index still held from an earlier touch is let go first, so that it cannot stay claimed for ever.
    LetGoOfTouch();
    UseTouch();
    hold.holdDuration = 0;
    touched = true;
    touchHasBeenCanceled = false;
    // Pressed last, so that code reacting to the press finds the touch already claimed and marked
    // as started.
    if (controlledButton) controlledButton->Press();
}

// Returns false when the touch must end, with the reason in touchEndType. The order matters: a
// lost touch comes first, then the cancelation rules, then the end rules. A lost touch leaves
// touchPosition at its last known value, which EndTouch uses for its zone test.
bool TouchButtonController::FollowTouch() {
    bool valid = false;
    if (currentTouchInfos.touchInstigator == ETouchInstigator::Finger) {
        Touch touch;
        if (TouchUtility::TryGetTouchByFingerId(currentTouchInfos.touchIndex, touch) && !touch.IsOver()) {
            valid = true;
            currentTouchInfos.touchPosition = touch.position;
        }
    } else if (Input::PointerHeld()) {
        valid = true;
        currentTouchInfos.touchPosition = Input::PointerPosition();
    }
    if (!valid) {
        touchEndType = ETouchEndType::Release;
        return false;
    }
    bool canceled = false;
    if (touchCancelationMode == ETouchCancelationMode::CancelWhenCursorOutOfZone &&
        !ZoneContains(currentTouchInfos.touchPosition)) {
        touchEndType = ETouchEndType::Release;
        canceled = true;
    } else if (touchCancelationMode == ETouchCancelationMode::CancelWhenSwiped && swiping) {
        touchEndType = ETouchEndType::Swipe;
        canceled = true;
    }
    if (canceled) {
        // This flag, not touchEndType, makes EndTouch cancel the button: leaving the zone also
        // reports Release.
        touchHasBeenCanceled = true;
        return false;
    }
    if ((touchEndMode == ETouchEndMode::EndOnSwipe || touchEndMode == ETouchEndMode::EndOnSwipeOrOnRelease) &&
        swiping) {
        touchEndType = ETouchEndType::Swipe;
        return false;
    }
    if (touchEndMode == ETouchEndMode::EndOnHold && HasHeldTheCurrentTouchLongEnough()) {
        touchEndType = ETouchEndType::Hold;
        return false;
    }
    return true;
}

void TouchButtonController::EndTouch() {
    // Let go before the search below: the controller's own exclusive claim would otherwise make
    // FindCandidate reject that index.
    LetGoOfTouch();
    touched = false;
    if (touchTransfertMode == ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd && CanTransfertCurrentTouch()) {
        if (const std::optional<Candidate> held = FindCandidate(Look::Held)) {
            const TouchInfos previous = currentTouchInfos;
            currentTouchInfos = {held->instigator, held->index, held->position, held->position};
            AddClick();
            if (EnoughClick()) {
                // The button stays pressed: only the followed touch changes.
                UseTouch();
                hold.holdDuration = 0;
                touched = true;
                touchHasBeenCanceled = false;
                return;
            }
            // Not enough clicks for the new touch, so the old record comes back: the zone test and
            // the cancelling of other users below must refer to the touch that ended.
            currentTouchInfos = previous;
        }
    }
    // A touch succeeds only if it ended the way its mode asks. In EndOnHold, for instance, lifting
    // the finger early gives Release instead of Hold, and the button is cancelled.
    bool success = !touchHasBeenCanceled;
    if (success) {
        switch (touchEndMode) {
            case ETouchEndMode::EndOnSwipe: success = touchEndType == ETouchEndType::Swipe; break;
            case ETouchEndMode::EndOnHold: success = touchEndType == ETouchEndType::Hold; break;
            case ETouchEndMode::EndOnRelease:
            case ETouchEndMode::EndOnSwipeOrOnRelease:
                success = touchCancelationMode != ETouchCancelationMode::CancelWhenReleaseOutOfZone ||
                          ZoneContains(currentTouchInfos.touchPosition);
                break;
        }
    }
    if (success) {
        if (touchUsageMode == ETouchUsageMode::CancelOtherTouchOnRelease) {
            TouchUsageManager::CancelOtherUsedTouches(currentTouchInfos.touchIndex, *this, true);
        }
        if (controlledButton) controlledButton->Release();
    } else if (controlledButton) {
        controlledButton->Cancel();
    }
    // Comes after the button call, so listeners hear that the swipe is over once the button has
    // been released or cancelled.
    StopSwipe();
}

void TouchButtonController::UseTouch() {
    TouchUsageManager::StartUseTouch(currentTouchInfos.touchIndex, *this,
                                     touchUsageMode == ETouchUsageMode::UseTouchExclusively);
    usedTouchIndex = currentTouchInfos.touchIndex;
    useCurrentTouch = true;
}

void TouchButtonController::LetGoOfTouch() {
    // The index registered, which the record may no longer name once another touch has been taken.
    if (!useCurrentTouch) return;
    TouchUsageManager::StopUseTouch(usedTouchIndex, *this);
    useCurrentTouch = false;
}

void TouchButtonController::StartSwipe() {
    if (swiping) return;
    swiping = true;
    SendSwipeEvent(currentTouchInfos.touchIndex);
}

void TouchButtonController::StopSwipe() {
    if (!swiping) return;
    swiping = false;
    SendSwipeEvent(currentTouchInfos.touchIndex);
}

// `swiping` must already hold its new value, since that is what the event passes on.
void TouchButtonController::SendSwipeEvent(int touchIndex) {
    currentTouchInfos.touchIndex = touchIndex;
    onSwipe.Raise(swiping);
}

// The button's Cancel is called even if no touch was in progress. Clearing buttonEnabled makes the
// next UpdateController with an enabled button go through EnableStep again.
void TouchButtonController::CancelTouch() {
    LetGoOfTouch();
    touched = false;
    if (controlledButton) controlledButton->Cancel();
    StopSwipe();
    numberOfClick = 0;
    timeSinceLastClick = 0;
    buttonEnabled = false;
}

// Takes the given touch without checking zones, exclusive claims or the click count. The current
// touch is cancelled first, and stays so if the index is not down. Index 0 may fall back to the
// mouse when that button is listed and held.
void TouchButtonController::ForceStartTouch(int a_iTouchIndex, bool a_bForceSwipe) {
    CancelTouch();
    std::optional<Candidate> found;
    if (TouchUtility::MultiTouchEnabled()) {
        Touch touch;
        if (TouchUtility::TryGetTouchByFingerId(a_iTouchIndex, touch) && !touch.IsOver()) {
            found = Candidate{ETouchInstigator::Finger, a_iTouchIndex, touch.position};
        }
    }
    const bool listed = std::ranges::find(clickFilter.mouseButtons, a_iTouchIndex) != clickFilter.mouseButtons.end();
    if (!found && a_iTouchIndex == 0 && listed && Input::PointerHeld()) {
        found = Candidate{ETouchInstigator::Mouse, 0, Input::PointerPosition()};
    }
    if (!found) return;
    currentTouchInfos = {found->instigator, found->index, found->position, found->position};
    // Every other user of this index is cancelled, whatever its order, before this controller
    // claims it.
    TouchUsageManager::CancelOtherUsedTouches(a_iTouchIndex, *this, false);
    StartTouch();
    if (a_bForceSwipe) StartSwipe();
}

// TouchControllerScheduler

void TouchControllerScheduler::Awake() {
    TakeSingletonSlot(ms_oInstance, *this);
}

void TouchControllerScheduler::OnDestroy() {
    ReleaseSingletonSlot(ms_oInstance, *this);
}

// There is no check for duplicates: a controller registered twice would be updated twice per
// frame.
bool TouchControllerScheduler::TryToRegister(TouchButtonController& controller) {
    if (!ms_oInstance) return false;
    ms_oInstance->touchControllersSortedByPriorities.emplace_back(&controller);
    ms_oInstance->isSortingDirty = true;
    return true;
}

bool TouchControllerScheduler::TryToUnregister(TouchButtonController& controller) {
    if (!ms_oInstance) return false;
    // Empty references are swept out as well. Erasing keeps the order, so no new sort is needed.
    std::erase_if(ms_oInstance->touchControllersSortedByPriorities,
                  [&](const Ref<TouchButtonController>& entry) { return !entry || entry.Get() == &controller; });
    return true;
}

void TouchControllerScheduler::OnUpdateSorting(TouchButtonController& /*controller*/) {
    if (ms_oInstance) ms_oInstance->SetSortingDirty();
}

void TouchControllerScheduler::Update() {
    if (isSortingDirty) {
        // Empty references must go before the sort, because the comparison dereferences both
        // entries.
        std::erase_if(touchControllersSortedByPriorities, [](const auto& entry) { return !entry; });
        // The layer outweighs the order: layer 1 with order 0 comes before layer 0 with order 9.
        // Equal entries keep their existing sequence because the sort is stable.
        std::ranges::stable_sort(touchControllersSortedByPriorities, [](const auto& a, const auto& b) {
            if (a->TouchSortingLayerID() != b->TouchSortingLayerID()) {
                return a->TouchSortingLayerID() > b->TouchSortingLayerID();
            }
            return a->TouchSortingOrder() > b->TouchSortingOrder();
        });
        isSortingDirty = false;
    }
    // A handler may register or destroy controllers, so the walk goes over a copy.
    const std::vector<Ref<TouchButtonController>> snapshot = touchControllersSortedByPriorities;
    for (const auto& controller : snapshot) {
        // The copy holds references, so a controller destroyed earlier in this walk tests as empty
        // and is skipped.
        if (controller && controller->node().ActiveInTree()) controller->UpdateController();
    }
}

// TouchLayer

TouchLayer& TouchLayer::Instance() {
    // Created on first use, so layer lookups need no prepared node.
    if (!ms_oInstance) ms_oInstance = Node::Create("TouchLayer").Add<TouchLayer>();
    return *ms_oInstance;
}

void TouchLayer::Awake() {
    TakeSingletonSlot(ms_oInstance, *this);
}

// Has to run after each change to the name list, or the lookup by name returns old positions. If a
// name occurs twice, emplace keeps the lower position.
void TouchLayer::Reindex() {
    touchLayerIDByName.clear();
    for (int i = 0; i < static_cast<int>(touchLayerNames.size()); ++i)
        touchLayerIDByName.emplace(touchLayerNames[i], i);
}

int TouchLayer::TouchLayerNameToID(const std::string& name) {
    const TouchLayer& layers = Instance();
    const auto found = layers.touchLayerIDByName.find(name);
    return found == layers.touchLayerIDByName.end() ? -1 : found->second;
}

std::string TouchLayer::TouchLayerIDToName(int id) {
    const TouchLayer& layers = Instance();
    if (id < 0 || id >= static_cast<int>(layers.touchLayerNames.size())) return "";
    return layers.touchLayerNames[id];
}

// The last position is the top, as higher IDs are updated first. Adding A to A, B, C gives B, C,
// A: A moves from 0 to 2 and the others drop by one. An existing layer is thus moved, not
// duplicated.
void TouchLayer::AddLayerOnTop(const std::string& name) {
    TouchLayer& layers = Instance();
    std::erase(layers.touchLayerNames, name);
    layers.touchLayerNames.push_back(name);
    layers.Reindex();
}

void TouchLayer::RemoveLayer(const std::string& name) {
    TouchLayer& layers = Instance();
    std::erase(layers.touchLayerNames, name);
    layers.Reindex();
}

// TouchUsageManager

void TouchUsageManager::Awake() {
    TakeSingletonSlot(ms_oInstance, *this);
}

void TouchUsageManager::OnDestroy() {
    ReleaseSingletonSlot(ms_oInstance, *this);
}

// An exclusive user goes into both collections, so CancelOtherUsedTouches, which reads only
// usedTouches, reaches it too. Without a manager no claims are recorded and touches are shared.
void TouchUsageManager::StartUseTouch(int a_iFingerId, TouchButtonController& controller, bool a_bExclusively) {
    if (!ms_oInstance) return;
    ms_oInstance->usedTouches.Add(a_iFingerId, &controller);
    if (a_bExclusively) ms_oInstance->usedExclusivelyTouches.Add(a_iFingerId, &controller);
}

void TouchUsageManager::StopUseTouch(int a_iFingerId, TouchButtonController& controller) {
    if (!ms_oInstance) return;
    ms_oInstance->usedTouches.Remove(a_iFingerId, &controller);
    ms_oInstance->usedExclusivelyTouches.Remove(a_iFingerId, &controller);
}

// Does not tell users apart: a controller's own claim also answers true.
bool TouchUsageManager::IsTouchUsedExclusively(int a_iFingerId) {
    return ms_oInstance && ms_oInstance->usedExclusivelyTouches.GetValues(a_iFingerId) != nullptr;
}

void TouchUsageManager::CancelOtherUsedTouches(int a_iFingerId, TouchButtonController& caller,
                                               bool a_bOnlyThoseWithLesserPriority) {
    if (!ms_oInstance) return;
    const auto* users = ms_oInstance->usedTouches.GetValues(a_iFingerId);
    if (!users) return;
    // CancelTouch calls back into StopUseTouch, which removes entries from this very collection,
    // so the loop needs a copy.
    const std::vector<TouchButtonController*> snapshot(users->begin(), users->end());
    for (TouchButtonController* user : snapshot) {
        if (user == &caller) continue;
        // With the option on, only users of a greater order are cancelled.
        if (!a_bOnlyThoseWithLesserPriority || user->TouchSortingOrder() > caller.TouchSortingOrder()) {
            user->CancelTouch();
        }
    }
}

}  // namespace VornButton
