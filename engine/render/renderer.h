#pragma once

#include "engine/core/node.h"
#include "engine/render/draw_list.h"

class Camera;

/// A component that shows while it is running. A camera draws solid meshes first, and then the rest by sorting layer,
/// sorting order, queue, depth (far first) and place in the tree. Below a `RenderGroup` only the tree's order counts.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& original);

    int sortingLayer = 0;
    int sortingOrder = 0;

    /// Multiplies the material's colour, for this renderer alone.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    float Alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }

    /// Null is the default material.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// A material that no other renderer has, copied from the shared one at the first call.
    Material& OwnMaterial();

    /// It must not change the tree.
    virtual void Draw(DrawList& list) = 0;

private:
    Color tint = kWhite;
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
};

/// Fades or clips its node and all below it, inside a `RenderGroup`.
class DrawModifier : public Component {
public:
    /// Called while it is running, with the list's transform set to the node's.
    virtual void Modify(DrawList& list) = 0;
};

/// Sorted as one renderer, it draws the renderers of its node and of all below it in the order of the tree.
/// Disabled, it draws none of them.
class RenderGroup : public Renderer {
public:
    enum class Space {
        /// After all cameras, by sorting order; world x and y are screen pixels.
        Overlay,
        /// Like any other renderer.
        World
    };

    virtual Space DrawSpace() const { return Space::World; }
    /// Inside another group: whether it is sorted by its own order instead of drawn in its place in that one.
    virtual bool SortsAlone() const { return false; }

    void Draw(DrawList&) final {}
};
