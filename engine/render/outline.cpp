/*
 * Makes and reshapes closed 2D outlines, and fills them with triangles. An outline is a list of
 * corners whose last joins the first. `Inset` needs them counter-clockwise, while `Triangulate`
 * reads the direction from `SignedArea` and takes either.
 */
#include <numeric>
#include <optional>

#include "engine/render/shapes.h"

namespace outline {
namespace {

// Positive when `b` points to the left of `a`, which is how the code below tells turns and sides.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether a corner can be cut off: it bulges outwards, and no other point lies in or on its triangle.
bool IsEar(std::span<const Vec2> points, std::span<const uint32_t> left, Vec2 a, Vec2 b, Vec2 c, float way) {
    if (Cross(b - a, c - b) * way <= 0) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vec2 p = points[index];
        // Corners are told apart by position, so another point at the same place as one of them
        // does not block the ear.
        return p != a && p != b && p != c && Cross(b - a, p - a) * way >= 0 && Cross(c - b, p - b) * way >= 0 &&
               Cross(a - c, p - c) * way >= 0;
    });
}

/// An edge of a counter-clockwise outline.
struct Edge {
    size_t index;
    Vec2 start;
    Vec2 end;

    Vec2 Along() const { return glm::normalize(end - start); }
    // The inside of a counter-clockwise outline is on the left, so a positive distance moves
    // inwards: the edge from (0, 0) to (1, 0) shifted by 0.1 runs at y = 0.1.
    Vec2 Shift(float distance) const { return Vec2{-Along().y, Along().x} * distance; }
};

/// Where one edge runs into the next, once both have come inwards.
Vec2 Meeting(const Edge& first, const Edge& second, float distance) {
    constexpr float kParallel = 0.02f;  // the sine of the angle between them
    const Vec2 end = first.end + first.Shift(distance);
    const Vec2 start = second.start + second.Shift(distance);
    const float sine = Cross(first.Along(), second.Along());
    // Nearly parallel edges cross far away or nowhere, and `sine` would be close to 0 as a
    // divisor, so the midpoint stands in.
    if (std::abs(sine) < kParallel) return (end + start) / 2.0f;
    return end + first.Along() * (Cross(start - end, second.Along()) / sine);
}

/// Of the edges that the inset would turn round, the one that vanishes first.
std::optional<size_t> FirstToVanish(const std::vector<Edge>& edges, float distance) {
    std::optional<size_t> first;
    float earliest = kInfinity;
    for (size_t i = 0; i < edges.size(); ++i) {
        // Measured along the edge's original direction, so it turns negative once the edge's ends
        // have passed each other.
        const auto length = [&](float inset) {
            const Vec2 start = Meeting(edges[(i + edges.size() - 1) % edges.size()], edges[i], inset);
            return glm::dot(Meeting(edges[i], edges[(i + 1) % edges.size()], inset) - start, edges[i].Along());
        };
        const float after = length(distance);
        // The length changes evenly with the inset: from 2 down to -1, it reaches 0 at two thirds
        // of the distance.
        const float when = InverseLerp(length(0), after, 0);
        if (after < 0 && when < earliest) std::tie(first, earliest) = std::pair{i, when};
    }
    return first;
}

}  // namespace

// Gives `steps + 1` points, both ends included: 0 to 90 degrees in 2 steps gives 0, 45 and 90.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center + Rotated({radius, 0}, Lerp(fromDegrees, toDegrees, InverseLerp(0, steps, i))));
    }
    return points;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    corners.reserve(2 * points);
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
        // Half an edge at most, so the curves of two neighbouring corners cannot overlap: with a
        // radius of 1, an edge of 1.5 allows 0.75.
        const float reach = std::min({radius, glm::distance(corner, before) / 2, glm::distance(corner, after) / 2});
        const Vec2 start = MoveTowards(corner, before, reach);
        const Vec2 end = MoveTowards(corner, after, reach);
        for (int step = 0; step <= steps; ++step) {
            const float t = InverseLerp(0, steps, step);
            // A quadratic curve that leaves and arrives along the two edges, with the corner as
            // its control point.
            points.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
        }
    }
    return points;
}

std::vector<Vec2> Inset(std::span<const Vec2> points, float distance) {
    std::vector<Edge> edges;
    for (size_t i = 0; i < points.size(); ++i) edges.push_back({i, points[i], points[(i + 1) % points.size()]});
    // Each removal gives the neighbours a new edge to meet, so the rest are measured again. Three
    // edges are the least that enclose an area.
    while (edges.size() > 3) {
        const std::optional<size_t> gone = FirstToVanish(edges, distance);
        if (!gone) break;
        edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(*gone));
    }

    std::vector<Vec2> moved;
    for (size_t i = 0; i < points.size(); ++i) {
        // The first edge left at or after corner `i`; the one before it is the other side. If edge
        // 2 is gone, corners 2 and 3 both land where edges 1 and 3 meet, so the result matches the
        // input corner for corner.
        const size_t next = std::ranges::lower_bound(edges, i, {}, &Edge::index) - edges.begin();
        moved.push_back(Meeting(edges[(next + edges.size() - 1) % edges.size()], edges[next % edges.size()], distance));
    }
    return moved;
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
        // After a cut, `at` already names the next corner, or one past the end, which wraps here.
        at %= left.size();
        const uint32_t a = left[(at + left.size() - 1) % left.size()];
        const uint32_t b = left[at];
        const uint32_t c = left[(at + 1) % left.size()];
        const bool ear = IsEar(points, left, points[a], points[b], points[c], way);
        // An outline that has collapsed or crosses itself has no ear left; then a corner is dropped to get on.
        if (ear || ++misses > left.size()) {
            // The three keep the outline's order, so the triangles wind the same way as the
            // outline.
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
