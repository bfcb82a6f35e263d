/*
 * Turns PNG, JPEG and SVG bytes into tightly packed RGBA pixels, and writes such pixels out as
 * PNG. `Decode` and `Rasterise` each open the bytes as an in-memory stream, let SDL_image load a
 * surface from it, and hand that to `Adopt`, which frees it and copies its pixels out. On the way
 * in, a failed load gives an empty optional; `SavePng` throws instead.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kLargestSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Stream Open(std::string_view bytes) {
    // The stream reads the caller's bytes in place, so they must stay alive until it is closed.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    // A failed load arrives here as null, which is why the callers pass the loader's result on
    // unchecked. A side of exactly 4096 still passes.
    if (!surface || surface->w > kLargestSide || surface->h > kLargestSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    surface.reset();  // a large picture is held only twice at a time
    if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;
    const size_t rowBytes = rgba->w * 4;
    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<uint8_t>(rowBytes * rgba->h)};
    // Row by row, because a surface's pitch may be larger than its width times four.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.bytes[y * rowBytes], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Filled(Vec2i size, Color color) {
    Bitmap bitmap{size, std::vector<uint8_t>(size.x * size.y * 4)};
    bitmap.Set(0, 0, color);
    // Each byte repeats the one four before it, which spreads the first pixel over the rest.
    for (size_t i = 4; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = bitmap.bytes[i - 4];
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    const Stream stream = Open(file);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return Adopt(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return Adopt(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::Rasterise(std::string_view svg, Vec2 drawingSize, int longerSide) {
    const Stream stream = Open(svg);
    if (!stream) return std::nullopt;
    const bool wide = drawingSize.x >= drawingSize.y;
    // A side of 0 is worked out by SDL_image from the drawing's proportions: 200 by 100 with a
    // `longerSide` of 64 is asked for as 64 by 0 and comes out 32 high.
    return Adopt(IMG_LoadSizedSVG_RW(stream.get(), wide ? longerSide : 0, wide ? 0 : longerSide));
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = &bytes.at((y * size.x + x) * 4);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) {
    uint8_t* pixel = &bytes.at((y * size.x + x) * 4);
    for (const float part : {color.r, color.g, color.b, color.a}) *pixel++ = RoundToInt(Clamp01(part) * 255);
}

void Bitmap::SavePng(const std::string& file) const {
    // The surface borrows `bytes` without copying them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), size.x, size.y, 32,
                                                             size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}
