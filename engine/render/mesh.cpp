/*
 * Checks a mesh's indices once, when it is made, and measures its box.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"

Mesh::Mesh(MeshData source) : data(std::move(source)) {
    Require(data.indices.size() % 3 == 0 &&
                std::ranges::all_of(data.indices, [&](uint32_t index) { return index < data.vertices.size(); }),
            "a mesh needs three indices a triangle, each naming one of its vertices");
    // Starting at a vertex keeps the origin out of the box.
    if (!data.vertices.empty()) bounds = Bounds::Around(data.vertices.front().position, {});
    for (const MeshVertex& vertex : data.vertices) bounds.Include(vertex.position);
}
