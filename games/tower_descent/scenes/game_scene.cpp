#include "engine/animation/particles.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/frame.h"
#include "games/tower_descent/data/services.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/fx/effect.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/play/scenery.h"
#include "games/tower_descent/scenes/meshes.h"
#include "games/tower_descent/scenes/scenes.h"
#include "games/tower_descent/tower/figure.h"
#include "games/tower_descent/tower/level_data.h"
#include "games/tower_descent/ui/game_ui.h"
#include "games/tower_descent/ui/ui_proc.h"
#include "kit/bursts.h"
#include "kit/kit.h"
#include "shell/ads/native_ads_method.h"
#include "shell/shell.h"

namespace tower_descent {
namespace {

using kit::At;

constexpr Vec3 kTowerAxis{0, 0, 1};
constexpr Vec3 kCameraSeat{0, 2.4f, -6};
constexpr float kCameraPitch = 22;  // degrees down
constexpr float kFieldOfView = 60;
constexpr float kBackdropDepth = 60;
constexpr float kTrailWidth = 0.25f;
constexpr float kTrailLife = 0.25f;
constexpr Vec3 kBallCentre{0, kBallRadius, 0};

const Shader* GradientShader() {
    static const Shader* shader = Shader::FromSource(R"(
uniform vec4 _Color0;
uniform vec4 _Color1;
vec4 Surface() {
    return mix(_Color1, _Color0, vLocalUv.y);
})");
    return shader;
}

Node& BuildCamera() {
    Node& rig = Node::Create("CameraRig");
    Node& eye = rig.AddChild("Main Camera", kCameraSeat);
    eye.SetLocalEuler({kCameraPitch, 0, 0}).SetTag("MainCamera");
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    camera.nearPlane = 0.3f;
    camera.farPlane = 200;
    camera.background = kit::kInk;
    camera.ambientSky = {0.78f, 0.84f, 1.0f};
    camera.ambientGround = {0.62f, 0.56f, 0.60f};
    eye.Add<CameraScaler>();

    Node& backdrop = eye.AddChild("Background", {0, 0, kBackdropDepth});
    auto material = Material::Custom(GradientShader());
    material->receivesShadows = false;
    material->fogged = false;
    auto& quad = backdrop.Add<MeshRenderer>(Shape::Quad({1, 1}), material);
    quad.castsShadow = false;
    backdrop.Add<BGColor>();
    return rig;
}

void BuildLight() {
    auto& sun = Node::Create("Sun").SetEuler(kSunAngles).Add<DirectionalLight>();
    sun.intensity = 0.42f;
    // The tower has a light of its own and takes no shadows, and nothing else is ever in one: a shadow map each
    // frame would change no pixel.
    sun.shadows = false;
}

ParticleSystem& Puff(Node& ball) {
    Node& puff = ball.AddChild("Puff").SetActive(false);
    puff.Add<ParticleSystem>(ParticleEffect{.duration = 0.1f, .autoPlay = false, .destroyWhenDone = true});
    // The clone goes a little below the ball, and the drops come from its middle.
    puff.AddChild("Drops", {0, BallDownBall::kPuffDrop, 0})
        .Add<ParticleSystem>(ParticleEffect{
            .burst = 8,
            .duration = 0.1f,
            .autoPlay = false,
            .emitter = Emitter::Ring(0.12f, 35),
            .life = {0.3f, 0.45f},
            .speed = {0.8f, 1.6f},
            .size = {0.05f, 0.09f},
            .pull = {0, -5, 0},
            .fadeOut = 0.5f,
        });
    return puff.Need<ParticleSystem>();
}

ParticleSystem& Flames(Node& ball) {
    // They go with the ball, licking up its sides, so that the fast drive leaves no column of sparks behind.
    return ball.AddChild("Flames", kBallCentre)
        .Add<ParticleSystem>(ParticleEffect{
            .rate = 90,
            .loop = true,
            .autoPlay = false,
            .local = true,
            .emitter = Emitter::Sphere(0.16f).OnEdge(),
            .life = {0.22f, 0.38f},
            .speed = {0.1f, 0.3f},
            .size = {0.18f, 0.32f},
            .palette = {Color::Hex(0xFFD23F), Color::Hex(0xFF8A3D), Color::Hex(0xFF4E2E)},
            .pull = {0, 2.5f, 0},
            .fadeOut = 0.6f,
            .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.3f}}),
        });
}

