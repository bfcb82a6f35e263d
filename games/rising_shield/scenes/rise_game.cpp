#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input_field.h"
#include "games/rising_shield/play/background_controller.h"
#include "games/rising_shield/play/hit_sparks.h"
#include "games/rising_shield/play/movements.h"
#include "games/rising_shield/play/player_controller.h"
#include "games/rising_shield/play/rise_game_controller.h"
#include "games/rising_shield/play/score_controller.h"
#include "games/rising_shield/play/spawner.h"
#include "games/rising_shield/play/touch_controller.h"
#include "games/rising_shield/scenes/scenes.h"
#include "games/rising_shield/ui/game_ui_controller.h"
#include "games/rising_shield/ui/iphone_x_scaler.h"
#include "games/rising_shield/ui/vaulto_sound_manager.h"
#include "kit/kit.h"
#include "shell/shell.h"

namespace rising_shield {
namespace {

constexpr float kCanvasPerUnit = kit::kCanvasSize.x / RiseGameController::kViewWidth;  // 144
constexpr Vec2 kPlayerPlace{0, -3.5f};
constexpr Vec2 kShieldPlace{0, -0.5f};
constexpr float kPlayerRadius = 0.45f;
constexpr float kShieldRadius = 0.35f;
constexpr int kShards = 10;
constexpr float kShardRing = 0.25f;
constexpr float kMusicVolume = 0.5f;
constexpr Color kLanternPaper = Color::Hex(0xFF9A4D);
constexpr Color kLanternLight = Color::Hex(0xFFEBB5);
constexpr Color kHillNear = Color::Hex(0x3F3399);
constexpr Color kHillFar = Color::Hex(0x7565D8);
constexpr Vec2 kStartSize{12, 18.1f};
constexpr int kTitleStars = 16;
constexpr float kHalfView = 6.667f;  // at 9:16; a taller frame shows up to 8.4
constexpr float kTallestHalfView = 8.5f;
constexpr float kBandWidth = 12;
constexpr float kDuskTop = 6.5f;
constexpr float kDuskFoot = 4.5f;
constexpr float kDuskDepth = 10;  // in front of the camera
constexpr int kDuskOrder = kLevelBackOrder + 8;
// Narrow screens shrink the UI to 0.8, and a caption must still be 32 there.
constexpr float kCaptionSize = 40;
constexpr float kCounterSpacing = 0.1f;  // of the text's size
constexpr float kHintSize = 120;
constexpr float kHintSwing = 140;

/// Where a world point of the playfield lies on the canvas, from its centre.
Vec2 OnCanvas(Vec2 world) {
    return world * kCanvasPerUnit;
}

Spawner& BuildWorld(RiseGameController& game) {
    Physics2D::ResetLayers();
    Physics2D::SetLayersMeet(kShieldLayer, kPlayerLayer, false);
    Physics2D::SetGravity({0, -9.81f});

    Camera& camera = Camera::Orthographic("Main Camera", kHalfView, kFirstLevelColor, {0, 0, -10});
    camera.node().SetTag("MainCamera");
    // The same soft dusk at the top and the foot of every level: depth on the flat bands, and calm behind the HUD.
    AddSoft(camera.node().AddChild("DuskTop", {0, kTallestHalfView - kDuskTop / 2, kDuskDepth}), "shade",
            {kBandWidth, kDuskTop}, kInk.WithAlpha(0.36f), kDuskOrder);
    AddSoft(camera.node().AddChild("DuskFoot", {0, -kTallestHalfView + kDuskFoot / 2, kDuskDepth}), "shade",
            {kBandWidth, kDuskFoot}, kInk.WithAlpha(0.22f), kDuskOrder)
        .style.flipY = true;

    // The backdrop of a fresh run, in level 0's colour, with hills at the foot.
    Node& background = Node::Create("Background");
    background.Add<BackgroundController>().backgroundKastel = Templates::Original("rising_shield/backgroundKastel");
    Node& start = background.AddChild("StartBackground", {0, 0.05f, 0});
    start.Add<SpriteRenderer>(Sprite(), kStartSize, kFirstLevelColor, kStartBackOrder);
    // A pale moon behind the title, and hills at the foot; the camera's dusk deepens the sky.
    AddSoft(start.AddChild("Moon", {1.6f, 3.4f, 0}), "moon", Vec2(5.5f), kWhite.WithAlpha(0.14f), kStartBackOrder + 1);
    AddBandDecor(start, kStartSize, kLevelCount, kStartBackOrder + 1);
    AddStars(start, {7, 9}, {0, 2.5f}, kTitleStars, kLevelCount, kStartBackOrder + 1);
    start.AddChild("HillsFar", {1.2f, -5.1f, 0})
        .Add<SpriteRenderer>(Art("hills"), Vec2{13, 3.6f}, kHillFar, kStartBackOrder + 4);
    start.AddChild("HillsNear", {-0.8f, -6.1f, 0})
        .Add<SpriteRenderer>(Art("hills"), Vec2{14, 3.4f}, kHillNear, kStartBackOrder + 5)
        .style.flipX = true;
    game.startBackground = start;

    auto& spawner = Node::Create("Spawner", {0, kSpawnHeight, 0}).Add<Spawner>();
    for (int i = 0; i < kLevelCount; ++i) spawner.levels.emplace_back(Templates::Original(LevelPath(i)));

    Node& flash = Node::Create("Flash", {0, 0, -1});
    flash.Add<SpriteRenderer>(Sprite(), Vec2{12, 20}, kWhite.WithAlpha(0.8f), kFlashOrder);
    flash.SetActive(false);

    Node& player = Node::Create("Player", WithZ(kPlayerPlace));
    player.SetLayer(kPlayerLayer);
    // Paler than the sun, so that it still shows on the yellow bands.
    player.AddChild("Glow").Add<SpriteRenderer>(Sprite::Glow(), Vec2(2.4f), kLanternLight.WithAlpha(0.55f),
                                                kPlayerOrder - 1);
    // The drawing has a pale rim of 6 around its 90 × 135.
    player.Add<SpriteRenderer>(Art("lantern"), Vec2{1.02f, 1.47f}, kWhite, kPlayerOrder).pivot = {0.5f, 96.0f / 147};
    player.Add<CircleCollider2D>(kPlayerRadius);
    player.Add<PlayerController>().flash = flash;
    Node& shards = player.AddChild("Sharpnels");
    for (int i = 0; i < kShards; ++i) {
        const float angle = 360.0f * i / kShards;
        const Vec2 at = Vec2{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))} * kShardRing;
        Node& shard = shards.AddChild(fmt::format("Shard{}", i), WithZ(at));
        shard.SetLocalEuler({0, 0, angle});
        shard.Add<SpriteRenderer>(Art("shard"), Vec2{0.36f, 0.26f}, i % 2 ? kit::kSun : kLanternPaper, kPlayerOrder);
        shard.Add<Body2D>().SetMass(0.1f).SetGravityScale(1).SetInterpolated();
    }
    shards.SetActive(false);
    game.player = player;

