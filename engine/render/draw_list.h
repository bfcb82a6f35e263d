#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/text_block.h"

/// What a renderer draws into. Consecutive sprites, quads and texts go into one draw call.
class DrawList {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;  // 0..1 across the sprite, from the bottom left
        Color color = kWhite;
    };

    virtual ~DrawList() = default;

    /// What positions are relative to. It is the node's world matrix when `Renderer::Draw` begins.
    virtual void SetTransform(const Mat4& toWorld) = 0;
    /// It is the renderer's material when `Renderer::Draw` begins; null is the default. It must outlive the frame.
    virtual void SetMaterial(const Material* material) = 0;

    virtual void AddSprite(const Sprite& sprite, const Rect& rect, Color color, const SpriteStyle& style = {}) = 0;
    /// Corners in order around the quad. Both sides show.
    virtual void AddQuad(const Sprite& sprite, const std::array<Corner, 4>& corners) = 0;
    /// Markup replaces the colour, but for its alpha.
    virtual void AddText(TextBlock& text, const Rect& box, Color color) = 0;
    /// The mesh must outlive the frame.
    virtual void AddMesh(const Mesh& mesh, Color color, bool castsShadow = false) = 0;

    // For a `DrawModifier`: they hold for the rest of its node and for everything below it.
    virtual void MultiplyAlpha(float alpha) = 0;
    /// To the upright screen rectangle around this local one.
    virtual void Clip(const Rect& rect) = 0;

    /// The viewer's axes in the world, for things that face it.
    virtual Vec3 ViewRight() const = 0;
    virtual Vec3 ViewUp() const = 0;
    virtual Vec3 ViewForward() const = 0;
};
