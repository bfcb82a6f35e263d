#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/atlas.h"
#include "engine/render/light.h"

class Gpu;

/// One point of view and its light: a camera's, or that of the overlay.
struct View {
    Mat4 viewProjection{1};
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec2i pixels;
    float pixelsPerUnit = 1;  // at a clip-space w of 1
    bool mirrored = false;

    Color sky;
    Color ground;
    std::optional<Camera::Fog> fog;
    Color key;
    Vec3 toLight;
    float shadowStrength = 0;
    float shadowRadius = 0;
    Mat4 shadowViewProjection{1};
    std::array<const PointLight*, 2> lamps{};
};

/// All that one view shows, gathered from the renderers and ready to be drawn.
class Pass final : public DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec2 localUv;
        std::array<uint8_t, 4> color;
    };

    struct MeshDraw {
        const Mesh* mesh;
        const Material* material;
        Mat4 toWorld;
        Color color;
        float depth;
        bool mirrored;
        bool castsShadow;
    };

    /// A run of `indices`, or of `orderedMeshes`, that is drawn in one state.
    struct Command {
        enum class Kind { Quads, SolidMeshes, BlendedMeshes };

        Kind kind;
        const Material* material;
        unsigned texture;
        Rect clip;
        int screenGroup;  // 0 in the world; each screen-space group has a depth buffer to itself
        size_t first;
        size_t count;
    };

    /// What modifiers and groups change, to be put back after their subtree.
    struct Scope {
        float alpha = 1;
        Rect clip;  // in pixels
        bool inGroup = false;
        int screenGroup = 0;
    };

    explicit Pass(Gpu& gpu) : gpu(gpu) {}
    void Begin(const View& newView);

    void SetTransform(const Mat4& toWorld) override { transform = toWorld; }
    void SetMaterial(const Material* value) override { material = value ? value : &defaultMaterial; }
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color, const SpriteStyle& style) override;
    void AddQuad(const Sprite& sprite, const std::array<Corner, 4>& corners) override;
    void AddText(TextBlock& text, const Rect& box, Color color) override;
    void AddMesh(const Mesh& mesh, Color color, bool castsShadow) override;
    void MultiplyAlpha(float alpha) override { scope.alpha *= Clamp01(alpha); }
    void Clip(const Rect& rect) override;
    Vec3 ViewRight() const override { return view.rotation * kRight; }
    Vec3 ViewUp() const override { return view.rotation * kUp; }
    Vec3 ViewForward() const override { return view.rotation * kForward; }

    View view;
    Scope scope;
    std::vector<MeshDraw> solidMeshes;  // drawn first, in any order
    std::vector<MeshDraw> shadowCasters;
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshDraw> orderedMeshes;

private:
    Color Final(Color color) const;
    /// Of the local x and y axes at that local point.
    Vec2 PixelsPerUnit(Vec3 point) const;
    Rect OnScreen(const Rect& rect) const;
    Atlas::Region RegionOf(const Sprite& sprite, Vec2 pixelsPerSpriteUnit);
    Command& CommandFor(Command::Kind kind, unsigned texture);
    void AddPolygon(const Atlas::Region& region, std::span<const Corner> corners);
    void AddCell(const Atlas::Region& region, const Rect& cell, const Rect& uv, const Rect& whole, Color color,
                 const SpriteStyle& style);
    void AddGlyphs(std::span<const TextQuad> quads, float pixelSize, float outline, Vec2 offset, Color color,
                   bool useMarkup);
    static bool HasShape(const TextQuad& quad);
    /// Of a character that has a shape.
    void AddGlyph(const TextQuad& quad, const Atlas::Region& region, Vec2 offset, Color color);

    Gpu& gpu;
    Material defaultMaterial;
    const Material* material = &defaultMaterial;
    Mat4 transform{1};
};
