/*
 * Builds the triangles of ready shapes and derives changed copies from them. Round shapes come
 * down to a profile that `Lathe` turns about y, while `Extrude` gives an outline walls and two
 * caps; both take shading normals from `Edges`. `AddGrid` and `AddCap` append vertices and pass
 * their triangles to `AddTriangle`, which reads the winding off the vertex normals, so vertices
 * must be in the mesh, with outward normals, before their triangles. Modifiers leave the shape
 * they are called on as it is; only `+=` changes one in place.
 */
#include "engine/render/shapes.h"

#include <map>

#include "engine/core/log.h"

namespace {

constexpr float kCreaseDegrees = 40;  // a sharper bend of a profile or an outline is shaded as an edge
constexpr int kMostPrismSides = 8;
constexpr float kTiny = 1e-6f;

/// Twice the triangle's area long.
Vec3 FaceNormal(const MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 origin = mesh.vertices[a].position;
    return glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
}

/// `Normalized` gives up on the cross products of small triangles.
Vec3 Direction(Vec3 v) {
    // A zero vector stays zero, since normalising it would give NaN.
    return v == Vec3() ? v : glm::normalize(v);
}

/// Winds it to face the way of its vertices' normals, and leaves it out if two of its corners coincide.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh.vertices;
    const auto coincide = [&v](uint32_t i, uint32_t j) { return glm::distance(v[i].position, v[j].position) < kTiny; };
    // At a pole of a lathe one side of a cell shrinks to a point, so one of its two triangles goes
    // and the other fills the cell. The vertices stay in the mesh.
    if (coincide(a, b) || coincide(b, c) || coincide(c, a)) return;
    // Callers may therefore list corners either way round, but a normal of the wrong sign turns
    // the face inside out.
    if (glm::dot(FaceNormal(mesh, a, b, c), v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A sheet of cells; `vertexAt` is asked for each of their corners.
template <class VertexAt>
void AddGrid(MeshData& mesh, int columns, int rows, VertexAt vertexAt) {
    const uint32_t first = mesh.vertices.size();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each row holds one vertex more than it has cells: with 2 columns, row 1 starts at
            // `first` + 3.
            const uint32_t corner = first + row * (columns + 1) + column;
            const uint32_t above = corner + columns + 1;
            AddTriangle(mesh, corner, above, above + 1);
            AddTriangle(mesh, corner, above + 1, corner + 1);
        }
    }
}

/// A flat face that fills an outline; `vertexAt` places each of its points.
template <class VertexAt>
void AddCap(MeshData& mesh, std::span<const Vec2> points, VertexAt vertexAt) {
    const uint32_t first = mesh.vertices.size();
    // One vertex for each point, in order, so that the indices from `Triangulate` only need
    // `first` added.
    for (const Vec2 point : points) mesh.vertices.push_back(vertexAt(point));
    const std::vector<uint32_t> corners = outline::Triangulate(points);
    for (size_t i = 0; i < corners.size(); i += 3)
        AddTriangle(mesh, first + corners[i], first + corners[i + 1], first + corners[i + 2]);
}

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

bool Coincide(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kTiny;
}

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points) {
    // Only neighbours are compared, so a first point repeated at the end survives; `Lathe` knows a
    // ring by it.
    points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
    return points;
}

/// Without repeats, that of the first point at the end included.
std::vector<Vec2> AsLoop(const std::vector<Vec2>& outline) {
    std::vector<Vec2> points = WithoutRepeats(outline);
    // A lone point would coincide with itself, hence the check of the size.
    if (points.size() > 1 && Coincide(points.front(), points.back())) points.pop_back();
    return points;
}

/// The edges of a line of points; its outside is to the right of the way it runs.
class Edges {
public:
    // Holds a view, so the points must outlive it. Neighbouring points must differ, because an
    // edge without length has no normal.
    Edges(std::span<const Vec2> points, bool closed) : points(points), closed(closed) {}

    int Count() const { return static_cast<int>(points.size()) - (closed ? 0 : 1); }
    // Wraps round both ends: -1 is the last point, and the count itself is the first.
    Vec2 Point(int index) const { return points[(index + points.size()) % points.size()]; }
    Vec2 Normal(int edge) const {
        const Vec2 along = Along(edge);
        // A quarter turn clockwise: an edge that runs up, {0, 1}, faces {1, 0}, away from the axis
        // of a lathe.
        return glm::normalize(Vec2{along.y, -along.x});
    }

