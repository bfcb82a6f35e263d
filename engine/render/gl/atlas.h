#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/sprite.h"

/// The rasters of drawings and glyphs, packed into a few large textures. Each is made when it is first drawn at a
/// size; sizes go in steps of √2, so that something that grows is not rasterised in every frame.
class Atlas {
public:
    struct Region {
        unsigned texture = 0;
        Rect uv{{0, 0}, {1, 1}};  // `min` is the picture's bottom left
        Rect box;                 // of a glyph: what it covers, in letter sizes
    };

    const Region& Drawing(const Sprite::Source& source, float pixelsPerUnit);
    /// `outline` is a fraction of the letter size.
    const Region& Glyph(char32_t character, float pixelSize, float outline);

    /// How a letter shows: its fill over its outline over its shadow.
    struct Lettering {
        Color fill;
        Color outline;
        float outlineWidth = 0;  // a fraction of the letter size
        Color shadow;
        Vec2 shadowOffset;  // in letter sizes
    };
    /// The letter as it shows opaque, its layers in their colours in one raster, so that it can fade as a whole.
    const Region& Lettered(char32_t character, float pixelSize, const Lettering& look);
    /// A white spot, on the page `preferred` if that is one.
    Region White(unsigned preferred);

    /// Between frames: starts afresh if rasters have piled up.
    void Trim();
    void Clear();

private:
    /// A stretch of the page's skyline: above `top`, from `x` on, nothing has been placed yet.
    struct Stretch {
        int x;
        int top;
    };

    struct LetteringKey {
        uint64_t glyph;
        uint64_t colors;  // of the fill and the outline
        uint32_t shadow;

        bool operator==(const LetteringKey&) const = default;
    };

    struct LetteringHash {
        size_t operator()(const LetteringKey& key) const {
            return std::hash<uint64_t>()(key.glyph ^ (key.colors * 0x9E3779B97F4A7C15) ^ (uint64_t{key.shadow} << 20));
        }
    };

    struct Page {
        GpuName texture;
        Vec2i size;
        std::vector<Stretch> skyline;  // from left to right, the first at 0
    };

    static std::optional<Vec2i> Allocate(Page& page, Vec2i size);
    /// Leaves only the white spot.
    static void Empty(Page& page);
    void AddPage(std::deque<Page>& to, Vec2i size);
    /// May turn the bitmap into what GL wants. A new page of `to` has the size `pageSize`.
    Region Insert(Bitmap&& bitmap, std::deque<Page>& to, Vec2i pageSize);

    std::deque<Page> pages;
    // Letterings show only while a text is see-through. Pages of their own leave the others laid out as they would be
    // without them, so that nothing else is drawn any differently, nor spread over more pages. They are smaller, since
    // few texts are see-through at once.
    std::deque<Page> letteringPages;
    std::deque<GpuName> loners;  // rasters too large to share a page
    size_t pixelsHeld = 0;
    size_t pixelsInFirstFrame = 0;  // after the last clearing
    std::unordered_map<uint64_t, Region> drawings;
    std::unordered_map<uint64_t, Region> glyphs;
    std::unordered_map<LetteringKey, Region, LetteringHash> letterings;
};

/// The bitmap as GL wants it: premultiplied, the bottom row first, its edges repeated `padding` pixels outwards.
std::vector<uint8_t> PrepareForUpload(const Bitmap& bitmap, int padding = 0);
/// The same without padding, in the bitmap's own bytes.
void PrepareInPlace(Bitmap& bitmap);
/// Makes and binds a clamped RGBA texture; `pixels` may be null.
void CreateTexture(GpuName& texture, Vec2i size, const uint8_t* pixels, bool smooth = true);
