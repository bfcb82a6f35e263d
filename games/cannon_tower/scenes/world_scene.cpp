/*
 * Builds the whole play scene from code: physics rules, shared materials, camera, light, terrain,
 * bases, managers and particle effects. BuildGamePlay is the entry, and it hands one
 * SceneMaterials to the steps that need it. The meshes and the ColorAssigner hold the same
 * material objects, so one repaint reaches every mesh that uses them. Order matters, because later
 * steps look up earlier nodes by component or by name: BuildEffects needs the camera, and
 * BuildInterface needs the BallsManager, the rings and the light. Positions are tied together by
 * plain numbers across several functions, so moving a base, the tower or the character means
 * moving the others as well.
 */
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/ui/build.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/localization.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/look/models.h"
#include "games/cannon_tower/look/theme.h"
#include "games/cannon_tower/play/balls_manager.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/stack_manager.h"
#include "games/cannon_tower/play/tank_animation.h"
#include "games/cannon_tower/scenes/scenes.h"
#include "games/cannon_tower/scenes/schemes.h"
#include "kit/palette.h"

namespace cannon_tower {
namespace {

// BuildWorld makes this many bases, all at kFirstBase, so they coincide until something moves them
// apart.
constexpr int kBaseCount = 5;
// The fog is complete at 110, well inside the camera's far plane of 200, so fogged geometry has
// faded into the background colour before it is clipped.
constexpr float kFogStart = 35;
constexpr float kFogEnd = 110;
// Chosen together with the tower. A base's platform lies 13 further along z and 0.5 higher, so the
// first one has its top at y = -2.5 + 0.5 = -2 and its centre at z = -13 + 13 = 0, exactly where
// BuildWorld puts the StackManager.
const Vec3 kFirstBase{0, -2.5f, -13};
// The boss label lies on the platform (radius 5.7 round z 13) inside its raised rim, which would cut through the
// letters, and in front of the rings (inner radius 3.9), which would pass over them.
constexpr float kBossLabelZ = 8.3f;
// The boss label turns up and down about the foot of its letters, which lies this far before their middle.
constexpr float kBossLabelFoot = 0.36f;
// A world text's canvas is laid out in hundredths of a world unit.
constexpr float kWorldTextScale = 0.01f;

std::shared_ptr<Material> Lit(Color color) {
    return Material::Lit(color);
}

/// Water: slow crossing waves over the scheme's colour, lit and fogged like the rest.
std::shared_ptr<Material> Water(Color color) {
    // The pattern comes from world coordinates, not from the mesh, so it keeps its scale whatever
    // the size of the slab. The wave runs from at most 1.5 down to -1.5, which varies the
    // brightness between about 0.83 and 1.04. Only peaks above 0.95 start to whiten, and even a
    // full crest at 1.35 mixes in just 30 percent white.
    auto material = Material::Custom(Shader::FromSource(R"(
vec4 Surface() {
    vec2 p = vWorld.xz * 0.28;
    float wave = sin(p.x * 1.7 + uTime * 0.9) * sin(p.y * 1.3 - uTime * 0.7) + 0.5 * sin((p.x + p.y) * 2.3 + uTime * 1.4);
    float crest = smoothstep(0.95, 1.35, wave);
    vec4 base = vColor;
    return vec4(mix(base.rgb * (0.93 + 0.07 * wave), vec3(1.0), crest * 0.3), base.a);
})"));
    // The shader reads its colour from the material rather than holding one, which lets the sea
    // and the chocolate water share this source and lets a scheme repaint the sea.
    material->color = color;
    material->lit = true;
    material->fogged = true;
    material->gloss = 0.5f;
    return material;
}

// Hangs a new child with one mesh under the parent. A null material leaves the renderer with its
// own default, which is how props whose colours are baked in by Colored are placed. The renderer
// is returned so that callers can switch off its shadow or turn its node.
MeshRenderer& Put(Node& parent, std::string name, MeshPtr mesh, const std::shared_ptr<Material>& material,
                  Vec3 at = {}) {
    auto& renderer = parent.AddChild(std::move(name), at).Add<MeshRenderer>(std::move(mesh));
    if (material) renderer.SetMaterial(material);
    return renderer;
}

/// Flat text lying on a base, readable from the camera behind it.
ui::Text& WorldText(Node& parent, std::string name, Vec3 at, float size, Color color) {
    // The holder carries the placing, the turn and the scale, and the text is its child. At 0.01
    // the canvas of 600 by 240 covers 6 by 2.4 world units, and a size of 150 comes to 1.5 units.
    // BuildBase relies on this parent to swing the boss label.
    Node& holder = parent.AddChild(std::move(name), at);
    holder.SetLocalEuler({90, 0, 0}).SetLocalScale(kWorldTextScale);
    ui::Canvas::InWorld(holder, {600, 240});
    ui::Text& text = ui::AddText(holder, "Text", "0", {0, 0}, size, color);
    // A solid outline: the words lie on a white platform, or a yellow one in fever.
    text.SetOutline(8, kit::kInk);
    return text;
}

// The outline starts at the tip and runs once round the edge, with the notch at {0, 0.1} making it
// an arrowhead instead of a triangle. It is drawn upright, and the quarter turn about x then lays
// it flat on the walkway.
MeshPtr Chevron() {
    const std::vector<Vec2> outline = {{0, 0.35f}, {0.55f, -0.1f},   {0.55f, -0.35f},
                                       {0, 0.1f},  {-0.55f, -0.35f}, {-0.55f, -0.1f}};
    return Shape::Extrude(outline, 0.02f).Turned({90, 0, 0}).ToMesh();
}

// Builds one base: a walkway leading along z to a round platform, with the markers, trigger and
// labels that the Base component refers to. The positions under the base node are local, so the
// whole base can be moved by its root.
void BuildBase(Node& bases, int index, const SceneMaterials& materials, BaseManager& manager) {
    Node& node = bases.AddChild("Base_" + std::to_string(index), kFirstBase);
    auto& base = node.Add<Base>();
    // The meshes are static, so they are built on the first call and shared by all the bases. Each
    // is shifted so that its top lies at y = 0, and the height given to Put is therefore the
    // height of the top surface.
    static const MeshPtr walkway = Shape::Box({2.4f, 0.3f, 7.5f}, 0.05f).At({0, -0.15f, 3.75f});
    static const MeshPtr platform = Shape::Cylinder(5.7f, 1.2f, 0.12f, 48).At({0, -0.6f, 0});
    static const MeshPtr rim = Shape::Torus(5.7f, 0.08f, 48);
    static const MeshPtr pillar = Shape::Cylinder(1.6f, 3, 0, 24).At({0, -1.5f, 0});
    static const MeshPtr post = Shape::Cylinder(0.22f, 2, 0, 12).At({0, -1, 0});
    // The walkway's top is at 0.48 and the platform's at 0.5. The walkway ends at z 7.5 while the
    // platform begins at 13 - 5.7 = 7.3, so they overlap for 0.2 units. The small step keeps the
    // two surfaces from flickering through each other there.
    Put(node, "Walkway", walkway, materials.base, {0, 0.48f, 0}).castsShadow = false;
    // The posts' tops meet the underside of the walkway: 0.48 less its thickness of 0.3 is 0.18.
    for (float z : {1.5f, 5.5f}) Put(node, "Post", post, materials.pillar, {0, 0.18f, z});
    // Everything belonging to the platform hangs from this node, which stands on the platform's
    // top surface at its centre. The heights of its children are measured from there.
    Node& stack = node.AddChild("StackPos", {0, 0.5f, 13});
    Put(stack, "Platform", platform, materials.base);
    Put(stack, "Rim", rim, materials.pillar, {0, -0.05f, 0}).castsShadow = false;
    // The platform is 1.2 thick, so the pillar starts right at its underside.
    Put(stack, "Pillar", pillar, materials.pillar, {0, -1.2f, 0});
    base.StackPos = stack;
    base.MiddlePos = node.AddChild("MiddlePos", {0, 0.5f, 1});
    // With the first base at z -13 this marker falls at z -9, the z at which BuildWorld creates
    // the character holder. Change one and the character no longer starts on its mark.
    base.TankPos = node.AddChild("TankPos", {0, 0.5f, 4});
    // Shares the platform's centre at z 13. Being a trigger, it reports what enters it without
    // pushing it back, and the tag lets a contact handler tell it from other colliders.
    Node& collider = node.AddChild("StaticCollider", {0, 0.75f, 13});
    collider.SetTag("Base");
    collider.Add<CylinderCollider3D>(1.3f, 1.5f).SetTrigger(true);
    base.StaticCollider = collider;
    // The label floats 0.02 above the platform's top at 0.5, because text in the same plane would
    // flicker against it.
    base.HitText = WorldText(node, "HitText", {0, 0.52f, 10.6f}, 150, kWhite);
    ui::Text& boss = WorldText(node, "BossLevelText", {0, 0.52f, kBossLabelZ - kBossLabelFoot}, 72, kit::kSun);
    // Moves the text away from the holder's origin so that the origin lies at the foot of the
    // letters. The offset is in canvas units: 0.36 / 0.01 = 36. The holder stands at z 8.3 - 0.36
    // = 7.94, so the middle of the text still comes out at 8.3.
    boss.node().SetLocalPosition({0, kBossLabelFoot / kWorldTextScale, 0});
    boss.node().Add<LocalizedText>().key = "BOSS";
    boss.SetText("BOSS");
    // The base keeps the holder and not the text itself, since turning the holder swings the label
    // about its foot, while turning the text would spin it about its middle.
    base.BossLevelText = boss.node().Parent();
    Node& arrows = node.AddChild("ArrowsImage");
    static const MeshPtr chevron = Chevron();
    // The arrows lie at z 5.4, 6.2 and 7.0, just above the walkway's top.
    for (int i = 0; i < 3; ++i) {
        auto& renderer = Put(arrows, "Arrow", chevron, nullptr, {0, 0.5f, 5.4f + 0.8f * static_cast<float>(i)});
        // Each arrow gets a material of its own, so that one can be highlighted while the others
        // stay dull. A shared material would change all three at once.
        renderer.SetMaterial(Material::Unlit(kWhite));
        renderer.castsShadow = false;
    }
    base.ArrowsImage = arrows;
    base.Arrow_HighlightColor = kit::kMint;
    base.Arrow_DullColor = kit::kMist.WithAlpha(0.45f);
    // The angles are 45, 180 and 315 degrees, which at a radius of 3.5 gives about (2.47, 2.47),
    // (-3.5, 0) and (2.47, -2.47) in x and z. The three markers match in number the three confetti
    // systems that BuildEffects makes.
    for (int i = 0; i < 3; ++i) {
        const float angle = kPi * (0.25f + 0.75f * static_cast<float>(i));
        base.ConfettiParticlePos.push_back(
            stack.AddChild("Confetti", {std::cos(angle) * 3.5f, 0.5f, std::sin(angle) * 3.5f}));
    }
    manager.BaseArray.push_back(base);
}

/// Scatters copies of a prop over the terrain, away from the bases.
void Scatter(Node& terrain, MeshPtr prop, const std::shared_ptr<Material>& material, int count, uint64_t seed,
             float minScale = 0.8f, float maxScale = 1.4f) {
    // A fixed seed gives the same layout on every run. Each prop draws its side, x, z, turn and
    // scale in turn from one sequence, so adding or reordering a draw moves every prop that
    // follows.
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const float side = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
        // The braces matter: they guarantee that the two draws happen from left to right, which
        // parentheses would not. The ranges keep props inside the ground slab, which reaches 100
        // to each side and from z -40 to 220, and leave a lane 17 wide on each side of the bases.
        // The height of -4 is the ground's surface, so a prop centred on its origin is half
        // buried.
        const Vec3 at{side * random.Range(17.0f, 95.0f), -4, random.Range(-30.0f, 210.0f)};
        auto& renderer = Put(terrain, "Prop", prop, material, at);
        renderer.castsShadow = false;
        renderer.node().SetLocalEuler({0, random.Range(0.0f, 360.0f), 0});
        renderer.node().SetLocalScale(random.Range(minScale, maxScale));
    }
}

// The returned node holds the slab and later receives the props, so a whole terrain can be shown
// or hidden through one node. The slab's mesh is shifted to have its top at 0, which makes the
// last parameter the height of the surface itself.
Node& Ground(Node& root, std::string name, const std::shared_ptr<Material>& material, float top = -4) {
    Node& terrain = root.AddChild(std::move(name));
    static const MeshPtr slab = Shape::Box({200, 2, 260}).At({0, -1, 90});
    Put(terrain, "Ground", slab, material, {0, top, 0}).castsShadow = false;
    return terrain;
}

// Fills the theme manager with one terrain node per look. They all occupy the same space and none
// is switched off here, so which one is seen is not decided in this function.
void BuildTerrains(ThemeManager& themes, const SceneMaterials& materials) {
    Node& root = Node::Create("Terrain");
    // As with the ground slab, the top lies at 0 before placing, so the water's surface is at -4,
    // level with the ground of the other themes.
    static const MeshPtr water = Shape::Box({200, 0.2f, 260}).At({0, -0.1f, 90});
    const auto waterNode = [&](std::string name, const std::shared_ptr<Material>& material) -> Node& {
        Node& node = root.AddChild(std::move(name));
        Put(node, "Water", water, material, {0, -4, 0}).castsShadow = false;
        return node;
    };
    themes.SeaWater = waterNode("SeaWater", materials.water);
    themes.ChocolateWater = waterNode("ChocolateWater", materials.chocolateWater);

    // Sea: sandbanks and rocks in the water.
    Node& sea = root.AddChild("SeaTerrain");
    // The flattened spheres are centred on the water line, so only a low upper half shows. These
    // banks and the rocks use shared materials and follow the scheme, unlike most props below,
    // whose colours are fixed in the mesh.
    Scatter(sea, Shape::Sphere(3, 12).Scaled({1.6f, 0.35f, 1.2f}), materials.ground, 26, 1, 0.8f, 2.2f);
    Scatter(sea, Shape::Sphere(1.6f, 6).Flat().Scaled({1, 1.3f, 1}), materials.stone, 30, 2);
    themes.SeaTerrain = sea;

    // This terrain has no slab of its own. Its props stand at the level of the chocolate water,
    // which is a separate node.
    Node& chocolate = root.AddChild("ChocolateThemeTerrain");
    // The topping spans 0.55 to 0.85 and the body ends at 0.6, so they overlap slightly and no gap
    // shows between them. Adding the shapes merges them into one mesh, so each prop costs one
    // renderer.
    Scatter(chocolate,
            Shape::Cylinder(2.2f, 1.2f, 0.3f).Colored(Color::Hex(0xFFB3C7)) +
                Shape::Cylinder(2.3f, 0.3f, 0.1f).At({0, 0.7f, 0}).Colored(Color::Hex(0xFFF1F5)),
            nullptr, 28, 3);
    Scatter(chocolate, Shape::Box({2, 1, 3}, 0.25f).Colored(Color::Hex(0x7A4D39)), nullptr, 24, 4);
    themes.ChocolateThemeTerrain = chocolate;

    Node& ice = Ground(root, "IceTerrain", materials.ground);
    Scatter(ice, Shape::Cone(2.5f, 6, 0, 6).Flat().Colored(Color::Hex(0xE8F7FF)), nullptr, 30, 5);
    Scatter(ice, Shape::Box({3, 1.5f, 3}, 0.2f).Colored(Color::Hex(0xBFE8FF)), nullptr, 20, 6);
    themes.IceTerrain = ice;

    Node& desert = Ground(root, "DesertTerrain", materials.ground);
    // The parts are merged first and coloured as a whole, since they share one green. The tree
    // further down needs two greens and a brown, so its parts are coloured before they are merged.
    const Shape cactus = Shape::Capsule(0.5f, 4, 12).At({0, 2, 0}) +
                         Shape::Capsule(0.35f, 1.8f, 10).At({0.9f, 2.4f, 0}) +
                         Shape::Capsule(0.3f, 1.2f, 10).Turned({0, 0, 90}).At({0.6f, 1.6f, 0});
    Scatter(desert, cactus.Colored(Color::Hex(0x4FA35A)), nullptr, 28, 7);
    Scatter(desert, Shape::Sphere(3, 10).Scaled({1.6f, 0.5f, 1}).Colored(Color::Hex(0xE7B770)), nullptr, 20, 8, 1,
            2.5f);
    themes.DesertTerrain = desert;

    Node& forest = Ground(root, "ForestTerrain", materials.ground);
    const Shape tree = Shape::Cylinder(0.35f, 2, 0, 8).At({0, 1, 0}).Colored(Color::Hex(0x8B5A33)) +
                       Shape::Cone(2, 3.5f, 0, 8).At({0, 3.5f, 0}).Colored(Color::Hex(0x2F8F4E)) +
                       Shape::Cone(1.5f, 2.6f, 0, 8).At({0, 5.2f, 0}).Colored(Color::Hex(0x3AA65B));
    Scatter(forest, tree.Flat(), nullptr, 70, 9);
    themes.ForestTerrain = forest;

    Node& stadium = Ground(root, "SuperBowlTerrain", materials.ground);
    static const MeshPtr stripe = Shape::Box({200, 0.05f, 6}).Colored(Color::Hex(0x5BBF55));
    // The stripes are 6 wide and 13 apart. The last is centred at -30 + 13 * 19 = 217 and so ends
    // at 220, exactly where the slab does. At -3.97 with a thickness of 0.05 their undersides stay
    // 0.005 above the grass, which avoids flicker.
    for (int i = 0; i < 20; ++i) {
        Put(stadium, "Stripe", stripe, nullptr, {0, -3.97f, -30 + 13.0f * static_cast<float>(i)}).castsShadow = false;
    }
    // The cap is 0.2 wider than the stand, so their long sides do not coincide. Placed at x -60
    // and 60, the stands leave 54 units clear on each side of the middle.
    const Shape stand = Shape::Box({12, 6, 160}, 0.3f).At({0, 3, 0}).Colored(Color::Hex(0xD6DCE8)) +
                        Shape::Box({12.2f, 0.6f, 160}).At({0, 6, 0}).Colored(Color::Hex(0x4DA8FF));
    Put(stadium, "StandLeft", stand.ToMesh(), nullptr, {-60, -4, 90});
    Put(stadium, "StandRight", stand.ToMesh(), nullptr, {60, -4, 90});
    const Shape post = Shape::Cylinder(0.3f, 12, 0, 10).At({0, 6, 0}).Colored(Color::Hex(0xFFC93C));
    // The crossbar is a cylinder of length 8, turned about z to lie along x, so it spans exactly
    // the gap between the posts at -4 and 4.
    const Shape goal = post.At({-4, 0, 0}) + post.At({4, 0, 0}) +
                       Shape::Cylinder(0.3f, 8, 0, 10).Turned({0, 0, 90}).At({0, 4, 0}).Colored(Color::Hex(0xFFC93C));
    Put(stadium, "Goal", goal.ToMesh(), nullptr, {0, -4, 190});
    themes.SuperBowlTerrain = stadium;

    // This terrain is the bare slab, so its look comes wholly from the scheme's ground colour.
    Node& green = Ground(root, "GreenThemeTerrain", materials.ground);
    themes.GreenThemeTerrain = green;

    // Rock groups near the bases, one look for each theme that has rocks.
    const Shape rock = Shape::Sphere(1, 6).Flat();
    // The order sea, ice, desert, forest, chocolate must match that of the slots array below,
    // which pairs a mesh with its field by index alone. Swapping two entries in one of them would
    // put the wrong rocks in a theme.
    const MeshPtr variants[5] = {
        (rock.Scaled({1.4f, 1.1f, 1.2f}) + rock.Scaled(0.7f).At({1.3f, -0.2f, 0.4f})).Colored(Color::Hex(0x8B9BB0)),
        (Shape::Cone(1.1f, 2.6f, 0, 5).Flat() + Shape::Cone(0.7f, 1.6f, 0, 5).Flat().At({1.1f, 0, 0.3f}))
            .Colored(Color::Hex(0xDDF3FF), kWhite),
        (rock.Scaled({1.5f, 0.8f, 1.1f}) + rock.Scaled(0.6f).At({1.2f, -0.1f, -0.3f})).Colored(Color::Hex(0xD69A5A)),
        (rock.Scaled({1.3f, 1, 1.2f}).Colored(Color::Hex(0x7D8A72)) +
         Shape::Sphere(0.5f, 8).At({0.3f, 0.9f, 0}).Colored(Color::Hex(0x4F9A45))),
        (Shape::Box({1.6f, 0.8f, 1.1f}, 0.2f).Colored(Color::Hex(0x7A4D39)) +
         Shape::Box({1.7f, 0.15f, 1.2f}, 0.05f).At({0, 0.45f, 0}).Colored(Color::Hex(0xFFB3C7)))};
    Random places(11);
    for (int i = 0; i < 10; ++i) {
        // The groups alternate between left and right. Their distance of 11 to 16 fits between the
        // platform's edge at 5.7 and the nearest scattered prop at 17.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        Node& group = root.AddChild("Rocks", {side * places.Range(11.0f, 16.0f), -4, places.Range(-20.0f, 80.0f)});
        group.SetLocalEuler({0, places.Range(0.0f, 360.0f), 0});
        auto& element = group.Add<RockParentElement>();
        Ref<Node>* slots[5] = {&element.SeaTheme, &element.IceTheme, &element.DesertTheme, &element.ForestTheme,
                               &element.ChocolateTheme};
        // Every group carries all five variants at the same spot and records each in its element,
        // so a change of theme only needs to show one and hide the rest. All are left active here.
        for (int v = 0; v < 5; ++v) {
            Node& variant = group.AddChild("Variant");
            variant.Add<MeshRenderer>(variants[v]).castsShadow = false;
            *slots[v] = variant;
        }
        themes.rockGroups.push_back(group);
    }
}

// Creates the particle systems and stores them in the Particles_Manager. It looks for the camera
// to hang two of them on, so it has to run after the camera exists.
void BuildEffects() {
    Node& root = Node::Create("Particles_Manager");
    auto& effects = root.Add<Particles_Manager>();
    // Makes a child node with one particle system and leaves it inactive. The settings and the
    // name are taken by value and moved on, so each call owns its copy.
    const auto effect = [&](std::string name, ParticleEffect settings) -> Ref<Node> {
        Node& node = root.AddChild(std::move(name));
        node.Add<ParticleSystem>(std::move(settings));
        // Shown only when played.
        node.SetActive(false);
        return node;
    };
    const std::vector<Color> confetti = {kit::kCoral, kit::kSun, kit::kMint, kit::kSky, kit::kGrape};
    // There is one system for each confetti marker on a base, so all three spots can burst at the
    // same time.
    for (int i = 0; i < 3; ++i) {
        effects.ConfettiParticles.push_back(effect("Confetti", {.burst = 60,
                                                                .duration = 0.2f,
                                                                .emitter = Emitter::Cone(50),
                                                                .life = {1.4f, 2.2f},
                                                                .speed = {7, 12},
                                                                .size = {0.18f, 0.3f},
                                                                .palette = confetti,
                                                                .pull = {0, -9, 0},
                                                                .drag = 1.2f,
                                                                .tumble = 400,
                                                                .sprite = Sprite(),
                                                                .aspect = 0.6f}));
    }
    // With drag and no pull, the sparks shoot out, slow down and fade where they are instead of
    // falling.
    effects.DiamondCollectParticle = effect("DiamondCollect", {.burst = 24,
                                                               .duration = 0.1f,
                                                               .emitter = Emitter::Sphere(0.3f),
                                                               .life = {0.5f, 0.9f},
                                                               .speed = {3, 6},
                                                               .size = {0.15f, 0.3f},
                                                               .color = Color::Hex(0x7FF0FF),
                                                               .drag = 2,
                                                               .sprite = Sprite::Glow(),
                                                               .additive = true});
    effects.CharacterDestroyParticle = effect("CharacterDestroy", {.burst = 40,
                                                                   .duration = 0.1f,
                                                                   .emitter = Emitter::Sphere(0.4f),
                                                                   .life = {0.6f, 1.1f},
                                                                   .speed = {4, 8},
                                                                   .size = {0.2f, 0.35f},
                                                                   .pull = {0, -12, 0},
                                                                   .tumble = 300,
                                                                   .mesh = Shape::Box(Vec3{1}, 0.1f).ToMesh()});
    effects.TankDestroyParticle = effect("TankDestroy", {.burst = 30,
                                                         .duration = 0.1f,
                                                         .emitter = Emitter::Sphere(0.4f),
                                                         .life = {0.6f, 1},
                                                         .speed = {4, 8},
                                                         .size = {0.2f, 0.3f},
                                                         .color = kit::kInk,
                                                         .pull = {0, -12, 0}});
    // Loops until it is stopped. At 90 a second with lives of 0.15 to 0.3 seconds, about 20
    // particles are alive at once, each shrinking to nothing, which makes a short flame.
    effects.FireBallParticle = effect("FireBall", {.rate = 90,
                                                   .loop = true,
                                                   .emitter = Emitter::Sphere(0.2f),
                                                   .life = {0.15f, 0.3f},
                                                   .size = {0.5f, 0.9f},
                                                   .color = Color::Hex(0xFF8A3D),
                                                   .sizeOverLife = Curve::Linear({{0, 1}, {1, 0}}),
                                                   .sprite = Sprite::Glow(),
                                                   .additive = true});
    effects.FeverFireParticle = effect("FeverFire", {.rate = 120,
                                                     .loop = true,
                                                     .emitter = Emitter::Sphere(0.25f),
                                                     .life = {0.2f, 0.35f},
                                                     .size = {0.6f, 1.1f},
                                                     .color = Color::Hex(0xFFB02E),
                                                     .palette = {Color::Hex(0xFF5A1F), kWhite},
                                                     .sizeOverLife = Curve::Linear({{0, 1}, {1, 0}}),
                                                     .sprite = Sprite::Glow(),
                                                     .additive = true});
    effects.FeverExplosionParticle = effect("FeverExplosion", {.burst = 20,
                                                               .duration = 0.1f,
                                                               .emitter = Emitter::Sphere(0.3f),
                                                               .life = {0.2f, 0.4f},
                                                               .speed = {3, 6},
                                                               .size = {0.4f, 0.8f},
                                                               .color = Color::Hex(0xFF8A3D),
                                                               .sprite = Sprite::Glow(),
                                                               .additive = true});
    // Sparks streaking in on the character while the fever charges; warm and opaque enough to read over the
    // white walkway and the yellow chick.
    effects.FeverModeGatherParticle = effect("Gather", {.rate = 70,
                                                        .loop = true,
                                                        .emitter = Emitter::Sphere(2).OnEdge(),
                                                        .life = 0.42f,
                                                        .speed = -4.4f,
                                                        .size = {0.08f, 0.13f},
                                                        .palette = {Color::Hex(0xFF8A3D), kit::kSun, kit::kCoral},
                                                        .fadeIn = 0.15f,
                                                        .fadeOut = 0.25f,
                                                        .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.4f}}),
                                                        .streak = 0.07f});
    // The ring of 4.8 lies between the rings' inner radius of 3.9 and the platform's edge at 5.7,
    // so the glow rises around the tower and not through it.
    effects.RingBoostParticle = effect("RingBoost", {.rate = 80,
                                                     .loop = true,
                                                     .emitter = Emitter::Ring(4.8f, 70),
                                                     .life = {0.5f, 0.9f},
                                                     .speed = {2, 4},
                                                     .size = {0.3f, 0.6f},
                                                     .color = Color::Hex(0xFFB02E),
                                                     .sprite = Sprite::Glow(),
                                                     .additive = true});
    effects.TNTParticle = effect("TNTBlast", {.burst = 50,
                                              .duration = 0.1f,
                                              .emitter = Emitter::Sphere(0.4f),
                                              .life = {0.3f, 0.7f},
                                              .speed = {5, 10},
                                              .size = {0.4f, 0.9f},
                                              .palette = {Color::Hex(0xFF5A1F), Color::Hex(0xFFC93C)},
                                              .drag = 3,
                                              .sprite = Sprite::Glow(),
                                              .additive = true});
    effects.SplashParticle = effect("Splash", {.burst = 16,
                                               .duration = 0.1f,
                                               .emitter = Emitter::Cone(40),
                                               .life = {0.3f, 0.5f},
                                               .speed = {3, 5},
                                               .size = {0.12f, 0.2f},
                                               .color = kWhite,
                                               .pull = {0, -10, 0}});
    // Much the same splash as the one before, but its drops live 1.2 to 2 seconds instead of 0.3
    // to 0.5, so under the same pull they fall a good deal further.
    effects.SplashParticle_Long = effect("SplashLong", {.burst = 20,
                                                        .duration = 0.1f,
                                                        .emitter = Emitter::Cone(50),
                                                        .life = {1.2f, 2},
                                                        .speed = {3, 6},
                                                        .size = {0.15f, 0.25f},
                                                        .color = kWhite.WithAlpha(0.9f),
                                                        .pull = {0, -10, 0}});
    // A splash is placed and turned by a holder of its own.
    for (const Ref<Node>* splash : {&effects.SplashParticle, &effects.SplashParticle_Long}) {
        (*splash)->SetParent(&root.AddChild((*splash)->Name() + "Holder"));
    }
    // Snow and the fever's speed lines hang from the camera.
    Camera* camera = Node::FindComponent<Camera>();
    // Without a camera both fields below stay unset, while the rest of the effects are still
    // built.
    if (camera) {
        // The emitter lies above and ahead of the camera. Prewarming fills the air at once, so
        // snow does not first have to fall into view. At 70 a second and about 6 seconds of life,
        // some 420 flakes are alive.
        Node& snow = camera->node().AddChild("SnowFall", {0, 6, 16});
        snow.Add<ParticleSystem>(ParticleEffect{.rate = 70,
                                                .loop = true,
                                                .prewarm = true,
                                                .emitter = Emitter::Box({44, 1, 34}, -kUp),
                                                .life = {5, 7},
                                                .speed = {1, 2},
                                                .size = {0.12f, 0.22f},
                                                .color = kWhite.WithAlpha(0.9f),
                                                .sway = 0.6f});
        snow.SetActive(false);
        effects.SnowFallParticle = snow;
        // The lines start 14 units ahead and fly back towards the camera. At 18 to 26 units a
        // second for half a second they cover 9 to 13 units, so they end before reaching it. They
        // are simulated locally and so stay with the view as the camera moves.
        Node& lines = camera->node().AddChild("SpeedLines", {0, 0, 14});
        lines.Add<ParticleSystem>(ParticleEffect{.rate = 45,
                                                 .loop = true,
                                                 .local = true,
                                                 .emitter = Emitter::Box({16, 12, 1}, -kForward),
                                                 .life = 0.5f,
                                                 .speed = {18, 26},
                                                 .size = {0.05f, 0.08f},
                                                 .color = kWhite.WithAlpha(0.7f),
                                                 .streak = 0.06f,
                                                 .additive = true});
        lines.SetActive(false);
        effects.FeverModeParticle = lines;
    }
    Node& burst = root.AddChild("RightHit");
    // The renderer is added without a mesh, so nothing is drawn until one is given to it.
    auto& burstRenderer = burst.Add<MeshRenderer>();
    burstRenderer.castsShadow = false;
    // Asks for a material of its own first, so that the change of blending stays with this
    // renderer.
    burstRenderer.OwnMaterial().blend = Blend::Alpha;
    effects.Ball_RightHit_Particle_Kastel = burst;
    Node& cube = root.AddChild("CubeParticleRef");
    // The renderer is disabled, so the cube is never drawn here and serves only as a source for
    // its mesh.
    cube.Add<MeshRenderer>(Shape::Box(Vec3{0.35f}, 0.05f)).SetEnabled(false);
    effects.CubeParticleRef = cube;
}

}  // namespace

