#include "engine/render/gl/atlas.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/font.h"
#include "engine/render/sprite_source.h"

namespace {

// Pages are wide and short: the busiest scene fills two thirds of one. A page is over twice as wide as the widest
// shared raster, and rasters taller than a page get textures of their own.
constexpr Vec2i kPageSize{2048, 512};
constexpr Vec2i kLetteringPageSize = kPageSize / 2;
constexpr int kPadding = 2;
constexpr Vec2i kWhiteSpot{4, 4};  // at the bottom left of each page
constexpr int kHeadroom = 12;      // a shared raster is at least this much shorter than its page
constexpr float kLargestRaster = 3072;
constexpr float kLargestGlyph = 512;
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

constexpr float kOutlineSteps = 200;

uint32_t Packed(Color color) {
    const auto byte = [](float part) { return static_cast<uint32_t>(RoundToInt(Clamp01(part) * 255)); };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

Color Unpacked(uint32_t packed) {
    return Color::Bytes(packed >> 24, packed >> 16 & 255, packed >> 8 & 255, packed & 255);
}

/// A glyph's raster placed on a grid of pixels, its y axis upwards.
struct Placed {
    const Bitmap& bitmap;
    Vec2i min;

    float CoverageAt(Vec2i pixel) const {
        const Vec2i at = pixel - min;
        if (at.x < 0 || at.y < 0 || at.x >= bitmap.size.x || at.y >= bitmap.size.y) return 0;
        return bitmap.bytes[((bitmap.size.y - 1 - at.y) * bitmap.size.x + at.x) * 4 + 3] / 255.0f;
    }
};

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
    Region region = Insert(std::move(bitmap), pages, kPageSize);
    // The raster is rounded up to whole pixels, at its right and its bottom.
    const Vec2 used = glm::min(source.size / longer * static_cast<float>(side) / rastered, 1.0f);
    region.uv = {region.uv.At({0, 1 - used.y}), region.uv.At({used.x, 1})};
    return drawings[key] = region;
}

const Atlas::Region& Atlas::Glyph(char32_t character, float pixelSize, float outline) {
    pixelSize = std::isnan(pixelSize) ? 4 : Clamp(pixelSize, 4, kLargestGlyph);
    const int step = StepFor(pixelSize, pixelSize);
    const int outlineSteps = CeilToInt(Clamp01(outline) * kOutlineSteps);
    const uint64_t key = uint64_t{character} << 16 | outlineSteps << 8 | step;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    Font::Raster raster = Font::Rasterise(character, ScaleOf(step), outlineSteps / kOutlineSteps * ScaleOf(step));
    Region region = Insert(std::move(raster.bitmap), pages, kPageSize);
    region.box = raster.box;
    return glyphs[key] = region;
}

const Atlas::Region& Atlas::Lettered(char32_t character, float pixelSize, const Lettering& look) {
    pixelSize = std::isnan(pixelSize) ? 4 : Clamp(pixelSize, 4, kLargestGlyph);
    const int step = StepFor(pixelSize, pixelSize);
    const float scale = ScaleOf(step);
    const int outlineSteps = CeilToInt(Clamp01(look.outlineWidth) * kOutlineSteps);
    const uint32_t shadowColor = Packed(look.shadow);
    // The shadow keeps to whole pixels of the raster, which are finer than the screen's.
    const Vec2i shift =
        shadowColor & 255 ? glm::clamp(Vec2i(glm::round(look.shadowOffset * scale)), -127, 127) : Vec2i{};
    const LetteringKey key{uint64_t{character} << 32 | static_cast<uint64_t>(shift.x + 128) << 24 |
                               static_cast<uint64_t>(shift.y + 128) << 16 | static_cast<uint64_t>(outlineSteps) << 8 |
                               static_cast<uint64_t>(step),
                           uint64_t{Packed(look.fill)} << 32 | Packed(outlineSteps > 0 ? look.outline : kClear),
                           shadowColor};
    if (const auto found = letterings.find(key); found != letterings.end()) return found->second;

    const Font::Raster fill = Font::Rasterise(character, scale, 0);
    const Font::Raster grown =
        outlineSteps > 0 ? Font::Rasterise(character, scale, outlineSteps / kOutlineSteps * scale) : Font::Raster{};
    const Font::Raster& outer = outlineSteps > 0 ? grown : fill;
    const auto place = [&](const Font::Raster& raster, Vec2i by) {
        return Placed{raster.bitmap, Vec2i(glm::round(raster.box.min * scale)) + by};
    };
    const Placed fillAt = place(fill, {});
    const Placed outlineAt = place(outer, {});
    const Placed shadowAt = place(outer, shift);
    const Vec2i min = glm::min(outlineAt.min, shadowAt.min);
    const Vec2i size = glm::max(outlineAt.min, shadowAt.min) + outer.bitmap.size - min;

    // Each layer goes over those under it, in premultiplied colour.
    const std::pair<Color, const Placed*> layers[] = {{Unpacked(shadowColor), &shadowAt},
                                                      {Unpacked(key.colors & 0xFFFFFFFF), &outlineAt},
                                                      {Unpacked(key.colors >> 32), &fillAt}};
    Bitmap bitmap = Bitmap::Filled(size, kClear);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec3 color{};
            float alpha = 0;
            for (const auto& [layerColor, placed] : layers) {
                const float over = layerColor.a * placed->CoverageAt(min + Vec2i{x, y});
                color = Vec3{layerColor.r, layerColor.g, layerColor.b} * over + color * (1 - over);
                alpha = over + alpha * (1 - over);
            }
            uint8_t* pixel = &bitmap.bytes[((size.y - 1 - y) * size.x + x) * 4];
            const Vec3 straight = alpha > 0 ? color / alpha : Vec3{};
            for (int part = 0; part < 3; ++part)
                pixel[part] = static_cast<uint8_t>(RoundToInt(Clamp01(straight[part]) * 255));
            pixel[3] = static_cast<uint8_t>(RoundToInt(alpha * 255));
        }
    }
    Region region = Insert(std::move(bitmap), letteringPages, kLetteringPageSize);
    region.box = {Vec2(min) / scale, Vec2(min + size) / scale};
    return letterings[key] = region;
}

