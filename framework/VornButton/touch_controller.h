#pragma once

#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "framework/VornButton/button.h"
#include "framework/VornButton/multi_value_dictionary.h"

class Camera;

namespace VornButton {

/// One area that a touch controller watches. Screen points are pixels from the bottom left.
class TouchZoneBase : public Component {
public:
    Ref<Camera> cameraComponent;  // none: the main camera

    Camera* GetCamera() const;
    /// False when there is no camera to see through.
    bool ContainsScreenPoint(Vec2 a_f2ScreenPoint) const;
    /// The editor's outline; nothing here.
    virtual void DisplayGizmos(Camera* /*camera*/) const {}

protected:
    virtual bool _ContainsScreenPoint(Vec2 a_f2ScreenPoint, const Camera& a_rCamera) const = 0;
};

/// Follows one finger or mouse button that starts in its area, and presses its button with it.
class TouchButtonController : public Component {
public:
    enum class ETouchStartMode {
        MustTap = 0,
        DontNeedToTap = 1,
        MustTapButDontNeedToOnEnable = 2,
        MustTapButDontNeedToOnStart = 3
    };
    enum class ETouchUsageMode { UseTouchExclusively = 0, DontUseTouchExclusively = 1, CancelOtherTouchOnRelease = 2 };
    enum class ETouchEndMode { EndOnRelease = 0, EndOnSwipe = 1, EndOnSwipeOrOnRelease = 2, EndOnHold = 3 };
    enum class ETouchCancelationMode {
        CancelWhenReleaseOutOfZone = 0,
        CancelWhenCursorOutOfZone = 1,
        CancelWhenSwiped = 2,
        NeverCancel = 3
    };
    enum class ETouchTransfertMode { SelectAnOtherValidTouchOnTouchEnd = 0, DontTransfertTouch = 1 };
    enum class ETouchEndType { Release = 0, Swipe = 1, Hold = 2 };
    enum class ETouchInstigator { Mouse = 0, Finger = 1 };

    struct SwipeParameters {
        float minDistance = 5;  // pixels
    };
    struct HoldParameters {
        float minimumHoldDuration = 0.5f;
        float holdDuration = 0;
    };
    struct ClickCountRules {
        int numberOfClickNeeded = 1;
        float clickRemanenceDuration = 0.1f;
    };
    struct ClickFilter {
        std::vector<int> mouseButtons{0};
    };
    struct TouchInfos {
        ETouchInstigator touchInstigator = ETouchInstigator::Mouse;
        int touchIndex = -1;
        Vec2 touchPosition;
        Vec2 startTouchPosition;
    };

    Event<bool> onSwipe;
    Event<> afterUpdate;

    Ref<Button> controlledButton;
    ETouchStartMode touchStartMode = ETouchStartMode::MustTap;
    ETouchUsageMode touchUsageMode = ETouchUsageMode::UseTouchExclusively;
    ETouchEndMode touchEndMode = ETouchEndMode::EndOnRelease;
    ETouchCancelationMode touchCancelationMode = ETouchCancelationMode::CancelWhenReleaseOutOfZone;
    ETouchTransfertMode touchTransfertMode = ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd;
    SwipeParameters swipe;
    HoldParameters hold;
    ClickCountRules clickCountRules;
    ClickFilter clickFilter;
    std::vector<Ref<TouchZoneBase>> touchZones;
    std::vector<Ref<TouchZoneBase>> touchZonesExcluded;

    // Scene values; change them through the setters once the controller runs.
    std::string touchSortingLayerName;
    int touchSortingOrder = 0;

    const std::string& TouchSortingLayerName() const { return touchSortingLayerName; }
    void SetTouchSortingLayerName(const std::string& value);
    int TouchSortingLayerID() const { return touchSortingLayerID; }
    void SetTouchSortingLayerID(int value);
    int TouchSortingOrder() const { return touchSortingOrder; }
    void SetTouchSortingOrder(int value);
    void AccordTouchLayerIDToName();
    void AccordTouchLayerNameToID();

    Vec2 StartTouchPosition() const { return currentTouchInfos.startTouchPosition; }
    Vec2 CurrentTouchPosition() const { return currentTouchInfos.touchPosition; }
    int CurrentTouchIndex() const { return currentTouchInfos.touchIndex; }
    float TouchDistanceFromStart() const { return glm::length(CurrentTouchPosition() - StartTouchPosition()); }
    Vec3 TouchMovementFromStart() const { return WithZ(CurrentTouchPosition() - StartTouchPosition(), 0); }
    bool IsSwiping() const { return swiping; }
    bool IsTouched() const { return touched; }
    bool ManagedByScheduler() const { return manageByScheduler; }