    /// At the start (0) or the end (1) of an edge. At a gentle bend the longer edge has more say, so that a wide face
    /// stays evenly lit up to its bevel.
    Vec2 ShadingNormal(int edge, int end) const {
        const int neighbour = end == 0 ? edge - 1 : edge + 1;
        if (!closed && (neighbour < 0 || neighbour >= Count())) {
            // An open line that ends on the axis within 20 degrees of level gets a vertical normal
            // there. All sides then share one normal at the pole, and the top of a sphere shows no
            // facets.
            const bool roundPole = std::abs(Point(edge + end).x) < kTiny &&
                                   std::abs(Normal(edge).y) > std::cos(kCreaseDegrees / 2 * kDegToRad);
            return roundPole ? Vec2{0, Sign(Normal(edge).y)} : Normal(edge);
        }
        // Both edges at a sharp bend keep their own normals, which shows as a crease because each
        // edge has its own vertices.
        if (glm::dot(Normal(edge), Normal(neighbour)) < std::cos(kCreaseDegrees * kDegToRad)) return Normal(edge);
        // With an edge of length 1 beside one of 0.1 at a bend of 30 degrees, the normal tilts
        // less than 3 degrees from that of the long edge.
        return glm::normalize(Normal(edge) * glm::length(Along(edge)) +
                              Normal(neighbour) * glm::length(Along(neighbour)));
    }

private:
    Vec2 Along(int edge) const { return Point(edge + 1) - Point(edge); }

    std::span<const Vec2> points;
    bool closed;
};

/// The profile of a cylinder whose rims are quarter circles.
std::vector<Vec2> RoundedProfile(float radius, float height, float bevel, int steps) {
    // Runs from the bottom pole to the top one, as `Lathe` wants it. When the bevel is 0 or the
    // whole radius, some points coincide, and `Lathe` drops them.
    std::vector<Vec2> profile{{0, -height / 2}};
    for (const float side : {-1.0f, 1.0f}) {
        const float from = side < 0 ? -90 : 0;
        for (const Vec2 point :
             outline::Arc({radius - bevel, side * (height / 2 - bevel)}, bevel, from, from + 90, steps))
            profile.push_back(point);
    }
    profile.emplace_back(0, height / 2);
    return profile;
}

}  // namespace

Shape Shape::Box(Vec3 size, float bevel, int steps) {
    const Vec3 half = glm::abs(size) / 2.0f;
    // A larger bevel would make the core negative and turn the box through itself.
    bevel = Clamp(bevel, 0, std::min({half.x, half.y, half.z}));
    steps = bevel > 0 ? std::max(steps, 1) : 0;
    const Vec3 core = half - bevel;

    // Each face reaches halfway round its edges. A line of its grid is a side of the core and a lean away from it.
    const int cells = 2 * steps + 1;
    // Gives the side and lean of one grid line. With 1 step the four lines are {-1, -1}, {-1, 0},
    // {1, 0} and {1, 1}. With 0 steps both lines have no lean, and the check for 0 avoids dividing
    // 0 by 0.
    const auto line = [steps](int index) {
        const float side = index <= steps ? -1 : 1;
        const int stepsOut = index <= steps ? steps - index : index - steps - 1;
        return std::pair{side, stepsOut == 0 ? 0 : side * std::tan(Fraction(stepsOut, steps) * kPi / 4)};
    };

    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int across = axis == 0 ? 2 : 0;
        const int up = axis == 1 ? 2 : 1;
        for (const float facing : {-1.0f, 1.0f}) {
            AddGrid(mesh, cells, cells, [&](int column, int row) {
                Vec3 side;
                Vec3 lean;
                side[axis] = lean[axis] = facing;
                std::tie(side[across], lean[across]) = line(column);
                std::tie(side[up], lean[up]) = line(row);
                const Vec3 normal = glm::normalize(lean);
                // The outermost lines lean as far across as they face out, so two faces reach the
                // same positions and normals at their shared edge and leave no gap. For a size of
                // 2 and a bevel of 0.2 that edge lies at 0.8 + 0.2 × 0.707 = 0.94 on both axes.
                const Vec3 position = side * core + normal * bevel;
                const Vec2 uv{InverseLerp(-half[across], half[across], position[across]),
                              InverseLerp(-half[up], half[up], position[up])};
                return MeshVertex{position, normal, uv};
            });
        }
    }
    return Shape(std::move(mesh));
}

