/*
 * Builds the node trees that the rest of the game instantiates by path: the tower's discs, the
 * finish with its confetti, the pieces of a broken ball and the paint splat. RegisterTemplates
 * pairs each path with a builder, and a builder fills in the root node it is handed. A disc's
 * template holds a single part, which Figure copies into a full ring when it wakes. Discs and
 * finish share one material, made on first use, and the splats share another.
 */
#include "engine/animation/particles.h"
#include "engine/core/scenes.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "games/tower_descent/fx/effect.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/play/scenery.h"
#include "games/tower_descent/scenes/meshes.h"
#include "games/tower_descent/scenes/scenes.h"
#include "games/tower_descent/tower/figure.h"
#include "kit/palette.h"

namespace tower_descent {
namespace {

/// The tower is most of the screen and its parts are many, so they are lit by a shader of their own: flat facets
/// under the scene's key light and a sky-to-ground ambient, for a small part of the general light's cost.
const Shader* PartShader() {
    static const Shader* shader = [] {
        // kForward turned by the light's angles is the way the light travels; the shader's dot
        // product needs the way back to it, hence the minus.
        const Vec3 toLight = -(FromEuler(kSunAngles) * kForward);
        // fmt fills the three single brace pairs with toLight, while doubled braces come out as
        // single ones. The normal comes from the screen derivatives of the world position, so each
        // flat face gets one shade whatever normals its mesh holds. A face looking up (n.y = 1)
        // gets kSky, one looking down (n.y = -1) gets kGround, and an upright one the halfway mix.
        return Shader::FromSource(fmt::format(R"(
const vec3 kToLight = vec3({}, {}, {});
const vec3 kKey = vec3(1.0, 0.93, 0.70) * 0.42;
const vec3 kSky = vec3(0.80, 0.85, 1.0);
const vec3 kGround = vec3(0.62, 0.56, 0.60);
vec4 Surface() {{
    vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec3 light = mix(kGround, kSky, n.y * 0.5 + 0.5) + kKey * max(dot(n, kToLight), 0.0);
    return vec4(vColor.rgb * light, vColor.a);
}})",
                                              toLight.x, toLight.y, toLight.z));
    }();
    return shader;
}

}  // namespace

const std::shared_ptr<Material>& TowerMaterial() {
    static const auto material = Material::Custom(PartShader());
    return material;
}

