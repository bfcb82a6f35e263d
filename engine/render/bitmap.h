#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

/// Pixels in memory: RGBA bytes with straight alpha, the top row first.
struct Bitmap {
    Vec2i size;
    std::vector<uint8_t> bytes;

    static Bitmap Filled(Vec2i size, Color color);
    /// PNG or JPEG. None for anything else, and for a picture too large to be a texture.
    static std::optional<Bitmap> Decode(std::string_view file);
    /// The drawing scaled so that its longer side has that many pixels.
    static std::optional<Bitmap> Rasterise(std::string_view svg, Vec2 drawingSize, int longerSide);

    /// From the top left.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};