ParticleSystem& FireBurst(Node& ball) {
    // It flares round the ball as it drives on; left behind in the tower, it would hang in the air above it.
    return ball.AddChild("FireStart", kBallCentre)
        .Add<ParticleSystem>(ParticleEffect{
            .burst = 36,
            .duration = 0.2f,
            .autoPlay = false,
            .local = true,
            .emitter = Emitter::Sphere(0.1f),
            .life = {0.3f, 0.55f},
            .speed = {2, 4},
            .size = {0.12f, 0.22f},
            .palette = {Color::Hex(0xFFD23F), Color::Hex(0xFF7A3A)},
            .drag = 3,
            .fadeOut = 0.5f,
        });
}

BallMover& BuildBall() {
    Node& ball = Node::Create("Ball");
    ball.SetLayer(kBallLayer);
    ball.Add<Body3D>()
        .SetMass(1)
        .SetDrag(0)
        .SetUsesGravity(false)
        .SetLocks({.moveX = true, .moveZ = true, .turnX = true, .turnY = true, .turnZ = true})
        .SetInterpolated();
    ball.Add<SphereCollider3D>(kBallRadius).SetCenter(kBallCentre).SetMaterial({.friction = 0, .bounciness = 0});
    ball.Add<EffectProc>();
    auto& mover = ball.Add<BallMover>();
    auto& looks = ball.Add<BallDownBall>();
    ball.Add<Inq>().m_prefInq = std::string(kSplatTemplate);

    Node& look = ball.AddChild("Look");
    mover.m_look = look;
    Node& core = look.AddChild("Core", kBallCentre);
    core.Add<MeshRenderer>(BallMesh(), Material::Lit(kWhite, 0.6f));
    looks.m_coreSphere = core;

    Node& trail = ball.AddChild("Trail", kBallCentre);
    auto& ribbon = trail.Add<TrailRenderer>();
    ribbon.width = kTrailWidth;
    ribbon.lifetime = kTrailLife;
    looks.m_trail = trail;

    looks.m_particles = Puff(ball);
    looks.m_partsFire = Flames(ball);
    looks.m_partsFireStart = FireBurst(ball);
    looks.m_prefBallParts = std::string(kBallPartsTemplate);

    Node& shadow = Node::Create("BallShadow");
    shadow.AddChild("Blob").SetLocalEuler({90, 0, 0}).Add<SpriteRenderer>(Sprite::Glow(), Vec2{1}, kClear);
    shadow.SetLayerOfTree(kBallLayer);
    shadow.Add<BallShadow>().mover = mover;
    return mover;
}

RoadBuilder& BuildTower() {
    const LevelData data = LoadLevelData();
    Node& road = Node::Create("Road");
    road.Add<SkinMan>().m_list = data.skins;
    road.Add<ShapeMan>().m_list = data.shapes;
    road.Add<RoadConfig>();
    road.Add<RoadParts>();
    auto& builder = road.Add<RoadBuilder>();
    builder.m_settings = data.settings;
    builder.m_seetingsLoop = data.loop;
    builder.m_prefFinish = std::string(kFinishTemplate);

    Node& tower = Node::Create("Tower", kTowerAxis);
    tower.SetLayer(kTowerLayer);
    Node& core = tower.AddChild("Core");
    core.Add<RotateSpin>().m_speed = 1;
    builder.m_objCore = core;
    Node& pole = tower.AddChild("Pole");
    pole.Add<MeshRenderer>(PoleMesh(), TowerMaterial());
    builder.m_objCylinder = pole;
    return builder;
}

void BuildSounds() {
    Node& sounds = Node::Create("SoundsMan");
    sounds.Add<SoundsMan>();
    for (const char* name : {"brick", "fire_start", "fire_loop", "game_over", "game_compl", "ball_brick"}) {
        auto& source = sounds.AddChild(name).Add<AudioSource>(AudioClip(fmt::format("tower_descent/sounds/{}", name)));
        if (std::string_view(name) == "fire_loop") source.SetLoop(true);
    }

    Node& bounces = Node::Create("BounceAudio");
    auto& player = bounces.Add<BallDownAudio_PaintSplat>();
    player.fireSound = bounces.AddChild("Bounce1").Add<AudioSource>(AudioClip("tower_descent/sounds/bounce"), 0.8f);
    player.fireSound2 = bounces.AddChild("Bounce2").Add<AudioSource>(AudioClip("tower_descent/sounds/bounce"), 0.8f);
}