namespace {

constexpr Vec3 kShardPull{0, -6, 0};
constexpr float kShardSpread = 0.08f;

struct FigureKind {
    std::string_view name;
    Outline outline;
    int parts;
};

constexpr FigureKind kFigures[] = {
    {"round6", Outline::Round, 6},   {"round9", Outline::Round, 9}, {"hexagon6", Outline::Hexagon, 6},
    {"flower6", Outline::Flower, 6}, {"gear9", Outline::Gear, 9},
};

void BuildFigure(Node& root, const FigureKind& kind) {
    root.SetLayer(kTowerLayer);
    // This must be the count the mesh and hull are cut for: with 9 parts Figure turns its copies
    // by 40 degrees each, and wedges of another width would overlap or leave gaps.
    root.Add<Figure>().m_numParts = kind.parts;
    root.Add<EffectProc>();

    const PartPlace place = PartPlaceOf(kind.parts);
    // Figure::BuildObj takes child 0 as the part to copy, so this has to stay the first child, and
    // whatever is added to it here appears on the copies too.
    Node& part = root.AddChild("Part", place.position);
    part.SetLocalRotation(place.rotation);
    part.Add<FigurePart>();
    // It casts no shadow, the scene drawing none, and solids that cast none come after the pole.
    part.Add<MeshRenderer>(PartMesh(kind.outline, kind.parts), TowerMaterial()).castsShadow = false;
    part.Add<Body3D>(BodyType::Kinematic).SetUsesGravity(false);
    // Parts start passable; FigurePart::SetWall later turns the trigger off for those that must
    // stop the ball.
    part.Add<ConvexCollider3D>(PartHull(kind.outline, kind.parts)).SetTrigger();
}

void BuildFinish(Node& root) {
    root.SetLayer(kTowerLayer);
    root.Add<MeshRenderer>(FinishMesh(), TowerMaterial());
    root.Add<Body3D>(BodyType::Kinematic).SetUsesGravity(false);
    // The centre is lowered by half the thickness so that the top is level with the parts' tops:
    // -0.05 - 0.3 = -0.35, which spans -0.65 to -0.05.
    root.Add<CylinderCollider3D>(kFinishRadius, kFinishThickness).SetCenter({0, kPartTop - kFinishThickness / 2, 0});
    root.Add<BallDownFinishLine>().m_prefParts = std::string(kFinishBurstTemplate);
}

void BuildFinishBurst(Node& root) {
    ParticleEffect confetti{
        .burst = 160,
        .duration = 0.2f,
        .destroyWhenDone = true,
        .emitter = Emitter::Ring(1.6f, 70),
        .life = {1.8f, 2.6f},
        .speed = {3, 6},
        .size = {0.1f, 0.16f},
        .palette = {kit::kCoral, kit::kSun, kit::kMint, kit::kSky, kit::kGrape, kit::kPaper},
        .pull = {0, -5, 0},
        .drag = 0.8f,
        .sway = 0.4f,
        .tumble = 540,
        .fadeOut = 0.25f,
        .sprite = Sprite(),
        .aspect = 0.55f,
    };
    root.SetLocalPosition({0, 0.2f, 0});
    root.Add<ParticleSystem>(confetti);
}

void BuildBallParts(Node& root) {
    int index = 0;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                // The eight pieces sit at the corners of a cube centred kBallRadius above the
                // root. For y = -1 the height is 0 + 0.12 = 0.12 and for y = 1 it is 0.16 + 0.12 =
                // 0.28, either side of 0.2.
                Node& shard = root.AddChild(fmt::format("Piece{}", index++),
                                            Vec3{x, y + 1, z} * kShardSpread + Vec3{0, kBallRadius - kShardSpread, 0});
                shard.Add<MeshRenderer>(ShardMesh(), Material::Lit(kWhite, 0.4f));
                // World gravity is off because FallPull supplies the pieces' own, gentler fall.
                shard.Add<Body3D>().SetUsesGravity(false).SetMaxAngularSpeed(Body3D::kDefaultMaxAngularSpeed);
                shard.Add<FallPull>(kShardPull);
            }
        }
    }
}

const Shader* SplatShader() {
    // Only the alpha of "_Color" counts, over a light picture that the renderer's tint colours.
    static const Shader* shader = Shader::FromSource(R"(
uniform vec4 _Color;
vec4 Surface() {
    vec4 picture = Sample(vUv);
    return vec4(picture.rgb * vColor.rgb, picture.a * vColor.a * _Color.a);
})");
    return shader;
}

const std::shared_ptr<Material>& SplatMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Custom(SplatShader());
        made->blend = Blend::Alpha;
        made->twoSided = true;
        made->texture = Texture::Load("tower_descent/art/splat");
        // The shader multiplies by this alpha, so it starts at 1 to show the picture in full;
        // InqDot then fades each splat through its renderer's OwnMaterial().
        made->Set("_Color", kClear.WithAlpha(1));
        return made;
    }();
    return material;
}

void BuildSplat(Node& root) {
    auto& renderer = root.Add<MeshRenderer>(SplatMesh(), SplatMaterial());
    renderer.castsShadow = false;
    root.Add<InqDot>();
}

}  // namespace

void RegisterTemplates() {
    for (const FigureKind& kind : kFigures) {
        // The lambda keeps a reference to the table entry, which is sound only because kFigures
        // has static storage. These paths are also what the level data's shapes name.
        Templates::Register(fmt::format("tower_descent/figures/{}", kind.name),
                            [&kind](Node& root) { BuildFigure(root, kind); });
    }
    Templates::Register(kFinishTemplate, BuildFinish);
    Templates::Register(kFinishBurstTemplate, BuildFinishBurst);
    Templates::Register(kBallPartsTemplate, BuildBallParts);
    Templates::Register(kSplatTemplate, BuildSplat);
}

}  // namespace tower_descent
