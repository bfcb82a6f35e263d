#include "games/tower_descent/scenes/meshes.h"

#include <functional>
#include <map>

#include "engine/render/shapes.h"
#include "kit/palette.h"

namespace tower_descent {
namespace {

constexpr float kOuterRadius = 1.5f;
constexpr float kRimSwing = 0.1f;  // the outline stays between 1.4 and 1.6
constexpr float kHexApothem = 1.385f;
constexpr float kBevel = 0.025f;
constexpr float kSplatLift = 0.005f;

/// The rim's radius at angle `a` from the middle of a part that spans `half` either way.
float Rim(Outline outline, float a, float half) {
    switch (outline) {
        case Outline::Round: return kOuterRadius;
        case Outline::Hexagon: return kHexApothem / std::cos(a);
        case Outline::Flower: return kOuterRadius - kRimSwing + 2 * kRimSwing * std::cos(a / half * kPi / 2);
        case Outline::Gear: {
            const float u = (a + half) / (2 * half);
            return kOuterRadius - kRimSwing * std::clamp(2.5f * std::cos(4 * kPi * u), -1.0f, 1.0f);
        }
    }
    return kOuterRadius;
}

/// Angle 0 points at the camera, along -z of the figure; angles grow towards +x.
Vec2 Toward(float angle, float radius) {
    return {std::sin(angle) * radius, -std::cos(angle) * radius};
}

/// Points along a part's rim: each is a column of the part's sides, and every triangle of the tower costs time,
/// so each outline gets no more than its curve needs. A hexagon's side is straight.
int StepsOf(Outline outline) {
    switch (outline) {
        case Outline::Round: return 8;
        case Outline::Hexagon: return 1;
        case Outline::Flower: return 12;
        case Outline::Gear: return 16;
    }
    return 8;
}

/// Lays an outline drawn in x-y (y being the figure's z) flat, its thickness about `height`.
Mat4 LayFlat(float height) {
    Mat4 m(1);
    m[1] = {0, 0, 1, 0};
    m[2] = {0, -1, 0, 0};
    m[3] = {0, height, 0, 1};
    return m;
}

Mat4 IntoPart(int parts) {
    const PartPlace place = PartPlaceOf(parts);
    return glm::inverse(Compose(place.position, place.rotation));
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f), 0.0f, 1.0f);
    return glm::distance(point, from + along * t);
}

/// Leaves out each point of a line that lies within `tolerance` of the straight way past it: a flat stretch costs
/// triangles and shows nothing.
std::vector<Vec2> Straightened(const std::vector<Vec2>& line, float tolerance) {
    std::vector<Vec2> kept{line.front()};
    for (size_t next = 1; next + 1 < line.size(); ++next) {
        // Going straight from the last point kept to the one after `next` must pass near every point in between.
        const Vec2 from = kept.back();
        const Vec2 to = line[next + 1];
        bool straight = true;
        for (size_t i = next; straight && i > 0 && line[i] != from; --i)
            straight = DistanceToSegment(line[i], from, to) <= tolerance;
        if (!straight) kept.push_back(line[next]);
    }
    kept.push_back(line.back());
    return kept;
}

std::vector<Vec2> Sector(float from, float to, float inner, const std::function<float(float)>& outer, int steps) {
    constexpr float kFlatEnough = 0.003f;  // under half a pixel at the tower's size on screen
    std::vector<Vec2> rim;
    for (int i = 0; i <= steps; ++i) {
        const float a = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        rim.push_back(Toward(a, outer(a)));
    }
    std::vector<Vec2> points = Straightened(rim, kFlatEnough);
    // The inner edge sits inside the pole: it shows only on a part that flies off.
    constexpr int innerSteps = 2;
    for (int i = innerSteps; i >= 0; --i) {
        const float a = Lerp(from, to, static_cast<float>(i) / static_cast<float>(innerSteps));
        points.push_back(Toward(a, inner));
    }
    // Counter-clockwise, as the extrusion likes it best.
    if (outline::SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    return points;
}

}  // namespace

PartPlace PartPlaceOf(int parts) {
    (void)parts;
    const float middle = (kPartInner + kOuterRadius) / 2;
    const Vec2 at = Toward(0, middle);
    return {{at.x, (kPartTop + kPartBottom) / 2, at.y}, LookRotation(kUp, kForward)};
}

MeshPtr PartMesh(Outline outline, int parts) {
    static std::map<std::pair<int, int>, MeshPtr> made;
    MeshPtr& mesh = made[{static_cast<int>(outline), parts}];
    if (mesh) return mesh;
    const float half = kPi / static_cast<float>(parts);
    const auto rim = [outline, half](float a) { return Rim(outline, a, half); };
    // Only the top's edges are bevelled, the edges that the camera looks down on.
    const Shape flat =
        Shape::Extrude(Sector(-half, half, kPartInner, rim, StepsOf(outline)), kPartTop - kPartBottom, kBevel, false);
    mesh = flat.Transformed(LayFlat((kPartTop + kPartBottom) / 2)).Transformed(IntoPart(parts)).ToMesh();
    return mesh;
}

std::vector<Vec3> PartHull(Outline outline, int parts) {
    const float half = kPi / static_cast<float>(parts);
    const Mat4 into = IntoPart(parts);
    std::vector<Vec3> points;
    for (const float height : {kPartTop, kPartBottom}) {
        points.push_back(TransformPoint(into, {0, height, 0}));
        const int steps = StepsOf(outline);
        for (int i = 0; i <= steps; ++i) {
            const float a = Lerp(-half, half, static_cast<float>(i) / static_cast<float>(steps));
            const Vec2 at = Toward(a, Rim(outline, a, half));
            points.push_back(TransformPoint(into, {at.x, height, at.y}));
        }
    }
    return points;
}

MeshPtr FinishMesh() {
    static MeshPtr mesh;
    if (mesh) return mesh;
    constexpr int kCells = 16;
    constexpr float kRings[] = {kPoleRadius - 0.05f, 1.1f, 1.65f, kFinishRadius};
    Shape disc;
    const float step = 2 * kPi / kCells;
    for (int ring = 0; ring < 3; ++ring) {
        const float outer = kRings[ring + 1];
        for (int cell = 0; cell < kCells; ++cell) {
            const auto rim = [outer](float) { return outer; };
            const Color color = (cell + ring) % 2 == 0 ? kit::kPaper : kit::kInk;
            disc += Shape::Extrude(Sector(step * static_cast<float>(cell), step * static_cast<float>(cell + 1),
                                          kRings[ring], rim, 4),
                                   kFinishThickness, 0.01f, false)
                        .Colored(color);
        }
    }
    mesh = disc.Transformed(LayFlat(kPartTop - kFinishThickness / 2)).ToMesh();
    return mesh;
}

MeshPtr PoleMesh() {
    static MeshPtr mesh = Shape::Cylinder(kPoleRadius, 2, 0, 32).ToMesh();
    return mesh;
}

MeshPtr BallMesh() {
    static MeshPtr mesh = Shape::Sphere(kBallRadius, 24).ToMesh();
    return mesh;
}

MeshPtr ShardMesh() {
    static MeshPtr mesh = Shape::Sphere(kBallRadius * 0.45f, 6).Flat().ToMesh();
    return mesh;
}

MeshPtr SplatMesh() {
    static MeshPtr mesh = Shape::Quad({1, 1}).At({0, 0, kSplatLift}).ToMesh();
    return mesh;
}

}  // namespace tower_descent