GameUI& BuildHud(Node& canvas) {
    Node& hud = ui::AddPanel(canvas, "HUD");
    auto& display = hud.Add<GameUI>();

    Node& levels = ui::AddPanel(hud, "Levels", At(540, 110), {760, 130});
    kit::Pin(levels, kit::Edge::Top);
    display.m_core = levels;
    display.m_imgBar = kit::ProgressBar(levels, {0, 0}, {470, 34}, kit::kSky);
    ui::AddImage(levels, "Now", Sprite::Circle(), {-290, 0}, Vec2(116), kit::kSky);
    display.m_txtNumL = kit::Label(levels, "1", {-290, 0}, kit::kHeadingSize * 0.8f, kit::kInk).SetAlign(Align::Center);
    ui::AddImage(levels, "Next", Sprite::Circle(), {290, 0}, Vec2(116), kit::kPaper);
    display.m_txtNumR = kit::Label(levels, "2", {290, 0}, kit::kHeadingSize * 0.8f, kit::kInk).SetAlign(Align::Center);

    Node& score = ui::AddPanel(hud, "Score", At(540, 300), {300, 300});
    kit::Pin(score, kit::Edge::Top);
    ui::Image& ring = kit::CountdownRing(score, {}, 250, kWhite);
    display.m_circleBar = *ring.node().Parent();
    display.m_imgCircleBar = ring;
    display.m_txtScore = kit::Outlined(score, "0", {}, kit::kTitleSize);
    display.m_circleBar->SetActive(false);

    Node& warning = ui::AddImage(score, "Warning", Sprite::Circle(), {150, 110}, Vec2(80), kit::kCoral).node();
    kit::Label(warning, "!", {}, kit::kHeadingSize * 0.8f, kit::kInk).SetAlign(Align::Center);
    warning.Add<Blink>();
    warning.SetActive(false);
    display.m_objWarning = warning;
    return display;
}

WndMainMenu& BuildMainMenu(Node& canvas) {
    Node& screen = ui::AddPanel(canvas, "MainMenu");
    auto& menu = screen.Add<WndMainMenu>();
    kit::Pin(kit::Prompt(screen, "HOLD TO SMASH", At(540, 1340)), kit::Edge::Bottom);
    ui::Image& finger = kit::Picture(screen, kit::Prize::Finger, At(580, 1480), 150);
    finger.node().Add<kit::Pulse>().amount = 0.08f;
    kit::Pin(finger, kit::Edge::Bottom);

    kit::Pin(kit::IconButton(screen, kit::Icon::Settings, At(120, 1650), kit::kPaper), kit::Edge::Bottom)
        .OnClick("onClickSettings", menu, &WndMainMenu::onClickSettings);
    // Beside the button, clear of the prompt above and of the banner below.
    Node& panel = kit::Card(screen, "Settings", At(400, 1650), {340, 170});
    panel.Add<kit::PopIn>();
    kit::Pin(panel, kit::Edge::Bottom);
    auto& mute = kit::IconToggle(panel, kit::Icon::SoundOff, kit::Icon::SoundOn, {-80, 0}, kit::kCloud);
    mute.node().SetName("onClickMute");
    mute.onChanged.Subscribe(menu, [menu = Ref<WndMainMenu>(menu)](bool) {
        if (menu) menu->onClickMute();
    });
    menu.m_sfxMute = mute;
    kit::IconButton(panel, kit::Icon::Star, {80, 0}, kit::kSun)
        .OnClick("onClickRateUS", menu, &WndMainMenu::onClickRateUS);
    menu.m_settings = panel;
    panel.SetActive(false);
    return menu;
}

