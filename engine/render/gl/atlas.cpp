#include "engine/render/gl/atlas.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/font.h"
#include "engine/render/sprite_source.h"

namespace {

// Pages are wide and short: the busiest scene fills two thirds of one. A page is over twice as wide as the widest
// shared raster, and rasters taller than a page get textures of their own.
constexpr Vec2i kPageSize{2048, 512};
constexpr int kPadding = 2;
constexpr Vec2i kWhiteSpot{4, 4};  // at the bottom left of each page
constexpr int kLargestShared = 500;
constexpr float kLargestRaster = 3072;
constexpr float kLargestGlyph = 512;
constexpr size_t kPagePixels = size_t{kPageSize.x} * kPageSize.y;
constexpr size_t kMostPixels = size_t{16} << 20;
// Small things are rasterised larger than they show: filtering them down keeps them crisp between pixels.
constexpr float kOversampleBelow = 96;

/// The step of √2 at or above the scale. What is a hair over a step, from rounding, stays on it.
int StepFor(float scale, float pixels) {
    return CeilToInt(2 * std::log2(scale) - 0.05f) + (pixels < kOversampleBelow ? 1 : 0);
}

float ScaleOf(int step) {
    return std::exp2(step / 2.0f);
}

}  // namespace

std::vector<uint8_t> PrepareForUpload(const Bitmap& bitmap, int padding) {
    const Vec2i size = bitmap.size + 2 * padding;
    std::vector<uint8_t> pixels(size.x * size.y * 4);
    uint8_t* out = pixels.data();
    for (int y = size.y - 1; y >= 0; --y) {
        const uint8_t* row = &bitmap.bytes[std::clamp(y - padding, 0, bitmap.size.y - 1) * bitmap.size.x * 4];
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* in = row + std::clamp(x - padding, 0, bitmap.size.x - 1) * 4;
            for (int part = 0; part < 3; ++part) *out++ = (in[part] * in[3] + 127) / 255;
            *out++ = in[3];
        }
    }
    return pixels;
}

void PrepareInPlace(Bitmap& bitmap) {
    const size_t rowBytes = bitmap.size.x * 4;
    uint8_t* bytes = bitmap.bytes.data();
    for (int y = 0; y < bitmap.size.y / 2; ++y)
        std::swap_ranges(bytes + (y * rowBytes), bytes + ((y + 1) * rowBytes),
                         bytes + ((bitmap.size.y - 1 - y) * rowBytes));
    for (size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        for (size_t part = i; part < i + 3; ++part) bytes[part] = (bytes[part] * bytes[i + 3] + 127) / 255;
    }
}

