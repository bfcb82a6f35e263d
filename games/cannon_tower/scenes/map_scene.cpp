#include <cmath>

#include "engine/core/random.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "games/cannon_tower/data/localization.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/scenes/scenes.h"
#include "games/cannon_tower/ui/map_screen.h"
#include "games/cannon_tower/ui/menu.h"
#include "kit/kit.h"
#include "shell/shell.h"

namespace cannon_tower {
namespace {

constexpr float kMapX = 499;
constexpr Color kThemeGround[6] = {Color::Hex(0xF3DDA7), Color::Hex(0xC98E6B), Color::Hex(0xEAF6FF),
                                   Color::Hex(0xF0C987), Color::Hex(0x7FC46A), Color::Hex(0x4FB04A)};
constexpr Color kThemeEdge[6] = {Color::Hex(0x2D9CDB), Color::Hex(0x6B3A22), Color::Hex(0x8FD3F5),
                                 Color::Hex(0xE0A867), Color::Hex(0x3F98BF), Color::Hex(0xD6DCE8)};
constexpr const char* kThemeNames[6] = {"SeaTheme",    "ChocolateTheme", "IceTheme",
                                        "DesertTheme", "ForestTheme",    "StadiumTheme"};

MeshRenderer& Put(Node& parent, std::string name, const MeshPtr& mesh, Vec3 at = {}) {
    return parent.AddChild(std::move(name), at).Add<MeshRenderer>(mesh);
}

Node& BuildMapBase(Node& world, int index) {
    // Scene z from the world's origin is -32 + 8 i; the worlds' parent is turned, so locally it is the other way.
    const float sceneZ = -32 + 8.0f * static_cast<float>(index);
    const float sceneX = index % 2 == 0 ? 2.5f : -2.5f;
    Node& node = world.AddChild("MapBase_" + std::to_string(index), {-sceneX, 0, -sceneZ});
    auto& base = node.Add<MapScreen_BaseElement>();
    static const MeshPtr pedestal =
        Shape::Cylinder(1.6f, 0.8f, 0.1f, 24).At({0, 0.4f, 0}).Colored(Color::Hex(0xFFF8EE));
    Put(node, "Pedestal", pedestal);
    static const MeshPtr tower = [] {
        Shape blocks;
        const Color colors[] = {kit::kMint, kit::kSun, kit::kSky};
        for (int i = 0; i < 6; ++i) {
            blocks += Shape::Cylinder(0.55f, 0.32f, 0.05f, 6)
                          .At({0, 0.18f + 0.36f * static_cast<float>(i), 0})
                          .Colored(colors[i % 3]);
        }
        return blocks.Flat().ToMesh();
    }();
    Node& towerNode = node.AddChild("Tower", {0, 0.64f, 0});
    towerNode.Add<MeshRenderer>(tower);
    base.TowerObj = towerNode;
    static const MeshPtr ring = Shape::Torus(0.95f, 0.07f, 24).Colored(Color::Hex(0xF02C2C));
    static const MeshPtr ringWide = Shape::Torus(1.25f, 0.07f, 24).Colored(Color::Hex(0xF02C2C));
    base.RingsObjsArray.push_back(node.AddChild("Ring", {0, 0.85f, 0}));
    base.RingsObjsArray.back()->Add<MeshRenderer>(ring);
    base.RingsObjsArray.push_back(node.AddChild("Ring", {0, 0.85f, 0}));
    base.RingsObjsArray.back()->Add<MeshRenderer>(ringWide);
    // The map camera looks down steeply, so the banner is large and tall enough to read as a flag from above:
    // a swallow-tailed coral cloth with a white star, on a pole that stands on the base's top.
    static const MeshPtr flag = [] {
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            const float angle = (90 + 36.0f * static_cast<float>(i)) * kDegToRad;
            const float reach = i % 2 == 0 ? 0.34f : 0.15f;
            star.push_back({0.6f + reach * std::cos(angle), -0.58f + reach * std::sin(angle)});
        }
        // Built from its foot, then leant away from the map camera so that the cloth faces it.
        const Shape upright = Shape::Cylinder(0.08f, 2.3f, 0, 10).At({0, 1.15f, 0}).Colored(Color::Hex(0x5D6488)) +
                              Shape::Sphere(0.14f, 10).At({0, 2.32f, 0}).Colored(kit::kSun) +
                              Shape::Extrude({{0, 0}, {1.5f, 0}, {1.15f, -0.58f}, {1.5f, -1.16f}, {0, -1.16f}}, 0.05f)
                                  .At({0.06f, 2.2f, 0})
                                  .Colored(kit::kCoral) +
                              Shape::Extrude(star, 0.09f).At({0.06f, 2.2f, 0}).Colored(kWhite);
        return upright.Turned({-50, 0, 0}).At({0, -1, 0}).ToMesh();
    }();
    Node& flagNode = node.AddChild("Flag", {0, 1.8f, 0});
    flagNode.Add<MeshRenderer>(flag);
    base.Flag = flagNode;
    static const MeshPtr circle = Shape::Cylinder(1.2f, 0.04f, 0, 32).Colored(Color::Hex(0x2EC4A6));
    Node& green = node.AddChild("GreenCircle", {0, 0.82f, 0});
    green.Add<MeshRenderer>(circle).castsShadow = false;
    base.GreenCircle = green;
    return node;
}

Node& BuildWorld(Node& worlds, int index) {
    Node& node =
        worlds.AddChild("World_" + std::to_string(index), {0, 0, MapScreen::kWorldSpacing * static_cast<float>(index)});
    auto& world = node.Add<MapScreen_World>();
    world.themeName = kThemeNames[index];
    world.LevelThemeNumber = index;
    // The ground hides what sinks: its top is the bases' feet.
    const MeshPtr ground = (Shape::Box({60, 4, 56}, 0.5f).At({0, -2, 0}).Colored(kThemeGround[index]) +
                            Shape::Box({62, 1, 57}).At({0, -4.2f, 0}).Colored(kThemeEdge[index]))
                               .ToMesh();
    auto& slab = Put(node, "Ground", ground, {0, 0, 8});
    slab.castsShadow = false;
    // A background to drag on, from -36 to +20 in scene z and 60 wide.
    Node& background = node.AddChild("Background", {0, -0.5f, 8});
    background.SetTag("BackgroundMap");
    background.Add<BoxCollider3D>(Vec3{60, 1, 56});
    world.Background = background;
    // A few props of the world's theme, away from the path.
    static const MeshPtr props[6] = {
        (Shape::Cylinder(2.2f, 0.1f, 0, 20).Colored(Color::Hex(0x2D9CDB)) +
         Shape::Sphere(0.8f, 6).Flat().Scaled({1, 0.7f, 1}).At({0.6f, 0.2f, 0.3f}).Colored(Color::Hex(0x8B9BB0)))
            .ToMesh(),
        (Shape::Cylinder(1, 0.8f, 0.2f, 16).At({0, 0.4f, 0}).Colored(Color::Hex(0xFFB3C7)) +
         Shape::Cylinder(1.05f, 0.25f, 0.08f, 16).At({0, 0.85f, 0}).Colored(Color::Hex(0xFFF1F5)) +
         Shape::Sphere(0.22f, 10).At({0, 1.05f, 0}).Colored(Color::Hex(0xF02C2C)))
            .ToMesh(),
        (Shape::Cone(1.1f, 2.8f, 0, 6).Flat().At({0, 1.4f, 0}) +
         Shape::Cone(0.7f, 1.8f, 0, 6).Flat().At({1.1f, 0.9f, 0.4f}))
            .Colored(Color::Hex(0xCFEFFF), kWhite)
            .ToMesh(),
        (Shape::Capsule(0.35f, 2.6f, 10).At({0, 1.3f, 0}) + Shape::Capsule(0.25f, 1.1f, 8).At({0.6f, 1.6f, 0}) +
         Shape::Capsule(0.22f, 0.8f, 8).Turned({0, 0, 90}).At({0.4f, 1.1f, 0}))
            .Colored(Color::Hex(0x4FA35A))
            .ToMesh(),
        (Shape::Cylinder(0.22f, 1.2f, 0, 8).At({0, 0.6f, 0}).Colored(Color::Hex(0x8B5A33)) +
         Shape::Cone(1.2f, 2.2f, 0, 8).Flat().At({0, 2.2f, 0}).Colored(Color::Hex(0x2F8F4E)))
            .ToMesh(),
        (Shape::Box({4, 0.06f, 0.3f}).Colored(kWhite) + Shape::Box({0.3f, 0.06f, 4}).Colored(kWhite))
            .At({0, 0.03f, 0})
            .ToMesh(),
    };
    Random places(100 + static_cast<uint64_t>(index));
    // Two rows a side, the inner one close enough to the path to stay in view.
    for (int i = 0; i < 28; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float reach = i % 4 < 2 ? places.Range(5.0f, 6.8f) : places.Range(7.5f, 10.0f);
        auto& prop = Put(node, "Prop", props[index], {side * reach, 0, places.Range(-18.0f, 34.0f)});
        prop.node().SetLocalEuler({0, places.Range(0.0f, 360.0f), 0});
        prop.node().SetLocalScale(places.Range(0.6f, 1.0f));
        prop.castsShadow = false;
    }
    // Each piece runs from one base to the next, a little longer than the diagonal so that the corners close.
    static const MeshPtr path = Shape::Box({0.9f, 0.06f, 9.9f}, 0.03f).Colored(Color::Hex(0xFFF8EE));
    for (int i = 0; i < 7; ++i) {
        world.AllBase.push_back(BuildMapBase(node, i).Need<MapScreen_BaseElement>());
        if (i < 6) {
            auto& step = Put(node, "Path", path, {0, 0.03f, 32 - 8.0f * static_cast<float>(i) - 4});
            // Locally base i is at x -2.5 for even i (the worlds' parent is turned), so the first piece leans to +x.
            step.node().SetLocalEuler({0, i % 2 == 0 ? -32.0f : 32.0f, 0});
        }
    }
    return node;
}

}  // namespace