WndGameOver& BuildGameOver(Node& canvas, UIProc& proc) {
    // The crash comes with a finger on the screen, most often low on it: the card sits high, and its buttons keep to
    // the upper half, so that a tap or two more after the crash cannot start the video. It is short enough to keep
    // above the ball, which rides a little under the middle of the screen, so that the ball is seen to shatter, and
    // its top edge stays below the back button and the level bar's circles rather than cutting across them. It is
    // narrow enough to leave the corner of the house ad, which stays up after a crash, to its right. It keeps its
    // distance from the top on any frame, over the HUD's score, which it shows itself: lower down on a taller screen
    // its edge would cut across that number.
    Node& card = kit::Modal(canvas, "GameOver", {700, WndGameOver::kOfferHeight});
    ui::FrameOf(card).SetAnchoredPosition({0, 450});
    kit::Pin(card, kit::Edge::Top);
    auto& window = kit::ModalOf(card).Add<WndGameOver>();
    // Failure's coral, rimmed in ink: coral alone is too faint on the card's paper. A record turns it to the sun.
    window.m_txtHeading = kit::Outlined(card, "GAME OVER", {0, 243});
    window.m_txtHeading->SetTint(kit::kCoral);
    window.m_txtScores = kit::Title(card, "0", {0, 140});
    window.m_txtScores->node().Add<EffectProc>();
    // The record, beside its trophy.
    window.m_txtBest = kit::Counter(card, kit::Prize::Trophy, "0", {0, 34}, 240, kit::kInk);

    window.m_restart =
        kit::PrimaryButton(card, "RESTART", {0, -98}).OnClick("onClickRestart", proc, &UIProc::onClickRestart).node();

    Node& offer = ui::AddPanel(card, "Offer", {0, -173}, {640, 300});
    window.m_continue = offer;
    kit::VideoButton(offer, "CONTINUE", {-72, 75}, {480, 150})
        .OnClick("onClickContinue", proc, &UIProc::onClickContinue);
    ui::AddImage(offer, "Clock", Sprite::Circle(), {258, 75}, Vec2(110), kit::kSky);
    window.m_txtTimer = kit::Label(offer, "6", {258, 75}, kit::kHeadingSize * 0.85f, kit::kInk).SetAlign(Align::Center);
    window.m_noThanks = kit::TextButton(offer, "NO THANKS", {0, -75})
                            .OnClick("onClickContinueCancel", window, &WndGameOver::onClickContinueCancel)
                            .node();
    // Without the offer the card ends below RESTART: its parts keep their distance from its top edge as it shortens.
    for (Node* part : card.Children()) {
        if (part->Name() == "Shadow" || part->Name() == "Face") continue;
        ui::Frame& frame = ui::FrameOf(*part);
        frame.SetAnchor(ui::kTop).SetAnchoredPosition(frame.AnchoredPosition() -
                                                      Vec2{0, WndGameOver::kOfferHeight / 2});
    }
    window.m_card = card;
    kit::ModalOf(card).SetActive(false);
    return window;
}

wndGameWin& BuildGameWin(Node& canvas, UIProc& proc) {
    Node& screen = kit::Dimmer(canvas, "GameWin");
    auto& window = screen.Add<wndGameWin>();
    // The card and the native ad under it keep together about the middle on any frame, so that a taller screen
    // does not open a band of dimmed field between them.
    Node& card = kit::Card(screen, "Card", At(540, 640), {740, 520});
    card.Add<kit::PopIn>();
    kit::Pin(card, kit::Edge::Middle);
    // A burst each time the window opens, behind the card so that its texts stay clear.
    Node& confetti = kit::Confetti(card, {0, 120}).node();
    confetti.SetActive(true);
    confetti.SetSiblingIndex(0);
    window.m_txtComplete = kit::Heading(card, "Level 1\nCOMPLETED!", {0, 110}, kit::kInk);
    window.m_next = kit::PrimaryButton(card, "NEXT", {0, -140}, {460, 150})
                        .OnClick("onClickNext", proc, &UIProc::onClickNext)
                        .node();
    // Cloud, the quiet ground on paper: in mist it would read as switched off.
    window.m_instagram = kit::IconButton(card, kit::Icon::Camera, {250, -140}, kit::kCloud)
                             .OnClick("onClickInstagram", window, &wndGameWin::onClickInstagram)
                             .node();
    proc._nativeAdsWin = kit::Pin(shell::BuildNativePanel(screen, At(540, 1310)).node(), kit::Edge::Middle);
    screen.SetActive(false);
    return window;
}