void CreateTexture(GpuName& texture, Vec2i size, const uint8_t* pixels, bool smooth) {
    glBindTexture(GL_TEXTURE_2D, texture.Create(GpuName::Kind::Texture));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

const Atlas::Region& Atlas::Drawing(const Sprite::Source& source, float pixelsPerUnit) {
    const float longer = std::max(source.size.x, source.size.y);
    const float pixels = std::isnan(pixelsPerUnit) ? 4 : Clamp(longer * pixelsPerUnit, 4, kLargestRaster);
    const int step = StepFor(pixels / longer, pixels);
    const uint64_t key = reinterpret_cast<uintptr_t>(&source) << 8 | static_cast<uint8_t>(step);
    if (const auto found = drawings.find(key); found != drawings.end()) return found->second;

    const int side = RoundToInt(std::min(longer * ScaleOf(step), kLargestRaster));
    Bitmap bitmap = source.Rasterise(side);
    const Vec2 rastered(bitmap.size);
    Region region = Insert(std::move(bitmap));
    // The raster is rounded up to whole pixels, at its right and its bottom.
    const Vec2 used = glm::min(source.size / longer * static_cast<float>(side) / rastered, 1.0f);
    region.uv = {region.uv.At({0, 1 - used.y}), region.uv.At({used.x, 1})};
    return drawings[key] = region;
}

const Atlas::Region& Atlas::Glyph(char32_t character, float pixelSize, float outline) {
    constexpr float kOutlineSteps = 200;
    pixelSize = std::isnan(pixelSize) ? 4 : Clamp(pixelSize, 4, kLargestGlyph);
    const int step = StepFor(pixelSize, pixelSize);
    const int outlineSteps = CeilToInt(Clamp01(outline) * kOutlineSteps);
    const uint64_t key = uint64_t{character} << 16 | outlineSteps << 8 | step;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    Font::Raster raster = Font::Rasterise(character, ScaleOf(step), outlineSteps / kOutlineSteps * ScaleOf(step));
    Region region = Insert(std::move(raster.bitmap));
    region.box = raster.box;
    return glyphs[key] = region;
}

Atlas::Region Atlas::White(unsigned preferred) {
    if (pages.empty()) AddPage();
    const bool isPage = std::ranges::any_of(pages, [&](const Page& page) { return page.texture.Get() == preferred; });
    return {isPage ? preferred : pages.front().texture.Get(), Rect::Around(2.0f / Vec2(kPageSize), {})};
}

std::optional<Vec2i> Atlas::Allocate(Page& page, Vec2i size) {
    // Each raster goes where its top would be lowest, then furthest left, resting on what is already there.
    std::vector<Stretch>& sky = page.skyline;
    const auto endOf = [&sky](size_t i) { return i + 1 < sky.size() ? sky[i + 1].x : kPageSize.x; };
    std::optional<Vec2i> best;
    for (size_t i = 0; i < sky.size() && sky[i].x + size.x <= kPageSize.x; ++i) {
        int bottom = 0;
        for (size_t j = i; j < sky.size() && sky[j].x < sky[i].x + size.x; ++j) bottom = std::max(bottom, sky[j].top);
        if (bottom + size.y <= kPageSize.y && (!best || bottom < best->y)) best = Vec2i{sky[i].x, bottom};
    }
    if (!best) return std::nullopt;

    // The stretches under the raster give way to one at its top; one that reaches past its right keeps the rest.
    const int right = best->x + size.x;
    const auto first = std::ranges::find_if(sky, [&](const Stretch& stretch) { return stretch.x == best->x; });
    auto last = first;
    while (last != sky.end() && endOf(last - sky.begin()) <= right) ++last;
    if (last != sky.end() && last->x < right) last->x = right;
    const auto placed = sky.insert(sky.erase(first, last), Stretch{best->x, best->y + size.y});
    // Neighbours at one height are one stretch.
    if (placed + 1 != sky.end() && (placed + 1)->top == placed->top) sky.erase(placed + 1);
    if (placed != sky.begin() && (placed - 1)->top == placed->top) sky.erase(placed);
    return best;
}

void Atlas::AddPage() {
    Page& page = pages.emplace_back();
    CreateTexture(page.texture, kPageSize, nullptr);
    const Bitmap white = Bitmap::Filled(kWhiteSpot, kWhite);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, white.size.x, white.size.y, GL_RGBA, GL_UNSIGNED_BYTE, white.bytes.data());
    Empty(page);
    pixelsHeld += kPagePixels;
}

void Atlas::Empty(Page& page) {
    page.skyline = {{0, 0}};
    Allocate(page, kWhiteSpot);
}

Atlas::Region Atlas::Insert(Bitmap&& bitmap) {
    const Vec2i padded = bitmap.size + 2 * kPadding;
    if (padded.x > kPageSize.x || padded.y > kLargestShared) {
        // A large raster is turned round in its own bytes: a copy would hold it three times over while it goes up.
        PrepareInPlace(bitmap);
        CreateTexture(loners.emplace_back(), bitmap.size, bitmap.bytes.data());
        pixelsHeld += bitmap.size.x * bitmap.size.y;
        return {loners.back().Get()};
    }
    for (size_t i = 0;; ++i) {
        if (i == pages.size()) AddPage();
        const auto at = Allocate(pages[i], padded);
        if (!at) continue;
        glBindTexture(GL_TEXTURE_2D, pages[i].texture.Get());
        glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, padded.x, padded.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        PrepareForUpload(bitmap, kPadding).data());
        const Vec2 corner(*at + kPadding);
        return {pages[i].texture.Get(), {corner / Vec2(kPageSize), (corner + Vec2(bitmap.size)) / Vec2(kPageSize)}};
    }
}

void Atlas::Trim() {
    // A scene that needs more than the limit in a single frame must not be rasterised anew in every one.
    if (pixelsInFirstFrame == 0) pixelsInFirstFrame = pixelsHeld;
    if (pixelsHeld > std::max(kMostPixels, 2 * pixelsInFirstFrame)) Clear();
}

void Atlas::Clear() {
    // The first page is kept and written over. A deleted texture is freed only once the driver has let go of it,
    // after the next page has been made, so that each scene change would hold two at once.
    while (pages.size() > 1) pages.pop_back();
    if (!pages.empty()) Empty(pages.front());
    loners.clear();
    drawings.clear();
    glyphs.clear();
    pixelsHeld = pages.size() * kPagePixels;
    pixelsInFirstFrame = 0;
}
