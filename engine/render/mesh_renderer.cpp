/*
 * Hands a mesh to the draw list, and cuts decals out of other meshes. `Decal::Project` takes the
 * surface as it stands at the call; call it again if the surface's mesh changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/polygon_clip.h"

MeshRenderer::MeshRenderer(MeshPtr mesh, Color tint) : mesh(std::move(mesh)) {
    SetTint(tint);
}

MeshRenderer::MeshRenderer(MeshPtr mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
    SetMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(node().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) list.AddMesh(*mesh, Tint(), castsShadow);
}

Decal::Decal(std::shared_ptr<Texture> picture) {
    castsShadow = false;
    OwnMaterial().texture = std::move(picture);
    // `Auto` would draw the mesh as solid while its colour's alpha is 1, whatever the picture's
    // own alpha.
    OwnMaterial().blend = Blend::Alpha;
}

void Decal::Project(const MeshRenderer& surface) {
    constexpr float kLeastFacing = 0.2f;
    mesh.reset();
    if (!surface.mesh) return;
    const MeshData& from = surface.mesh->Data();
    const auto corner = [&](size_t i) {
        return node().ToLocal(surface.node().ToWorld(from.vertices[from.indices[i]].position));
    };
    // `lift` is applied in the world and then brought into local space, so the node's scale does
    // not change it.
    const Vec3 raise = node().ToLocal(node().Position() - node().Forward() * lift);

    MeshData cut;
    for (size_t i = 0; i < from.indices.size(); i += 3) {
        ClippedPolygon<Vec3> polygon{corner(i), corner(i + 1), corner(i + 2)};
        const Vec3 normal =
            Normalized(glm::cross(polygon.corners[1] - polygon.corners[0], polygon.corners[2] - polygon.corners[0]));
        // Local +z is the way of projection, so this drops triangles that face away or are tilted
        // more than about 78 degrees from it.
        if (normal.z > -kLeastFacing) continue;
        for (int axis = 0; axis < 3; ++axis) {
            // Keeps -0.5 to 0.5 on each axis. Six cuts add at most one corner each, so a triangle
            // ends with at most 9 of the 12 there is room for.
            for (const float side : {-1.0f, 1.0f}) polygon.Keep([&](Vec3 point) { return 0.5f + side * point[axis]; });
        }
        const auto first = static_cast<uint32_t>(cut.vertices.size());
        for (int k = 0; k < polygon.count; ++k) {
            cut.vertices.push_back({polygon.corners[k] + raise, normal, XY(polygon.corners[k]) + 0.5f});
            if (k >= 2) cut.indices.insert(cut.indices.end(), {first, first + k - 1, first + k});
        }
    }
    mesh = Mesh::From(std::move(cut));
}
