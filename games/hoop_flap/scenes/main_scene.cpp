/*
 * Builds the launch scene and the main scene in code, and supplies the sprites, sounds and shaders
 * they are made of. BuildMainScene runs the Build helpers in turn; they create nodes, hang
 * renderers, colliders and components on them, and hand those components references to the parts
 * they drive. Cameras are kept apart by layer masks: the game camera leaves out the pixelization
 * and menu picture layers, which have cameras of their own. Wing and DrawSlab serve both the
 * playable field and the menu's picture of it, so a change to either shows in both.
 */
#include "engine/animation/particles.h"
#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/hoop_flap/challenges/finish_line.h"
#include "games/hoop_flap/hoops/hoop.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"
#include "games/hoop_flap/scenes/scenes.h"
#include "games/hoop_flap/ui/services.h"
#include "games/hoop_flap/view/game_camera.h"

namespace hoop_flap {
namespace {

constexpr float kBallRadius = 0.7f;
constexpr Vec2 kWingSize{1.05f, 1.05f};
// Centred 14.5 from the middle, the faces sit at 9.2: a 9:16 screen still shows a strip of floor above the banner.
constexpr Vec2 kSlabSize{200, 10.6f};
constexpr float kLipHeight = 0.35f;
constexpr float kFinishHeight = 40;
constexpr Vec3 kBackShoulder{-0.12f, 0.22f, 0};
constexpr Vec3 kFrontShoulder{0.12f, 0.26f, 0};
// Fractions of the wing picture, 0.75 across and about 0.067 along the other axis. They have to
// follow the art: if the wing is redrawn with its shoulder elsewhere, the wing no longer hangs
// from the right point.
constexpr Vec2 kShoulderPivot{90.0f / 120, 8.0f / 120};  // as drawn
constexpr Color kBackWingTint = Color::Hex(0xDCE1F0);
constexpr Color kSlabGround = Color::Hex(0x2A9D8F);
constexpr Color kSlabLip = Color::Hex(0x1F6F66);
// The first hoop of the endless game is level and this wide; the menu's picture shows it so.
constexpr float kFirstHoopWidth = 0.95f;

// Sets both ends of the range to the same value, so the result does not depend on which end is
// read.
MinMaxParameter Unique(std::string name, float value) {
    return {.name = std::move(name), .type = MinMaxParameter::Type::Unique, .min = value, .max = value};
}

// `from` belongs to progressFrom and `to` to progressTo, so `min` is the starting value and not
// the smaller one: the hoop width runs from 0.95 down to 0.7 as the score goes from 0 to 80.
MinMaxParameter Rising(std::string name, float from, float to, int progressFrom, int progressTo,
                       Curve curve = Curve::Linear({{0, 0}, {1, 1}})) {
    return {.name = std::move(name),
            .type = MinMaxParameter::Type::Score,
            .min = from,
            .max = to,
            .scoreMin = progressFrom,
            .scoreMax = progressTo,
            .minCurve = std::move(curve)};
}

void BuildTuning() {
    auto& tuning = Node::Create("Parameters").Add<Parameters>();
    tuning.parameters = {
        Unique("Gravity", -40),
        Unique("Flap Force", 12),
        Rising("Scroll Speed", 4, 4.8f, 0, 100),
        // The approach flap would meet the ceiling if hoops rose higher than this.
        Rising("Hoop Height", 0, 0.7f, 0, 30, Curve::Linear({{0, 0}, {0.07f, 0.43f}, {1, 1}})),
        Rising("Hoop Width", kFirstHoopWidth, 0.7f, 0, 80),
        Rising("Hoop Angle", 0, 1, 5, 60),
        Rising("Moving Hoop Probability", 0, 0.5f, 10, 60),
        Unique("Lateral Hoop Probability", 0.4f),
        Rising("Moving Hoop Speed", 0.8f, 1.6f, 10, 80),
    };
}

// Makes a new material on each call, so the ball and its two wings hold separate ones, and a fire
// rate set on one does not reach the others. Only the colour is set here; at a `_FireRate` of 0
// the shader gives back the plain sprite.
std::shared_ptr<Material> FireMaterial() {
    auto material = Material::Custom(FireShader());
    material->Set("_FireColor", kFireColor);
    return material;
}

ParticleSystem& Trail(Node& parent, std::string name, ParticleEffect effect) {
    auto& system = parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(effect));
    system.sortingOrder = kTrailOrder;
    return system;
}

// The puffs swell from 0.7 to 1.5 times their size as they fade: one of size 0.4 goes from 0.28 to
// 0.6. With autoPlay off, the trail stays silent until something starts it.
ParticleEffect SmokeTrail(float perUnit, Color color, Spread size) {
    return ParticleEffect{.ratePerUnit = perUnit,
                          .loop = true,
                          .autoPlay = false,
                          .emitter = Emitter::Circle(0.25f),
                          .life = {0.4f, 0.7f},
                          .speed = {0.2f, 0.6f},
                          .size = size,
                          .color = color,
                          .fadeOut = 0.7f,
                          .sizeOverLife = Curve::Linear({{0, 0.7f}, {1, 1.5f}}),
                          .sprite = Sprite::Glow()};
}

// Three layers make the fire: smoke on the fever node itself, and sparks and a glowing core on
// children. Sparks and core are additive, so they brighten what lies behind them, while the smoke
// is blended normally. The smoke does not go through Trail, which would put it on a child, so its
// sorting order is set by hand.
void BuildFever(Node& ball) {
    Node& fever = ball.AddChild("Fever");
    fever.Add<ParticleSystem>(SmokeTrail(6, Color::Hex(0x7A4A3A, 0.45f), {0.6f, 1}));
    fever.Need<ParticleSystem>().sortingOrder = kTrailOrder;
    Trail(fever, "Sparks",
          ParticleEffect{.ratePerUnit = 5,
                         .loop = true,
                         .autoPlay = false,
                         .emitter = Emitter::Circle(0.4f),
                         .life = {0.25f, 0.5f},
                         .speed = {1, 3},
                         .size = {0.08f, 0.16f},
                         .color = kit::kSun,
                         .pull = {0, 3, 0},
                         .fadeOut = 0.5f,
                         .sprite = Sprite::Circle(),
                         .additive = true});
    Trail(fever, "Core",
          ParticleEffect{.ratePerUnit = 10,
                         .loop = true,
                         .autoPlay = false,
                         .emitter = Emitter::Circle(0.35f),
                         .life = {0.2f, 0.35f},
                         .speed = {0.1f, 0.4f},
                         .size = {0.9f, 1.3f},
                         .color = kFireColor,
                         .fadeOut = 0.8f,
                         .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.3f}}),
                         .sprite = Sprite::Glow(),
                         .additive = true});
    fever.Add<Fever>();
}