    Node& shield = Node::Create("Shield", WithZ(kShieldPlace));
    shield.SetLayer(kShieldLayer);
    shield.Add<SpriteRenderer>(Art("ring"), Vec2(2 * kShieldRadius + 0.1f), kWhite.WithAlpha(0), kShieldOrder);
    shield.Add<Body2D>()
        .SetMass(20)
        .SetGravityScale(0)
        .SetDrag(0)
        .SetAngularDrag(0)
        .SetFixedRotation()
        .SetContinuous()
        .SetInterpolated();
    shield.Add<CircleCollider2D>(kShieldRadius);
    shield.Add<TouchController>();
    auto& hits = shield.Add<HitSparks>();
    ParticleEffect sparks{.autoPlay = false,
                          .emitter = Emitter::Circle(0.05f),
                          .life = {0.25f, 0.4f},
                          .speed = {2, 4.5f},
                          .size = {0.22f, 0.38f},
                          .spin = {-240, 240},
                          .palette = {kit::kSun, kit::kPaper, kit::kSky},
                          .drag = 4,
                          .sizeOverLife = Curve::Smooth({{0, 1}, {1, 0.2f}}),
                          .sprite = Art("star")};
    auto& system = Node::Create("HitSparks").Add<ParticleSystem>(std::move(sparks));
    system.sortingOrder = kShieldOrder + 1;
    hits.sparks = system;
    Node& ring = Node::Create("HitRing");
    hits.ring = ring.Add<SpriteRenderer>(Sprite::Ring(0.22f), Vec2(1), kit::kPaper, kShieldOrder - 1);
    ring.SetActive(false);
    game.touch = shield;
    return spawner;
}

/// The counter's slash and digits sit close in the font: with their outlines they would run together.
ui::Text& SpacedOut(ui::Text& counter) {
    counter.Style().letterSpacing = counter.Style().size * kCounterSpacing;
    return counter;
}

/// A caption of the counters, which the run shows dimmed. An ink copy under it keeps it solid: the pieces that fall
/// behind it would show through, and it would be hard to read on the light bands.
void AddCaption(Node& group, std::string_view text, Vec2 at, std::string name) {
    ui::Text& shade = kit::Outlined(group, text, at, kCaptionSize);
    shade.SetTint(kInk);
    shade.node().SetName(name + "Shade");
    kit::Outlined(group, text, at, kCaptionSize).node().SetName(std::move(name));
}

