/*
 * Gives `WorldBounds` and `Draw` of a sprite the same rectangle from `LocalRect`, so that they
 * agree, and sets up a text.
 */
#include "engine/render/sprite_renderer.h"

SpriteRenderer::SpriteRenderer(Sprite sprite, Vec2 size, Color tint, int order)
    : sprite(std::move(sprite)), size(size) {
    SetTint(tint);
    sortingOrder = order;
}

Rect SpriteRenderer::LocalRect() const {
    // Without a size, a sprite of 200 by 100 becomes 2 by 1.
    const Vec2 extent = size == Vec2{} ? sprite.Size() * kUnitsPerSpriteUnit : size;
    // The pivot lands on the node's origin.
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return Bounds{WithZ(rect.min), WithZ(rect.max)}.Transformed(node().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list) {
    list.AddSprite(sprite, LocalRect(), Tint(), style);
}

WorldText::WorldText(std::string_view text, float size, Color tint, int order) {
    block.SetText(text);
    block.style.size = size;
    SetTint(tint);
    sortingOrder = order;
}