/// One of the ball's wings at its shoulder: the back one, behind the ball, is shaded.
SpriteRenderer& Wing(Node& ball, bool back, int order) {
    // The node sits at the shoulder and the sprite is pivoted on the same point, so turning the
    // node swings the wing about the shoulder and not about its middle.
    Node& node = ball.AddChild(back ? "LeftWing" : "RightWing", back ? kBackShoulder : kFrontShoulder);
    auto& renderer = node.Add<SpriteRenderer>(Art("wing"), kWingSize, back ? kBackWingTint : kWhite, order);
    renderer.pivot = kShoulderPivot;
    return renderer;
}

// Physics lives on the ball node and the picture on its "Sprite" child, so the picture can be
// animated without moving the collider. The sounds kept by Varuv and VaruvAnimation get child
// nodes of their own; the flap sound sits on the sprite node.
void BuildBall() {
    Node& ball = Node::Create("Ball", WithZ(Varuv::kStart));
    // The fixed rotation keeps collisions from spinning the ball together with its wings.
    // Continuous detection stops a fast ball from slipping through a collider between two physics
    // steps, and interpolation smooths the drawn motion between them.
    ball.Add<Body2D>().SetMass(1).SetGravityScale(1).SetDrag(0).SetFixedRotation().SetContinuous().SetInterpolated();
    ball.Add<CircleCollider2D>(kBallRadius).SetMaterial({.friction = 0.2f, .bounciness = 0.4f});
    auto& varuv = ball.Add<Varuv>();
    varuv.pass = AddSound(ball.AddChild("PassSound"), "pass");
    varuv.bounce = AddSound(ball.AddChild("BounceSound"), "bounce");

    Node& sprite = ball.AddChild("Sprite");
    auto& body = sprite.Add<SpriteRenderer>(Art("ball"), Vec2(2 * kBallRadius), kWhite, kBallOrder);
    body.SetMaterial(FireMaterial());
    AddSound(sprite, "flap", 0.8f);
    sprite.Add<FadingSprite>();
    // Adds what only the playable ball needs, a fire material and a FadingSprite, on top of the
    // plain wing that the menu picture also uses.
    const auto wing = [&sprite](bool back, int order) -> SpriteRenderer& {
        SpriteRenderer& renderer = Wing(sprite, back, order);
        renderer.SetMaterial(FireMaterial());
        renderer.node().Add<FadingSprite>();
        return renderer;
    };
    SpriteRenderer& back = wing(true, kBackWingOrder);
    SpriteRenderer& front = wing(false, kFrontWingOrder);
    auto& looks = sprite.Add<VaruvAnimation>();
    looks.spriteRenderer = body;
    looks.leftWing = back.node();
    looks.rightWing = front.node();
    looks.leftWingRenderer = back;
    looks.rightWingRenderer = front;
    looks.crash = AddSound(ball.AddChild("CrashSound"), "crash");
    looks.smallSmoke = Trail(ball, "SmallSmoke", SmokeTrail(3, kit::kPaper.WithAlpha(0.6f), {0.3f, 0.5f}));
    looks.mediumSmoke = Trail(ball, "MediumSmoke", SmokeTrail(6, kit::kPaper.WithAlpha(0.8f), {0.5f, 0.8f}));
    BuildFever(ball);
}

