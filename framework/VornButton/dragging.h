/*
 * Declares the two halves of dragging: a handle that tracks whether a drag is on and reads
 * positions from a touch controller, and a mover that follows the handle with a node. The handle's
 * position getters fall back to zero without a controller, so check IsDragging before using them.
 */
#pragma once

#include "framework/VornButton/touch_controller.h"

class Camera;

namespace VornButton {

/// Says when a touch controller's swipe becomes a drag, and where the finger is.
class DraggingHandle : public Component {
public:
    Event<DraggingHandle&> onStartDragging;
    Event<DraggingHandle&> onStopDragging;
    Ref<Button> button;
    Ref<TouchButtonController> touchButtonController;

    bool IsDragging() const { return dragging; }
    float DraggingDistance() const {
        return touchButtonController ? touchButtonController->TouchDistanceFromStart() : 0;
    }
    Vec2 DraggingMovement() const {
        return touchButtonController ? XY(touchButtonController->TouchMovementFromStart()) : Vec2{};
    }
    Vec2 DraggingPosition() const {
        return touchButtonController ? touchButtonController->CurrentTouchPosition() : Vec2{};
    }
    Vec2 DraggingStartPosition() const {
        return touchButtonController ? touchButtonController->StartTouchPosition() : Vec2{};
    }

    void GiveToTouch(int a_iTouchIndex);
    void ForceDraggingStart();

private:
    void Start() override;
    void OnDestroy() override;
    void StartDragging();

    // True from the reported swipe until the button's up event; it changes before the matching
    // event is raised.
    bool dragging = false;
};

/// Moves an object with the finger, keeping the grabbed point under it.
class DraggingMover : public Component {
public:
    Ref<DraggingHandle> draggingHandle;
    Ref<Node> transformToDrag;
    // When left empty, the main camera is taken in Start.
    Ref<Camera> draggingMovementCamera;

    Camera* DraggingMovementCamera() const { return draggingMovementCamera.Get(); }
    bool IsDragging() const { return draggingHandle && draggingHandle->IsDragging(); }
    Vec2 DragOffset() const { return dragOffset; }

private:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void DragStart();

    // In screen coordinates, from the object to the touch's start; valid for the current drag
    // only.
    Vec2 dragOffset{};
};

}  // namespace VornButton
