/*
 * Builds the playable scene in code: sounds, bottle, camera, sun, game managers and canvas, each
 * made as nodes with components. BuildSampleScene drives it from top to bottom, and the helpers
 * before it each make one piece. The bottle is built first because the camera, the play control
 * and the game manager all take a reference to it. Components are added first and wired through
 * their fields afterwards, so code that runs inside Add can't rely on those fields. The windows
 * are named only by template path here; their contents come from the registered templates.
 */
#include "engine/animation/particles.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_groups.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/play/camera_follow.h"
#include "games/bottle_flip/play/game_manager.h"
#include "games/bottle_flip/props/reactive_props.h"
#include "games/bottle_flip/scenes/scenes.h"
#include "games/bottle_flip/ui/scene_controls.h"
#include "games/bottle_flip/ui/windows.h"
#include "games/bottle_flip/world/world_control.h"
#include "kit/kit.h"
#include "shell/menu/back_button.h"

namespace bottle_flip {
namespace {

constexpr Vec3 kCameraPosition{0, 6.5f, -12};
// From y = 6.5 and 12 units back, an 8 degree tilt drops the line of sight by 12 * tan(8°), about
// 1.7, so it crosses the z = 0 plane near y = 4.8. Changing the height, distance or pitch alone
// shifts what sits in the middle of the view.
constexpr float kCameraPitch = 8;  // degrees down
constexpr Vec3 kCameraOffset{-2.2f, 0, 0};

void DefineSounds() {
    SoundGroups::DefineFolder("bottle_flip/sounds");
    SoundGroups::Define(kClickSound, {.clip = AudioClip("shell/sounds/click"), .volume = 0.8f});
    // Each name serves both as the key the sound is played by and as the clip's file name, so
    // another looping sound needs only its name added here.
    for (const char* looping : {"ventilator"}) {
        SoundGroup group{
            .clip = AudioClip(fmt::format("bottle_flip/sounds/{}", looping)), .volume = 0.6f, .loop = true};
        SoundGroups::Define(looping, group);
    }
}

// The first pair repeats the top and bottom background colours set in BuildCamera; change them
// together if the opening backdrop is to match it.
LevelColorData Colors() {
    // Wall and floor, one pair a level in turn.
    return {{{Color::Hex(0xBFE3F2), Color::Hex(0xF3E3C8)},
             {Color::Hex(0xF6D6C8), Color::Hex(0xE7D2B6)},
             {Color::Hex(0xCFE8D5), Color::Hex(0xEFE6D8)},
             {Color::Hex(0xE2D7F3), Color::Hex(0xF1E4CF)},
             {Color::Hex(0xFCE7B2), Color::Hex(0xE3CDB0)},
             {Color::Hex(0xC9DAF6), Color::Hex(0xF4E9DA)},
             {Color::Hex(0xF7CFD8), Color::Hex(0xEADCC6)},
             {Color::Hex(0xD4EDE8), Color::Hex(0xE8D6BD)}}};
}

BottleControl& BuildBottle() {
    Node& node = Node::Create("Bottle");
    node.SetTag(kPlayerTag);
    auto& bottle = node.Add<BottleControl>();
    // The locks leave the bottle free to move in x and y and to turn about z only, which keeps the
    // flip in one plane. With the body's own gravity off, its fall has to be driven from
    // elsewhere.
    bottle.body = node.Add<Body3D>()
                      .SetMass(1)
                      .SetDrag(0)
                      .SetAngularDrag(0.05f)
                      .SetUsesGravity(false)
                      .SetLocks({.moveZ = true, .turnX = true, .turnY = true})
                      .SetInterpolated();
    bottle.box = node.Add<BoxCollider3D>(Vec3{0.4f, 1.0f, 0.4f}).SetMaterial({.friction = 0.3f, .bounciness = 0});
    bottle.modelRoot = node.AddChild("Model");
    // The trigger reaches past the solid box by 0.1 on each side in x and y and by 0.25 in z, so
    // it overlaps a prop before the bottle itself touches it. Keep it larger if the solid box
    // grows.
    Node& kick = node.AddChild("KickTrigger");
    kick.Add<BoxCollider3D>(Vec3{0.6f, 1.2f, 0.9f}).SetTrigger();
    kick.Add<ToasterKick>().bottle = bottle;
    Node& steam = node.AddChild("Steam", {0, 0.4f, 0});
    steam.Add<ParticleSystem>(ParticleEffect{.rate = 16,
                                             .loop = true,
                                             .emitter = Emitter::Cone(30, 0.1f),
                                             .life = {0.6f, 1.0f},
                                             .speed = {0.8f, 1.4f},
                                             .size = {0.15f, 0.3f},
                                             .color = kWhite.WithAlpha(0.7f),
                                             .sway = 0.3f,
                                             .fadeIn = 0.2f,
                                             .fadeOut = 0.6f});
    // The effect loops, so it would steam from the start; it stays off until something switches on
    // the node handed over below.
    steam.SetActive(false);
    bottle.steam = steam;
    return bottle;
}

Camera& BuildCamera(BottleControl& bottle) {
    Camera& camera = Camera::Perspective("Main Camera", 60, Color::Hex(0xBFE3F2), kCameraPosition);
    camera.node().SetTag("MainCamera");
    camera.node().SetEuler({kCameraPitch, 0, 0});
    camera.backgroundBottom = Color::Hex(0xF3E3C8);
    // The UI layer is masked out so that this perspective camera doesn't draw it as part of the
    // room.
    camera.layers = kAllLayers & ~LayerBit(kUiLayer);
    camera.ambientSky = {0.80f, 0.84f, 0.95f};
    camera.ambientGround = {0.72f, 0.64f, 0.60f};
    auto& follow = camera.node().Add<CameraFollow>();
    follow.trackingObject = bottle.node();
    follow.offset = kCameraOffset;
    camera.node().Add<CameraFovAdjuster>().thisCamera = camera;
    // Props are heard from where the player looks, not from the start of the level.
    Audio::SetListener(camera.node());
    return camera;
}

// The sun is kept weak, at 0.42, because the ambient colours set on the camera already give most
// of the brightness; raising one without lowering the other washes out the pale walls.
void BuildLight() {
    Node& sun = Node::Create("Sun");
    sun.SetEuler({48, 28, 0});
    auto& light = sun.Add<DirectionalLight>();
    light.color = {1, 0.93f, 0.78f};
    light.intensity = 0.42f;
    light.shadowDistance = 9;
    light.shadowRadius = 9;
}

}  // namespace

void BuildSampleScene() {
    // The reset comes before the two rules below, which it would otherwise wipe. A mask of 0 names
    // no layers, so objects on those two collide with nothing.
    Physics3D::ResetLayers();
    Physics3D::SetLayerMeetsOnly(kIgnoreCollisionLayer, 0);
    Physics3D::SetLayerMeetsOnly(kUiLayer, 0);
    DefineSounds();

    BottleControl& bottle = BuildBottle();
    BuildCamera(bottle);
    BuildLight();

    // The installer wakes first, then the play control, the manager and the screens, which subscribe to the two
    // before them.
    auto& installer = Node::Create("Installer").Add<Wirlobinder>();
    auto& play = Node::Create("GamePlayControl").Add<GamePlayControl>();
    play.bottle = bottle;
    auto& world = Node::Create("World").Add<WorldControl>();
    world.roomsKastels = Rooms().handMade;
    world.randomRooms.kastels = Rooms().pool;
    world.emptyRoomKastel = "bottle_flip/Rooms/empty";
    world.finishRoomKastel = "bottle_flip/Rooms/finish";
    world.finishKastel = "bottle_flip/Props/Finish";
    world.titleKastel = "bottle_flip/Props/Title";
    world.CheckpointKastel = "bottle_flip/Props/Checkpoint";
    auto& manager = Node::Create("GameManager").Add<BootleGameManager>();
    manager.gamePlay = play;
    manager.bottle = bottle;
    manager.world = world;
    manager.levelColors = Colors();
    manager.loudspeakerSounds = {"tune_1", "tune_2", "tune_3", "tune_4"};
    // These links wait until here because the installer is created before both of the components
    // it points to.
    installer.gameManager = manager;
    installer.gamePlayControl = play;
    Node::Create("GameSettings").Add<GameSettings>();
    Node::Create("DebugManager").Add<DebugManager>();
    Node::Create("Sound").Add<MuteController>();

    Node& canvas = kit::Canvas("Canvas");
    ui::Add<Backdrop>(canvas, "Backdrop");
    // Later siblings draw over earlier ones, so the order here is the stacking: backdrop, HUD,
    // screens, then the waiting window on top.
    Node& hud = ui::AddPanel(canvas, "Hud");
    Node& screens = ui::AddPanel(canvas, "Screens");
    Node& waiting = ui::AddPanel(canvas, "Waiting");
    screens.Add<SafeScreenResizer>().screenRoot = screens;
    // Behind the banner, as tall as the banner will be.
    ui::Image& bannerBack = ui::AddImage(canvas, "BannerBack", {}, {0, 0}, {1080, 150}, kit::kInk);
    // Anchored to both bottom corners with its pivot on the bottom edge, the strip spans the
    // canvas width and grows upwards when its height changes.
    ui::FrameOf(bannerBack).SetAnchors(ui::kBottomLeft, ui::kBottomRight).SetPivot({0.5f, 0}).SetAnchoredPosition({});
    bannerBack.node().Add<BannerBackResizer>().bannerBack = bannerBack.node();
    bannerBack.node().SetSiblingIndex(1);  // under every window
    auto& windows = canvas.AddChild("UIManager").Add<BottleUIManager>();
    windows.screensRoot = screens;
    windows.hudRoot = hud;
    windows.waitingRoot = waiting;
    windows.gamePlay = play;
    windows.gameManager = manager;
    // Each path must match a name in RegisterScreenTemplates letter for letter. The shop tile
    // isn't listed because the shop window holds that path itself.
    windows.screensSettings = {.hudKastel = "bottle_flip/Screens/Hud",
                               .screensKastels = {{EScreenType::MainMenuScreen, "bottle_flip/Screens/MainMenu"},
                                                  {EScreenType::GameOverScreen, "bottle_flip/Screens/GameOver"},
                                                  {EScreenType::SecondChanceScreen, "bottle_flip/Screens/SecondChance"},
                                                  {EScreenType::ShopScreen, "bottle_flip/Screens/Shop"},
                                                  {EScreenType::WaitingScreen, "bottle_flip/Screens/Waiting"}}};
    ui::Button& back = shell::AddBackButton(canvas);
    canvas.AddChild("BackShield").Add<BackButtonShield>().backButton = back.node();
}

}  // namespace bottle_flip
