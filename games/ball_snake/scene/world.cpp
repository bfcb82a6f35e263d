/*
 * Builds the whole play scene in code: rules, managers, touch input, pools of reusable objects,
 * snake, camera, counter, sounds and screens. Small helpers each assemble one inactive model under
 * its pool's node and hand it to that pool, while BuildScene creates the roots and links the parts
 * by reference. The order of creation matters: pools come before their models, the snake before
 * the camera, and the object that triggers the first load comes last. Two per-frame methods at the
 * end then keep the background drifting and the head's face in step with the ball count.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/GameFramework/SimpleGame/Rate/rate_popup.h"
#include "framework/GameFramework/SimpleGame/continue_manager.h"
#include "framework/GameFramework/SimpleGame/score_manager.h"
#include "framework/GameFramework/game.h"
#include "framework/VornAds/ads_manager.h"
#include "framework/VornAudio/audio.h"
#include "framework/VornButton/touch_controller.h"
#include "framework/VornLocalisation/localisation.h"
#include "framework/VornRate/rate_manager.h"
#include "framework/VornTenjin/tenjin_manager.h"
#include "games/ball_snake/play/level.h"
#include "games/ball_snake/play/movement.h"
#include "games/ball_snake/play/snake.h"
#include "games/ball_snake/play/spawner.h"
#include "games/ball_snake/scene/scene.h"
#include "kit/palette.h"

namespace Coilrun {
namespace {

using namespace VornButton;
using Controller = TouchButtonController;

// The playfield's own colours: deep indigo above, sea green below, as on the menu's card.
constexpr Color kField = Color::Hex(0x17204A);
constexpr Color kFieldBottom = Color::Hex(0x0F4A5E);
constexpr Color kRail = Color::Hex(0x3A6E8C);
constexpr Color kBallColor = kit::kSun;
constexpr Color kMotes = kWhite.WithAlpha(0.09f);
constexpr Color kWallColor = Color::Hex(0xDCE3FF);

// Draw order in the world: walls, blocks, pick-ups, balls, effects, the ball count.
constexpr int kBackOrder = -5;
constexpr int kWallOrder = 10;
constexpr int kBlockOrder = 20;
constexpr int kItemOrder = 30;
constexpr int kBallOrder = 40;
constexpr int kEffectOrder = 50;
constexpr int kLabelOrder = 60;

constexpr Vec3 kSnakeStart{0, -4, 0};
constexpr float kBallRadius = 0.3f;
constexpr float kBlockSize = 2;
// Slightly smaller than the 2-unit collider, so neighbouring blocks show a 0.1 gap between their
// faces while their colliders meet edge to edge.
constexpr float kBlockFace = 1.9f;
constexpr float kItemRadius = 0.35f;
constexpr Vec2 kBackSize{12, 30};  // past the field's width, and past the height of a 9:20 frame
// Used both as the sprite's tile size and as the distance at which the parallax wraps. The two
// must stay equal, or the pattern jumps at each wrap.
constexpr float kMoteTile = 4;

/// A drawing of this game.
Sprite Art(std::string_view name) {
    return Sprite::Load(fmt::format("ball_snake/art/{}", name));
}

// Puts a button and the touch controller that drives it on one new node. The controller is
// returned so that the caller can hand it to the component that reads it.
TouchButtonController& AddStickController(Node& parent, const std::string& name, int order) {
    Node& node = parent.AddChild(name);
    auto& button = node.Add<VornButton::Button>();
    auto& controller = node.Add<Controller>();
    controller.controlledButton = button;
    controller.touchSortingOrder = order;
    // Both cover the whole screen and share the finger, so that neither takes it from the other.
    controller.touchStartMode = Controller::ETouchStartMode::DontNeedToTap;
    controller.touchUsageMode = Controller::ETouchUsageMode::DontUseTouchExclusively;
    controller.touchEndMode = Controller::ETouchEndMode::EndOnRelease;
    controller.touchCancelationMode = Controller::ETouchCancelationMode::NeverCancel;
    controller.touchTransfertMode = Controller::ETouchTransfertMode::DontTransfertTouch;
    return controller;
}

Node& Root(std::string name) {
    return Node::Create(std::move(name));
}

// Creates the pool on a node of its own and returns it, so that a Build function can hang the
// model below that node. The root is a separate node, which keeps the model apart from the objects
// in play.
template <class Pool>
Pool& AddPool(Node& pools, const std::string& name, Node& root, int size) {
    Node& node = pools.AddChild(name);
    auto& pool = node.Add<Pool>();
    pool.root = root;
    pool.size = size;
    return pool;
}

// Makes the ball that the pool copies. The ball, its collider and its mover sit on one node and
// are linked by hand here, so a part added later needs its link set here too.
void BuildBallModel(BallFactory& pool) {
    Node& model = pool.node().AddChild("Ball").SetActive(false);
    auto& ball = model.Add<Ball>();
    // With no friction and no bounce, contact neither slows a ball sliding along a wall nor throws
    // it back.
    ball.sphereCollider = model.Add<CircleCollider2D>(kBallRadius).SetMaterial({.friction = 0, .bounciness = 0});
    model.Add<Ball_Collider>().ball = ball;
    auto& movement = model.Add<Ball_MovementController>();
    movement.ball = ball;
    ball.movementController = movement;
    // The drawing holds its own shading and shine.
    model.Add<SpriteRenderer>(Art("ball"), Vec2(kBallRadius * 2), kWhite, kBallOrder);
    pool.model = ball;
}

void BuildBlockModel(BlockFactory& pool) {
    Node& model = pool.node().AddChild("Block").SetActive(false);
    auto& block = model.Add<Block>();
    block.boxCollider = model.Add<BoxCollider2D>(Vec2(kBlockSize)).SetMaterial({.friction = 0, .bounciness = 0});
    model.Add<Block_Collider>().block = block;

    // The drawing hangs below the collider's node, so the hit animation can shrink it without
    // changing the shape that balls collide with.
    Node& visual = model.AddChild("Visual");
    // The block's colour tints a face with a darker lip below; a gloss lights its top.
    block.colorImage = visual.Add<SpriteRenderer>(Art("block"), Vec2(kBlockFace), kit::kCoral, kBlockOrder);
    visual.AddChild("Gloss").Add<SpriteRenderer>(Art("gloss"), Vec2(kBlockFace), kWhite.WithAlpha(0.3f),
                                                 kBlockOrder + 1);
    // Each hit lights the block up for a moment.
    visual.AddChild("Flash").Add<SpriteRenderer>(Art("block"), Vec2(kBlockFace), kWhite.WithAlpha(0), kBlockOrder + 1);
    // Order 22 puts the number above the gloss and the flash, which share 21, so it stays readable
    // during a hit.
    auto& number = visual.AddChild("Value").Add<WorldText>("0", 0.8f, kit::kInk, kBlockOrder + 2);
    number.Style().outlineWidth = 0;
    block.valueTextComponent = number;

    auto& animator = model.Add<Animator>();
    animator.AddState("Idle");
    // The clip finds its targets by path, so "Visual" and "Visual/Flash" must match the child
    // names given above. The face shrinks to 0.88 at 0.08 and is back to full size at 0.16, just
    // as the flash fades from 0.55 to nothing; then the state returns to Idle. The playback rate
    // comes from the "speed" parameter.
    animator
        .AddState("Hit", AnimationClip()
                             .Scale("Visual", {{0, 1}, {0.08f, 0.88f}, {0.16f, 1}})
                             .Alpha("Visual/Flash", {{0, 0.55f}, {0.16f, 0}}))
        .SpeedFrom("speed")
        .Then("Idle");
    block.animator = animator;
    pool.model = block;
}

void BuildItemModel(BallItemFactory& pool) {
    Node& model = pool.node().AddChild("BallItem").SetActive(false);
    auto& item = model.Add<BallItem>();
    // A trigger reports the overlap without pushing back, so the snake passes through a pick-up
    // instead of stopping against it.
    model.Add<CircleCollider2D>(kItemRadius).SetTrigger();
    model.Add<BallItem_Collider>().ballItem = item;
    model.Add<SpriteRenderer>(Art("ball"), Vec2(kItemRadius * 2), kWhite, kItemOrder);
    // The ring is 1.05 wide around a ball of 0.7, which leaves about 0.17 free on each side.
    model.Add<SpriteRenderer>(Sprite::Ring(0.14f), Vec2(kItemRadius * 3), kBallColor.WithAlpha(0.85f), kItemOrder);
    model.AddChild("Glow").Add<SpriteRenderer>(Sprite::Glow(), Vec2(kItemRadius * 5), kBallColor.WithAlpha(0.3f),
                                               kItemOrder - 1);
    item.valueTextComponent = model.AddChild("Value", {0, 0.7f, 0}).Add<WorldText>("0", 0.5f, kit::kPaper, kItemOrder);
    // An empty node that marks a point 1 unit above the item's centre, a little higher than its
    // number at 0.7.
    item.top = model.AddChild("Top", {0, 1, 0});
    pool.model = item;
}

void BuildBarModel(BarFactory& pool) {
    Node& model = pool.node().AddChild("Bar").SetActive(false);
    auto& bar = model.Add<Bar>();
    // The collider and the drawing both take their size from the bar itself, so the visible wall
    // and the solid one start out equal.
    bar.boxCollider = model.Add<BoxCollider2D>(Vec2{bar.Width(), bar.Height()}).SetMaterial({.friction = 0});
    auto& image =
        model.Add<SpriteRenderer>(Sprite::RoundedRect(8), Vec2{bar.Width(), bar.Height()}, kWallColor, kWallOrder);
    bar.imageFramlet = image;
    pool.model = bar;
}

void BuildBallFxModel(BallFxFactory& pool) {
    Node& model = pool.node().AddChild("BallFx").SetActive(false);
    auto& effect = model.Add<BallFx>();
    ParticleEffect burst{.burst = 8,
                         .duration = 0.05f,
                         .emitter = Emitter::Circle(0.1f),
                         .life = {0.25f, 0.35f},
                         .speed = {2, 4},
                         .size = {0.1f, 0.18f},
                         .color = kBallColor,
                         .drag = 3};
    auto& system = model.Add<ParticleSystem>(burst);
    system.sortingOrder = kEffectOrder;
    effect.particleSystemComponent = system;
    pool.model = effect;
}

void BuildBlockFxModel(BlockFxFactory& pool) {
    Node& model = pool.node().AddChild("BlockFx").SetActive(false);
    auto& effect = model.Add<BlockFx>();
    // The emitter is as large as the block, so the pieces start from all over its area rather than
    // from its centre, then fall under the downward pull.
    ParticleEffect burst{.burst = 20,
                         .duration = 0.05f,
                         .emitter = Emitter::Box({kBlockSize, kBlockSize, 0}, kUp),
                         .life = {0.4f, 0.6f},
                         .speed = {1, 3},
                         .size = {0.2f, 0.35f},
                         .spin = {-180, 180},
                         .color = kWhite,
                         .palette = {kit::kCoral, kit::kSun, kit::kSky},
                         .pull = {0, -6, 0},
                         .sprite = Sprite()};
    auto& system = model.Add<ParticleSystem>(burst);
    system.sortingOrder = kEffectOrder;
    effect.particleSystemComponent = system;
    pool.model = effect;
}

AudioSource& AddSound(Node& parent, const std::string& name, const char* clip) {
    return parent.AddChild(name).Add<AudioSource>(AudioClip(clip));
}

}  // namespace

void BuildScene() {
    // Comes first, so that the colliders built below start from a fresh set of layers.
    Physics2D::ResetLayers();

    // The game's course.
    auto& game = Root("Game").Add<GameFramework::Game>();
    game.restartMode = GameFramework::EGameRestartMode::ManagedRestart;

    // Texts in English or French, and the sounds of the screens.
    VornLocalisation::Localisation::resourceRoot = "ball_snake/strings";
    auto& language = Root("Language").Add<VornLocalisation::Language>();
    language.supportedLanguages = {{VornLocalisation::SystemLanguage::English, "en"},
                                   {VornLocalisation::SystemLanguage::French, "fr"}};
    auto& audio = Root("AudioManager").Add<VornAudio::AudioManager>();
    auto click = std::make_shared<VornAudio::SoundSequenceAsset>("click");
    // Relies on a new asset already holding one sound in its sequence, since front() on an empty
    // list is undefined.
    click->soundSequence.sounds.front().sound.audioClip = AudioClip("ball_snake/sounds/click");
    audio.soundAssetsCallableByName = {click};
    Node& sfx = Root("Sfx");
    sfx.Add<AudioSource>();
    audio.defaultSoundAudioSources = {sfx.Add<VornAudio::AudioSourceController>()};

    Node& managers = Root("Managers");
    managers.Add<GameFramework::SimpleGame::ScoreManager>();
    managers.Add<VornAds::AdsManager>();
    managers.Add<GameFramework::SimpleGame::ContinueManager>();
    managers.Add<VornRate::SnakeRateManager>();
    managers.Add<VornTenjin::TenjinManager>();
    // The one interstitial placement: after each rating occasion, which follows each confirmed game over.
    managers.Add<GameFramework::SimpleGame::Rate::RateOpportunityOnGameOverConfirmed>();
    managers.Add<VornRate::Ads::InterstitialPlacementAfterRateOpportunity>();

    // Touch: one finger drives the stick and, unused here, the swipe.
    Node& input = Root("Input");
    input.Add<TouchUsageManager>();
    input.Add<TouchControllerScheduler>();
    TouchButtonController& stickController = AddStickController(input, "Stick", 1);
    TouchButtonController& swipeController = AddStickController(input, "Swipe", 0);
    input.Add<GameStick>().touchButtonController = stickController;
    input.Add<GameSwipe>().touchButtonController = swipeController;

    Node& rules = Root("Rules");
    rules.Add<BallManager>();
    auto& movement = rules.Add<BallMovementManager>();
    // Delay between hits, by number of hits so far, with straight lines between the points: the
    // third hit lies halfway from 1 to 5 and gives 0.13. Longer runs of hits therefore go faster.
    movement.delayBetweenHitByHitCountCurve = Curve::Linear({{1, 0.16f}, {5, 0.10f}, {12, 0.06f}});
    movement.verticalSmoothTime = 0.05f;
    // The head follows the pointer one to one: 10.8 units across a frame of 2.25 inches.
    movement.horizontalCentimeterToWorldUnit = 1.89f;
    movement.horizontalSpeedMax = 40;
    movement.horizontalSmoothTime = 0.1f;
    // The rails stand at 5 and a ball's radius is 0.3, so at 4.7 the edge of the head just reaches
    // the rail. Change the three together.
    movement.horizontalAmplitudeMax = 4.7f;
    rules.Add<SpawnManager>();
    rules.Add<BlockColorManager>().blockValueEnd = 20;

    // What the level is made of, each under a root of its own at the origin.
    Node& balls = Root("Balls");
    Node& blocks = Root("Blocks");
    Node& items = Root("Items");
    Node& bars = Root("Bars");
    Node& effects = Root("Effects");
    Node& pools = Root("Pools");
    // AddPool runs first, as the argument, so the pool's node exists when the model is added below
    // it. The two effect pools further down share one root.
    BuildBallModel(AddPool<BallFactory>(pools, "BallFactory", balls, 40));
    BuildBlockModel(AddPool<BlockFactory>(pools, "BlockFactory", blocks, 30));
    BuildItemModel(AddPool<BallItemFactory>(pools, "BallItemFactory", items, 16));
    BuildBarModel(AddPool<BarFactory>(pools, "BarFactory", bars, 16));
    BuildBallFxModel(AddPool<BallFxFactory>(pools, "BallFxFactory", effects, 12));
    BuildBlockFxModel(AddPool<BlockFxFactory>(pools, "BlockFxFactory", effects, 6));

    // The snake registers before the camera, which measures its offset from the head at the first load.
    auto& snake = Root("BallSnake").Add<BallSnake>();
    // Must be set before the first load, because the camera's offset is taken from it: another
    // height here moves the head's place on the screen.
    snake.node().SetPosition(kSnakeStart);

    // Half the height of the view: 19.2 units in all, and so 10.8 across at 9:16.
    Camera& camera = Camera::Orthographic("Main Camera", 9.6f, kField);
    camera.backgroundBottom = kFieldBottom;
    camera.node().SetTag("MainCamera");
    camera.node().Add<CameraFollowController>();
    camera.node().Add<CameraAdaptSizeToKeepSameWidth>().cameraComponent = camera;
    // A frame taller than 9:16 shows more than 19.2 units: the window reaches beyond what any frame shows.
    auto& spawner = camera.node().AddChild("Spawner", {0, 0, 10}).Add<Spawner>();
    // At the same width of 10.8, a 9:20 frame is 24 units high and reaches 12 from the centre, so
    // 13 leaves one unit to spare at either end.
    spawner.windowTopOffset = 13;
    spawner.windowBottomOffset = -13;
    Node& motes = camera.node().AddChild("Motes", {0, 0, 10});
    motes.Add<SpriteRenderer>(Art("motes"), kBackSize, kMotes, kBackOrder).style.tileSize = Vec2(kMoteTile);
    motes.Add<Parallax>().tile = kMoteTile;
    // As children of the camera the rails climb with it, so two strips of 40 units serve a course
    // of any length.
    for (const float x : {-5.0f, 5.0f}) {
        camera.node().AddChild("Rail", {x, 0, 10}).Add<SpriteRenderer>(Sprite(), Vec2{0.05f, 40}, kRail, 0);
    }

    Node& counter = Root("BallCounter");
    auto& count = counter.Add<BallSnake_BallCounter>();
    count.ballSnake = snake;
    auto& countText = counter.AddChild("Value", {0, 0.65f, 0}).Add<WorldText>("5", 0.42f, kit::kPaper, kLabelOrder);
    countText.Style().outlineWidth = 0.06f;
    countText.Style().outlineColor = kField;
    count.valueTextComponent = countText;
    // Order 42 draws the face over the balls at 40 but under the effects at 50.
    counter.Add<HeadFace>().face =
        counter.AddChild("Face").Add<SpriteRenderer>(Art("face"), Vec2(kBallRadius * 2), kWhite, kBallOrder + 2);

    Node& sounds = Root("SoundSnake");
    auto& bank = sounds.Add<SoundSnake>();
    Node& originals = sounds.AddChild("Effects");
    bank.SoundFXMulty = {AddSound(originals, "Hit", "ball_snake/sounds/hit").node(),
                         AddSound(originals, "Pickup", "ball_snake/sounds/pickup").node()};

    BuildScreens();
    // Created last, so that everything the first load looks for already exists.
    Root("FirstLoad").Add<GameFramework::CallFirstLoadGame_OnStart>();
}

// Slides the background down inside the camera as the camera climbs, wrapping at each tile so that
// the repeat goes unseen. With a tile of 4 and a share of 0.5, a camera at height 10 gives 5,
// which wraps to 1, so the local height becomes -1.
void Parallax::LateUpdate() {
    const Node* camera = node().Parent();
    // A tile of zero would make fmod return NaN and lose the node's position.
    if (!camera || tile <= 0) return;
    const float climbed = camera->Position().y * share;
    const Vec3 at = node().LocalPosition();
    // Replaces the height outright instead of adding to it, so no error builds up; x and the depth
    // before the camera are kept.
    node().SetLocalPosition({at.x, -std::fmod(climbed, tile), at.z});
}

// Looks the snake up anew each frame, so the face hides when there is no snake as well as when its
// last ball is gone, and returns once there are balls again.
void HeadFace::LateUpdate() {
    const BallSnake* snake = BallSnake::Instance();
    if (face) face->SetEnabled(snake && snake->BallCount() > 0);
}

}  // namespace Coilrun