WndRateUS& BuildRateUs(Node& canvas) {
    Node& card = kit::Modal(canvas, "RateUs", {820, 660});
    auto& window = kit::ModalOf(card).Add<WndRateUS>();
    kit::Heading(card, "ENJOYING IT?", {0, 220});
    Node& stars = ui::AddPanel(card, "Stars", {0, 50}, {720, 150});
    for (int n = 1; n <= 5; ++n) {
        auto& star = ui::Add<ui::Button>(stars, "Star", {static_cast<float>(n - 3) * 140, 0}, Vec2(kit::kTouchSize));
        star.pressedScale = kit::kPressedScale;
        kit::Picture(star.node(), kit::Prize::Star, {}, 120);
        star.OnClick(fmt::format("onClickRate{}", n), window, &WndRateUS::onClickRate, n);
    }
    window.m_stars = stars;
    window.m_core = card;
    window.m_btnRateUs =
        kit::PrimaryButton(card, "RATE", {0, -180}).OnClick("onClickRateUS", window, &WndRateUS::onClickRateUS);
    window.m_btnRateUs->SetInteractable(false);
    kit::CloseButton(card).OnClick("onClickClose", window, &WndRateUS::onClickClose);
    kit::ModalOf(card).SetActive(false);
    return window;
}

wndMessage& BuildMessage(Node& canvas) {
    Node& card = kit::Modal(canvas, "Message", {820, 520});
    auto& window = kit::ModalOf(card).Add<wndMessage>();
    window.m_text = kit::Body(card, "", {0, 80});
    kit::PrimaryButton(card, "OK", {0, -140}).OnClick("onClickOK", window, &wndMessage::onClickOK);
    kit::ModalOf(card).SetActive(false);
    return window;
}

void BuildCanvas(BallDownGame& game) {
    Node& canvas = kit::Canvas("Canvas");
    auto& proc = canvas.Add<UIProc>();
    proc.m_game = game;
    game.m_ui = proc;

    // Under everything: a finger anywhere else drives the ball.
    auto& touch = ui::Add<ui::PointerEvents>(canvas, "TouchArea");
    const Ref<BallDownGame> run = game;
    touch.onDown.Subscribe(touch, [run](const ui::Pointer&) {
        if (run) run->onClick(true);
    });
    touch.onUp.Subscribe(touch, [run](const ui::Pointer&) {
        if (run) run->onClick(false);
    });

    proc.m_gameUI = BuildHud(canvas);
    proc.m_mainMenu = BuildMainMenu(canvas);
    proc.m_wndGameOver = BuildGameOver(canvas, proc);
    proc.m_wndGameWin = BuildGameWin(canvas, proc);
    proc.m_wndRateUS = BuildRateUs(canvas);
    proc.m_msg = BuildMessage(canvas);

    ui::Image& cover = ui::AddImage(canvas, "BannerCover", Sprite(), At(540, 1845), {1080, 150}, kit::kInk);
    kit::Pin(cover, kit::Edge::Bottom);
    cover.SetEnabled(false);
    auto& banner = cover.node().Add<BannerCover>();
    banner.m_canvas = canvas;
    banner.m_img = cover;
    proc.m_bannerCover = banner;

    // Above every window.
    shell::AddBackButton(canvas);
}

}  // namespace

void BuildGameScene() {
    Physics3D::ResetLayers();
    Physics3D::SetLayersMeet(kTowerLayer, kTowerLayer, false);
    Node::Create("Gravity").Add<GravityController>();
    Node::Create("QualitySwitcher").Add<QualitySwitcher>();
    BuildSounds();

    Node& rig = BuildCamera();
    BuildLight();
    RoadBuilder& builder = BuildTower();
    BallMover& mover = BuildBall();
    // The ball hops in place while the tower turns under it; a trail left on the tower shows the hops' arcs.
    mover.node().Child("Trail").Need<TrailRenderer>().carrier = builder.m_objCore;

    Node& controller = Node::Create("BallDownGame");
    controller.Add<FireBallProc>();
    auto& game = controller.Add<BallDownGame>();
    game.m_camera = rig;
    game.m_ballMover = mover;
    game.m_roadBuilder = builder;
    game.m_bg = rig.Child("Main Camera/Background").Need<BGColor>();

    BuildCanvas(game);
}

}  // namespace tower_descent
