#pragma once

#include "engine/core/node.h"

namespace ui {

// Anchors and pivots, as fractions of a rectangle.
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeftEdge{0, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// A node's rectangle, in canvas units with y up. The pivot sits at the node's position, so moving or tweening the
/// node moves the rectangle. When the parent's frame is resized this one follows its anchors, at once.
class Frame final : public Component {
public:
    Vec2 Size() const { return size; }
    Frame& SetSize(Vec2 value);
    Frame& SetWidth(float width) { return SetSize({width, size.y}); }
    Frame& SetHeight(float height) { return SetSize({size.x, height}); }

    /// From the anchor to the pivot. With the default anchor and pivot, that is from the parent's centre to this one's.
    Vec2 AnchoredPosition() const;
    Frame& SetAnchoredPosition(Vec2 value);

    /// Keeps the anchored position.
    Frame& SetPivot(Vec2 value);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    /// Keeps the anchored position, which then counts from this point of the parent.
    Frame& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    /// Keeps the anchored position, and the amount by which the size exceeds the span between the anchors.
    Frame& SetAnchors(Vec2 min, Vec2 max);
    /// Covers exactly that part of the parent, whatever its size.
    Frame& Cover(Vec2 min, Vec2 max);
    /// Fills the parent but for a margin on each side.
    Frame& Stretch(Vec2 margin = {});

    /// In the node's own space.
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
    /// The upright rectangle around its corners on the screen.
    Rect ScreenRect() const;
    /// A screen point in the node's own space; none when it is scaled to nothing or seen edge on.
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 localPoint) const;

private:
    void OnAdded() override;
    void OnTransformChanged() override { lastPosition = node().LocalPosition(); }
    void OnParentChanged() override;

    Rect CurrentParentRect() const;
    Vec2 AnchorPoint() const { return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot); }
    Vec2 AnchorSpan() const { return parentRect.Size() * (anchorMax - anchorMin); }
    void Follow(Rect newParentRect);
    void LayOutChildren();

    Vec2 size{100, 100};
    Vec2 pivot = kCenter;
    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Rect parentRect;  // as this was last laid out; empty below a node that has no frame
    Vec3 lastPosition;
};

/// The frame of a node or of a widget's node. Throws when there is none.
inline Frame& FrameOf(const Node& node) {
    return node.Need<Frame>();
}
inline Frame& FrameOf(const Component& widget) {
    return FrameOf(widget.node());
}

}  // namespace ui
