#include <array>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "games/rising_shield/scenes/scenes.h"

namespace rising_shield {
namespace {

constexpr float kShadeHeight = 2.4f;
constexpr float kShadeAlpha = 0.22f;
constexpr float kShapeAlpha = 0.13f;
// The menu card's colours, lightened so that they still show on a band of their own hue.
constexpr std::array<Color, 5> kShapeColors = {kWhite, Color::Hex(0xFFB0B0), Color::Hex(0xFFE49A), Color::Hex(0x9EEBD9),
                                               Color::Hex(0xB5DAFF)};
constexpr float kStarAlpha = 0.35f;
constexpr float kOverlap = 0.12f;  // of two bands in a row, which this shadow must not darken
constexpr float kMargin = 0.6f;    // keeps whole shapes inside the band's sides

struct Shape {
    const char* art;
    float smallest;
    float largest;
};

// Soft shapes of the menu card's kind, drawn so faintly that no one takes them for obstacles.
constexpr Shape kShapes[] = {{"dot", 0.5f, 1.1f}, {"tile", 0.6f, 1.3f}, {"wedge", 0.6f, 1.2f}, {"cloud", 1.6f, 2.6f}};

/// A drawing is rasterised once for each size that it is drawn at: a few sizes keep the atlas, and the draw calls, few.
float OneOfFew(Random& random, float smallest, float largest) {
    constexpr int kSizes = 3;
    return smallest + (largest - smallest) * static_cast<float>(random.Range(0, kSizes)) / (kSizes - 1);
}

}  // namespace

SpriteRenderer& AddSoft(Node& node, std::string_view art, Vec2 size, Color color, int order) {
    // Sliced with hair-thin borders, the drawing is rasterised at its slice scale rather than at its size.
    constexpr float kBorder = 1;
    constexpr float kSoftScale = 0.004f;  // a 100-unit drawing rasters at about 30 pixels
    auto& sprite = node.Add<SpriteRenderer>(Art(art).Sliced(kBorder), size, color, order);
    sprite.style.sliceScale = kSoftScale;
    return sprite;
}

void AddBandShade(Node& back, Vec2 size, int order) {
    Node& shade = back.AddChild("Shade", {0, size.y / 2 - kOverlap - kShadeHeight / 2, 0});
    AddSoft(shade, "shade", Vec2{size.x, kShadeHeight}, kInk.WithAlpha(kShadeAlpha), order + 2);
}

void AddBandDecor(Node& back, Vec2 size, int seed, int order) {
    Random random(static_cast<uint64_t>(seed) * 7919 + 17);
    Node& decor = back.AddChild("Decor");
    const int count = std::max(3, static_cast<int>(size.y / 3.2f));
    const float half = size.x / 2 - kMargin;
    for (int i = 0; i < count; ++i) {
        // One shape in each slice of the band, so that they spread evenly without meeting.
        const float slice = size.y / static_cast<float>(count);
        const float y = -size.y / 2 + slice * (static_cast<float>(i) + random.Range(0.2f, 0.8f));
        const Shape& shape = kShapes[random.Range(0, static_cast<int>(std::size(kShapes)))];
        const float side = OneOfFew(random, shape.smallest, shape.largest);
        const Vec2 scale = shape.art == std::string_view("cloud") ? Vec2{side, side * 0.45f} : Vec2(side);
        Node& piece = decor.AddChild(shape.art, {random.Range(-half, half), y, 0});
        if (shape.art != std::string_view("cloud")) piece.SetLocalEuler({0, 0, random.Range(-40.0f, 40.0f)});
        piece.Add<SpriteRenderer>(
            Art(shape.art), scale,
            kShapeColors[random.Range(0, static_cast<int>(kShapeColors.size()))].WithAlpha(kShapeAlpha), order + 1);
        // A few small stars in between.
        if (random.Range(0, 2) == 0) {
            Node& star = decor.AddChild("star", {random.Range(-half, half), y + slice / 2, 0});
            star.Add<SpriteRenderer>(Art("star"), Vec2(OneOfFew(random, 0.16f, 0.3f)), kWhite.WithAlpha(kStarAlpha),
                                     order + 1);
        }
    }
}

void AddStars(Node& back, Vec2 area, Vec2 centre, int count, int seed, int order) {
    Random random(static_cast<uint64_t>(seed) * 104729 + 3);
    Node& stars = back.AddChild("Stars", WithZ(centre));
    for (int i = 0; i < count; ++i) {
        const Vec2 at{random.Range(-area.x / 2, area.x / 2), random.Range(-area.y / 2, area.y / 2)};
        stars.AddChild("star", WithZ(at))
            .Add<SpriteRenderer>(Art("star"), Vec2(OneOfFew(random, 0.12f, 0.3f)),
                                 kWhite.WithAlpha(random.Range(0.3f, 0.7f)), order);
    }
}

}  // namespace rising_shield