void BuildHud(Node& ui, ScoreController& score, Spawner& spawner) {
    Node& top = ui::AddPanel(ui, "TopContainer", kit::At(540, 130), {1080, 200});
    kit::Pin(top, kit::Edge::Top);

    Node& level = ui::AddPanel(top, "Level", {-330, 30}, {260, 160});
    ui::Text& lvl = SpacedOut(kit::Outlined(level, "0 /25", {0, 0}, 60));
    lvl.node().SetName("LVL");
    ui::AddImage(level, "Line", Sprite::RoundedRect(4), {0, -44}, {130, 6}, kit::kPaper);
    AddCaption(level, "LEVEL", {0, -82}, "Level");

    Node& distance = ui::AddPanel(top, "ScoreObject", {0, 30}, {320, 180});
    kit::Outlined(distance, "0", {0, 10}, 96).node().SetName("Score");
    ui::AddImage(distance, "Line", Sprite::RoundedRect(4), {0, -52}, {150, 6}, kit::kPaper);
    AddCaption(distance, "DISTANCE", {0, -90}, "Distance");

    // Both fade in when the run begins.
    for (Node* group : {&level, &distance}) {
        for (Node* child : group->Children()) child->Need<Renderer>().SetAlpha(0);
    }
    score.levelObject = level;
    score.scoreObject = distance;
    score.levelText = lvl;
    spawner.levelText = lvl;
}

void BuildRestartPanel(Node& ui, GameUIController& menu) {
    Node& panel = ui::AddPanel(ui, "Restart");
    kit::Outlined(panel, "GAME OVER", {0, 500}, kit::kHeadingSize).node().SetName("GameOver");
    menu.bigScore = kit::Outlined(panel, "0", {0, 345}, 180);
    menu.bigScore->node().SetName("BigScore");

    const auto column = [&panel](std::string name, float x, std::string_view value, std::string_view caption,
                                 std::string valueName, std::string captionName) {
        Node& group = ui::AddPanel(panel, std::move(name), {x, 190}, {300, 170});
        SpacedOut(kit::Outlined(group, value, {0, 10}, 64)).node().SetName(std::move(valueName));
        ui::AddImage(group, "Line", Sprite::RoundedRect(4), {0, -38}, {130, 6}, kit::kPaper);
        kit::Outlined(group, caption, {0, -78}, kCaptionSize).node().SetName(std::move(captionName));
    };
    // Close enough in that ATTEMPT keeps clear of the corner where the menus' house ad stands beneath it.
    column("Level", -250, "0 /25", "LEVEL", "LVL", "Level");
    column("Score", 250, "#0", "ATTEMPT", "Score", "Attempt");

    ui::Image& trophy = kit::Picture(panel, kit::Prize::Trophy, {0, 200}, 88);
    trophy.node().SetName("Trophy");
    kit::Outlined(trophy.node(), "0", {0, -80}, 56).node().SetName("Best");
    menu.restart = panel;
}

void BuildContinuePanel(Node& canvas, GameUIController& menu) {
    Node& card = kit::Modal(canvas, "Contiune", {820, 760});
    kit::Heading(card, "KEEP GOING?", {0, 250});
    kit::Body(card, "Watch a short video and carry on from this level.", {0, 130}, kit::kSlate);
    // Where the shield starts: the continued run's shield goes to this last touch.
    kit::VideoButton(card, "CONTINUE", OnCanvas(kShieldPlace))
        .OnClick("rewardedClicked", menu, &GameUIController::rewardedClicked);
    kit::TextButton(card, "NO THANKS", {0, -270}).OnClick("openMenu", menu, &GameUIController::openMenu);
    // As long as the other panels' fades, but on real time, since it comes while the game time is all but stopped.
    kit::ModalOf(card).Add<kit::FadeIn>().seconds = RiseGameController::fadeTime;
    kit::ModalOf(card).SetActive(false);
    menu.contiune = kit::ModalOf(card);
}

void BuildDebugPanel(Node& canvas, GameUIController& menu) {
    Node& card = kit::Modal(canvas, "Debug", {820, 600});
    kit::Heading(card, "PLAY LEVEL", {0, 200});
    Node& fieldNode = ui::AddPanel(card, "InputField", {0, 40}, {500, 130});
    kit::Plate(fieldNode, "Well", {}, {500, 130}, kit::kCloud);
    auto& field = fieldNode.Add<ui::InputField>();
    field.label = kit::Label(fieldNode, "", {-220, 0}, kit::kBodySize);
    kit::PrimaryButton(card, "PLAY", {0, -180}, {400, 150})
        .OnClick("openTutorial", menu, &GameUIController::openTutorial);
    kit::ModalOf(card).SetActive(false);
    menu.debug = kit::ModalOf(card);
}

