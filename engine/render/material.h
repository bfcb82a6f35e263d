#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

/// A game's own colouring rule in GLSL ES 3.00, for sprites and meshes alike. The source defines `vec4 Surface()`,
/// a colour with straight alpha, which is then lit and fogged if the material asks. It may use:
///   vec4 Sample(vec2 uv)   the picture, with straight alpha
///   vec2 vUv               where to sample it (a sprite's place in its atlas)
///   vec2 vLocalUv          0..1 across the sprite or mesh, from the bottom left
///   vec4 vColor            the tint
///   vec3 vWorld            the point in the world
///   float uTime            scaled seconds
/// and uniforms of its own (float, vec2, vec4), which take the material's parameters of the same name.
/// The default is `vec4 Surface() { return Sample(vUv) * vColor; }`.
class Shader {
public:
    /// Equal sources share one shader, which lasts as long as the program.
    static const Shader* FromSource(std::string_view glsl);

    std::string source;
};

enum class Blend {
    /// A mesh is solid until its colour's alpha drops below 1; a sprite is always blended.
    Auto,
    Alpha,
    Additive
};

/// How a surface looks. Renderers that share one are all repainted by a change to it. Materials that differ only in
/// `color` are still drawn together.
struct Material {
    Color color = kWhite;
    Blend blend = Blend::Auto;
    const Shader* shader = nullptr;
    /// Among blended things of one sorting order, a higher queue is drawn later.
    int queue = 0;
    /// Off: it is not hidden by solid meshes in front of it.
    bool depthTest = true;

    // For meshes only, but `texture` also replaces the picture of a line.
    std::shared_ptr<Texture> texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;
    Color emission = kBlack;
    float gloss = 0;  // strength of the highlight, 0..1
    bool lit = true;
    bool fogged = true;
    bool receivesShadows = true;
    bool twoSided = false;

    static std::shared_ptr<Material> Lit(Color color = kWhite, float gloss = 0);
    static std::shared_ptr<Material> Unlit(Color color = kWhite, Blend blend = Blend::Auto);
    /// Unlit, coloured by the shader.
    static std::shared_ptr<Material> Custom(const Shader* shader);

    // The shader's parameters. One that was never set reads as zero.
    Material& Set(std::string_view name, float value);
    Material& Set(std::string_view name, Vec2 value);
    Material& Set(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    struct Parameter {
        std::string name;
        std::variant<float, Vec2, Color> value;

        bool operator==(const Parameter&) const = default;
    };
    std::vector<Parameter> parameters;

    /// Whether the two can share a draw call.
    bool DrawsLike(const Material& other) const;
};
