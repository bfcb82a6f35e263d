/*
 * Turns a row of points into flat quads that face the viewer, one for each pair of neighbours,
 * with half discs at the tips and sharp bends. Lines and trails gather their points in
 * `worldPoints`, without repeats, and hand them to `DrawThrough`. A trail changes its marks in
 * `LateUpdate` and only reads them in `Draw`.
 */
#include "engine/render/line_renderer.h"

namespace {

// Two segments that turn by more than about 35 degrees get a round joint instead of a shared edge.
constexpr float kGentleTurnCosine = 0.82f;
constexpr int kQuadsInCap = 4;

/// A half disc that bulges along `outward`.
void AddCap(DrawList& list, Vec3 center, Vec3 side, Vec3 outward, Color color) {
    // Half a turn in 8 steps of 22.5 degrees, from `center + side` to `center - side`. Each quad
    // takes the centre and three rim points, so neighbouring quads share an edge.
    const auto rim = [&](int step) {
        const float angle = kPi * step / (2 * kQuadsInCap);
        return DrawList::Corner{center + side * std::cos(angle) + outward * std::sin(angle), {}, color};
    };
    for (int i = 0; i < kQuadsInCap; ++i)
        list.AddQuad({}, {{{center, {}, color}, rim(2 * i), rim(2 * i + 1), rim(2 * i + 2)}});
}

// Equal points in a row would give `DrawThrough` a segment without direction, and a total length
// of 0 to divide by if there were no others.
void AppendDistinct(std::vector<Vec3>& points, Vec3 point) {
    if (points.empty() || Normalized(point - points.back()) != Vec3{}) points.push_back(point);
}

}  // namespace

void Ribbon::DrawThrough(DrawList& list, std::span<const Vec3> points) const {
    if (points.size() < 2) return;
    list.SetTransform(Mat4(1));
    const Vec3 forward = list.ViewForward();
    const auto sideOf = [&](size_t segment) {
        return Normalized(glm::cross(forward, points[segment + 1] - points[segment]));
    };
    const size_t segments = points.size() - 1;
    // Cap corners carry no picture coordinates, so a ribbon with a picture goes without caps.
    const bool caps = rounded && !sprite && !(SharedMaterial() && SharedMaterial()->texture);

    float length = 0;
    for (size_t i = 0; i < segments; ++i) length += glm::distance(points[i], points[i + 1]);

    float travelled = 0;
    for (size_t i = 0; i < segments; ++i) {
        const Vec3 own = sideOf(i);
        std::array<DrawList::Corner, 4> corners;
        for (const size_t end : {0, 1}) {
            if (end) travelled += glm::distance(points[i], points[i + 1]);
            const float along = travelled / length;
            const float half = width / 2 * (widthCurve.keys.empty() ? 1 : widthCurve.Evaluate(along));
            const Color color = Tint() * gradient.Evaluate(along);
            const bool isTip = end ? i + 1 == segments : i == 0;
            const Vec3 neighbour = isTip ? own : sideOf(end ? i + 1 : i - 1);
            const bool gentle = glm::dot(own, neighbour) > kGentleTurnCosine;
            // Both segments at a gentle bend arrive at the same side, so their quads meet without
            // a gap.
            const Vec3 side = (gentle ? Normalized(own + neighbour) : own) * half;
            const float u = repeatPerSegment ? end : along;
            corners[end] = {points[i + end] - side, {u, 0}, color};
            corners[3 - end] = {points[i + end] + side, {u, 1}, color};
            // A sharp joint is capped once, by the segment that ends there; the next one starts
            // square under that cap.
            if (caps && (isTip || (end && !gentle)))
                AddCap(list, points[i + end], side, glm::cross(side, forward) * (end ? 1.0f : -1.0f), color);
        }
        list.AddQuad(sprite, corners);
    }
}

void LineRenderer::Draw(DrawList& list) {
    worldPoints.clear();
    for (const Vec3& point : points) AppendDistinct(worldPoints, worldSpace ? point : node().ToWorld(point));
    DrawThrough(list, worldPoints);
}

void TrailRenderer::LateUpdate() {
    const float cutOff = Time::Now() - lifetime;
    // One expired mark stays, for the tail to slide away from.
    while (marks.size() > 1 && marks[1].time <= cutOff) marks.erase(marks.begin());
    // The last mark of a node that stood still expires here; while emitting, a fresh one is left
    // below.
    if (marks.size() == 1 && marks[0].time <= cutOff) marks.clear();
    if (carrier.Get() != markedIn) {
        marks.clear();
        markedIn = carrier.Get();
    }
    const Vec3 here = node().Position();
    if (emitting && (marks.empty() || glm::distance(ToWorld(marks.back().position), here) >= minSpacing))
        marks.push_back({carrier ? carrier->ToLocal(here) : here, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) {
    worldPoints.clear();
    if (emitting) worldPoints.push_back(node().Position());
    // Marks left in another space until the next update.
    for (size_t i = carrier.Get() == markedIn ? marks.size() : 0; i-- > 0;) {
        const bool isTail = i == 0 && marks.size() > 1;
        // With marks at 9.74 and 9.80, a lifetime of 0.25 and the time at 10, the tail is drawn a
        // sixth of the way to the second mark.
        const float slid = isTail ? InverseLerp(marks[0].time, marks[1].time, Time::Now() - lifetime) : 0;
        AppendDistinct(worldPoints,
                       ToWorld(isTail ? Lerp(marks[0].position, marks[1].position, slid) : marks[i].position));
    }
    DrawThrough(list, worldPoints);
}
