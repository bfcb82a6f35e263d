#pragma once

#include "engine/ui/frame.h"

namespace ui {

/// A finger, as a handler sees it. Points are screen pixels.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame
    Vec2 pressPosition;
    mutable bool passedOn = false;

    /// Declines the event, which then goes on to the nodes above.
    void PassOn() const { passedOn = true; }
};

/// Inherit this beside `Component` to get pointer events while enabled. An event starts at the topmost target under
/// the finger and climbs to the nearest node that overrides its method. The node, or one below it, must be a target:
/// it has a `Target`, which every control is, or a graphic that takes pointers.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Pointer& pointer) { pointer.PassOn(); }
    /// To whatever took the press, wherever the finger is now. It precedes the click.
    virtual void OnPointerUp(const Pointer& pointer) { pointer.PassOn(); }
    /// Press and release on one widget, with no scrolling between.
    virtual void OnPointerClick(const Pointer& pointer) { pointer.PassOn(); }
    /// A finger that is down came onto this node or one below it, or left. These two do not climb.
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    /// Taking a drag from a press that another node took releases that press and cancels its click.
    virtual void OnDragBegin(const Pointer& pointer) { pointer.PassOn(); }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
};

/// Makes its frame catch pointers, unseen. Alone, it shields what is behind it.
class Target : public Component {
public:
    /// The area is widened about its centre to at least this.
    Vec2 minimumSize;

    /// In the node's own space.
    virtual Rect Area() const;

protected:
    void OnAdded() override { node().GetOrAdd<Frame>(); }
};

/// A target that reports to listeners. An event that has none climbs on.
class PointerEvents : public Target, public PointerHandler {
public:
    Event<const Pointer&> onDown;
    Event<const Pointer&> onUp;
    Event<const Pointer&> onClick;

    void OnPointerDown(const Pointer& pointer) override { Relay(onDown, pointer); }
    void OnPointerUp(const Pointer& pointer) override { Relay(onUp, pointer); }
    void OnPointerClick(const Pointer& pointer) override { Relay(onClick, pointer); }

private:
    static void Relay(const Event<const Pointer&>& event, const Pointer& pointer);
};

/// The topmost target at a screen point, over every canvas; null when there is none.
Node* HitTest(Vec2 screenPoint);
/// Whether that finger is on a target now, from the frame of its press to that of its release.
bool IsPointerOverUi(int finger = 0);

}  // namespace ui
