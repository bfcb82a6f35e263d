#pragma once

#include "engine/render/renderer.h"

/// A mesh, lit unless its material says otherwise.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, Color tint = kWhite);
    MeshRenderer(MeshPtr mesh, std::shared_ptr<Material> material);

    MeshPtr mesh;
    /// Turn it off for floors and backdrops: it saves time.
    bool castsShadow = true;

    Bounds WorldBounds() const;
    void Draw(DrawList& list) override;
};

/// A picture projected along its node's +z onto a mesh, within the node's unit cube. It follows its own node
/// afterwards, so make it a child of the surface.
class Decal final : public MeshRenderer {
public:
    explicit Decal(std::shared_ptr<Texture> picture = nullptr);

    float lift = 0.005f;  // off the surface, in world units

    /// Cuts the decal's mesh out of the surface's triangles that face it.
    void Project(const MeshRenderer& surface);
};
