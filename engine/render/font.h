#pragma once

#include "engine/render/bitmap.h"

/// The app's typeface and its fallbacks. Metrics are fractions of the letter size, from the pen on the baseline.
class Font {
public:
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kCapHeight = 0.7f;

    struct Glyph {
        int face = 0;
        unsigned index = 0;
        float advance = 0;
        Rect box;
    };

    struct Raster {
        Bitmap bitmap;
        Rect box;  // what the bitmap covers
    };

    static const Glyph& Find(char32_t character);
    /// White, grown by `outline` pixels all round.
    static Raster Rasterise(char32_t character, float pixelSize, float outline);
};
