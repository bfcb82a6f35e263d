/*
 * Makes sprites from resources, SVG texts, textures and a few built-in white shapes. Apart from
 * `FromTexture`, the makers go through `Cached`, which returns the source stored under a key or
 * builds it with `ParseSvg`, `WrapTexture` or `Shape`. A source holds an SVG text, a texture or an
 * opacity function, and `Rasterise` turns the text or the function into pixels at the size asked
 * for. Sprites share their source, while the slicing border belongs to each sprite.
 */
#include "engine/render/sprite.h"

#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/render/sprite_source.h"

namespace {

using SourcePtr = std::shared_ptr<const Sprite::Source>;

// `Circle`, `Ring` and `Glow` have 50 written out as their middle, so they depend on this being
// 100.
constexpr float kPlainSize = 100;

/// Sources are never freed, so that the atlas can know them by address.
SourcePtr Cached(std::string_view key, const auto& make) {
    static std::map<std::string, SourcePtr, std::less<>> sources;
    if (const auto found = sources.find(key); found != sources.end()) return found->second;
    SourcePtr source = make();
    // A failure is not stored, so the next call tries again. The key is copied and need not
    // outlive the call.
    if (source) sources.emplace(key, source);
    return source;
}

SourcePtr ParseSvg(std::string name, std::string_view svg) {
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size())) return nullptr;
    const pugi::xml_node root = document.child("svg");
    // A missing root or attribute reads as 0, and a unit after the number is ignored: "24px" is
    // 24.
    Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (size.x <= 0 || size.y <= 0) {
        Vec2 origin;
        // The last two of the four numbers are the size, so "0 0 24 24" and "0,0,24,24" both give
        // 24 by 24.
        std::istringstream(ReplaceAll(root.attribute("viewBox").value(), ",", " ")) >> origin.x >> origin.y >> size.x >>
            size.y;
    }
    // Asking for above 0, instead of refusing 0 or less, also turns NaN away.
    if (!(size.x > 0 && size.y > 0 && IsFinite(size))) return nullptr;
    return std::make_shared<Sprite::Source>(Sprite::Source{std::move(name), size, std::string(svg)});
}

SourcePtr WrapTexture(std::string name, std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite::Source>(
        Sprite::Source{.name = std::move(name), .size = Vec2(texture->Size()), .texture = texture});
}

// The name is the key, and a second call with it ignores `opacity`. It must therefore contain
// every number that the function depends on, as the name of a shadow does.
SourcePtr Shape(const std::string& name, float side, std::function<float(Vec2)> opacity) {
    return Cached(name, [&] {
        return std::make_shared<Sprite::Source>(Sprite::Source{name, {side, side}, {}, opacity});
    });
}

Sprite Square(float side, const std::string& shape) {
    return Sprite::FromSvg(fmt::format(R"(<svg width="{0}" height="{0}">{1}</svg>)", side, shape));
}

}  // namespace

Bitmap Sprite::Source::Rasterise(int longerSide) const {
    if (!opacity) return Bitmap::Rasterise(svg, size, longerSide).value_or(Bitmap::Filled({1, 1}, kClear));
    // Square, as the sources made by `Shape` are.
    Bitmap bitmap = Bitmap::Filled({longerSide, longerSide}, kWhite);
    for (int y = 0; y < longerSide; ++y) {
        for (int x = 0; x < longerSide; ++x) {
            // Samples the middle of each pixel in the source's units: at 50 pixels for a size of
            // 100, pixel 0 reads at 1.
            bitmap.Set(x, y, kWhite.WithAlpha(opacity((Vec2(x, y) + 0.5f) / static_cast<float>(longerSide) * size)));
        }
    }
    return bitmap;
}

