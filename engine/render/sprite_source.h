#pragma once

#include <functional>

#include "engine/render/sprite.h"

/// What a sprite's pixels come from: one of a drawing, a rule for a white shape's opacity, or a texture.
struct Sprite::Source {
    std::string name;
    Vec2 size;
    std::string svg;
    std::function<float(Vec2 point)> opacity;
    std::shared_ptr<Texture> texture;

    Bitmap Rasterise(int longerSide) const;
};
