#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <set>

#include "engine/render/gl/pass.h"
#include "engine/render/gl/programs.h"
#include "engine/render/graphics.h"

/// Owns the frame and the GL objects that outlast it, and turns passes into draw calls.
class Gpu {
public:
    static constexpr int kShadowMapSide = 1024;

    ~Gpu() { GpuName::ForgetAll(); }

    using Clock = std::chrono::steady_clock;

    /// A frame that began then may be held: see `preparationBudget`.
    void BeginFrame(Vec2i pixels, int samples, std::optional<Clock::time_point> began = std::nullopt);
    DrawStats EndFrame();
    void Present(Vec2i windowPixels);
    Bitmap ReadFrame();

    /// Null is the frame, here and below.
    Vec2i PixelsOf(const Texture* target) const;
    void Clear(Texture* target, Color top, Color bottom);
    void Draw(Pass& pass, Texture* target);
    unsigned Upload(Texture& texture);
    /// Between scenes: lets go of the rasters, programs and shadow map that the last one made. The next scene makes
    /// what it draws, in a few milliseconds, so that memory holds one scene's worth rather than every game's.
    void ForgetScene();

    Atlas atlas;
    /// How far into a frame, in seconds, a combination of program and state that this scene has not drawn yet may
    /// still be drawn; later ones wait for the next frame, which is then held: not shown, the last whole one stays.
    /// 0 draws every frame whole.
    double preparationBudget = 0;

private:
    using MeshDraws = std::span<const Pass::MeshDraw>;

    struct Instance {
        Mat4 toWorld;
        Color color;
    };

    void Bind(Texture* target);
    void DrawShadows(Pass& pass);
    void DrawSolids(Pass& pass);
    unsigned UseMaterial(const View& view, const Material& material, unsigned features);
    void UseMeshMaterial(const View& view, const Material& material, bool inWorld);
    void UploadQuads(std::span<const Pass::Vertex> vertices, std::span<const uint32_t> indices);
    void DrawQuads(size_t first, size_t count);
    void DrawMeshes(MeshDraws draws, bool mirrored, bool keepOrder);
    void Merge(const Pass::MeshDraw& draw);
    void FlushMerged(bool mirrored);
    void DrawInstances(const GpuName& vertices, const GpuName& indices, size_t indexCount, bool mirrored);
    /// Whether the draw call about to be made may be made in this frame, going by what is bound.
    bool MayDraw();
    /// Counts what was just asked to draw, and hands the driver what has piled up now and then.
    void Drew(size_t triangles);

    struct Preparation {
        std::set<std::array<int, 9>> drawn;  // the combinations drawn since the programs were last made
        std::optional<Clock::time_point> frameBegan;
        bool drewNew = false;
        bool held = false;
        int heldInARow = 0;
    };

    Programs programs;
    Preparation preparation;
    DrawStats stats;
    size_t trianglesSinceFlush = 0;

    Vec2i framePixels;
    int frameSamples = 0;
    GpuName frame, frameColor, frameDepth, resolved, resolvedColor;
    GpuName shadowFrame, shadowMap;

    GpuName quadLayout, quadVertices, quadIndices;
    GpuName meshLayout, instanceBuffer, mergedVertices, mergedIndices;
    std::vector<Instance> instances;
    MeshData merged;
};
