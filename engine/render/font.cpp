/*
 * Finds a face that has a character, measures the glyph, and renders it as a white bitmap with its
 * coverage in the alpha. `Find` measures each character once and keeps the result; `Rasterise`
 * starts from it to learn the face and glyph index, but renders anew on every call. Both work on
 * the same shared faces, and a face's slot holds only the glyph loaded last, so it must be read or
 * copied before the next load.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <unordered_map>

#include "engine/core/log.h"

namespace {

// In order of preference. `kExtraWeight` goes by the same index, so the two must change together.
constexpr std::array kFontFiles = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                   "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                   "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
// Added to the strokes of each face, as a fraction of the letter size, so that all three read as one weight.
constexpr std::array kExtraWeight = {0.014f, 0.0f, 0.035f};
// FreeType's 26.6 fixed-point format counts 64 units to a pixel.
constexpr float kSubpixels = 64;

/// The faces, each opened when a character first needs it.
class Faces {
public:
    Faces() { Require(FT_Init_FreeType(&library) == 0, "FreeType did not start"); }
    Faces(const Faces&) = delete;
    // This closes the faces opened from the library too.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Get(int index) {
        if (!faces[index] && FT_New_Face(library, kFontFiles[index], 0, &faces[index]) != 0) {
            throw std::runtime_error(
                fmt::format("the font {} is missing: scripts/play installs it", kFontFiles[index]));
        }
        return faces[index];
    }

    FT_Library library = nullptr;

private:
    std::array<FT_Face, kFontFiles.size()> faces{};
};

Faces& TheFaces() {
    static Faces faces;
    return faces;
}

Font::Glyph Measure(char32_t character) {
    Font::Glyph glyph;
    if (character < U' ') return glyph;
    // FreeType gives index 0 for a character that a face lacks. If all lack it, `face` stays 0 and
    // the first face's missing-glyph shape is measured.
    for (int face = 0; face < std::ssize(kFontFiles) && glyph.index == 0; ++face) {
        glyph.index = FT_Get_Char_Index(TheFaces().Get(face), character);
        if (glyph.index != 0) glyph.face = face;
    }
    FT_Face face = TheFaces().Get(glyph.face);
    // Unscaled metrics are in font units, so dividing by the em gives fractions of the letter
    // size: an advance of 600 in an em of 1000 becomes 0.6.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return glyph;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float em = face->units_per_EM;
    glyph.advance = metrics.horiAdvance / em;
    glyph.box.min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / em;
    glyph.box.max = Vec2(metrics.horiBearingX + metrics.width, metrics.horiBearingY) / em;
    return glyph;
}

}  // namespace

const Font::Glyph& Font::Find(char32_t character) {
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto found = glyphs.find(character);
    // References into an `unordered_map` survive later insertions, so callers may hold on to the
    // result.
    return found != glyphs.end() ? found->second : glyphs.emplace(character, Measure(character)).first->second;
}

Font::Raster Font::Rasterise(char32_t character, float pixelSize, float outline) {
    const Glyph& glyph = Find(character);
    FT_Face face = TheFaces().Get(glyph.face);
    // At 72 dpi a point is one pixel, so the size is given in pixels. The width of 0 means the
    // same as the height.
    FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * kSubpixels), 72, 72);
    FT_Glyph shape = nullptr;
    // What is returned if FreeType cannot load or copy the glyph: one clear pixel.
    Raster raster{Bitmap::Filled({1, 1}, kClear), glyph.box};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return raster;
    const int weight = RoundToInt(kExtraWeight[glyph.face] * pixelSize * kSubpixels);
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline up and to the right; moving it back by half keeps it centred.
    // At 20 pixels the first face gets 0.014 * 20 * 64, about 18 units, and moves back 9.
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return raster;

    if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(TheFaces().library, &stroker) == 0) {
        FT_Stroker_Set(stroker, RoundToInt(outline * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border alone, which fills as the whole grown letter and not as a ring.
        // The stroked glyph replaces `shape`, and the old one is freed.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    // On success `shape` becomes a bitmap glyph, which makes the cast below valid; `FT_Done_Glyph`
    // frees whichever it ends up holding.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const Vec2i size(drawn.bitmap.width, drawn.bitmap.rows);
        // A clear margin lets the edges fade out instead of being cut by the quad.
        constexpr int kMargin = 2;
        raster.bitmap = Bitmap::Filled(size + 2 * kMargin, kWhite.WithAlpha(0));
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Only the alpha is written; the colour stays white even where the letter is
                // clear.
                raster.bitmap.bytes[((y + kMargin) * raster.bitmap.size.x + x + kMargin) * 4 + 3] =
                    drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
            }
        }
        // `top` is the height of the upper edge above the baseline: with a top of 14, 16 rows and
        // the margin of 2, a 20-pixel letter starts at (14 - 16 - 2) / 20 = -0.2.
        raster.box.min = Vec2(drawn.left - kMargin, drawn.top - size.y - kMargin) / pixelSize;
        raster.box.max = raster.box.min + Vec2(raster.bitmap.size) / pixelSize;
    }
    FT_Done_Glyph(shape);
    return raster;
}