void BuildMap() {
    Node& root = Node::Create("MapScreen");
    Node& mapRoot = root.AddChild("Map", {kMapX, 0, 0});
    mapRoot.SetLayer(kMapLayer);
    Node& cameraNode = mapRoot.AddChild("MapCamera", {kMapX, 21, 0});
    cameraNode.SetEuler({64.5f, 0, 0});
    auto& camera = cameraNode.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 60;
    camera.farPlane = 200;
    camera.layers = LayerBit(kMapLayer);
    camera.background = Color::Hex(0x9FDCF5);
    camera.backgroundBottom = Color::Hex(0xDDF4FF);
    camera.order = 1;
    camera.fog = Camera::Fog{Color::Hex(0xBFE8FF), 40, 90};
    auto& mapCamera = cameraNode.Add<MapCamera>();

    auto& screen = root.Add<MapScreen>();
    Node& worlds = mapRoot.AddChild("Worlds");
    worlds.SetLocalEuler({0, 180, 0});
    for (int i = 0; i < 6; ++i) screen.AllWorldsArray.push_back(BuildWorld(worlds, i).Need<MapScreen_World>());
    Node& cloud = worlds.AddChild("Cloud", {0, 3, 0});
    const Shape puff = Shape::Sphere(6, 14);
    Shape bank;
    for (int i = 0; i < 10; ++i) {
        bank += puff.Scaled({1.4f, 0.8f, 1.2f}).At({-27 + 6.0f * static_cast<float>(i), 0, -4});
        bank += puff.At({-24 + 6.0f * static_cast<float>(i), 2, -14 - 4.0f * static_cast<float>(i % 3)});
    }
    bank += Shape::Box({70, 8, 50}).At({0, 0, -35});
    cloud.Add<MeshRenderer>(bank.Colored(kWhite)).castsShadow = false;
    screen.CloudObj = cloud;

    Node& marker = mapRoot.AddChild("CurrentLevelMarker");
    marker.Add<MeshRenderer>(Shape::Torus(1.3f, 0.12f, 32).Colored(kit::kSun) +
                             Shape::Cone(0.4f, 0.7f, 0, 12).Turned({180, 0, 0}).At({0, 3, 0}).Colored(kit::kSun));
    screen.CurrentLevelParticleObj = marker;

    Node& lightNode = mapRoot.AddChild("MapLight");
    lightNode.SetEuler({55, -30, 0});
    auto& light = lightNode.Add<DirectionalLight>();
    light.layers = LayerBit(kMapLayer);
    light.intensity = 0.4f;
    light.shadows = false;
    light.SetEnabled(false);
    screen.MapLight = light;
    screen.MapFogColor = Color::Hex(0xBFE8FF);
    mapRoot.SetLayerOfTree(kMapLayer);

    Node& canvas = kit::Canvas(root, "MapCanvas", 5);
    // The home button takes the corner where every screen has its way back, away from the bases; the level's
    // name sits on a card of its own, so a base behind it never blurs it.
    Node& home = kit::IconButton(canvas, kit::Icon::Home, kit::At(100, 100), kit::kMint, 150)
                     .OnClick("MapHome", screen, &MapScreen::BackBtnClick)
                     .node();
    kit::Pin(home, kit::Edge::Top);
    screen.MapScreen_HomeBtnObj = home;
    Node& plate = kit::Card(canvas, "LevelPlate", kit::At(540, 100), {480, 140});
    kit::Pin(plate, kit::Edge::Top);
    screen.CurrentLevelText = kit::Heading(plate, "LEVEL 1", {0, 0});
    // When the map is the main menu it has a menu of its own: a play button under the worlds, which stay free to drag.
    Node& mapMenu = ui::AddPanel(canvas, "MapMainMenu");
    auto& menu = mapMenu.Add<Menu>();
    Node& menuCanvas = ui::AddPanel(mapMenu, "CanvasObj");
    menu.CanvasObj = menuCanvas;
    auto& play = kit::PrimaryButton(menuCanvas, "TAP TO PLAY", kit::At(540, 1560), {620, 170});
    play.OnClick("MapPlayBtn", menu, &Menu::PlayBtn);
    kit::CaptionOf(play).node().Add<LocalizedText>().key = "TAPTOPLAY";
    kit::Pin(play, kit::Edge::Bottom);
    menu.PlayBtnObj = play.node();
    mapMenu.SetActive(false);
    screen.MapScreen_MainMenuObj = mapMenu;
    (void)mapCamera;
}

}  // namespace cannon_tower