Shape Shape::Sphere(float radius, int sides) {
    // At this height the two arcs meet at the equator with no wall between them.
    return Capsule(radius, 2 * radius, sides);
}

Shape Shape::Capsule(float radius, float height, int sides) {
    // A height below the diameter is raised to it. Each quarter circle gets a quarter of the
    // sides, so 24 sides make 6 steps.
    return Lathe(RoundedProfile(radius, std::max(height, 2 * radius), radius, std::max(sides / 4, 2)), sides);
}

Shape Shape::Cylinder(float radius, float height, float bevel, int sides) {
    constexpr int kBevelSteps = 3;
    return Lathe(RoundedProfile(radius, height, Clamp(bevel, 0, std::min(radius, height / 2)), kBevelSteps), sides);
}

Shape Shape::Cone(float radius, float height, float topRadius, int sides) {
    // With a top radius of 0 the last two points coincide, and `Lathe` keeps one of them.
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {topRadius, height / 2}, {0, height / 2}}, sides);
}

Shape Shape::Torus(float radius, float tubeRadius, int sides) {
    constexpr int kTubeSides = 12;
    std::vector<Vec2> tube = outline::Arc({radius, 0}, tubeRadius, 0, 360, kTubeSides);
    // Rounding can leave the end of the arc slightly off its start, and `Lathe` would then take
    // the tube for an open line.
    tube.back() = tube.front();
    return Lathe(tube, sides);
}

Shape Shape::Rod(Vec3 from, Vec3 to, float radius, int sides) {
    const Vec3 way = to - from;
    // Tips the capsule's y axis away from upright, and the heading then turns it about y: a way
    // along +x gives 90 and 90. Equal ends give 0 and 0, so the rod becomes a sphere.
    const float lean = std::atan2(std::hypot(way.x, way.z), way.y) * kRadToDeg;
    const float heading = std::atan2(way.x, way.z) * kRadToDeg;
    // The two radii are the round ends, which puts their centres on `from` and `to`.
    return Capsule(radius, glm::length(way) + 2 * radius, sides)
        .Transformed(Compose((from + to) / 2.0f, FromEuler({lean, heading, 0})));
}

Shape Shape::Quad(Vec2 size) {
    MeshData mesh;
    AddGrid(mesh, 1, 1, [size](int column, int row) {
        const Vec2 uv(column, row);
        return MeshVertex{WithZ((uv - 0.5f) * size), -kForward, uv};
    });
    return Shape(std::move(mesh));
}