Atlas::Region Atlas::White(unsigned preferred) {
    if (pages.empty()) AddPage(pages, kPageSize);
    const auto isPreferred = [&](const Page& page) { return page.texture.Get() == preferred; };
    const Page* page = &pages.front();
    if (const auto found = std::ranges::find_if(pages, isPreferred); found != pages.end()) page = &*found;
    if (const auto found = std::ranges::find_if(letteringPages, isPreferred); found != letteringPages.end())
        page = &*found;
    return {page->texture.Get(), Rect::Around(2.0f / Vec2(page->size), {})};
}

std::optional<Vec2i> Atlas::Allocate(Page& page, Vec2i size) {
    // Each raster goes where its top would be lowest, then furthest left, resting on what is already there.
    std::vector<Stretch>& sky = page.skyline;
    const Vec2i pageSize = page.size;
    const auto endOf = [&](size_t i) { return i + 1 < sky.size() ? sky[i + 1].x : pageSize.x; };
    std::optional<Vec2i> best;
    for (size_t i = 0; i < sky.size() && sky[i].x + size.x <= pageSize.x; ++i) {
        int bottom = 0;
        for (size_t j = i; j < sky.size() && sky[j].x < sky[i].x + size.x; ++j) bottom = std::max(bottom, sky[j].top);
        if (bottom + size.y <= pageSize.y && (!best || bottom < best->y)) best = Vec2i{sky[i].x, bottom};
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

void Atlas::AddPage(std::deque<Page>& to, Vec2i size) {
    Page& page = to.emplace_back();
    page.size = size;
    CreateTexture(page.texture, size, nullptr);
    const Bitmap white = Bitmap::Filled(kWhiteSpot, kWhite);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, white.size.x, white.size.y, GL_RGBA, GL_UNSIGNED_BYTE, white.bytes.data());
    Empty(page);
    pixelsHeld += size_t(size.x) * size.y;
}

void Atlas::Empty(Page& page) {
    page.skyline = {{0, 0}};
    Allocate(page, kWhiteSpot);
}

Atlas::Region Atlas::Insert(Bitmap&& bitmap, std::deque<Page>& to, Vec2i pageSize) {
    const Vec2i padded = bitmap.size + 2 * kPadding;
    if (padded.x > pageSize.x || padded.y > pageSize.y - kHeadroom) {
        // A large raster is turned round in its own bytes: a copy would hold it three times over while it goes up.
        PrepareInPlace(bitmap);
        CreateTexture(loners.emplace_back(), bitmap.size, bitmap.bytes.data());
        pixelsHeld += bitmap.size.x * bitmap.size.y;
        return {loners.back().Get()};
    }
    for (size_t i = 0;; ++i) {
        if (i == to.size()) AddPage(to, pageSize);
        const auto at = Allocate(to[i], padded);
        if (!at) continue;
        glBindTexture(GL_TEXTURE_2D, to[i].texture.Get());
        glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, padded.x, padded.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        PrepareForUpload(bitmap, kPadding).data());
        const Vec2 corner(*at + kPadding);
        return {to[i].texture.Get(), {corner / Vec2(pageSize), (corner + Vec2(bitmap.size)) / Vec2(pageSize)}};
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
    for (std::deque<Page>* kept : {&pages, &letteringPages}) {
        while (kept->size() > 1) kept->pop_back();
        if (!kept->empty()) Empty(kept->front());
    }
    loners.clear();
    drawings.clear();
    glyphs.clear();
    letterings.clear();
    pixelsHeld = 0;
    for (const std::deque<Page>* kept : {&pages, &letteringPages})
        for (const Page& page : *kept) pixelsHeld += size_t(page.size.x) * page.size.y;
    pixelsInFirstFrame = 0;
}
