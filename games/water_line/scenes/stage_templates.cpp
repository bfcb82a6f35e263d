/*
 * Builds the game's root, with one sheet of paper for play and one for the animated menu
 * background, and the templates of the particles and the flower. Each sheet has two cameras: the
 * first draws only the water layer into a texture, and the second draws the paper, the props and a
 * plane that shows this texture through the water shader. BuildGameRoot makes both sheets and
 * hands their cameras, planes and materials to GameControl and MainCoffeeAni.
 */
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"
#include "games/water_line/level/map_element.h"
#include "games/water_line/play/dynamic_particle.h"
#include "games/water_line/play/flow_object_generator.h"
#include "games/water_line/play/game_control.h"
#include "games/water_line/play/game_line.h"
#include "games/water_line/play/main_coffee_ani.h"
#include "games/water_line/scenes/props.h"
#include "games/water_line/scenes/scenes.h"
#include "games/water_line/scenes/widgets.h"

namespace water_line {
namespace {

// Both sheets use the same layers, so distance alone keeps them apart. The paper reaches 6 units
// each way, which leaves 37 units between the game's sheet and this one.
constexpr float kMenuX = -49;
constexpr float kWaterResolution = 0.5f;
constexpr float kDropRadius = 0.06f;
constexpr float kDropMass = 0.02f;
constexpr float kDropDrag = 1.5f;
// Much wider than the collider's diameter of 0.12, so the blobs of touching drops overlap and give
// the shader a sum to cut. If you change one size, check the other.
constexpr float kDropScale = 0.225f;

// The drops are soft blobs in a texture of their own. Cutting their sum at one level makes them one body.
constexpr auto kWaterShader = R"(
uniform vec4 COLOR;
vec4 Surface() {
    float depth = Sample(vUv).a;
    float edge = max(fwidth(depth), 0.01) * 0.6;
    vec3 rim = mix(COLOR.rgb, vec3(1.0), 0.35);
    return vec4(mix(rim, COLOR.rgb, smoothstep(0.42, 0.62, depth)), COLOR.a * smoothstep(0.35 - edge, 0.35 + edge, depth));
})";

/// The lines of the squared paper; the sheet itself is the camera's background.
class SquaredPaper final : public Renderer {
    void Draw(DrawList& list) override {
        constexpr float kSquare = 0.5f;
        constexpr float kHalfLine = 0.0105f;
        constexpr Vec2i kSquares{12, 15};  // from the middle
        constexpr Color kLine = Color::Hex(0xE2ECF7);
        // The counts are per side, so the sheet is 12 by 15 units, with 25 upright and 31 level
        // lines.
        const Vec2 half = Vec2(kSquares) * kSquare;
        for (int i = -kSquares.x; i <= kSquares.x; ++i)
            list.AddSprite({}, Rect::Around({static_cast<float>(i) * kSquare, 0}, 2.0f * Vec2{kHalfLine, half.y}),
                           kLine);
        for (int i = -kSquares.y; i <= kSquares.y; ++i)
            list.AddSprite({}, Rect::Around({0, static_cast<float>(i) * kSquare}, 2.0f * Vec2{half.x, kHalfLine}),
                           kLine);
    }
};

/// Gives a stage's two cameras and its water plane the main camera's size, so that lines land under the finger.
class FollowMainCamera final : public Component {
public:
    Ref<Camera> view;
    Ref<Camera> waterView;
    Ref<Node> plane;

private:
    void LateUpdate() override {
        // Reads the main camera whenever it runs, so one has to exist for as long as a stage is
        // updated.
        view->size = waterView->size = Camera::Main()->size;
        // The plane is a quad of one unit, so twice the half extent fills the view exactly: a half
        // extent of 3 by 5 gives a plane of 6 by 10. The size must be set first, since the extent
        // follows from it.
        plane->SetLocalScale(WithZ(2.0f * view->HalfExtent(), 1));
    }
};

struct Stage {
    Camera& camera;
    MeshRenderer& water;
};

/// A sheet of paper at that x, with a camera on it and a plane that shows the water in the named colour parameter.
Stage AddStage(Node& root, std::string cameraName, float x, int order, std::string_view colorParameter) {
    auto& camera = root.AddChild(std::move(cameraName), {x, 0, -10}).Add<Camera>();
    // One later than the water camera, because this camera's plane shows the texture that the
    // other has to fill first.
    camera.order = order + 1;
    camera.background = kSheetColor;
    // The water layer is left out, so the raw blobs are never seen directly; gas is drawn as it
    // is.
    camera.layers = LayerBit(0) | LayerBit(kGasLayer);

    auto& waterCamera = camera.node().AddChild("WaterCamera").Add<Camera>();
    waterCamera.order = order;
    waterCamera.background = kClear;
    waterCamera.layers = LayerBit(kWaterLayer);
    waterCamera.target = Texture::Target(kWaterResolution);

    // Every "COLOR" in the shader text becomes the parameter's name, so don't use that word there
    // for anything else. The shader hides what has an alpha well below 0.35 and blends from a
    // paler rim to the full colour between 0.42 and 0.62.
    const auto material = Material::Custom(Shader::FromSource(ReplaceAll(kWaterShader, "COLOR", colorParameter)));
    material->blend = Blend::Alpha;
    material->texture = waterCamera.target;
    // The camera stands at z = -10, so 10 in front of it puts the plane, and the paper below, at
    // the root's z = 0.
    auto& water = camera.node().AddChild("metaballPlane", {0, 0, 10}).Add<MeshRenderer>(Shape::Quad({1, 1}), material);
    water.sortingOrder = kWaterOrder;
    water.castsShadow = false;
    camera.node().AddChild("Paper", {0, 0, 10}).Add<SquaredPaper>().sortingOrder = kPaperOrder;

    auto& follower = camera.node().Add<FollowMainCamera>();
    follower.view = camera;
    follower.waterView = waterCamera;
    follower.plane = water.node();
    return {camera, water};
}

// An invisible collider between two points: a box centred halfway and turned along the span. The
// pot's floor, from x = -0.62 to 0.62, becomes a box 1.24 long at angle 0.
void AddRail(Node& parent, Vec2 from, Vec2 to, float thickness) {
    const Vec2 span = to - from;
    parent.AddChild("Rail", WithZ((from + to) / 2.0f))
        .SetLocalEuler({0, 0, std::atan2(span.y, span.x) * kRadToDeg})
        .Add<BoxCollider2D>(Vec2{glm::length(span), thickness});
}

/// A tap pours down a drawn line into a flowerpot.
MainCoffeeAni& AddPouringAnimation(Node& root) {
    Node& scene = root.AddChild("MainCoffeeAni", {kMenuX, 0, 0});
    auto& animation = scene.Add<MainCoffeeAni>();
    animation.emission.emissPoint = AddTap(scene, {-1.75f, 1.55f}, Aim::Down);
    animation.emission.spawnNum = 96;
    animation.emission.spawn_interval = 0.025f;

    const std::vector<Vec3> slide{{-2.2f, 1.1f, 0},  {-2.05f, 0.82f, 0}, {-1.85f, 0.6f, 0}, {-1.6f, 0.43f, 0},
                                  {-1.3f, 0.28f, 0}, {-0.95f, 0.14f, 0}, {-0.55f, 0, 0}};
    // The line is only the drawing. The rails below make it solid, six of them for seven points,
    // as thick as the brush, so edit the points and both follow.
    AddBrushLine(scene, nullptr, kit::kInk).points = slide;
    for (size_t i = 1; i < slide.size(); ++i)
        AddRail(scene, XY(slide[i - 1]), XY(slide[i]), GameConfigs::PaintBrush_Width);
    AddDisc(scene, "Peg", "peg", {-1.92f, 0.37f}, 0.17f);
    AddDisc(scene, "Peg", "peg", {-1, -0.05f}, 0.17f);

    // The pot's rim spans x from -0.49 to 1.19 at y = -0.27, while the slide ends at x = -0.55, y
    // = 0. Drops therefore need some sideways speed to clear the gap, so move the slide and the
    // pot together.
    constexpr Vec2 kPotBase{0.35f, -1.55f};
    Node& pot = scene.AddChild("Pot", WithZ(kPotBase));
    AddPicture(pot, "back", "pot_back", {0, 0.65f}, kCupBackOrder);
    AddPicture(pot, "glass", "pot", {0, 0.65f}, kPropOrder);
    AddPicture(pot, "face", "UI_expression_3", {0, 0.52f}, kFaceOrder).node().SetLocalScale(1.3f);
    AddRail(pot, {-0.62f, 0.05f}, {0.62f, 0.05f}, 0.1f);
    for (const float side : {-1.0f, 1.0f}) AddRail(pot, {side * 0.6f, 0.05f}, {side * 0.84f, 1.28f}, 0.08f);
    // Centred half its height below the pot's base, so its top is level with it.
    AddBox(scene, "Shelf", "block", kPotBase - Vec2{0, 0.11f}, {2.3f, 0.22f});

    // The 1.65 is on the outer node. BuildFlower's growth tween drives the picture inside it from
    // 0 to 1, so the two scales multiply and neither overwrites the other.
    animation.picFlowerIcon =
        BuildFlower(scene.AddChild("flower", WithZ(kPotBase + Vec2{0.15f, -0.05f})).SetLocalScale(1.65f), 1.6f);
    return animation;
}

void BuildGameRoot(Node& root) {
    auto& game = root.AddChild("GameControl").Add<GameControl>();
    root.AddChild("MapControl").Add<MapControl>();
    root.AddChild("FlowObjectGenerator").Add<FlowObjectGenerator>().particlesParent = root.AddChild("Particles");
    game.metaballPlane = AddStage(root, "GameCamera", 0, 1, "_WaterColor").water;

    // This stage takes camera orders 3 and 4, after the game's 1 and 2. A further stage needs two
    // free numbers of its own.
    const Stage menu = AddStage(root, "CoffeeAniCamera", kMenuX, 3, "_Color");
    game.coffeeAniCamera = menu.camera;
    game.mainCoffeeAni = AddPouringAnimation(root);
    game.mainCoffeeAni->waterMaterial = menu.water.SharedMaterial();
}

// One builder for both particle types, which differ only in where the picture's 0.225 is put: in
// the node's scale for a FlowObject, in the sprite's size for a DynamicParticle. Either way the
// blob starts out 0.225 wide.
template <class Particle>
void BuildParticle(Node& root) {
    root.SetTag(kParticleTag);
    root.Add<Body2D>().SetMass(kDropMass).SetDrag(kDropDrag).SetFixedRotation().SetInterpolated();
    root.Add<CircleCollider2D>(kDropRadius).SetMaterial({.friction = 0});

    // A FlowObject scales its picture from a width of one unit; a DynamicParticle takes its picture as it is.
    constexpr bool kScalesPicture = std::is_same_v<Particle, FlowObject>;
    auto& particle = root.Add<Particle>();
    // The order counts: front() below must be "Water", since that picture alone moves to the water
    // layer and so passes through the shader. All three start inactive.
    for (const auto& [name, color] : {std::pair{"Water", kWhite}, {"Gas", kit::kMist}, {"Lava", kit::kCoral}}) {
        auto& picture = AddPicture(root, name, "blob", {}, kWaterOrder, Vec2(kScalesPicture ? 1 : kDropScale));
        picture.SetTint(color);
        particle.particleImages.emplace_back(
            picture.node().SetLocalScale(kScalesPicture ? kDropScale : 1).SetActive(false));
    }
    particle.particleImages.front()->SetLayer(kWaterLayer);
}

}  // namespace

void RegisterStageTemplates() {
    Templates::Register(AssetPath("Kastels/Game/Main"), BuildGameRoot);
    Templates::Register(AssetPath(kParticleTemplate), BuildParticle<FlowObject>);
    Templates::Register(AssetPath(kDynamicParticleTemplate), BuildParticle<DynamicParticle>);
    Templates::Register(AssetPath(kFlowerTemplate), [](Node& root) { BuildFlower(root, 0); });
}

}  // namespace water_line