/// The stripes of a floor or a ceiling and the darker lip along its field side, in three orders from `order`.
void DrawSlab(Node& slab, bool floor, int order) {
    // The stripes' own ground lies under the tiles, so that their soft edges blend into it and not into the sky.
    slab.AddChild("Base").Add<SpriteRenderer>(Sprite(), kSlabSize, kSlabGround, order);
    auto& face = slab.Add<SpriteRenderer>(Art("slab"), kSlabSize, kWhite, order + 1);
    // One row of tiles as tall as the slab: a row seam would show as a line across it.
    face.style.tileSize = {4, kSlabSize.y};
    // The lip lies inside the slab, flush with the face towards the field. Its centre is 5.3 -
    // 0.175 = 5.125 from the slab's middle, upwards for a floor and downwards for a ceiling, so it
    // covers 4.95 to 5.3.
    const float edge = (floor ? 1 : -1) * (kSlabSize.y / 2 - kLipHeight / 2);
    slab.AddChild("Lip", {0, edge, 0})
        .Add<SpriteRenderer>(Sprite(), Vec2{kSlabSize.x, kLipHeight}, kSlabLip, order + 2);
}

// The slab is a child of the camera and travels with it, so the floor and ceiling never run out
// however far the ball goes. Its local depth of 10 cancels the camera's -10 and puts it at depth
// 0.
Node& Slab(Node& camera, const char* name, float y, bool floor) {
    Node& slab = camera.AddChild(name, {0, y, 10});
    if (floor) slab.SetTag("Ground");
    DrawSlab(slab, floor, kSlabOrder);
    auto& surface = slab.Add<BoxCollider2D>(kSlabSize);
    // A ball pulled up against the ceiling slides on at its speed to the next miss line instead of coming to rest.
    if (!floor) surface.SetMaterial({.friction = 0});
    return slab;
}

