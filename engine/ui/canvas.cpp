/*
 * Fits canvases to the screen and converts between screen and world points. Fit gives an overlay
 * canvas its size, scale and pose; it runs on enabling and when the reference size or match is
 * set. A nested canvas takes its scale and space from the canvas that Of finds above it. For an
 * overlay, world coordinates are screen pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/router.h"

namespace ui {

Canvas& Canvas::Overlay(Node& node, int order) {
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.Fit();
    return canvas;
}

Canvas& Canvas::InWorld(Node& node, Vec2 size, int order) {
    const BuildScope scope;
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.space = Space::World;
    FrameOf(node).SetSize(size);
    return canvas;
}

Canvas& Canvas::Nested(Node& node, int order) {
    const BuildScope scope;
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.nested = true;
    return canvas;
}

Canvas* Canvas::Of(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        Canvas* canvas = above->Get<Canvas>();
        if (canvas && !canvas->nested) return canvas;
    }
    return nullptr;
}

void Canvas::OnEnable() {
    World::Use<Router>().Add(*this);
    Fit();
}

Canvas& Canvas::SetReferenceSize(Vec2 size) {
    Require(size.x > 0 && size.y > 0, "a canvas needs a reference size above 0");
    referenceSize = size;
    Fit();
    return *this;
}

Canvas& Canvas::SetMatch(float widthToHeight) {
    match = Clamp01(widthToHeight);
    Fit();
    return *this;
}

float Canvas::ScaleFactor() const {
    // On a 1080 × 2400 screen with the default reference the ratios are 1 and 1.25, so match 0
    // gives 1, match 1 gives 1.25 and match 0.5 about 1.118.
    const Vec2 ratio = Screen::Size() / Outer().referenceSize;
    return std::pow(ratio.x, 1 - Outer().match) * std::pow(ratio.y, Outer().match);
}

const Canvas& Canvas::Outer() const {
    const Canvas* outer = nested ? Of(node()) : this;
    // A nested canvas with none above it falls back on its own settings.
    return outer ? *outer : *this;
}

RenderGroup::Space Canvas::DrawSpace() const {
    return Outer().space;
}

const Camera* Canvas::Viewer() const {
    return DrawSpace() == Space::World ? Camera::Main() : nullptr;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Camera* viewer = Viewer();
    return XY(viewer ? viewer->WorldToScreen(point) : point);
}

Ray Canvas::ScreenRay(Vec2 point) const {
    const Camera* viewer = Viewer();
    return viewer ? viewer->ScreenRay(point) : Ray{WithZ(point), kForward};
}

void Canvas::Fit() {
    if (nested || space == Space::World) return;
    const float scale = ScaleFactor();
    FrameOf(*this).SetSize(Screen::Size() / scale);

    const Vec3 centre = WithZ(Screen::Size() / 2.0f);
    // Divides out the parent's scale: to appear at 3 under a parent scaled by 2, the node gets
    // 1.5. Under a parent scaled to zero the result is not finite, and the old scale stays.
    const Vec3 localScale = Vec3(scale) / (node().Parent() ? node().Parent()->WorldScale() : Vec3(1));
    if (IsFinite(localScale) && localScale != node().LocalScale()) node().SetLocalScale(localScale);
    if (centre != node().Position() || node().Rotation() != kNoRotation) node().SetPose(centre, kNoRotation);
}

void Group::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    // CanInteract reads the flag and not alpha, so fading to 0 alone would leave the controls
    // below clickable.
    interactable = blocksPointers = shown;
}

}  // namespace ui
