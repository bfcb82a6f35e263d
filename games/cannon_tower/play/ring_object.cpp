/*
 * Builds the mesh of a ring, or of an arc of one: outer and inner wall, top and bottom caps, and
 * two end faces where a slice is cut out. The baseObjects and UpdateMesh calls store their values
 * in members and go through Regenerate, which hands the members to GenerateGeometry and gives the
 * result to the node's renderer. GenerateGeometry itself works from its arguments alone, limiting
 * them first.
 */
#include "games/cannon_tower/play/ring_object.h"

#include <cmath>

namespace cannon_tower {

// Regenerate calls this itself while no renderer is known, so a ring can be shaped before the
// engine wakes it.
void RingObject::Awake() {
    meshFilter = node().Get<MeshRenderer>();
    if (!meshFilter) meshFilter = node().Add<MeshRenderer>();
    if (!meshFilter->mesh) meshFilter->mesh = Mesh::From({});
    mesh = meshFilter->mesh;
}

void RingObject::UpdateMesh_New(float _slice) {
    slice = _slice;
    Regenerate();
}

// Adds to the slice, where UpdateMesh_New sets it: 30 and then 15 cut 45 degrees. The stored sum
// has no limit; only the geometry stops at 360.
void RingObject::UpdateMesh(float _slice) {
    slice += _slice;
    Regenerate();
}

void RingObject::baseObjects(float _innerRadius, float _outerradius, float slicefactor) {
    radius0 = _innerRadius;
    radius1 = _outerradius;
    // Larger rings get more sides: radius 2.5 gives 85. GenerateGeometry stops at 100, reached at
    // radius 4.
    sides = static_cast<int>(_outerradius * 10) + 60;
    UpdateMesh_New(slicefactor);
}

void RingObject::baseObjects(float _innerRadius, float _outerradius, float slicefactor, float _height) {
    // Stored first, because the other overload rebuilds the mesh at once.
    height = _height;
    baseObjects(_innerRadius, _outerradius, slicefactor);
}

void RingObject::Regenerate() {
    if (!meshFilter) Awake();
    // A fresh mesh each time: bursts may still be showing the old one.
    mesh = Mesh::From(GenerateGeometry(radius0, radius1, height, sides, heightSegments, slice, radialMapping,
                                       _normalType, _pivotpos));
    meshFilter->mesh = mesh;
}

MeshData RingObject::GenerateGeometry(float radius0, float radius1, float height, int sides, int heightSegments,
                                      float slice, bool radialMapping, NormalsType normalsType,
                                      PivotPosition pivotPosition) {
    radius0 = std::clamp(radius0, 0.0f, 100.0f);
    radius1 = std::clamp(radius1, 0.0f, 100.0f);
    height = std::clamp(height, 0.0f, 1000.0f);
    sides = std::clamp(sides, 3, 100);
    const int d = std::clamp(heightSegments, 1, 100);
    slice = std::clamp(slice, 0.0f, 360.0f);

    // The slice is the part removed, in degrees. With 60 sides, a slice of 90 leaves f = 0.75 and
    // e = 45 segments. Fractions of a segment are dropped, but e stays at 1 or more, since the arc
    // is divided by it.
    const float f = 1 - slice / 360;
    const int e = std::max(1, static_cast<int>(f * static_cast<float>(sides)));
    const bool cut = e < sides;
    const bool vertexNormals = normalsType == NormalsType::Vertex;
    // Smooth walls share each column between neighbours; flat ones need two columns per segment,
    // as the normals differ. With e = 45 and d = 1, W is 184 or 360. The vertex order is outer
    // wall, inner wall from W / 2, top cap from W, bottom cap, then from H the eight vertices of
    // the end faces.
    const int W = vertexNormals ? 2 * (d + 1) * (e + 1) : 2 * (2 * d + 2) * e;
    const int H = W + 4 * (e + 1);
    const int total = H + (cut ? 8 : 0);
    if (H > 60000) Log::Error("Too much vertices!");

    // Geometry is laid out from y = 0 to height and put shifts it: a centred height of 2 runs from
    // -1 to 1.
    const Vec3 pivot = pivotPosition == PivotPosition::Center ? Vec3{0, -height / 2, 0}
                       : pivotPosition == PivotPosition::Top  ? Vec3{0, -height, 0}
                                                              : Vec3{};
    MeshData data;
    data.vertices.resize(total);
    data.indices.reserve(12 * d * e + 12 * e + (cut ? 12 : 0));
    const float A = 2 * kPi * f;
    const auto direction = [](float angle) { return Vec3{std::cos(angle), 0, std::sin(angle)}; };
    const auto put = [&](int index, Vec3 position, Vec3 normal, Vec2 uv) {
        data.vertices[index] = {position + pivot, normal, uv};
    };
    const auto tri = [&](int a, int b, int c) {
        data.indices.insert(data.indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
    };
    const float sidesF = static_cast<float>(sides);
    const float dF = static_cast<float>(d);

    if (vertexNormals) {
        for (int j = 0; j <= e; ++j) {
            const Vec3 dir = direction(A * static_cast<float>(j) / static_cast<float>(e));
            for (int k = 0; k <= d; ++k) {
                const float y = static_cast<float>(k) * height / dF;
                const int index = (d + 1) * j + k;
                // v goes on around the profile: outer wall 0 to 0.333, radially mapped top cap on
                // to 0.666, inner wall up to 1.
                const float v = static_cast<float>(k) / dF * 0.333f;
                put(index, dir * radius1 + Vec3{0, y, 0}, dir, {static_cast<float>(j) / sidesF, v});
                put(index + W / 2, dir * radius0 + Vec3{0, y, 0}, -dir, {static_cast<float>(j) / sidesF, 1 - v});
            }
        }
        // The inner wall faces the axis, so its triangles wind the other way. They are collected
        // apart and appended after the outer ones.
        std::vector<uint32_t> inner;
        for (int j = 0; j < e; ++j) {
            for (int k = 0; k < d; ++k) {
                const int p = (d + 1) * j + k;
                tri(p, p + 1, p + d + 1);
                tri(p + d + 1, p + 1, p + d + 2);
                const int q = p + W / 2;
                inner.insert(inner.end(), {uint32_t(q + d + 1), uint32_t(q + 1), uint32_t(q), uint32_t(q + d + 2),
                                           uint32_t(q + 1), uint32_t(q + d + 1)});
            }
        }
        data.indices.insert(data.indices.end(), inner.begin(), inner.end());
    } else {
        std::vector<uint32_t> inner;
        int q = 0;
        for (int j = 0; j < e; ++j) {
            const Vec3 a = direction(2 * kPi * static_cast<float>(j) / sidesF);
            const Vec3 b = direction(2 * kPi * static_cast<float>(j + 1) / sidesF);
            // One normal, midway between the two columns, serves the whole segment and makes it
            // look flat.
            const Vec3 normal = glm::normalize(a + b);
            for (int k = 0; k <= d; ++k) {
                const float y = static_cast<float>(k) * height / dF;
                const Vec2 uvA{static_cast<float>(j) / sidesF, static_cast<float>(k) / dF};
                const Vec2 uvB{static_cast<float>(j + 1) / sidesF, static_cast<float>(k) / dF};
                put(q, a * radius1 + Vec3{0, y, 0}, normal, uvA);
                put(q + 1, b * radius1 + Vec3{0, y, 0}, normal, uvB);
                put(q + W / 2, a * radius0 + Vec3{0, y, 0}, -normal, uvA);
                put(q + 1 + W / 2, b * radius0 + Vec3{0, y, 0}, -normal, uvB);
                if (k < d) {
                    tri(q, q + 2, q + 1);
                    tri(q + 2, q + 3, q + 1);
                    const int r = q + W / 2;
                    inner.insert(inner.end(), {uint32_t(r + 1), uint32_t(r + 2), uint32_t(r), uint32_t(r + 1),
                                               uint32_t(r + 3), uint32_t(r + 2)});
                }
                q += 2;
            }
        }
        data.indices.insert(data.indices.end(), inner.begin(), inner.end());
    }

    // Planar caps map the outer edge to a circle of radius 0.5 in the texture; radii 4 and 5 put
    // the inner edge at 0.4. The test avoids dividing by a zero outer radius.
    const float ratio = radius1 > 0 ? radius0 / radius1 : 0;
    for (int j = 0; j <= e; ++j) {
        const Vec3 dir = direction(A * static_cast<float>(j) / static_cast<float>(e));
        const float u = static_cast<float>(j) / sidesF;
        const Vec2 planarOuter = Vec2{0.5f, 0.5f} + 0.5f * Vec2{dir.x, dir.z};
        const Vec2 planarInner = Vec2{0.5f, 0.5f} + 0.5f * ratio * Vec2{dir.x, dir.z};
        const int o = W + 2 * j;
        const int ob = o + 2 * (e + 1);
        put(o, dir * radius0 + Vec3{0, height, 0}, kUp, radialMapping ? Vec2{u, 0.666f} : planarInner);
        put(o + 1, dir * radius1 + Vec3{0, height, 0}, kUp, radialMapping ? Vec2{u, 0.333f} : planarOuter);
        put(ob, dir * radius0, -kUp, radialMapping ? Vec2{u, 1} : planarInner);
        put(ob + 1, dir * radius1, -kUp, radialMapping ? Vec2{u, 0} : planarOuter);
    }
    for (int j = 0; j < e; ++j) {
        const int o = W + 2 * j;
        tri(o + 2, o + 1, o);
        tri(o + 3, o + 1, o + 2);
    }
    for (int j = 0; j < e; ++j) {
        const int o = W + 2 * j + 2 * (e + 1);
        tri(o, o + 1, o + 2);
        tri(o + 2, o + 1, o + 3);
    }

    if (cut) {
        // The walls' own vertices at each end of the arc.
        const auto outer = [&](int column, int row) {
            return vertexNormals ? (d + 1) * column + row
                                 : (column == e ? (2 * (d + 1)) * (e - 1) + 2 * row + 1 : 2 * row);
        };
        const int last = e;
        const int copies[8] = {outer(0, 0),    outer(0, 0) + W / 2,    outer(0, d),    outer(0, d) + W / 2,
                               outer(last, d), outer(last, 0) + W / 2, outer(last, 0), outer(last, d) + W / 2};
        // Copied, since the end faces need their own normals while the walls keep theirs.
        for (int i = 0; i < 8; ++i) data.vertices[H + i] = data.vertices[copies[i]];
        for (int face = 0; face < 2; ++face) {
            const int b = H + 4 * face;
            const Vec3 normal = glm::cross(data.vertices[b + 1].position - data.vertices[b].position,
                                           data.vertices[b + 2].position - data.vertices[b].position);
            // Equal radii or zero height give a face without area, whose zero normal can't be
            // normalised.
            const Vec3 unit = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
            for (int i = 0; i < 4; ++i) {
                data.vertices[b + i].normal = unit;
                data.vertices[b + i].uv = {1, 1};
            }
        }
        tri(H, H + 1, H + 2);
        tri(H + 3, H + 2, H + 1);
        tri(H + 4, H + 5, H + 6);
        tri(H + 7, H + 5, H + 4);
    }
    return data;
}

}  // namespace cannon_tower