// A vertical blend that samples no texture. Only the alpha of the renderer's tint counts: it can
// fade the sky but not colour it.
const Shader* SkyShader() {
    return Shader::FromSource(R"(
uniform vec4 _Top;
uniform vec4 _Bottom;
vec4 Surface() {
    vec4 sky = mix(_Bottom, _Top, vLocalUv.y);
    return vec4(sky.rgb, sky.a * vColor.a);
})");
}

/// The field as a new game lays it out, in the coordinates of the endless game with the camera at x = 0, seen by a
/// camera of its own after the game's. `MenuStage` shows it while the menu is up.
void BuildMenuStage() {
    Camera& camera = Camera::Orthographic("MenuStageCamera", 10, kSkyTop);
    // This camera draws after the pixelization camera, whose order is 1, and does not clear, so
    // its picture goes over what is already on the screen.
    camera.clears = false;
    camera.order = 2;
    camera.layers = LayerBit(MenuStage::kLayer);
    camera.SetEnabled(false);
    auto& stage = camera.node().Add<MenuStage>();
    Node& picture = Node::Create("MenuStage");
    stage.picture = picture;
    // A running counter stacks the picture from back to front. Counted from kMenuStageOrder: sky
    // 0, clouds 1, rim back 2, back wing 3, ball 4, front wing 5, rim front 6, and the slabs 7 to
    // 9. A new part in between must shift the offsets after it.
    int order = kMenuStageOrder;

    auto material = Material::Custom(SkyShader());
    material->Set("_Top", kSkyTop);
    material->Set("_Bottom", kSkyBottom);
    auto& sky = picture.AddChild("Sky").Add<SpriteRenderer>(Sprite(), Vec2(1), kWhite, order++);
    sky.SetMaterial(std::move(material));
    stage.sky = sky;

    // Where the background scroller puts its tiles at a new game.
    const int clouds = order++;
    for (const auto& row : {BackgroundScroller::kUpperStart, BackgroundScroller::kLowerStart}) {
        for (const Vec2 at : row) {
            picture.AddChild("Clouds", WithZ(at))
                .Add<SpriteRenderer>(Art("clouds"), Vec2(BackgroundScroller::BOUND), kWhite, clouds);
        }
    }

    // The first hoop waits faint until the game starts, its back half behind the ball, its front before it.
    Node& net = picture.AddChild("Hoop", WithZ(HoopSpawner::kFirstHoop));
    net.SetLocalScale({kFirstHoopWidth, 0.5f, 0.5f});
    const Color faint = kRimColor.WithAlpha(StaticHoop::kFaintAlpha);
    net.AddChild("back").Add<SpriteRenderer>(Art("rim_back"), kRingSize, faint, order);
    net.AddChild("front").Add<SpriteRenderer>(Art("rim_front"), kFrontSize, faint, order + 4).pivot = kFrontPivot;

    Node& ball = picture.AddChild("Ball", WithZ(Varuv::kStart));
    ball.Add<SpriteRenderer>(Art("ball"), Vec2(2 * kBallRadius), kWhite, order + 2);
    Wing(ball, true, order + 1);
    Wing(ball, false, order + 3);
    order += 5;

    for (const float y : {-GameCamera::kFieldHeight, GameCamera::kFieldHeight}) {
        // Uses DrawSlab without Slab, so the picture gets neither colliders nor the "Ground" tag
        // and cannot touch the running game.
        DrawSlab(picture.AddChild(y < 0 ? "Ground" : "Ceiling", {0, y, 0}), y < 0, order);
    }
    // Comes last so that it reaches all the nodes built above. A part left on another layer would
    // be missing from the menu camera and could turn up in the game camera's view.
    picture.SetLayerOfTree(MenuStage::kLayer);
}

