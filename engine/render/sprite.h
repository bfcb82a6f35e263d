#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// A picture to draw, cheap to copy. An SVG is rasterised into an atlas at the size it has on screen; draw it in white
/// to tint it freely. SVG paths, shapes, strokes, opacity and gradients work; text, filters, clips and `use` do not.
/// An empty sprite draws a plain rectangle.
class Sprite {
public:
    Sprite() = default;

    /// An SVG, PNG or JPEG resource. A missing or unreadable one is an error and gives an empty sprite.
    static Sprite Load(std::string_view path);
    /// As `Load`, but a missing one is no error.
    static Sprite Find(std::string_view path);
    /// Equal texts share their rasters.
    static Sprite FromSvg(std::string_view svg);
    static Sprite FromTexture(std::shared_ptr<Texture> texture);

    // White shapes to tint.
    static Sprite Circle();
    /// `thickness` is a fraction of the radius.
    static Sprite Ring(float thickness);
    /// A disc that fades from its middle to its edge.
    static Sprite Glow();
    /// Nine-sliced. Where the radius is more than half the rectangle, the result is a pill.
    static Sprite RoundedRect(float radius);
    static Sprite RoundedOutline(float radius, float thickness);
    /// A nine-sliced soft shadow that fades out over `blur` at its edge: draw it about that much larger than its card.
    static Sprite Shadow(float radius, float blur);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The last part of its resource path, without the extension.
    const std::string& Name() const;
    /// In the drawing's own units; 100 × 100 when empty.
    Vec2 Size() const;

    /// The same picture, with borders that do not stretch, in the drawing's own units.
    Sprite Sliced(float all) const { return Sliced(all, all, all, all); }
    Sprite Sliced(float left, float bottom, float right, float top) const;
    /// Left, bottom, right, top.
    Vec4 Border() const { return border; }

    struct Source;
    const Source* GetSource() const { return source.get(); }

private:
    explicit Sprite(std::shared_ptr<const Source> source) : source(std::move(source)) {}

    std::shared_ptr<const Source> source;
    Vec4 border;
};

/// How much of a sprite shows.
struct Fill {
    /// The side that a bar grows from, or the way that a dial turns.
    enum class Way { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    Way way = Way::FromLeft;
    float amount = 1;
    float startAngle = 0;  // of a dial, clockwise from the top
};

/// How a sprite is laid into its rectangle.
struct SpriteStyle {
    Fill fill;
    float sliceScale = 1;  // local units for each unit of a sliced sprite's border
    Vec2 tileSize;         // above 0, the picture repeats at this size from the bottom left
    bool keepAspect = false;
    bool flipX = false;
    bool flipY = false;
};
