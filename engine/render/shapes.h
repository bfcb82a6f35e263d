#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

/// Triangles to model with. Each maker gives a white shape centred on the origin, with y as its axis. The other calls
/// give a changed copy, and `+` merges, so a model is one expression and one draw call:
///
///     const Shape leg = Shape::Cylinder(0.05f, 0.7f).Colored(kWood);
///     const MeshPtr table = Shape::Box({1.2f, 0.1f, 0.8f}, 0.03f).At({0, 0.75f, 0}).Colored(kPaper) +
///                           leg.At({0.5f, 0.35f, 0.3f}).MirroredX().MirroredZ();
///
/// Make a mesh once and share it: only renderers of the same mesh are drawn together.
class Shape {
public:
    static constexpr int kSides = 24;

    Shape() = default;
    explicit Shape(MeshData data) : data(std::move(data)) {}

    /// Edges are rounded off by `bevel`, in `steps` faces for each 45 degrees; use 3 or so for a cushion.
    static Shape Box(Vec3 size, float bevel = 0, int steps = 1);
    static Shape Sphere(float radius, int sides = kSides);
    /// With 8 sides or fewer it is a prism with flat faces, and so are the other round shapes.
    static Shape Cylinder(float radius, float height, float bevel = 0, int sides = kSides);
    /// `height` includes the round ends.
    static Shape Capsule(float radius, float height, int sides = kSides);
    /// Pointing up; a top radius cuts the tip off.
    static Shape Cone(float radius, float height, float topRadius = 0, int sides = kSides);
    /// Lying flat. `radius` is to the middle of the tube.
    static Shape Torus(float radius, float tubeRadius, int sides = kSides);
    /// Upright, facing −z: towards a camera that looks along +z.
    static Shape Quad(Vec2 size);
    /// Turns a line of (radius, y) points about the y axis, and keeps its coordinates. Give the outside from the bottom
    /// up; begin and end at radius 0 to close it, or repeat the first point for a ring. Gentle bends are shaded smooth.
    /// Less than a whole turn runs from +z towards +x, and its cut ends are closed.
    static Shape Lathe(const std::vector<Vec2>& profile, int sides = kSides, float degrees = 360);
    /// Gives an outline in the x-y plane a thickness, centred on z = 0. The outline may be concave and may run either
    /// way round, but must not cross itself. Keep the bevel under half the width of its thinnest part. Without
    /// `bevelBack` only the edges of the front face, towards -z, are bevelled: for a piece whose back is seldom seen.
    static Shape Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0, bool bevelBack = true);
    /// A capsule with the centres of its ends at two points: a limb, a rail.
    static Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 12);

    /// Moved by this much.
    Shape At(Vec3 offset) const { return Transformed(Compose(offset)); }
    /// About the origin, so turn a piece before placing it.
    Shape Turned(Vec3 degrees) const { return Transformed(Compose({}, FromEuler(degrees))); }
    /// A negative scale mirrors.
    Shape Scaled(Vec3 scale) const { return Transformed(Compose({}, kNoRotation, scale)); }
    Shape Scaled(float scale) const { return Scaled(Vec3(scale)); }
    Shape Transformed(const Mat4& transform) const;
    /// The shape together with its mirror image.
    Shape MirroredX() const { return *this + Scaled({-1, 1, 1}); }
    Shape MirroredZ() const { return *this + Scaled({1, 1, -1}); }
    /// So many of it, evenly about the y axis.
    Shape Around(int count) const;

    Shape Colored(Color color) const { return Colored(color, color); }
    /// A gradient over its height.
    Shape Colored(Color bottom, Color top) const;
    /// Each triangle is lit as a facet.
    Shape Flat() const;
    /// Faces that meet at less than this angle are shaded as one curved surface.
    Shape Smooth(float creaseDegrees = 180) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

    const MeshData& Data() const { return data; }
    MeshPtr ToMesh() const { return Mesh::From(data); }
    operator MeshPtr() const { return ToMesh(); }

private:
    MeshData data;
};

/// Lines of points for `Shape::Extrude` and `Shape::Lathe`.
namespace outline {

/// Counter-clockwise from +x, both ends included.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
/// With a point straight up.
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
/// A closed outline with its corners rounded off, each by as much of the radius as its edges have room for.
std::vector<Vec2> Rounded(const std::vector<Vec2>& corners, float radius, int steps = 4);
/// Each point of a counter-clockwise outline once its edges have come inwards by the distance. The ends of an edge that
/// shrinks to nothing coincide.
std::vector<Vec2> Inset(std::span<const Vec2> points, float distance);
/// The triangles that fill a simple outline, as indices; each runs the same way round as the outline.
std::vector<uint32_t> Triangulate(std::span<const Vec2> points);
/// Above 0 when it runs counter-clockwise.
float SignedArea(std::span<const Vec2> points);

}  // namespace outline