Shape Shape::Lathe(const std::vector<Vec2>& profile, int sides, float degrees) {
    Require(sides >= 1 && degrees > 0, "a lathe needs a side and an angle above 0");
    std::vector<Vec2> points = WithoutRepeats(profile);
    if (points.size() < 2) return {};
    const bool closed = Coincide(points.front(), points.back());
    if (closed) points.pop_back();
    // Only a ring or a line with both ends on the axis encloses anything. For these the direction
    // can be put right by the area; another line keeps its own, so its caller decides which side
    // is the outside.
    const bool solid = closed || (std::abs(points.front().x) < kTiny && std::abs(points.back().x) < kTiny);
    if (solid && outline::SignedArea(points) < 0) std::ranges::reverse(points);

    const auto turned = [degrees](Vec2 point, float fraction) {
        // Brings a full turn back to exactly 0, so that the last column lands on the first without
        // a seam.
        const float angle = std::fmod(degrees * fraction, 360.0f) * kDegToRad;
        return Vec3{point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
    };

    MeshData mesh;
    const Edges edges(points, closed);
    for (int edge = 0; edge < edges.Count(); ++edge) {
        // Each edge is a strip with vertices of its own, so that a bend can have two normals. The
        // first and last columns are also separate, as u is 1 at one and 0 at the other.
        AddGrid(mesh, sides, 1, [&](int side, int end) {
            const float fraction = Fraction(side, sides);
            return MeshVertex{turned(edges.Point(edge + end), fraction),
                              turned(edges.ShadingNormal(edge, end), fraction),
                              {1 - fraction, Fraction(edge + end, edges.Count())}};
        });
    }
    if (degrees < 360 && solid) {
        for (const float fraction : {0.0f, 1.0f}) {
            // Points out of the solid at both cuts: against the turn at the start, which is -x,
            // and along it at the end.
            const Vec3 normal = glm::cross(kUp, turned({1, 0}, fraction)) * (2 * fraction - 1);
            AddCap(mesh, points, [&](Vec2 point) { return MeshVertex{turned(point, fraction), normal, {}}; });
        }
    }
    const Shape shape(std::move(mesh));
    // Sides that turn 45 degrees or more are made flat: 8 sides of a whole turn are, and so are 4
    // of a half turn, while 24 sides stay smooth at 15 degrees.
    return degrees / static_cast<float>(sides) >= 360.0f / kMostPrismSides ? shape.Flat() : shape;
}

Shape Shape::Extrude(const std::vector<Vec2>& outline, float depth, float bevel, bool bevelBack) {
    std::vector<Vec2> points = AsLoop(outline);
    Require(points.size() >= 3, "an extrusion needs an outline of at least three points");
    // `Edges` takes the right as outside and `Inset` moves inwards only for a counter-clockwise
    // outline.
    if (outline::SignedArea(points) < 0) std::ranges::reverse(points);
    // At half the depth the front and back bevels meet; beyond it they would cross.
    bevel = Clamp(bevel, 0, depth / 2);

    Rect extent{points[0], points[0]};
    for (const Vec2 point : points) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    const auto vertex = [&extent](Vec2 point, float z, Vec3 normal) {
        return MeshVertex{
            WithZ(point, z),
            normal,
            {InverseLerp(extent.min.x, extent.max.x, point.x), InverseLerp(extent.min.y, extent.max.y, point.y)}};
    };

    // The wall's rows from front to back: the side that each is on, and how far its normal leans towards that side.
    // A bevel is one slanted band whose normals turn from the face to the wall: at the few pixels that a bevel
    // covers it shades as round as a curve of several bands, and each band costs two triangles on every edge.
    std::vector<Vec2> rows{{-1, 0}, {1, 0}};
    if (bevel > 0) rows = {{-1, 90}, {-1, 0}, {1, 0}, {1, 90}};
    if (bevel > 0 && !bevelBack) rows.pop_back();

    MeshData mesh;
    const Edges edges(points, true);
    std::vector<std::vector<Vec2>> rings;
    rings.reserve(rows.size());
    // The inset is 0 at the wall and the whole bevel at the face. Every ring keeps one point for
    // each outline point, so equal indices line up from row to row.
    for (const Vec2 row : rows) rings.push_back(outline::Inset(points, bevel * (1 - std::cos(row.y * kDegToRad))));
    for (int edge = 0; edge < edges.Count(); ++edge) {
        AddGrid(mesh, 1, static_cast<int>(rows.size()) - 1, [&](int end, int row) {
            const float side = rows[row].x;
            const Vec2 lean = Rotated({1, 0}, rows[row].y);
            // For a depth of 1 and a bevel of 0.1 the rows lie at z = -0.5, -0.4, 0.4 and 0.5.
            // Without a back bevel the wall runs straight on to 0.5.
            const float below = side < 0 || bevelBack ? bevel * (1 - lean.y) : 0;
            return vertex(rings[row][(edge + end) % points.size()], side * (depth / 2 - below),
                          WithZ(edges.ShadingNormal(edge, end) * lean.x, side * lean.y));
        });
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Points that met during the inset are dropped before the cap is cut into triangles.
        AddCap(mesh, AsLoop(side < 0 ? rings.front() : rings.back()),
               [&](Vec2 point) { return vertex(point, side * depth / 2, kForward * side); });
    }
    return Shape(std::move(mesh));
}

Shape Shape::Transformed(const Mat4& transform) const {
    const Vec3 x(transform[0]);
    const Vec3 y(transform[1]);
    const Vec3 z(transform[2]);
    // Negative for a mirroring transform, whose cross products would otherwise turn the normals
    // inwards.
    const float handedness = Sign(glm::dot(glm::cross(x, y), z));
    // The inverse transpose but for its scale, which also serves for a shape that is squashed flat.
    const glm::mat3 normals = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * handedness;

    MeshData mesh = data;
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.position = TransformPoint(transform, vertex.position);
        // Stretching x by 2 turns the normal direction {1, 1, 0} into {1, 2, 0}, still square to
        // the stretched surface.
        vertex.normal = Direction(normals * vertex.normal);
    }
    // A mirror image reverses the winding, so two corners of each triangle trade places.
    for (size_t i = 0; handedness < 0 && i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return Shape(std::move(mesh));
}

Shape Shape::Around(int count) const {
    Shape all;
    // A count of 4 turns by 0, 90, 180 and 270 degrees; 0 or less gives an empty shape.
    for (int i = 0; i < count; ++i) all += Turned({0, 360 * Fraction(i, count), 0});
    return all;
}

Shape Shape::Colored(Color bottom, Color top) const {
    float lowest = kInfinity;
    float highest = -kInfinity;
    // The range covers everything merged so far and earlier colours are overwritten, so colour a
    // part before adding it to others.
    for (const MeshVertex& vertex : data.vertices) {
        lowest = std::min(lowest, vertex.position.y);
        highest = std::max(highest, vertex.position.y);
    }
    MeshData mesh = data;
    for (MeshVertex& vertex : mesh.vertices)
        vertex.color = Lerp(bottom, top, InverseLerp(lowest, highest, vertex.position.y));
    return Shape(std::move(mesh));
}

Shape Shape::Flat() const {
    MeshData mesh;
    for (size_t i = 0; i < data.indices.size(); i += 3) {
        const Vec3 normal = Direction(FaceNormal(data, data.indices[i], data.indices[i + 1], data.indices[i + 2]));
        // Corners are no longer shared, and the three of a triangle lie next to each other, which
        // `Smooth` relies on.
        for (size_t corner = i; corner < i + 3; ++corner) {
            mesh.indices.push_back(mesh.vertices.size());
            mesh.vertices.emplace_back(data.vertices[data.indices[corner]]).normal = normal;
        }
    }
    return Shape(std::move(mesh));
}

Shape Shape::Smooth(float creaseDegrees) const {
    constexpr float kWeldCellsPerUnit = 8192;
    const MeshData facets = Flat().data;
    std::map<std::array<int, 3>, std::vector<size_t>> cornersByPlace;
    std::vector<float> angles;  // as weights, so that how a face is cut into triangles does not matter
    for (size_t i = 0; i < facets.vertices.size(); ++i) {
        // Counts round the triangle from vertex i: for i = 7 the steps 0, 1 and 2 give 7, 8 and 6.
        const auto corner = [&](size_t step) { return facets.vertices[i - i % 3 + (i + step) % 3].position; };
        angles.push_back(AngleBetween(corner(1) - corner(0), corner(2) - corner(0)));
        const Vec3 cell = corner(0) * kWeldCellsPerUnit;
        // Corners that round to the same cell, 1/8192 of a unit wide, count as one place, which
        // absorbs small rounding differences.
        cornersByPlace[{RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)}].push_back(i);
    }

    MeshData mesh = facets;
    for (const auto& [place, corners] : cornersByPlace) {
        for (const size_t own : corners) {
            Vec3 sum;
            for (const size_t other : corners) {
                const Vec3 normal = facets.vertices[other].normal;
                // Each corner gathers only the faces within the crease of its own, so corners at
                // one place can end up with different normals. Reading from `facets` keeps results
                // already written to `mesh` out of the sums.
                if (AngleBetween(facets.vertices[own].normal, normal) < creaseDegrees) sum += normal * angles[other];
            }
            // Where the faces cancel out or none is within the crease, the facet's normal stays.
            if (sum != Vec3()) mesh.vertices[own].normal = Direction(sum);
        }
    }
    return Shape(std::move(mesh));
}

Shape& Shape::operator+=(const Shape& other) {
    // Adding a shape to itself changes nothing; inserting a vector's own range into it is not
    // allowed. `+` works on a copy of its left side, so it does double a shape.
    if (&other == this) return *this;
    // Taken before the vertices are appended, as it shifts the added indices: after 4 vertices,
    // index 2 becomes 6.
    const uint32_t first = data.vertices.size();
    data.vertices.insert(data.vertices.end(), other.data.vertices.begin(), other.data.vertices.end());
    for (const uint32_t index : other.data.indices) data.indices.push_back(first + index);
    return *this;
}
