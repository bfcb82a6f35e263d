/*
 * Turns the touches of each frame into calls on pointer handlers. A Press follows one finger from
 * Begin through Move to End and remembers which nodes took the down event and the drag. Send calls
 * the handlers of one node, and Bubble repeats that upwards until one takes the event. Hover keeps
 * enter and exit in step with the node under the finger.
 */
#include "engine/ui/router.h"

#include "engine/core/screen.h"

namespace ui {
namespace {

// Scaled by the screen's density: at 160 dots per inch a drag starts beyond 8 pixels.
constexpr float kDragThresholdInches = 0.05f;

using Callback = void (PointerHandler::*)(const Pointer&);

PointerHandler* AsHandler(Component& component) {
    return component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

/// To every handler on the node; answers whether one took it.
bool Send(Node* node, Callback callback, const Pointer& pointer) {
    if (!node) return false;
    bool taken = false;
    // A handler may add and remove components. Those removed stay in memory until the frame ends.
    for (size_t i = 0; i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        PointerHandler* handler = AsHandler(component);
        if (!handler) continue;
        // The handlers share one pointer, so each starts with the flag cleared. One that takes the
        // event does not keep it from the others on the node.
        pointer.passedOn = false;
        Guarded(&component, [&] { (handler->*callback)(pointer); });
        taken |= !pointer.passedOn;
    }
    return taken;
}

/// Upwards from a node until one takes it, but not beyond `last`.
Ref<Node> Bubble(Ref<Node> node, Callback callback, const Pointer& pointer, const Node* last = nullptr) {
    while (node) {
        if (Send(node.Get(), callback, pointer)) return node;
        // The node is tested again because a handler may have destroyed it.
        node = node && node != last ? node->Parent() : nullptr;
    }
    return nullptr;
}

}  // namespace

Node* NearestHandler(Node* node) {
    for (; node; node = node->Parent()) {
        if (std::ranges::any_of(node->Components(), [](const auto& component) { return AsHandler(*component); })) break;
    }
    return node;
}

void Router::Add(Canvas& canvas) {
    // Also drops canvases that are gone, and keeps a canvas from being listed twice.
    std::erase_if(canvases, [&canvas](const Ref<Canvas>& known) { return !known || known == &canvas; });
    canvases.emplace_back(canvas);
}

void Router::Layout() {
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsRunning()) canvas->Fit();
    }
}

void Router::RoutePointers() {
    // Fingers still down after this have no press, and are ignored until they touch anew.
    if (std::exchange(cancelAll, false)) {
        for (Press& press : presses) End(press, false);
        presses.clear();
    }
    if (!Input::DeviceTouches().empty()) Layout();  // a camera may have moved in the fixed steps

    for (const Touch& touch : Input::DeviceTouches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto press = std::ranges::find(presses, touch.finger, [](const Press& p) { return p.pointer.finger; });
        if (press == presses.end()) continue;
        press->pointer.position = touch.position;
        press->pointer.delta = touch.delta;
        Move(*press);
        if (!touch.IsOver()) continue;
        // A touch that is over in another way gets its release but no click.
        End(*press, touch.phase == TouchPhase::Ended);
        presses.erase(press);
    }
}

void Router::Begin(const Touch& touch) {
    Press& press =
        presses.emplace_back(Press{{touch.finger, touch.position, {}, touch.position}, HitTest(touch.position)});
    Hover(press, press.target.Get());
    press.taker = Bubble(press.target, &PointerHandler::OnPointerDown, press.pointer);
}

void Router::Move(Press& press) {
    const Pointer& pointer = press.pointer;
    Hover(press, HitTest(pointer.position));
    // The drag is offered once per press; if no node takes it then, none gets it later.
    if (!press.moved && glm::distance(pointer.position, pointer.pressPosition) > kDragThresholdInches * Screen::Dpi()) {
        press.moved = true;
        press.dragged = Bubble(press.target, &PointerHandler::OnDragBegin, pointer);
        // When a list takes the drag from a button, the button gets its release at once, and End
        // then sends no click.
        if (press.dragged && press.dragged != press.taker) Release(press);
    }
    if (pointer.delta != Vec2{}) Send(press.dragged.Get(), &PointerHandler::OnDrag, pointer);
}

void Router::Hover(Press& press, Node* now) {
    Node* const before = std::exchange(press.over, now).Get();
    if (before == now) return;
    // From the inside out, up to the first node that holds both the old and the new one: that node
    // and those above it hear nothing.
    for (Node* left = before; left && !(now && now->IsWithin(*left)); left = left->Parent()) {
        Send(left, &PointerHandler::OnPointerExit, press.pointer);
    }
    for (Node* entered = now; entered && !(before && before->IsWithin(*entered)); entered = entered->Parent()) {
        Send(entered, &PointerHandler::OnPointerEnter, press.pointer);
    }
}

void Router::Release(Press& press) {
    if (std::exchange(press.released, true)) return;
    if (press.taker) {
        Send(press.taker.Get(), &PointerHandler::OnPointerUp, press.pointer);
    } else {
        Bubble(press.target, &PointerHandler::OnPointerUp, press.pointer);
    }
}

void Router::End(Press& press, bool mayClick) {
    const Ref<Node> widget = NearestHandler(press.target.Get());
    // Decided before Release, which sets `released`.
    const bool clicks = mayClick && !press.released && widget && widget == NearestHandler(press.over.Get());
    Release(press);
    // The click climbs no further than the node that took the press.
    if (clicks) Bubble(widget, &PointerHandler::OnPointerClick, press.pointer, press.taker.Get());
    Send(press.dragged.Get(), &PointerHandler::OnDragEnd, press.pointer);
    Hover(press, nullptr);
}

}  // namespace ui