void BuildCamera() {
    Camera& camera = Camera::Orthographic("Main Camera", 10, kSkyTop, {0, 0, -10});
    camera.backgroundBottom = kSkyBottom;
    // Without these exclusions the game camera would also draw the pixelization quad and the menu
    // picture into the field.
    camera.layers = kAllLayers & ~LayerBit(Pixelization::kLayer) & ~LayerBit(MenuStage::kLayer);
    camera.node().SetTag("MainCamera");
    auto& follow = camera.node().Add<GameCamera>();
    follow.ground = Slab(camera.node(), "Ground", -GameCamera::kFieldHeight, true);
    // Only the floor ends a run; the ceiling is solid and throws the ball back.
    follow.ceiling = Slab(camera.node(), "Ceiling", GameCamera::kFieldHeight, false);
}

void BuildBackground() {
    Node& root = Node::Create("Background", {0, 0, 5});
    auto& scroller = root.Add<BackgroundScroller>();
    // Tiles 0 and 1 form the upper row, 2 and 3 the lower. They get no position here; the scroller
    // places them.
    for (int tile = 0; tile < 4; ++tile) {
        auto& renderer =
            root.AddChild(fmt::format("Tile{}", tile))
                .Add<SpriteRenderer>(Art("clouds"), Vec2(BackgroundScroller::BOUND), kWhite, kBackdropOrder);
        (tile < 2 ? scroller.upperRow : scroller.lowerRow).emplace_back(renderer);
    }
}

// The camera, the quad's renderer and the component all start disabled, so the effect draws
// nothing until it is switched on. The quad has a layer to itself, which only this camera sees.
void BuildPixelization() {
    Node& root = Node::Create("Pixelization");
    Camera& screenCamera = root.AddChild("PixelCamera", {0, 0, -10}).Add<Camera>();
    screenCamera.size = 1;
    screenCamera.order = 1;
    screenCamera.layers = LayerBit(Pixelization::kLayer);
    screenCamera.SetEnabled(false);
    Node& quad = root.AddChild("Screen");
    quad.SetLayer(Pixelization::kLayer);
    auto& screen = quad.Add<SpriteRenderer>();
    screen.SetEnabled(false);
    auto& pixels = root.Add<Pixelization>();
    pixels.material = Material::Custom(PixelShader());
    pixels.screenCamera = screenCamera;
    pixels.screen = screen;
    pixels.SetEnabled(false);
}

// Strips and trigger start disabled, so a run without a finish neither shows the line nor can
// reach it, even at x = 200.
void BuildFinishLine() {
    Node& root = Node::Create("FinishLine", {200, 0, 0});
    auto& finish = root.Add<PevvyFinishLine>();
    // Two strips 0.5 wide meet at the root's x and cover -0.5 to 0.5. Each is a single column of
    // 0.5 tiles, 40 / 0.5 = 80 of them, and the right one is mirrored.
    for (const float x : {-0.25f, 0.25f}) {
        auto& strip = root.AddChild("Strip", {x, 0, 0})
                          .Add<SpriteRenderer>(Art("checker"), Vec2{0.5f, kFinishHeight}, kWhite, kFinishOrder);
        strip.style.tileSize = {0.5f, 0.5f};
        strip.style.flipX = x > 0;
        strip.SetEnabled(false);
        finish.lines.emplace_back(strip);
    }
    Node& goal = root.AddChild("Goal").SetTag("Success");
    // Reaches 30 up and down, well past the slab faces at 9.2, so the ball cannot get around it.
    goal.Add<BoxCollider2D>(Vec2{0.5f, 60}).SetTrigger().SetEnabled(false);
    finish.successSound = AddSound(root, "success");
    for (const float y : {3.0f, 0.0f, -3.0f}) {
        Node& burst = root.AddChild("Confetti", {0, y, 0});
        // Scales the confetti from canvas lengths to world units: 100 becomes 1.
        burst.SetLocalScale(0.01f);
        finish.particles.emplace_back(kit::Confetti(burst, {}));
    }
}

}  // namespace

