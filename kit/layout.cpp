/*
 * Creates canvases and decides which screen edge a widget keeps to on a canvas taller than 1920.
 * Pin moves the anchor of the node it is given, and WidgetOf climbs from a part to the node that
 * is fit to be pinned.
 */
#include "kit/layout.h"

namespace kit {

Node& Canvas(std::string name, int order) {
    return ui::Canvas::Overlay(Node::Create(std::move(name)), order).node();
}

Node& Canvas(Node& parent, std::string name, int order) {
    return ui::Canvas::Overlay(parent.AddChild(std::move(name)), order).node();
}

Node& Pin(Node& node, Edge edge) {
    ui::Frame& frame = ui::FrameOf(node);
    Require(frame.AnchorMin() == ui::kCenter && frame.AnchorMax() == ui::kCenter,
            "pin a widget once, and only one that is placed from its parent's centre");
    const Vec2 position = frame.AnchoredPosition();
    const float half = kCanvasSize.y / 2;
    // Nearest splits at a quarter of the height: above 480 is the top, below -480 the bottom.
    if (edge == Edge::Nearest)
        edge = position.y > half / 2 ? Edge::Top : position.y < -half / 2 ? Edge::Bottom : Edge::Middle;
    // The offset makes up for the new origin: a y of 700 becomes -260 from the top, the same place
    // on a canvas 1920 high.
    if (edge == Edge::Top) frame.SetAnchor(ui::kTop).SetAnchoredPosition(position - Vec2{0, half});
    if (edge == Edge::Bottom) frame.SetAnchor(ui::kBottom).SetAnchoredPosition(position + Vec2{0, half});
    return node;
}

// A template is built away from its canvas, so a root counts as large as one.
Node& WidgetOf(Node& part) {
    Node* parent = part.Parent();
    const ui::Frame* frame = parent ? parent->Get<ui::Frame>() : nullptr;
    if (!frame || !parent->Parent() || parent->Get<ui::Canvas>()) return part;
    const bool fillsItsOwn = frame->AnchorMin() == ui::kBottomLeft && frame->AnchorMax() == ui::kTopRight;
    return fillsItsOwn || frame->Size().y >= kCanvasSize.y ? part : WidgetOf(*parent);
}

}  // namespace kit
