#pragma once

#include "engine/render/renderer.h"

/// A sprite in its node's x-y plane.
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kUnitsPerSpriteUnit = 0.01f;

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, Vec2 size = {}, Color tint = kWhite, int order = 0);

    Sprite sprite;
    Vec2 size;  // zero: the sprite's own, at 100 of its units to one
    Vec2 pivot{0.5f, 0.5f};
    SpriteStyle style{.sliceScale = kUnitsPerSpriteUnit};

    Rect LocalRect() const;
    Bounds WorldBounds() const;
    void Draw(DrawList& list) override;
};

/// A text in its node's x-y plane.
class WorldText final : public Renderer {
public:
    WorldText() = default;
    /// `size` is the letter size in the node's units.
    WorldText(std::string_view text, float size, Color tint = kWhite, int order = 0);

    const std::string& Text() const { return block.Text(); }
    void SetText(std::string_view text) { block.SetText(text); }
    TextStyle& Style() { return block.style; }

    TextBlock block;

    /// Aligned on the node itself.
    void Draw(DrawList& list) override { list.AddText(block, Rect::Around({}, Vec2()), Tint()); }
};