void BuildUi(RiseGameController& game, ScoreController& score, Spawner& spawner) {
    Node& canvas = kit::Canvas("Canvas");
    game.canvas = canvas;
    auto& menu = Node::Create("GameUIController").Add<GameUIController>();

    Node& ui = ui::AddPanel(canvas, "UI");
    BuildHud(ui, score, spawner);
    BuildRestartPanel(ui, menu);

    ui::Text& logo = kit::Outlined(ui, "RISING SHIELD", kit::At(540, 330), kit::kTitleSize);
    logo.node().SetName("Logo");
    // With the middle, so that on a tall screen it stays above the restart panel and near the start.
    kit::Pin(logo, kit::Edge::Middle);
    menu.logo = logo.node();
    ui::Text& subtitle = kit::Outlined(ui, "GUARD THE LANTERN", kit::At(540, 450), 48);
    subtitle.node().SetName("LogoUI");
    kit::Pin(subtitle, kit::Edge::Middle);
    menu.logoUI = subtitle.node();

    // One graphic, so that its fade is all of it; it sits where the shield starts. Its frame reaches from below the
    // title to the banner, so that a tap anywhere there starts, the drag hint's finger and the lantern included; the
    // back and music buttons lie over it.
    ui::Text& prompt = kit::Outlined(ui, "TAP TO START", OnCanvas(kShieldPlace), kit::kPromptSize);
    prompt.node().Add<kit::Pulse>();
    auto& startButton = prompt.node().Add<ui::Button>();
    const float reach = OnCanvas(kShieldPlace).y - kit::kBannerPlace.max.y;
    ui::FrameOf(prompt).SetSize({kit::kCanvasSize.x, 2 * reach});
    startButton.OnClick("onStartClicked", game, &RiseGameController::onStartClicked);
    game.startButton = prompt.node();
    menu.startButton = prompt.node();

    // The drag hint: a finger that slides along a track with an arrow at each end, so that even a still frame
    // says "drag" rather than "tap".
    Node& ping = ui::AddPanel(ui, "Ping");
    // The track is centred over the lantern.
    const Vec2 tip = Vec2{-0.1f, 0.45f} * kHintSize;  // from the picture's centre
    const Vec2 hint = OnCanvas(kShieldPlace) + Vec2{-tip.x - kHintSwing / 2, -200};
    const Vec2 fingertip = hint + tip;
    const float middle = fingertip.x + kHintSwing / 2;
    ui::AddImage(ping, "Track", Sprite::RoundedRect(5), {middle, fingertip.y}, {kHintSwing + 60, 10},
                 kit::kPaper.WithAlpha(0.5f));
    kit::Glyph(ping, kit::Icon::ArrowLeft, {middle - kHintSwing / 2 - 80, fingertip.y}, 56, kit::kPaper);
    kit::Glyph(ping, kit::Icon::ArrowRight, {middle + kHintSwing / 2 + 80, fingertip.y}, 56, kit::kPaper);
    ui::Image& hand = kit::Picture(ping, kit::Prize::Finger, hint, kHintSize);
    hand.node().SetName("Finger");
    Tween::LocalMoveX(hand.node(), ui::FrameOf(hand).AnchoredPosition().x + kHintSwing, 0.9f)
        .Forever(Loop::Yoyo)
        .SetEase(Ease::InOutSine)
        .Unscaled();
    game.ping = ping;

    // The buttons stay out of the narrow-screen scaler's reach, so that they keep a whole finger's size.
    auto& music = ui::Add<ui::Button>(canvas, "MusicButton", kit::At(110, 1660), Vec2(kit::kTouchSize));
    ui::Paint(music.node(), Art("note")).takesPointers = true;
    music.pressedScale = kit::kPressedScale;
    music.OnClick("toggleMusic", menu, &GameUIController::toggleMusic);
    kit::Pin(music.node(), kit::Edge::Bottom);
    menu.musicButton = music.node();

    auto& leaderboard = kit::IconButton(canvas, kit::Icon::Trophy, kit::At(970, 1660));
    leaderboard.node().SetName("Leaderboard").SetActive(false);
    menu.leaderboardButton = leaderboard.node();

    menu._BTBackMM = shell::AddBackButton(canvas).node();

    ui.Add<IphoneXScaler>();
    BuildContinuePanel(canvas, menu);
    BuildDebugPanel(canvas, menu);
}

}  // namespace

void BuildRiseGame() {
    Node::Create("Movements").Add<Movements>();
    auto& game = Node::Create("RiseGameController").Add<RiseGameController>();
    Node& musicNode = Node::Create("Music");
    musicNode.Add<AudioSource>(AudioClip("rising_shield/sounds/theme"), kMusicVolume).SetLoop(true);
    musicNode.Add<VaultoSoundManager>();

    Spawner& spawner = BuildWorld(game);
    auto& score = Node::Create("ScoreController").Add<ScoreController>();
    BuildUi(game, score, spawner);
}

}  // namespace rising_shield