// The white entries are mostly starting values for the scheme to paint over. The block material is
// the model that BuildWorld gives to the StackManager.
SceneMaterials MakeMaterials() {
    SceneMaterials m;
    m.base = Lit(kWhite);
    m.pillar = Lit(kWhite);
    m.stone = Lit(kWhite);
    m.water = Water(kWhite);
    // This one is not handed to the ColorAssigner in BuildWorld, so it is given its real colour
    // here.
    m.chocolateWater = Water(Color::Hex(0x6B3A22));
    m.ground = Lit(kWhite);
    m.collider = Lit(Color::Hex(0xF02C2C));
    m.collider->gloss = 0.3f;
    m.colliderParent = Lit(kWhite);
    // The alpha of 0.45 makes it see-through, so a glass collider can be told from a solid one.
    m.colliderGlass = Material::Lit(Color::Hex(0xBDEBFF, 0.45f), 0.8f);
    m.player = Lit(kWhite);
    m.playerBall = Lit(Color::Hex(0x2B2F4A));
    m.playerBall->gloss = 0.4f;
    m.mask = Lit(kWhite);
    m.block = Lit(kWhite);
    m.block->gloss = 0.25f;
    m.golden = Material::Lit(kit::kSun, 0.9f);
    return m;
}

// Creates the world's nodes in order of dependence: the camera before the effects, the colour
// schemes before the painter, and the BallsManager before the interface that follows this
// function.
void BuildWorld(const SceneMaterials& materials) {
    // The character holder carries the camera from base to base.
    Node& holder = Node::Create("TankAnimation", {0, -1.65f, -9});
    auto& tanks = holder.Add<TankAnimation>();
    tanks.DefaultSkinsArray = {0, 1, 2, 3, 4, 5};
    tanks.Skins_V13Array = {0, 1, 2, 3, 4, 5};
    tanks.NewSkinsArray = {0, 1, 2, 3, 4, 5};
    // The name matters. BuildInterface finds this group under the TankAnimation node by
    // "Characters" to give it to the tower viewer.
    Node& group = holder.AddChild("Characters");
    for (int i = 0; i < models::kCharacterCount; ++i)
        tanks.AllTankArray.push_back(models::MakeCharacter(group, i).Need<TankElement>());
    Node& cameraParent = holder.AddChild("CameraParent");
    // The position is relative to the holder, so in the world the camera starts at y -1.65 + 10.55
    // = 8.9 and z -9 - 7.84 = -16.84. Looking down at 35 degrees, its centre line meets the
    // platform's height of -2 near z -1.3, just in front of the tower.
    Node& cameraNode = cameraParent.AddChild("Main Camera", {0, 10.55f, -7.84f});
    cameraNode.SetTag("MainCamera").SetLocalEuler({35, 0, 0});
    auto& camera = cameraNode.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 60;
    camera.farPlane = 200;
    camera.nearPlane = 0.3f;
    // The map's layer is left out here and again in the sun's layers below, so this camera does
    // not draw the map and this light does not light it.
    camera.layers = kAllLayers & ~LayerBit(kMapLayer);
    camera.background = Color::Hex(0x9FDCF5);
    // The fog has the same colour as the background, so distant terrain melts into the sky without
    // an edge. Change both together.
    camera.fog = Camera::Fog{Color::Hex(0x9FDCF5), kFogStart, kFogEnd};
    camera.ambientSky = Color::Hex(0xCFE3FF);
    camera.ambientGround = Color::Hex(0xB8A88E);
    cameraNode.Add<ShakeEffect>();
    cameraNode.Add<SmoothFollowCSharp>();
    auto& cameras = cameraNode.Add<CameraManager>();
    cameras.zoomedPos = {0, 5.5f, -5};
    // Repeats the camera's starting position above. If the two differ, the view that the
    // CameraManager treats as final is no longer the one the scene opens with.
    cameras.finalPos = {0, 10.55f, -7.84f};

    // BuildInterface finds this node by its name to give the light to the map screen, and skips
    // that step quietly if the name no longer matches.
    Node& sun = Node::Create("DefaultLight");
    sun.SetEuler({52, -35, 0});
    auto& light = sun.Add<DirectionalLight>();
    light.intensity = 0.42f;
    light.layers = kAllLayers & ~LayerBit(kMapLayer);
    light.shadowDistance = 13;
    light.shadowRadius = 12;
    light.shadowStrength = 0.6f;

    Node& themeRoot = Node::Create("ThemeManager");
    auto& themes = themeRoot.Add<ThemeManager>();
    BuildTerrains(themes, materials);

    auto& colors = Node::Create("ColorManager").Add<ColorManager>();
    colors.AllColors = ThemeSchemes();
    // The indexes point into AllColors, so these two lists have to change together.
    colors.ColorIndexes = SchemeOrder();
    colors.BoostTheme = BoostScheme();
    // Receives the very materials that the meshes use, so setting a colour here shows at once on
    // everything drawn with them. The glass, block and golden materials are not passed on.
    auto& painter = Node::Create("ColorAssigner").Add<ColorAssigner>();
    painter.BaseMat = materials.base;
    painter.PillarMat = materials.pillar;
    painter.StoneMat = materials.stone;
    painter.WaterMat = materials.water;
    painter.GroundMat = materials.ground;
    painter.ColliderMat = materials.collider;
    painter.ColliderParentMat = materials.colliderParent;
    painter.PlayerMat = materials.player;
    painter.PlayerBallMat = materials.playerBall;
    painter.MaskMat = materials.mask;
    painter.DirectionalLight = light;

    Node& levelRoot = Node::Create("LevelManager");
    auto& levels = levelRoot.Add<LevelManager>();
    Node& presets = levelRoot.AddChild("Presets");
    const auto patterns = Resources::Read("cannon_tower/patterns.json");
    if (!patterns) Log::Error("cannon_tower/patterns.json is missing");
    // The test for a missing file comes first, so the text is read only when there is some. A
    // missing file and one that fails to load both end in the generated presets, so the level
    // manager is not left without patterns.
    if (!patterns || !LevelManager::LoadPresets(presets, levels, *patterns)) {
        LevelManager::FillMissingPresets(presets, levels);
    }

    Node& bases = Node::Create("BaseManager");
    auto& baseManager = bases.Add<BaseManager>();
    for (int i = 0; i < kBaseCount; ++i) BuildBase(bases, i, materials, baseManager);

    // Matches the top and centre of the first base's platform, so the tower stands on it. See
    // kFirstBase.
    Node& tower = Node::Create("StackManager", {0, -2, 0});
    auto& stack = tower.Add<StackManager>();
    stack.SourceMat = materials.block;
    if (auto text = Resources::Read("cannon_tower/towers.json")) {
        stack.LoadPresets(*text);
    } else {
        Log::Error("cannon_tower/towers.json is missing");
    }

    // BuildInterface looks this node up by name for the tower viewer.
    auto& rings = Node::Create("RingsManager", {0, -2.5f, 0}).Add<RingsManager>();
    rings.ColliderMat = materials.collider;
    rings.RingParentMat = materials.colliderParent;
    rings.ColliderGlassMat = materials.colliderGlass;

    Node& ballHolder = Node::Create("BallHolder", {0, -1.75f, -10});
    // BuildInterface uses the result of its search for this component without testing it for null,
    // so the component has to exist by then.
    auto& balls = Node::Create("BallsManager").Add<BallsManager>();
    balls.ballHolder = ballHolder;
    balls.ballMaterial = materials.playerBall;

    BuildEffects();

    Node& audio = Node::Create("AudioManager");
    auto& sounds = audio.Add<AudioManager>();
    sounds.LevelFailSound = AudioClip::Find("cannon_tower/sounds/fail");
    sounds.LevelClearSound = AudioClip::Find("cannon_tower/sounds/level_clear");
    sounds.MapLevelClear = AudioClip::Find("cannon_tower/sounds/map_clear");
    auto& pitch = Node::Create("AudioManager_Pitch").Add<AudioManager_Pitch>();
    // The files are numbered from 1 but the list starts at 0, so hit_1 becomes entry 0 and hit_4
    // entry 3.
    for (int i = 1; i <= 4; ++i)
        pitch.perfectClips.push_back(AudioClip::Find("cannon_tower/sounds/hit_" + std::to_string(i)));
    Node::Create("CustomHaptic").Add<CustomHaptic>();
}

void BuildGamePlay() {
    // The layer rules belong to the physics engine and not to the scene, so rules set elsewhere
    // are cleared before this scene adds its own.
    Physics3D::ResetLayers();
    // Balls pass through one another, so a quick series of shots cannot knock itself off course.
    Physics3D::SetLayersMeet(kBallLayer, kBallLayer, false);
    // Particles pull themselves down; the way back leaves 3D gravity along z.
    Node& language = Node::Create("Localization");
    language.Add<FireBallLocalizationManager>();
    language.Add<GetSystemLanguage>();
    Node::Create("FireBallGameManager").Add<FireBallGameManager>();
    // One set is made and passed to both the world and the staging panel. A second call would make
    // separate materials, which the painter set up in BuildWorld would not reach.
    const SceneMaterials materials = MakeMaterials();
    BuildWorld(materials);
    BuildMap();
    // Comes after the world and the map because it wires its screens to components it finds in
    // them.
    BuildInterface();
    BuildStagingPanel(materials);
}

}  // namespace cannon_tower
