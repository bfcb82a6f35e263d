#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/gpu_name.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color = kWhite;  // multiplies the material's
};

/// Triangles being put together. The front of a triangle (a, b, c) is the side that (b − a) × (c − a) points to:
/// its corners run clockwise for whoever sees it.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

/// Finished triangles, shared by whatever draws them. Renderers of one mesh are drawn in one call.
class Mesh {
public:
    static std::shared_ptr<const Mesh> From(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    friend class Gpu;

    MeshData data;
    Bounds bounds;
    mutable GpuName vertexBuffer;
    mutable GpuName indexBuffer;
};

using MeshPtr = std::shared_ptr<const Mesh>;
