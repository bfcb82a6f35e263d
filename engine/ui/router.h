#pragma once

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace ui {

/// Keeps the canvases fitted to the screen and turns fingers into pointer events. Internal to this module.
class Router final : public System {
public:
    void Add(Canvas& canvas);
    Node* HitTest(Vec2 screenPoint) const;

    void RoutePointers() override;
    void Layout() override;
    void OnSuspended(bool) override { cancelAll = true; }

private:
    /// One finger, from its press to its release.
    struct Press {
        Pointer pointer;
        Ref<Node> target;   // what it came down on
        Ref<Node> taker;    // what took the down event
        Ref<Node> dragged;  // what took the drag
        Ref<Node> over;
        bool moved = false;
        bool released = false;
    };

    static bool IsInFront(const Canvas& a, const Canvas& b);
    void Begin(const Touch& touch);
    void Move(Press& press);
    static void Hover(Press& press, Node* now);
    static void Release(Press& press);
    static void End(Press& press, bool mayClick);

    std::vector<Ref<Canvas>> canvases;
    std::vector<Press> presses;
    bool cancelAll = false;
};

/// The nearest node at or above this one with a running pointer handler; null when there is none.
Node* NearestHandler(Node* node);

}  // namespace ui
