#pragma once

#include <array>
#include <initializer_list>

/// A convex polygon of a few corners that is cut down by planes, without allocating.
template <class Point>
struct ClippedPolygon {
    std::array<Point, 12> corners;
    int count = 0;

    ClippedPolygon(std::initializer_list<Point> points) {
        for (const Point& point : points) corners[count++] = point;
    }

    /// Keeps the part where the linear function `distance` is not negative.
    void Keep(const auto& distance) {
        const ClippedPolygon whole = *this;
        count = 0;
        for (int i = 0; i < whole.count; ++i) {
            const Point& from = whole.corners[i];
            const Point& to = whole.corners[(i + 1) % whole.count];
            const float a = distance(from);
            const float b = distance(to);
            if (a >= 0) corners[count++] = from;
            if (a * b < 0) corners[count++] = from + (to - from) * (a / (a - b));
        }
    }
};
