#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/frame.h"

namespace ui {

/// The root of a tree of widgets. It draws everything below it in the order of the tree, meshes and particles too, and
/// is itself sorted by `sortingOrder`. An overlay canvas places and scales its node to fill the screen.
class Canvas final : public RenderGroup {
public:
    /// Above everything that cameras draw.
    static Canvas& Overlay(Node& node, int order = 0);
    /// Wherever the node is, as the main camera sees it. Scale the node to turn canvas units into world units.
    static Canvas& InWorld(Node& node, Vec2 size, int order = 0);
    /// Part of the canvas above it, but drawn and hit by an order of its own.
    static Canvas& Nested(Node& node, int order);
    /// The nearest at or above the node that is not nested; null when there is none.
    static Canvas* Of(const Node& node);

    /// While a full-screen ad suspends the scene, only canvases with this take pointers.
    bool worksWhileSuspended = false;

    /// 1080 × 1920 unless set. The canvas is as wide as this at match 0, as high at match 1, and between otherwise.
    Canvas& SetReferenceSize(Vec2 size);
    Vec2 ReferenceSize() const { return referenceSize; }
    Canvas& SetMatch(float widthToHeight);
    /// In canvas units.
    Vec2 Size() const { return FrameOf(*this).Size(); }
    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;

    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 point) const;
    /// A screen point in canvas units from the centre.
    Vec2 FromScreen(Vec2 point) const { return FrameOf(*this).FromScreen(point).value_or(Vec2{}); }

    Space DrawSpace() const override;
    bool SortsAlone() const override { return true; }

private:
    friend class Router;

    void OnAdded() override { node().GetOrAdd<Frame>(); }
    void OnEnable() override;
    const Canvas& Outer() const;
    /// Null for an overlay.
    const Camera* Viewer() const;
    void Fit();

    Space space = Space::Overlay;
    bool nested = false;
    Vec2 referenceSize{1080, 1920};
    float match = 0;
};

/// Fades, or switches off the input of, its node and all below it. Nested groups combine.
class Group final : public DrawModifier {
public:
    bool interactable = true;
    /// Off: pointers pass through.
    bool blocksPointers = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Sets all three.
    void SetShown(bool shown);

    void Modify(DrawList& list) override { list.MultiplyAlpha(alpha); }

private:
    float alpha = 1;
};

/// What is below it shows, and takes pointers, only inside its frame.
class Clip final : public DrawModifier {
public:
    void Modify(DrawList& list) override { list.Clip(FrameOf(*this).LocalRect()); }

private:
    void OnAdded() override { node().GetOrAdd<Frame>(); }
};

}  // namespace ui