    void ForceStartTouch(int a_iTouchIndex, bool a_bForceSwipe);
    void UpdateController();
    /// Cancels the followed touch; another controller does this through the usage manager.
    void CancelTouch();

    bool ZoneContains(Vec2 screenPoint) const;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { CancelTouch(); }
    void OnDestroy() override;
    void Update() override;

    struct Candidate {
        ETouchInstigator instigator;
        int index;
        Vec2 position;
    };
    enum class Look { Beginning, Held };

    std::optional<Candidate> FindCandidate(Look look) const;
    bool CanTheTouchBeUsed(int index) const;
    /// One tap more; the touch starts once there are enough.
    bool AddClickAndMaybeStart();
    void AddClick();
    bool EnoughClick() const;
    void TryToStart();
    /// A touch that begins in the zone this frame counts a tap.
    bool TryToTouch_NeedATap();
    /// So does one that is already down in the zone.
    bool TryToTouch_DontNeedATap();
    void UpdateTouch();
    bool CanTransfertCurrentTouch() const { return touchEndType == ETouchEndType::Release; }
    bool HasHeldTheCurrentTouchLongEnough() const { return hold.holdDuration >= hold.minimumHoldDuration; }
    void SendSwipeEvent(int touchIndex);
    void OnButtonDisable() { CancelTouch(); }
    void StartTouch();
    bool FollowTouch();
    void EndTouch();
    void UseTouch();
    void LetGoOfTouch();
    void StartSwipe();
    void StopSwipe();
    void EnableStep();

    TouchInfos currentTouchInfos;
    bool touched = false;
    int numberOfClick = 0;
    float timeSinceLastClick = 0;
    bool touchHasBeenCanceled = false;
    ETouchEndType touchEndType = ETouchEndType::Release;
    bool buttonEnabled = false;
    bool useCurrentTouch = false;
    int usedTouchIndex = -1;
    bool manageByScheduler = false;
    bool swiping = false;
    int touchSortingLayerID = 0;
};

/// Updates every controller once a frame, the highest layer and order first, so that it picks a new finger first.
class TouchControllerScheduler : public Component {
public:
    static inline Ref<TouchControllerScheduler> ms_oInstance;

    static bool TryToRegister(TouchButtonController& controller);
    static bool TryToUnregister(TouchButtonController& controller);
    static void OnUpdateSorting(TouchButtonController& controller);
    void SetSortingDirty() { isSortingDirty = true; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    std::vector<Ref<TouchButtonController>> touchControllersSortedByPriorities;
    bool isSortingDirty = false;
};

/// Named touch layers; a layer's id is its place in the list.
class TouchLayer : public Component {
public:
    static inline Ref<TouchLayer> ms_oInstance;

    static TouchLayer& Instance();
    static int TouchLayerNameToID(const std::string& name);
    static std::string TouchLayerIDToName(int id);
    static void AddLayerOnTop(const std::string& name);
    static void RemoveLayer(const std::string& name);

private:
    void Awake() override;
    void Reindex();

    std::map<std::string, int> touchLayerIDByName;
    std::vector<std::string> touchLayerNames;
};

/// Who uses which touch index, and who uses it alone.
class TouchUsageManager : public Component {
public:
    static inline Ref<TouchUsageManager> ms_oInstance;

    static void StartUseTouch(int a_iFingerId, TouchButtonController& controller, bool a_bExclusively);
    static void StopUseTouch(int a_iFingerId, TouchButtonController& controller);
    static bool IsTouchUsedExclusively(int a_iFingerId);
    static void CancelOtherUsedTouches(int a_iFingerId, TouchButtonController& caller,
                                       bool a_bOnlyThoseWithLesserPriority);

private:
    void Awake() override;
    void OnDestroy() override;

    using Users = MultiValueDictionary<int, TouchButtonController*>;
    Users usedTouches;
    Users usedExclusivelyTouches;
};

/// The engine's touches as the controllers read them.
struct TouchUtility {
    static bool MultiTouchEnabled() { return Input::MultiTouch(); }
    static bool TryGetTouchByFingerId(int id, Touch& touch);
};

}  // namespace VornButton