Sprite Art(std::string_view name) {
    return Sprite::Load(fmt::format("hoop_flap/art/{}", name));
}

// The source is added to the given node, which owns it; the returned reference is only for wiring.
// The gain multiplies whatever volume is passed, so 0.8 is relative to the other sounds and not
// the final level.
AudioSource& AddSound(Node& node, std::string_view name, float volume) {
    return node.Add<AudioSource>(AudioClip(fmt::format("hoop_flap/sounds/{}", name)), volume * kMakeUpGain);
}

// The flicker swings between 0.5 and 1, so at full rate the sprite takes 35% to 70% of the fire
// colour. The `vLocalUv.y` term shifts the phase along the height, which makes the glow run in
// bands instead of blinking as a whole. Alpha stays the sprite's own.
const Shader* FireShader() {
    return Shader::FromSource(R"(
uniform float _FireRate;
uniform vec4 _FireColor;
vec4 Surface() {
    vec4 base = Sample(vUv) * vColor;
    float flicker = 0.75 + 0.25 * sin(uTime * 18.0 + vLocalUv.y * 9.0);
    vec3 fire = mix(base.rgb, _FireColor.rgb, 0.7 * flicker);
    return vec4(mix(base.rgb, fire, clamp(_FireRate, 0.0, 1.0)), base.a);
})");
}

// Splits the sprite into 48 by 22 cells, each with a fixed pseudo-random grain from 0 to 1. A cell
// vanishes once the rate reaches its grain and glows orange for the 0.18 before that: at a rate of
// 0.4, grain 0.3 is gone, 0.5 glows and 0.7 is untouched. The step at 0.001 holds the glow back
// until dissolving begins.
const Shader* DissolveShader() {
    return Shader::FromSource(R"(
uniform float _DissolveRate;
vec4 Surface() {
    vec4 base = Sample(vUv) * vColor;
    vec2 cell = floor(vLocalUv * vec2(48.0, 22.0));
    float grain = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    float gone = step(grain, _DissolveRate);
    float edge = step(grain, _DissolveRate + 0.18) * (1.0 - gone) * step(0.001, _DissolveRate);
    vec3 color = mix(base.rgb, vec3(1.0, 0.55, 0.15), edge);
    return vec4(color, base.a * (1.0 - gone));
})");
}

// Samples the middle of the cell a pixel falls in, so the whole cell gets one colour: with 10
// cells, 0.37 becomes (3 + 0.5) / 10 = 0.35. `_Cells` and `_Aspect` must be above zero, since the
// result is divided by their product. Cells come out square when `_Aspect` is height over width.
const Shader* PixelShader() {
    return Shader::FromSource(R"(
uniform float _Cells;
uniform float _Aspect;
vec4 Surface() {
    vec2 cells = vec2(_Cells, _Cells * _Aspect);
    vec2 uv = (floor(vUv * cells) + 0.5) / cells;
    return Sample(uv) * vColor;
})");
}

void BuildLaunchScene() {
    Camera::Orthographic("Launch Camera", 10, kSkyTop, {0, 0, -10}).backgroundBottom = kSkyBottom;
    Node& canvas = kit::Canvas("Canvas");
    kit::Backdrop(canvas, kSkyTop, kSkyBottom);
    Node::Create("App").Add<App>();
}

void BuildMainScene() {
    Physics2D::ResetLayers();
    BuildTuning();
    Node::Create("HoopSpawner", WithZ(HoopSpawner::kStart)).Add<HoopSpawner>();
    BuildBall();
    BuildCamera();
    BuildBackground();
    BuildPixelization();
    BuildMenuStage();
    Node& canvas = kit::Canvas("Canvas");
    // Needs the canvas made just before. Inside, the game page has to exist before the pause page,
    // which takes its pause button from it.
    BuildPages(canvas);
    BuildFinishLine();
}

}  // namespace hoop_flap
