/*
 * Builds the meshes of the tower's blocks in code, from a number that picks the shape. BlockMesh
 * clamps the number, has Make build the shape on first use and keeps the mesh in a static table.
 * In Make, rings are turned from a cross-section, plain polygons are cylinders with few sides and
 * one case is a box. The others begin as flat outlines, drawn around unit size and enlarged by
 * kRadius, which Slab extrudes and lays down.
 */
#include "games/cannon_tower/look/block_shapes.h"

#include <array>
#include <cmath>
#include <functional>

#include "engine/render/shapes.h"

namespace cannon_tower {
namespace {

constexpr float kRadius = 1.2f;
constexpr float kHeight = 0.5f;
constexpr float kBevel = 0.06f;

using Outline = std::vector<Vec2>;

/// A closed outline from a radius for each angle, counter-clockwise.
Outline Polar(const std::function<float(float)>& radius, int steps = 56) {
    Outline points;
    for (int i = 0; i < steps; ++i) {
        // The angle starts at +x and stops one step short of a full turn, so the first point is
        // not repeated. With 56 steps the last point lies at 55/56 of the circle.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        // The callback gives a fraction of kRadius: 1 reaches 1.2 and 0.5 reaches 0.6.
        const float r = radius(angle) * kRadius;
        points.push_back({std::cos(angle) * r, std::sin(angle) * r});
    }
    return points;
}

Outline Scaled(Outline points, float scale) {
    for (Vec2& p : points) p *= scale * kRadius;
    return points;
}

/// An outline in the x-y plane laid flat as a slab on the ground.
Shape Slab(const Outline& outline, float bevel = kBevel) {
    // The quarter turn about x makes the depth of the extrusion the height of the block, and the
    // lift by half of kHeight brings its underside to y = 0.
    return Shape::Extrude(outline, kHeight, bevel).Turned({90, 0, 0}).At({0, kHeight / 2, 0});
}

/// A flat-sided ring, `sides` of them, as a lathe of its cross-section.
Shape PolygonRing(int sides, float inner = 0.55f, float turn = 0) {
    const float r1 = kRadius;
    const float r0 = kRadius * inner;
    // The cross-section is a rectangle from r0 to r1, with its first corner repeated to close it.
    // The default inner of 0.55 gives a hole of radius 0.66. The number of lathe steps is the
    // number of sides, so 4 makes a square and 40 passes for round.
    return Shape::Lathe({{r0, 0}, {r1, 0}, {r1, kHeight}, {r0, kHeight}, {r0, 0}}, sides).Turned({0, turn, 0}).Flat();
}

Shape Prism(int sides, float turn = 0) {
    return Shape::Cylinder(kRadius, kHeight, kBevel, sides).At({0, kHeight / 2, 0}).Turned({0, turn, 0});
}

Outline Building(std::initializer_list<Vec2> steps) {
    // Half an outline from the bottom right up to the top middle, mirrored.
    Outline right(steps);
    Outline all;
    for (const Vec2& p : right) all.push_back(p);
    // Going back down the list keeps the outline in one direction around the shape. Points on the
    // middle line are left out, as their mirror image would be the same point twice: {0.7, -1},
    // {0.7, 0.6}, {0, 1} gains only {-0.7, 0.6} and {-0.7, -1}.
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        if (it->x != 0) all.push_back({-it->x, it->y});
    }
    return Scaled(all, 1);
}

Outline Heart() {
    Outline points;
    for (int i = 0; i < 72; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / 72;
        // This curve reaches 16 to each side, so the factor kRadius / 16 below makes the half
        // width exactly kRadius. Its lowest point is y = -17 at half a turn; adding 2 moves that
        // to -15 and brings the heart nearer to the middle of the block.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.push_back(Vec2{x, y + 2} * (kRadius / 16));
    }
    return points;
}

Outline Fish() {
    // An almond body, nose at +x, with a forked tail at its back: the tail's fins reach out past the body and its notch
    // stays wide enough for the bevel to follow it.
    const auto body = [](float t) { return Vec2{std::cos(t) * 0.8f + 0.2f, std::sin(t) * 0.5f}; };
    Outline points;
    // The upper side runs from the nose at 0 degrees to 150 degrees. The lower side resumes at
    // 210, and the five tail points fill the gap between them.
    for (int i = 0; i <= 20; ++i) points.push_back(body(kPi * static_cast<float>(i) / 24));
    points.push_back({-0.65f, 0.1f});
    points.push_back({-1, 0.42f});
    points.push_back({-0.82f, 0});
    points.push_back({-1, -0.42f});
    points.push_back({-0.65f, -0.1f});
    // Stops at 47, since 48 would be the nose again.
    for (int i = 28; i < 48; ++i) points.push_back(body(kPi * static_cast<float>(i) / 24));
    return Scaled(points, 1.3f);
}

Outline Leaf(float width) {
    Outline points;
    for (int i = 0; i < 48; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / 48;
        const float x = std::cos(t);
        // The last factor falls from 1 in the middle to 0.7 at the tips, which makes the ends
        // slimmer than an ellipse's. With a width of 0.55, the point at 45 degrees has y = 0.33
        // instead of 0.39.
        const float y = std::sin(t) * width * (1 - 0.3f * x * x);
        points.push_back({x, y});
    }
    return Scaled(points, 1);
}

// A new shape needs a case here and a higher kBlockShapeCount, because BlockMesh clamps its number
// to that count before it calls.
Shape Make(int shape) {
    switch (shape) {
        case 0: return PolygonRing(40);                  // RoundRing
        case 1: return PolygonRing(3, 0.45f, 30);        // TriangleRing
        case 2: return PolygonRing(4, 0.55f, 45);        // SquareRing
        case 3: return PolygonRing(5, 0.55f, 18);        // PentagonRing
        case 4: return PolygonRing(6);                   // HexagonRing
        case 5: return PolygonRing(7);                   // SeptagonRing
        case 6: return PolygonRing(8, 0.55f, 22.5f);     // OctagonRing
        case 7: return Prism(40);                        // Round
        case 8: return Prism(3, 30);                     // Triangle
        case 9: return Prism(4, 45);                     // Square
        case 10: return Prism(5, 18);                    // Pentagon
        case 11: return Prism(6);                        // Hexagon
        case 12: return Prism(7);                        // Septagon
        case 13: return Prism(8, 22.5f);                 // Octagon
        case 14: return Prism(40).Scaled({1, 1, 0.7f});  // Oval
        case 15: return Shape::Box({kRadius * 2, kHeight, kRadius * 1.2f}, kBevel).At({0, kHeight / 2, 0});
        // Unlike the square ring this one has no turn, which sets it half a side step, 45 degrees,
        // apart from it before the squeeze along z.
        case 16: return PolygonRing(4, 0.5f).Scaled({1, 1, 0.75f});  // DiamondRing
        case 17: return PolygonRing(40).Scaled({1, 1, 0.7f});        // OvalRing
        case 18:                                                     // Apple
            return Slab(Polar([](float a) {
                // The dip is centred on the top, at a quarter turn. The sixth power keeps it
                // narrow: the radius is 0.73 at the top but already 0.92 at 45 degrees from it.
                // Without the max, the even power would cut the same dip into the bottom.
                const float dip = std::max(0.0f, std::cos(a - kPi / 2));
                // The comparison counts as 0 or 1, so the last term flattens the lower half alone,
                // down to 0.89 at the very bottom.
                return 0.95f - 0.22f * std::pow(dip, 6.0f) - 0.06f * std::sin(a) * std::sin(a) * (std::sin(a) < 0);
            }));
        // The absolute value doubles the three waves to six bumps, with radii from 0.85 to 1.
        case 19: return Slab(Polar([](float a) { return 0.85f + 0.15f * std::abs(std::sin(3 * a)); }));  // Cloud
        case 20:                                                                                         // Gear
            // The sign of the cosine switches between two radii and so cuts ten teeth. With 80
            // steps each tooth and its gap get eight points; the default 56 would not divide
            // evenly by ten.
            return Slab(Polar([](float a) { return std::cos(10 * a) > 0 ? 1.0f : 0.8f; }, 80), 0.03f);
        case 21: return Slab(Heart());
        case 22:  // Plus
            return Slab(Scaled({{0.35f, -1},
                                {0.35f, -0.35f},
                                {1, -0.35f},
                                {1, 0.35f},
                                {0.35f, 0.35f},
                                {0.35f, 1},
                                {-0.35f, 1},
                                {-0.35f, 0.35f},
                                {-1, 0.35f},
                                {-1, -0.35f},
                                {-0.35f, -0.35f},
                                {-0.35f, -1}},
                               1));
        case 23:  // RoundedPlus
            return Slab(outline::Rounded(Scaled({{0.4f, -1},
                                                 {0.4f, -0.4f},
                                                 {1, -0.4f},
                                                 {1, 0.4f},
                                                 {0.4f, 0.4f},
                                                 {0.4f, 1},
                                                 {-0.4f, 1},
                                                 {-0.4f, 0.4f},
                                                 {-1, 0.4f},
                                                 {-1, -0.4f},
                                                 {-0.4f, -0.4f},
                                                 {-0.4f, -1}},
                                                1),
                                         0.25f));
        case 24:  // Strawberry
            return Slab(Polar([](float a) {
                // Zero over the whole upper half and 1 at the bottom, so only the lower half is
                // drawn out, to a tip at 1.05. The cosine adds a ripple of nine small waves all
                // round.
                const float down = std::max(0.0f, -std::sin(a));
                return 0.75f + 0.3f * down * down + 0.04f * std::cos(9 * a);
            }));
        case 25: return Slab(Building({{0.8f, -1}, {0.8f, 0.4f}, {0.4f, 0.4f}, {0.4f, 1}, {0, 1}}));
        case 26:
            return Slab(
                Building({{0.9f, -1}, {0.9f, 0.1f}, {0.55f, 0.1f}, {0.55f, 0.7f}, {0.2f, 0.7f}, {0.2f, 1}, {0, 1}}));
        case 27: return Slab(Building({{0.7f, -1}, {0.7f, 0.6f}, {0, 1}}));
        case 28:  // Bread
            return Slab(outline::Rounded(Scaled({{0.9f, -0.8f},
                                                 {0.9f, 0.3f},
                                                 {1, 0.75f},
                                                 {0.4f, 1},
                                                 {-0.4f, 1},
                                                 {-1, 0.75f},
                                                 {-0.9f, 0.3f},
                                                 {-0.9f, -0.8f}},
                                                1),
                                         0.2f));
        case 29: return Slab(Building({{1, -1}, {1, -0.2f}, {0.6f, -0.2f}, {0.6f, 0.5f}, {0.25f, 0.8f}, {0, 1}}));
        // Eight lobes at 64 steps get eight points each, which keeps them alike.
        case 30: return Slab(Polar([](float a) { return 0.82f + 0.18f * std::cos(8 * a); }, 64));          // Cutter_1
        case 31: return Slab(Polar([](float a) { return 0.8f + 0.2f * std::abs(std::cos(6 * a)); }, 64));  // Cutter_2
        // The absolute value gives four lobes from two waves, meeting in sharp notches at half the
        // radius.
        case 32: return Slab(Polar([](float a) { return 0.5f + 0.5f * std::abs(std::cos(2 * a)); }, 64));  // Leaf
        case 33:  // CurveSquare
            return Slab(Polar([](float a) {
                const float c = std::abs(std::cos(a));
                const float s = std::abs(std::sin(a));
                // The radius of the curve x^4 + y^4 = 0.85^4, a square with bulging sides and soft
                // corners. It is 0.85 on the axes and about 1.01 on the diagonals.
                return std::pow(std::pow(c, 4.0f) + std::pow(s, 4.0f), -0.25f) * 0.85f;
            }));
        case 34: return Slab(outline::Star(6, kRadius, kRadius * 0.7f));                            // Cutter3
        // The 96 steps give each of the 24 ripples four points, with radii 1, 0.95, 0.9 and 0.95.
        // The default 56 would leave barely two and lose the pattern.
        case 35: return Slab(Polar([](float a) { return 0.95f + 0.05f * std::cos(24 * a); }, 96));  // Dollar
        case 36:                                                                                    // Fan
            // Three blades, since the absolute value repeats every third of a turn. The power of
            // 0.6 broadens them: where the sine is 0.5 the radius is about 0.81 instead of 0.73.
            return Slab(
                Polar([](float a) { return 0.45f + 0.55f * std::pow(std::abs(std::sin(1.5f * a)), 0.6f); }, 64));
        case 37: return Slab(Building({{0.6f, -1}, {0.6f, 0.2f}, {0.9f, 0.2f}, {0.9f, 0.6f}, {0, 1}}));
        case 38: return Slab(Polar([](float a) { return 0.88f + 0.12f * std::cos(5 * a); }));  // Round_Shape_1
        case 39: return Slab(outline::Star(5, kRadius, kRadius * 0.5f));                       // star
        case 40: return Slab(Leaf(0.55f));                                                     // LeafSingle
        case 41: return Slab(Polar([](float a) { return 0.4f + 0.6f * std::abs(std::cos(4 * a)); }, 80));  // Leaf8
        case 42: return Slab(Fish());
        // The smaller inner fraction leaves a hole of radius 0.36, against 0.66 for the plain
        // round ring.
        case 43: return PolygonRing(40, 0.3f);  // CenterRound
        default: return Prism(40);
    }
}

}  // namespace

MeshPtr BlockMesh(int shape) {
    static std::array<MeshPtr, kBlockShapeCount> meshes;
    // Numbers out of range take the nearest end, -1 giving 0 and 99 giving 43, so the index below
    // is valid and Make finds a case for it.
    shape = std::clamp(shape, 0, kBlockShapeCount - 1);
    // The table is filled without a lock, so calls have to come from one thread.
    if (!meshes[shape]) meshes[shape] = Make(shape).ToMesh();
    return meshes[shape];
}

}  // namespace cannon_tower
