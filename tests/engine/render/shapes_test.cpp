/*
 * Builds solids with Shape and measures the triangles they yield. Volume gives a signed sum that
 * comes out right for a closed mesh facing outwards, and WorstNormal gives the widest angle in
 * degrees between normals and faces; a table of shapes runs through both. The other tests look at
 * bounds, creases and vertex colours.
 */
#include "engine/render/shapes.h"

#include <gtest/gtest.h>

namespace {

/// What the triangles enclose. It is wrong if any is missing or faces inwards.
float Volume(const MeshData& mesh) {
    const Vec3 apex{0.3f, 0.7f, -1.1f};  // off every face's plane, so that each face counts
    float sum = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices[i + k]).position - apex; };
        // Each triangle makes a tetrahedron with the apex, a sixth of the triple product in
        // volume, signed by the side it turns to the apex. Over a closed mesh the parts outside
        // the solid cancel; a triangle wound the wrong way takes its share off instead of adding
        // it.
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

/// The largest angle between a vertex's normal and the front of its triangle.
float WorstNormal(const MeshData& mesh) {
    float worst = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 front = glm::normalize(
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position));
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(glm::length(corner(k).normal), 1, 1e-3f);
            worst = std::max(worst, AngleBetween(front, corner(k).normal));
        }
    }
    return worst;
}

TEST(Shapes, AreClosedFaceOutwardsAndHaveTheirVolume) {
    // The area is 7: a 3 by 3 square less a notch of 1 by 2, so 14 at depth 2. The last point lies
    // on the bottom edge, where the outline does not turn.
    const std::vector<Vec2> horseshoe{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {1.5f, 0}};
    const std::vector<Vec2> ringSection{{1, 0}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
    const Shape cube = Shape::Box({1, 1, 1});
    // Name, shape, volume and the limit for WorstNormal. A bevel of 5 on a box of side 2 can reach
    // no further than 1, which leaves a unit sphere of 4.19. The rod is 3 long with round ends:
    // 2.36 + 0.52 = 2.88.
    const std::tuple<const char*, Shape, float, float> cases[] = {
        {"box", Shape::Box({1, 2, 3}), 6, 40},
        {"bevelled box", Shape::Box({1, 2, 3}, 0.1f), 5.95f, 40},
        {"box that is all bevel", Shape::Box({2, 2, 2}, 5, 4), 4.19f, 40},
        {"sphere", Shape::Sphere(1), 4.19f, 40},
        {"tiny sphere", Shape::Sphere(0.005f).Scaled(200), 4.19f, 40},
        {"cylinder", Shape::Cylinder(1, 2, 0.1f), 6.26f, 40},
        {"prism", Shape::Cylinder(1, 1, 0, 4), 2, 40},
        {"cone", Shape::Cone(1, 3), 3.14f, 40},
        {"torus", Shape::Torus(2, 0.5f, 48), 9.42f, 40},
        {"rod", Shape::Rod({1, 1, 1}, {3, 2, -1}, 0.5f, 24), 2.88f, 40},
        {"quarter ring", Shape::Lathe(ringSection, 8, 90), 2.36f, 40},
        {"concave extrusion", Shape::Extrude(horseshoe, 2), 14, 40},
        {"bevelled extrusion", Shape::Extrude(horseshoe, 2, 0.1f), 13.9f, 60},
        {"bevelled in front only", Shape::Extrude(horseshoe, 2, 0.1f, false), 13.95f, 60},
        {"rounded star", Shape::Extrude(outline::Rounded(outline::Star(5, 2, 1), 0.2f), 1, 0.05f), 5.88f, 60},
        {"bevel wider than the tips", Shape::Extrude(outline::Rounded(outline::Star(5, 2, 1), 0.2f), 1, 0.15f), 5.7f,
         60},
        {"mirrored and squashed", Shape::Sphere(1).Scaled({1, 0.5f, 1}).Turned({0, 0, 40}).At({2, 0, 0}).MirroredX(),
         4.19f, 40},
        {"merged", cube + cube.At({3, 0, 0}).Around(3), 4, 40},
    };
    // An extrusion's bevel is a single band whose normals turn from its face to its wall, 45 degrees either way of
    // the band, and more at a corner.
    for (const auto& [name, shape, volume, worstNormal] : cases) {
        EXPECT_NEAR(Volume(shape.Data()), volume, volume * 0.035f) << name;
        EXPECT_LT(WorstNormal(shape.Data()), worstNormal) << name;
    }
}

TEST(Shapes, ARodEndsAtItsPoints) {
    // The radius adds 0.1 around both end points, so x runs from 0.9 to 3.1.
    const Bounds bounds = Shape::Rod({1, 1, 1}, {3, 2, -1}, 0.1f).ToMesh()->LocalBounds();
    EXPECT_LT(glm::distance(bounds.min, Vec3(0.9f, 0.9f, -1.1f)), 0.02f);
    EXPECT_LT(glm::distance(bounds.max, Vec3(3.1f, 2.1f, 1.1f)), 0.02f);
}

TEST(Shapes, AreShadedFlatOrSmoothUpToACrease) {
    EXPECT_LT(WorstNormal(Shape::Sphere(1).Flat().Data()), 0.1f);
    // Box faces meet at 90 degrees, beyond the crease of 60, so they stay flat.
    EXPECT_LT(WorstNormal(Shape::Box({1, 1, 1}).Smooth(60).Data()), 0.1f);
    const Shape soft = Shape::Box({1, 1, 1}).Smooth();
    for (const MeshVertex& vertex : soft.Data().vertices) EXPECT_LT(AngleBetween(vertex.normal, vertex.position), 0.1f);
}

TEST(Shapes, KeepTheColoursOfTheirPieces) {
    const Color red{1, 0, 0, 1};
    const Shape cube = Shape::Box({1, 1, 1});
    const Shape model = cube.Colored(red) + cube.At({0, 5, 0}).Colored(kBlack, kWhite);
    for (const uint32_t index : model.Data().indices) {
        const MeshVertex& vertex = model.Data().vertices[index];
        // The second cube spans y from 4.5 to 5.5: its bottom takes the first colour, its top the
        // second.
        EXPECT_EQ(vertex.color, vertex.position.y < 1 ? red : vertex.position.y < 5 ? kBlack : kWhite);
    }
}

}  // namespace
