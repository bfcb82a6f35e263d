#include "engine/render/mesh.h"

#include "engine/core/log.h"

void MeshData::RecalculateNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = {};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices.at(indices[i]);
        MeshVertex& b = vertices.at(indices[i + 1]);
        MeshVertex& c = vertices.at(indices[i + 2]);
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += weighted;
    }
    for (MeshVertex& vertex : vertices)
        vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : kUp;
}

Mesh::Mesh(MeshData source) : data(std::move(source)) {
    Require(data.indices.size() % 3 == 0 &&
                std::ranges::all_of(data.indices, [&](uint32_t index) { return index < data.vertices.size(); }),
            "a mesh needs three indices a triangle, each naming one of its vertices");
    if (!data.vertices.empty()) bounds = Bounds::Around(data.vertices.front().position, {});
    for (const MeshVertex& vertex : data.vertices) bounds.Include(vertex.position);
}
