#include <numeric>

#include "engine/render/shapes.h"

namespace outline {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether a corner can be cut off: it bulges outwards, and no other point lies in or on its triangle.
bool IsEar(std::span<const Vec2> points, std::span<const uint32_t> left, Vec2 a, Vec2 b, Vec2 c, float way) {
    if (Cross(b - a, c - b) * way <= 0) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vec2 p = points[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) * way >= 0 && Cross(c - b, p - b) * way >= 0 &&
               Cross(a - c, p - c) * way >= 0;
    });
}

}  // namespace

std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center + Rotated({radius, 0}, Lerp(fromDegrees, toDegrees, InverseLerp(0, steps, i))));
    }
    return points;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        corners.push_back(Rotated({0, i % 2 == 0 ? outerRadius : innerRadius}, 180.0f * i / points));
    }
    return corners;
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& corners, float radius, int steps) {
    std::vector<Vec2> points;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        const Vec2 before = corners[(i + count - 1) % count];
        const Vec2 after = corners[(i + 1) % count];
        const float reach = std::min({radius, glm::distance(corner, before) / 2, glm::distance(corner, after) / 2});
        const Vec2 start = MoveTowards(corner, before, reach);
        const Vec2 end = MoveTowards(corner, after, reach);
        for (int step = 0; step <= steps; ++step) {
            const float t = InverseLerp(0, steps, step);
            points.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
        }
    }
    return points;
}

float SignedArea(std::span<const Vec2> points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2;
}

std::vector<uint32_t> Triangulate(std::span<const Vec2> points) {
    const float way = Sign(SignedArea(points));
    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0u);

    std::vector<uint32_t> triangles;
    size_t at = 0;
    size_t misses = 0;
    while (left.size() >= 3) {
        at %= left.size();
        const uint32_t a = left[(at + left.size() - 1) % left.size()];
        const uint32_t b = left[at];
        const uint32_t c = left[(at + 1) % left.size()];
        const bool ear = IsEar(points, left, points[a], points[b], points[c], way);
        // An outline that has collapsed or crosses itself has no ear left; then a corner is dropped to get on.
        if (ear || ++misses > left.size()) {
            if (ear) triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

}  // namespace outline
