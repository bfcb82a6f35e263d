/*
 * Keeps a node's rectangle laid out against its parent's. The anchored position is not stored but
 * worked out from the node's local position and `parentRect`, the parent's rectangle as last seen.
 * A new size or pivot goes down the tree at once, as LayOutChildren calls Follow on the child
 * frames and their SetSize does the same below them. Conversions to and from the screen go through
 * the nearest canvas that is not nested.
 */
#include "engine/ui/frame.h"

#include "engine/ui/canvas.h"

namespace ui {
namespace {

Rect AroundCorners(Rect local, const auto& place) {
    // Starts inside out, so that the first corner sets both ends.
    Rect around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2 corner : {kBottomLeft, kBottomRight, kTopLeft, kTopRight}) {
        const Vec2 point = place(local.At(corner));
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

}  // namespace

void Frame::OnAdded() {
    WatchTransform();
    lastPosition = node().LocalPosition();
    parentRect = CurrentParentRect();
    // Children that had frames before this one were laid out against an empty rectangle.
    LayOutChildren();
}

// A node that kept its local position keeps its anchored one; one that kept its place in the world stays as it is.
void Frame::OnParentChanged() {
    if (node().LocalPosition() == lastPosition) {
        Follow(CurrentParentRect());
    } else {
        // Size and children stay as they are, but the anchored position now reads from the new
        // parent.
        parentRect = CurrentParentRect();
    }
}

Rect Frame::CurrentParentRect() const {
    const Frame* above = node().Parent() ? node().Parent()->Get<Frame>() : nullptr;
    return above ? above->LocalRect() : Rect{};
}

void Frame::Follow(Rect newParentRect) {
    if (newParentRect == parentRect) return;
    // Both must be read before `parentRect` changes, as they are worked out from it. With anchors
    // at 0 and 1, a frame 360 wide in a parent of 400 becomes 460 when the parent grows to 500, so
    // the margins still add up to 40.
    const Vec2 position = AnchoredPosition();
    const Vec2 spanBefore = AnchorSpan();
    parentRect = newParentRect;
    SetAnchoredPosition(position);
    SetSize(size + (AnchorSpan() - spanBefore));
}

void Frame::LayOutChildren() {
    for (const Node* child : node().Children()) {
        // A child without a frame ends the chain, and frames below it are not reached.
        if (Frame* frame = child->Get<Frame>()) frame->Follow(LocalRect());
    }
}

Frame& Frame::SetSize(Vec2 value) {
    Require(IsFinite(value), "a frame's size must be finite");
    if (std::exchange(size, value) != value) LayOutChildren();
    return *this;
}

Vec2 Frame::AnchoredPosition() const {
    return XY(node().LocalPosition()) - AnchorPoint();
}

Frame& Frame::SetAnchoredPosition(Vec2 value) {
    const Vec3 position = WithZ(AnchorPoint() + value, node().LocalPosition().z);
    if (position != node().LocalPosition()) node().SetLocalPosition(position);
    return *this;
}

Frame& Frame::SetPivot(Vec2 value) {
    const Vec2 position = AnchoredPosition();
    pivot = value;
    // The size is the same, but the local rectangle shifts: at width 100, moving the pivot from
    // 0.5 to 0 turns -50..50 into 0..100.
    LayOutChildren();
    return SetAnchoredPosition(position);
}

Frame& Frame::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    // A frame 100 wide on a point anchor has an excess of 100, so anchors spanning a parent of 400
    // make it 500.
    const Vec2 excess = size - AnchorSpan();
    anchorMin = min;
    anchorMax = max;
    return SetAnchoredPosition(position).SetSize(AnchorSpan() + excess);
}

Frame& Frame::Cover(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return SetAnchoredPosition({}).SetSize(AnchorSpan());
}

Frame& Frame::Stretch(Vec2 margin) {
    anchorMin = kBottomLeft;
    anchorMax = kTopRight;
    // The offset makes up for the pivot. With pivot 0 and margin 20 in a parent of 400, the frame
    // starts 20 in and is 360 wide, which leaves 20 at the far side.
    return SetAnchoredPosition(margin * (Vec2(1) - pivot * 2.0f)).SetSize(AnchorSpan() - margin * 2.0f);
}

Rect Frame::ScreenRect() const {
    return AroundCorners(LocalRect(), [this](Vec2 corner) { return ToScreen(corner); });
}

Vec2 Frame::ToScreen(Vec2 localPoint) const {
    const Vec3 world = node().ToWorld(WithZ(localPoint));
    const Canvas* canvas = Canvas::Of(node());
    return canvas ? canvas->WorldToScreen(world) : XY(world);
}

std::optional<Vec2> Frame::FromScreen(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::Of(node());
    const Ray ray = canvas ? canvas->ScreenRay(screenPoint) : Ray{WithZ(screenPoint), kForward};

    // Where the ray meets the plane of the node's x and y axes, in terms of those axes.
    const Mat4& world = node().WorldMatrix();
    const Vec3 across(world[0]);
    const Vec3 up(world[1]);
    const Vec3 offset = ray.origin - Vec3(world[3]);
    // Cramer's rule for offset + t * direction = x * across + y * up. The determinant is 0 when an
    // axis has collapsed or the ray runs along the plane.
    const float volume = glm::dot(across, glm::cross(up, ray.direction));
    if (volume == 0) return std::nullopt;
    const Vec2 local =
        Vec2{glm::dot(offset, glm::cross(up, ray.direction)), glm::dot(across, glm::cross(offset, ray.direction))} /
        volume;
    return IsFinite(local) ? std::optional(local) : std::nullopt;
}

}  // namespace ui