Sprite Sprite::Find(std::string_view path) {
    // Cached twice: by the path as written, which saves resolving it again, and inside by the file
    // found.
    return Sprite(Cached(path, [&]() -> SourcePtr {
        // With the extension first, since a sound or a data file may share the name.
        auto file = Resources::Resolve(std::string(path) + ".svg");
        if (!file) file = Resources::Resolve(path);
        const auto bytes = file ? Resources::Read(*file) : std::nullopt;
        if (!bytes) return nullptr;
        // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, the start of the name.
        const size_t start = file->rfind('/') + 1;
        const std::string name = file->substr(start, file->rfind('.') - start);
        // Two spellings of one path give equal sprites.
        return Cached("file " + *file, [&] {
            return file->ends_with(".svg") ? ParseSvg(name, *bytes) : WrapTexture(name, Texture::Decode(*bytes));
        });
    }));
}

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite) Errors::Report(fmt::format("the picture \"{}\" is missing or unreadable", path));
    return sprite;
}

Sprite Sprite::FromSvg(std::string_view svg) {
    Sprite sprite(Cached(svg, [&] { return ParseSvg("", svg); }));
    if (!sprite) Errors::Report("a drawing is not well-formed SVG with a size");
    return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    return Sprite(WrapTexture("", std::move(texture)));
}

Sprite Sprite::Circle() {
    static const Sprite circle = Square(kPlainSize, R"(<circle cx="50" cy="50" r="50" fill="#fff"/>)");
    return circle;
}

Sprite Sprite::Ring(float thickness) {
    // The outer edge stays at 50 whatever the thickness: 0.2 gives a radius of 45 and a stroke of
    // 10, so the ring spans 40 to 50. At 1 it is a full disc.
    return Square(kPlainSize,
                  fmt::format(R"(<circle cx="50" cy="50" r="{}" fill="none" stroke="#fff" stroke-width="{}"/>)",
                              50 - thickness * 25, thickness * 50));
}

Sprite Sprite::Glow() {
    return Sprite(Shape("glow", kPlainSize,
                        [](Vec2 point) { return 1 - glm::smoothstep(0.0f, 50.0f, glm::length(point - 50.0f)); }));
}

Sprite Sprite::RoundedRect(float radius) {
    // Leaves 4 units in the middle to stretch: a radius of 10 gives a side of 28 with borders of
    // 12.
    const float side = radius * 2 + 8;
    return Square(side, fmt::format(R"(<rect width="{0}" height="{0}" rx="{1}" fill="#fff"/>)", side, radius))
        .Sliced(radius + 2);
}

Sprite Sprite::RoundedOutline(float radius, float thickness) {
    // A stroke thicker than the radius must also fit within the border, or it would be stretched.
    const float corner = std::max(radius, thickness);
    const float side = corner * 2 + 8;
    return Square(
               side,
               fmt::format(
                   R"(<rect x="{0}" y="{0}" width="{1}" height="{1}" rx="{2}" fill="none" stroke="#fff" stroke-width="{3}"/>)",
                   thickness / 2, side - thickness, std::max(radius - thickness / 2, 0.0f), thickness))
        .Sliced(corner + 2);
}

Sprite Sprite::Shadow(float radius, float blur) {
    const float corner = radius + blur;
    const float half = corner + 4;
    const auto opacity = [=](Vec2 point) {
        // The distance from a square core 8 units wide, which gives straight sides and round
        // corners.
        const float fromCore = glm::length(glm::max(glm::abs(point - half) - 4.0f, 0.0f));
        // For a radius of 10 and a blur of 6 it is opaque up to 4 from the core and gone at 16,
        // the picture's edge. The 0.01 keeps the two limits apart when the blur is 0.
        return 1 - glm::smoothstep(std::max(radius - blur, 0.0f) - 0.01f, corner, fromCore);
    };
    return Sprite(Shape(fmt::format("shadow {} {}", radius, blur), half * 2, opacity)).Sliced(corner + 2);
}

const std::string& Sprite::Name() const {
    // Static, because the caller gets a reference.
    static const std::string none;
    return source ? source->name : none;
}

Vec2 Sprite::Size() const {
    return source ? source->size : Vec2{kPlainSize, kPlainSize};
}

Sprite Sprite::Sliced(float left, float bottom, float right, float top) const {
    Sprite sliced = *this;
    sliced.border = {left, bottom, right, top};
    return sliced;
}
