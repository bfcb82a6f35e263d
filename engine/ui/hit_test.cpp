/*
 * Finds the node that a pointer at a screen point lands on. The router goes over its canvases and
 * searches a tree only if its canvas is in front of the best hit so far. Each search checks what a
 * node admits before it looks below, then tries children from last to first and the node itself at
 * the end.
 */
#include <tuple>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/router.h"

namespace ui {
namespace {

bool Covers(const Node& node, Rect area, Vec2 screenPoint) {
    // A point that has no counterpart in the frame's space covers nothing.
    const auto local = FrameOf(node).FromScreen(screenPoint);
    return local && area.Contains(*local);
}

bool Catches(const Node& node, Vec2 screenPoint) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        if (!component->IsRunning()) return false;
        if (const auto* target = dynamic_cast<const Target*>(component.get()))
            return Covers(node, target->Area(), screenPoint);
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->takesPointers && Covers(node, FrameOf(node).LocalRect(), screenPoint);
    });
}

/// Whether a pointer gets as far as this node and those below it.
bool Admits(const Node& node, Vec2 screenPoint) {
    if (const Group* group = node.Get<Group>(); group && group->Enabled() && !group->blocksPointers) return false;
    const Clip* clip = node.Get<Clip>();
    return !clip || !clip->Enabled() || Covers(node, FrameOf(node).LocalRect(), screenPoint);
}

Node* Topmost(Node& node, Vec2 screenPoint) {
    if (!node.Active() || !Admits(node, screenPoint)) return nullptr;
    // Later siblings lie in front of earlier ones, and children in front of their parent. A child
    // that sticks out of its parent can still be hit, unless a clip cuts it off.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        // A nested canvas is left to the router's loop, where its own rank counts.
        if (Node* hit = child.Get<Canvas>() ? nullptr : Topmost(child, screenPoint)) return hit;
    }
    return Catches(node, screenPoint) && !node.IsDoomed() ? &node : nullptr;
}

bool AdmittedFromAbove(const Node& node, Vec2 screenPoint) {
    // Topmost starts at the canvas, so the groups and clips above a nested one are tested here.
    return !node.Parent() || (Admits(*node.Parent(), screenPoint) && AdmittedFromAbove(*node.Parent(), screenPoint));
}

bool IsLaterInTree(const Node& a, const Node& b) {
    if (b.IsWithin(a)) return false;
    if (a.IsWithin(b)) return true;
    // Both climb until they are siblings, whose order then decides.
    const Node* branchOfA = &a;
    while (branchOfA->Parent() && !b.IsWithin(*branchOfA->Parent())) branchOfA = branchOfA->Parent();
    const Node* branchOfB = &b;
    while (branchOfB->Parent() != branchOfA->Parent()) branchOfB = branchOfB->Parent();
    return branchOfA->SiblingIndex() > branchOfB->SiblingIndex();
}

}  // namespace

bool Router::IsInFront(const Canvas& a, const Canvas& b) {
    // Compared from left to right: an overlay with sorting order 0 is in front of a camera's
    // canvas with order 100.
    const auto rank = [](const Canvas& canvas) {
        const Camera* viewer = canvas.Viewer();
        return std::tuple(canvas.DrawSpace() == Canvas::Space::Overlay, viewer ? viewer->order : 0, canvas.sortingLayer,
                          canvas.sortingOrder);
    };
    return rank(a) == rank(b) ? IsLaterInTree(a.node(), b.node()) : rank(a) > rank(b);
}

Node* Router::HitTest(Vec2 screenPoint) const {
    const Canvas* front = nullptr;
    Node* topmost = nullptr;
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->IsRunning() || !canvas->Outer().IsRunning()) continue;
        if (World::Current().Suspended() && !canvas->Outer().worksWhileSuspended) continue;
        // Only a hit sets `front`, so an empty canvas does not hide those behind it.
        if ((front && !IsInFront(*canvas, *front)) || !AdmittedFromAbove(canvas->node(), screenPoint)) continue;
        if (Node* hit = Topmost(canvas->node(), screenPoint)) {
            front = canvas.Get();
            topmost = hit;
        }
    }
    return topmost;
}

Node* HitTest(Vec2 screenPoint) {
    return World::Use<Router>().HitTest(screenPoint);
}

bool IsPointerOverUi(int finger) {
    return std::ranges::any_of(Input::DeviceTouches(), [finger](const Touch& touch) {
        return touch.finger == finger && HitTest(touch.position);
    });
}

Rect Target::Area() const {
    const Rect box = FrameOf(*this).LocalRect();
    // A box of 40 by 100 with a minimum of 80 by 80 becomes 80 by 100.
    return Rect::Around(box.Center(), glm::max(box.Size(), minimumSize));
}

void PointerEvents::Relay(const Event<const Pointer&>& event, const Pointer& pointer) {
    // Declined before the listeners run; with listeners, the event counts as taken unless one of
    // them passes it on.
    if (!event.HasListeners()) pointer.PassOn();
    event.Raise(pointer);
}

}  // namespace ui
