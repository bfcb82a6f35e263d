/*
 * Turns a swipe into a drag and moves an object along with it. The handle starts a drag when the
 * touch controller reports a swipe and ends it on the button's up event, not when the swipe flag
 * falls. The mover records an offset at drag start and applies it in each late update while the
 * handle is dragging.
 */
#include "framework/VornButton/dragging.h"

#include "engine/render/camera.h"

namespace VornButton {

void DraggingHandle::Start() {
    if (touchButtonController) {
        touchButtonController->onSwipe.Subscribe(*this, [this](bool swiping) {
            if (swiping && !dragging) StartDragging();
        });
    }
    if (button) {
        button->onUp.Subscribe(*this, [this] {
            if (!dragging) return;
            dragging = false;
            onStopDragging.Raise(*this);
        });
    }
    // Catches a swipe that began before this subscription existed.
    if (touchButtonController && touchButtonController->IsSwiping() && !dragging) StartDragging();
}

void DraggingHandle::OnDestroy() {
    if (touchButtonController) touchButtonController->onSwipe.Unsubscribe(*this);
    if (button) button->onUp.Unsubscribe(*this);
}

void DraggingHandle::StartDragging() {
    // Set before the event is raised, so listeners that ask IsDragging get true.
    dragging = true;
    onStartDragging.Raise(*this);
}

void DraggingHandle::GiveToTouch(int index) {
    if (touchButtonController) touchButtonController->ForceStartTouch(index, true);
}

void DraggingHandle::ForceDraggingStart() {
    if (dragging || !touchButtonController) return;
    const float kept = touchButtonController->swipe.minDistance;
    // Zero distance applies to this one extra update only, then the configured value returns. The
    // drag itself still starts through the onSwipe subscription made in Start.
    touchButtonController->swipe.minDistance = 0;
    touchButtonController->UpdateController();
    touchButtonController->swipe.minDistance = kept;
}

void DraggingMover::Start() {
    if (!draggingMovementCamera) draggingMovementCamera = Camera::Main();
    if (draggingHandle) {
        draggingHandle->onStartDragging.Subscribe(*this, [this](DraggingHandle&) { DragStart(); });
        if (draggingHandle->IsDragging()) DragStart();
    }
}

void DraggingMover::OnDestroy() {
    if (draggingHandle) draggingHandle->onStartDragging.Unsubscribe(*this);
}

void DraggingMover::DragStart() {
    if (!draggingHandle || !transformToDrag || !draggingMovementCamera) return;
    // Screen-space gap between finger and object: a touch at (110, 60) on an object at (100, 50)
    // gives (10, 10). With the finger later at (150, 60), LateUpdate aims for (140, 50).
    dragOffset = draggingHandle->DraggingStartPosition() -
                 XY(draggingMovementCamera->WorldToScreen(transformToDrag->Position()));
}

void DraggingMover::LateUpdate() {
    if (!IsDragging() || !transformToDrag || !draggingMovementCamera) return;
    const Vec2 target = draggingHandle->DraggingPosition() - dragOffset;
    const float depth = draggingMovementCamera->WorldToScreen(transformToDrag->Position()).z;
    transformToDrag->SetPosition(draggingMovementCamera->ScreenToWorld({target.x, target.y, depth}));
}

}  // namespace VornButton
