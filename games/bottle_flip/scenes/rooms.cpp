/*
 * Turns room files into templates that build a room's nodes, colliders and moving parts, beside
 * templates for the flag, the finish banner and the title sign. RegisterRoomTemplates parses each
 * file once and registers a builder under the file's bare name. When that runs, BuildRoom reads
 * the pieces first, because the spawn, finish and save points rest on their tops, then lays floor
 * and wall and hands each piece to the function for its kind. Rooms looks the numbered templates
 * up and keeps the result, so its first call has to follow the registration.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/core/data_reader.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "games/bottle_flip/data/constants.h"
#include "games/bottle_flip/play/level_progress.h"
#include "games/bottle_flip/props/moving_props.h"
#include "games/bottle_flip/props/reactive_props.h"
#include "games/bottle_flip/scenes/furniture.h"
#include "games/bottle_flip/scenes/scenes.h"
#include "games/bottle_flip/world/world_control.h"
#include "kit/palette.h"

namespace bottle_flip {
namespace {

using Json = nlohmann::json;

// The floor's top lies at y 0 and the wall's front face at z kWallDistance. Block, Decor and the
// television above a stand all work from these numbers.
constexpr float kFloorThickness = 2;
constexpr float kFloorReach = 7;  // towards the camera
constexpr float kWallDistance = 2;
constexpr float kWallHeight = 16;
// The solid part of a piece is 0.2 shallower than the kFurnitureDepth of its model.
constexpr float kColliderDepth = 1.0f;
constexpr float kBoardThickness = 0.3f;
constexpr PhysicsMaterial kFurnitureSurface{.friction = 1};

// These names have to match the ones that other code builds the templates by;
// RegisterRoomTemplates ties each to its builder.
const char* const kFlagTemplate = "bottle_flip/Props/Checkpoint";
const char* const kFinishTemplate = "bottle_flip/Props/Finish";
const char* const kTitleTemplate = "bottle_flip/Props/Title";

// What a room file may hold: anything beyond is clamped, so that a damaged file still builds a room of sane size.
constexpr float kLongestRoom = 100;
constexpr float kWidestPiece = 10;
constexpr float kTallestPiece = 12;
constexpr float kLongestMove = 20;  // a slide, a ride or a fan's reach
constexpr float kLongestTime = 30;  // seconds
constexpr int kMostBooks = 12;

/// An object of a room file, read through the file's checks.
struct Entry {
    // Both members are references, so the reader and the JSON value have to outlive each Entry,
    // including those that BuildRoom keeps in its list of pieces until the room is done.
    const DataReader& file;
    const Json& json;

    // Place, Move and Seconds all come through here, each with its own range. A new key needs
    // limits chosen with it: a "time" of 90 is held to kLongestTime, 30.
    float Get(const char* key, float fallback, float lowest, float highest) const {
        return file.Number(json, key, fallback, lowest, highest);
    }
    float Place(const char* key, float fallback) const { return Get(key, fallback, -kLongestRoom, kLongestRoom); }
    float Move(const char* key, float fallback) const { return Get(key, fallback, -kLongestMove, kLongestMove); }
    // The lower limit keeps a duration above zero, so that no mover is handed a motion of no
    // length.
    float Seconds(const char* key, float fallback) const { return Get(key, fallback, 0.05f, kLongestTime); }
};

/// A solid box whose bottom-left corner is at the node's (x0, y0).
BoxCollider3D& Solid(Node& node, Vec3 size, Vec3 center) {
    // `center` is the middle of the box in the node's own space. A node at a piece's left end on
    // the floor passes half the width and half the height; a node in the middle of its board
    // passes zeros.
    return node.Add<BoxCollider3D>(size).SetCenter(center).SetMaterial(kFurnitureSurface);
}

// The model is a child apart from the node that carries the colliders, so that scaling or
// animating it leaves the solid shape alone. It is returned for callers that go on to do so.
Node& Model(Node& parent, const std::string& name, MeshPtr mesh, Vec3 position = {}) {
    Node& model = parent.AddChild(name, position);
    model.Add<MeshRenderer>(std::move(mesh));
    return model;
}

/// They reach far above the view: their shadows would cross the wall as lines that come from nothing.
void Ropes(Node& shelf, float w, bool tipping, Vec3 position) {
    Model(shelf, "Ropes", ShelfRopesMesh(w, tipping), position).Need<MeshRenderer>().castsShadow = false;
}

// Kinds that aren't named here, among them "shelf", "chair", "cleaner" and "toaster", fall through
// to the sound of wood.
const char* SoundOf(const std::string& kind) {
    if (kind == "sofa" || kind == "armchair" || kind == "bed") return "hit_soft";
    if (kind == "fridge" || kind == "washer" || kind == "stove" || kind == "stool") return "hit_metal";
    if (kind == "tv_stand" || kind == "counter" || kind == "microwave" || kind == "cooler") return "hit_plastic";
    return "hit_wood";
}

// Meant for the node that holds the solid boxes: for the cleaner that is its hand, not the body
// above it.
void AddContactSound(Node& node, const std::string& kind) {
    node.Add<ColliderSound>().soundOnCollide = SoundOf(kind);
}

/// Cushions give a little under the bottle.
void AddSquash(Node& piece, Node& model) {
    // By 0.08 s the model is 94% as high and 103% as wide, and by 0.3 s it is back at full size.
    // Its origin is on the floor, so it flattens downwards and its feet stay put.
    Animator& animator = model.Add<Animator>();
    animator.AddState("Idle");
    animator
        .AddState("Squash", AnimationClip().Stretch(
                                "", {{0, {1, 1, 1}}, {0.08f, {1.03f, 0.94f, 1}}, {0.3f, {1, 1, 1}, Ease::OutBack}}))
        .EnteredBy("onCollide")
        .Then("Idle");
    // The collider is on the piece but the motion plays on the model, so the piece needs this link
    // to the model's animator. The collider itself keeps its height throughout.
    piece.Add<ColliderAnimator>().animator = animator;
}

// Emission is light that the surface gives off by itself, and the black default adds none. Props
// that switch on take two materials from here that differ in emission alone.
std::shared_ptr<Material> Lit(Color color, Color emission = kBlack) {
    auto material = Material::Lit(color);
    material->emission = emission;
    return material;
}

// Pieces

void PlainPiece(Node& room, const std::string& kind, float x, float w, float h) {
    // The node stands on the floor at the piece's left end, so mesh and collider both run from x 0
    // to w and the top lies at h.
    Node& piece = room.AddChild(kind, {x, 0, 0});
    Node& model = Model(piece, "Model", FurnitureMesh(kind, w, h));
    Solid(piece, {w, h, kColliderDepth}, {w / 2, h / 2, 0});
    AddContactSound(piece, kind);
    if (kind == "sofa" || kind == "armchair" || kind == "bed") AddSquash(piece, model);
    if (kind == "tv_stand") {
        // Its screen hangs on the wall above it, out of the bottle's way, so that the stand reads as what it is.
        const float tv = std::min(1.7f, w * 0.85f);
        // The 0.55 is the gap between the stand's top and the screen's lower edge; half the
        // screen's height is added because the mesh is centred on its node. A stand 1.8 wide gets
        // a screen 1.53 wide and about 0.89 high. From a width of 2 on, the screen stays at 1.7.
        Model(piece, "Tv", WallTvMesh(tv), {w / 2, h + 0.55f + tv * kWallTvAspect / 2, kWallDistance - 0.12f});
    }
}

Node& Board(Node& parent, const std::string& name, float w, Vec3 position, BodyType type) {
    // The node is the middle of the board, so `position` gives the centre and not the top.
    Node& board = parent.AddChild(name, position);
    // A moving board is to be kinematic: it follows the motion it is given, and neither gravity
    // nor the bottle's weight shifts it.
    board.Add<Body3D>(type);
    Solid(board, {w, kBoardThickness, kColliderDepth}, {});
    Model(board, "Model", ShelfBoardMesh(w));
    Ropes(board, w, false, {});
    AddContactSound(board, "shelf");
    return board;
}

void SlidingShelf(Node& room, const Entry& piece, const std::string& kind, float x, float w, float h) {
    // The anchor holds the shelf's place in the room, with half the thickness taken off so that
    // the top is at h. The shelf starts at the anchor's origin, and the file's "min" and "max" are
    // offsets around it, such as -0.5 to 0.5, not room coordinates.
    Node& anchor = room.AddChild(kind + "_anchor", {x + w / 2, h - kBoardThickness / 2, 0});
    Node& shelf = Board(anchor, "Shelf", w, {}, BodyType::Kinematic);
    const float from = piece.Move("min", -0.5f);
    const float to = piece.Move("max", 0.5f);
    const float seconds = piece.Seconds("time", 3);
    // The two movers are made on demand: shelf_h and shelf_v get one each, the alternating shelf
    // gets both. Range and time are read once and serve either direction.
    auto horizontal = [&] {
        auto& mover = shelf.Add<HorizontalMover>();
        mover.minX = from;
        mover.maxX = to;
        mover.timeAnim = seconds;
        mover.timeAnimRndBias = piece.Get("bias", 1, 0, kLongestTime);
        return &mover;
    };
    auto vertical = [&] {
        auto& mover = shelf.Add<VerticalMover>();
        mover.minY = from;
        mover.maxY = to;
        mover.timeAnim = seconds;
        mover.timeAnimRndBias = piece.Get("bias", 0.5f, 0, kLongestTime);
        return &mover;
    };
    if (kind == "shelf_h") {
        horizontal();
    } else if (kind == "shelf_v") {
        vertical();
    } else {
        // Both motions wait switched off; the shelf starts one of them.
        auto& shelfObject = shelf.Add<ShelfObject>();
        GenericInteractive* sideways = horizontal();
        GenericInteractive* upright = vertical();
        // Both have to be off before play starts, or they would move the same node at once.
        sideways->SetEnabled(false);
        upright->SetEnabled(false);
        shelfObject.movers = {*sideways, *upright};
    }
}

void TippingShelf(Node& room, const Entry& piece, float x, float w, float h) {
    // Turns about its left end, at the wall's bracket.
    Node& shelf = room.AddChild("tipping_shelf", {x, h - kBoardThickness / 2, 0});
    // Board isn't used here because it centres its node, and a node turns about its own origin.
    // This one sits at the left end instead, with collider and model shifted right by half the
    // width.
    shelf.Add<Body3D>(BodyType::Kinematic);
    Solid(shelf, {w, kBoardThickness, kColliderDepth}, {w / 2, 0, 0});
    Model(shelf, "Model", ShelfBoardMesh(w), {w / 2, 0, 0});
    // The rope hangs from above and stays plumb as the board turns: it meets the board inside it, by the pivot.
    Ropes(room, w, true, {x + w / 2, h - kBoardThickness / 2 - 0.15f, 0});
    // In degrees, up to half a turn either way.
    shelf.Add<BreakRightMover>().angleTurn = piece.Get("angle", -30, -180, 180);
    AddContactSound(shelf, "shelf");
    const int books = piece.file.Number(piece.json, "books", 0, 0, kMostBooks);
    static const Color colors[] = {Color::Hex(0x34508C), Color::Hex(0xE46F7A), Color::Hex(0x2E9C94)};
    // Each book is 0.15 high and they are set 0.16 apart, so the boxes start clear of one another.
    // The first centre is 0.08 above the top: its underside is at h + 0.005, the next one's at h +
    // 0.165.
    for (int i = 0; i < books; ++i) {
        // At the back, clear of the bottle's depth.
        Node& book = room.AddChild("book", {x + w * 0.5f + 0.1f, h + 0.08f + i * 0.16f, 0.36f});
        // The books belong to the room and not to the shelf, and have bodies of their own. A
        // turning board therefore doesn't carry them along as children; they have to slide off it,
        // which their low friction helps.
        book.Add<Body3D>().SetMass(0.3f);
        book.Add<BoxCollider3D>(Vec3{0.7f, 0.15f, 0.26f}).SetMaterial({.friction = 0.3f});
        // Lowered by half the box's height, so that the mesh's origin is at the underside of the
        // collider. The depth is scaled to suit the narrow box.
        Model(book, "Model", BookMesh(colors[i % 3]), {0, -0.075f, 0}).SetLocalScale({1, 1, 0.52f});
        book.Add<GroundCollisionSound>().soundName = "book_drop";
        book.Add<RoomObjectResetter>();
    }
}

void Cleaner(Node& room, const Entry& piece, float x, float h) {
    // As with the sliding shelf, the anchor keeps the place and the cleaner moves within it. `x`
    // is the middle of the piece here, since BuildRoom adds half the width.
    Node& anchor = room.AddChild("cleaner_anchor", {x, h - kBoardThickness / 2, 0});
    Node& cleaner = anchor.AddChild("Cleaner");
    cleaner.Add<Body3D>(BodyType::Kinematic);
    Node& hand = cleaner.AddChild("Hand");
    // The stretch is on the hand alone, so that the canister and the hose beside it keep their
    // proportions. It doesn't depend on the width in the file.
    hand.SetLocalScale({2, 1, 1});
    Solid(hand, {1, kBoardThickness, kColliderDepth}, {});
    Model(hand, "Model", CleanerHandMesh());
    AddContactSound(hand, "cleaner");
    // The canister stands on the floor behind; the wand runs down and back from the nozzle, the hose on to the
    // canister.
    const Vec3 machine{0.3f, -h + kBoardThickness / 2, 1.1f};
    // The cleaner's origin is h - 0.15 above the floor, so the canister goes down by just that
    // much. With h at 2 its y is -1.85, which is 0 in the room.
    Model(cleaner, "Body", CleanerMesh(), machine);
    // All three points are in the cleaner's space, so the hose stays joined to hand and canister
    // as they move together. The grip hangs lower for a higher piece, 0.4 of h below the nozzle.
    Model(cleaner, "Hose", CleanerHoseMesh({0.2f, 0, 0.45f}, {0.5f, -h * 0.4f, 0.75f}, machine + kCleanerInlet));
    auto& mover = cleaner.Add<CleanerMover>();
    mover.cleanerHand = hand;
    mover.minX = piece.Move("min", -0.5f);
    mover.maxX = piece.Move("max", 0.5f);
}

void Chair(Node& room, float x, float w, float h) {
    Node& chair = room.AddChild("chair", {x, 0, 0});
    // Forces don't move a kinematic body, so the mass counts only while the body is dynamic.
    chair.Add<Body3D>(BodyType::Kinematic).SetMass(3);
    Model(chair, "Model", ChairMesh(w, h));
    // The seat is a slab 0.25 thick with its top at h.
    Solid(chair, {w, 0.25f, kColliderDepth}, {w / 2, h - 0.125f, 0});
    // One post stands in for what holds the seat up: at the left, towards the rear, from the floor
    // to the seat's underside. The rest of the space below the seat stays open.
    Solid(chair, {0.16f, h - 0.25f, 0.3f}, {0.08f, (h - 0.25f) / 2, 0.3f});
    chair.Add<FaillingChair>();
    AddContactSound(chair, "chair");
}

void Skateboard(Node& room, const Entry& piece, float x, float h) {
    Node& board = room.AddChild("skateboard", {x + 0.8f, h - 0.05f, 0});
    // The zone starts at the deck's top, h, and reaches 1.2 above it, so a bottle is noticed as it
    // comes down on the board. It sits on the node that has the mover, while the solid deck is a
    // child.
    board.Add<BoxCollider3D>(Vec3{1.6f, 1.2f, 0.9f}).SetCenter({0, 0.65f, 0}).SetTrigger();
    Model(board, "Model", SkateboardMesh());
    Node& deck = board.AddChild("Deck");
    // Half of the deck's 0.1 thickness makes up for the node's 0.05 below h, so the riding surface
    // is at h.
    Solid(deck, {1.6f, 0.1f, 0.6f}, {});
    for (const float side : {-0.55f, 0.55f}) {
        for (const float z : {-0.2f, 0.2f}) Model(board, "Wheel", WheelMesh(0.07f, 0.06f), {side, -0.13f, z});
    }
    // The end point belongs to the room: as a child of the board it would run ahead of it for
    // ever. A negative "ride" puts it to the left.
    Node& destination = room.AddChild("skateboard_end", {x + 0.8f + piece.Move("ride", 3), h, 0});
    auto& mover = board.Add<SkateboardMover>();
    mover.thisTransform = board;
    mover.destination = destination;
    mover.duration = piece.Seconds("time", 1.5f);
}

void Car(Node& room, const Entry& piece, float x, float h) {
    // The car is 0.6 high, so its node lies that far under h and the roof comes out at h.
    Node& car = room.AddChild("car", {x + 0.9f, h - 0.6f, 0});
    Model(car, "Body", CarBodyMesh());
    // Two boxes make a stepped outline: this one is the full 1.8 wide up to h - 0.3, and the next,
    // 1.0 wide, is the cabin on top of it. A bottle can come to rest on either step.
    Solid(car, {1.8f, 0.3f, 0.8f}, {0, 0.15f, 0});
    Solid(car, {1.0f, 0.3f, 0.8f}, {0, 0.45f, 0});
    auto& driver = car.Add<MonsterCar>();
    driver.thisTransform = car;
    for (const float side : {-0.55f, 0.55f}) {
        for (const float z : {-0.42f, 0.42f}) {
            Node& wheel = Model(car, "Wheel", WheelMesh(0.2f, 0.14f), {side, -0.05f, z});
            // Turned round, so that a turn to positive z rolls it forwards.
            wheel.SetLocalEuler({0, 180, 0});
            driver.wheels.emplace_back(wheel);
        }
    }
    Node& light = car.AddChild("Light", {1.0f, 0.1f, -0.2f});
    auto& lamp = light.Add<PointLight>();
    lamp.color = Color::Hex(0xFFE08A);
    lamp.intensity = 1.6f;
    lamp.range = 4;
    // Lamp and halo both start dark and are handed to the driver below, so they have to be
    // switched on together.
    lamp.SetEnabled(false);
    Node& halo =
        Model(car, "Halo", Shape::Sphere(0.14f, 10).Colored(Color::Hex(0xFFF3B0)).ToMesh(), {0.93f, 0.1f, -0.25f});
    // An unlit material shows its colour in full whatever the room's light, as a shining lamp
    // needs.
    halo.Need<MeshRenderer>().SetMaterial(Material::Unlit(Color::Hex(0xFFF3B0)));
    halo.SetActive(false);
    driver.carLight = lamp;
    driver.lightHalo = halo;
    // A child of the room for the same reason as the skateboard's end: it must stay where it is
    // while the car drives.
    driver.destination = room.AddChild("car_end", {x + 0.9f + piece.Move("ride", 3), h, 0});
    driver.duration = piece.Seconds("time", 1.5f);
}

void Fan(Node& room, const Entry& piece, float x, float h) {
    // At the back of the gap it stands in, so that the bottle passes in front of it.
    Node& fan = room.AddChild("fan", {x, h, 0.42f});
    Node& model = Model(fan, "Model", FanMesh());
    model.SetLocalScale(0.8f);
    // A child of the model, so that the scale of 0.8 shrinks the blades and their place on the fan
    // too.
    Node& blades = Model(model, "Blades", FanBladesMesh(), {0.03f, 0.9f, 0});
    // 720 degrees in half a second is four turns a second. The end pose equals the start, so the
    // loop has no jump, but a turn taken the shortest way would not move at all.
    Tween::LocalRotate(blades, {720, 0, 0}, 0.5f, Turn::Whole).SetEase(Ease::Linear).Forever();
    auto& blow = fan.Add<DeskFanBlow>();
    blow.maxDistance = piece.Get("reach", 2, 0, kLongestMove);
    blow.blowPower = piece.Get("power", 10, 0, 100);
    // A tall, narrow zone over the gap: only a bottle in flight passes through it.
    fan.Add<BoxCollider3D>(Vec3{1.0f, 8.0f, 1.2f}).SetCenter({0.1f, 4.0f, -0.42f}).SetTrigger();
    Node& wind = fan.AddChild("Wind", {0.3f, 0.75f, -0.3f});
    // The emitter sends its particles up, and a quarter turn about z makes that up point to
    // positive x.
    wind.SetLocalEuler({0, 0, -90});
    blow.windBlowParticles = wind.Add<ParticleSystem>(ParticleEffect{.rate = 14,
                                                                     .loop = true,
                                                                     .emitter = Emitter::Box({0.1f, 0.5f, 0.4f}, kUp),
                                                                     .life = {0.5f, 0.8f},
                                                                     .speed = {3, 4},
                                                                     .size = {0.05f, 0.09f},
                                                                     .color = kWhite.WithAlpha(0.8f),
                                                                     .fadeIn = 0.1f,
                                                                     .fadeOut = 0.5f,
                                                                     .streak = 0.08f});
}

void Toaster(Node& room, float x, float h) {
    Node& toaster = room.AddChild("toaster", {x + 0.45f, h - 0.6f, 0});
    Model(toaster, "Model", ToasterMesh());
    Solid(toaster, {0.9f, 0.6f, 0.5f}, {0, 0.3f, 0});
    AddContactSound(toaster, "toaster");
    // A trigger's reports reach its own node: the toaster's rule sits on its zone.
    Node& zone = toaster.AddChild("Zone");
    // The zone begins at the toaster's top, h, and reaches 0.5 above it. The -0.6 in the toaster's
    // own height puts that top at h.
    zone.Add<BoxCollider3D>(Vec3{0.9f, 0.5f, 0.5f}).SetCenter({0, 0.85f, 0}).SetTrigger();
    auto& pop = zone.Add<RoomToaster>();
    Ref<Body3D> toasts[2];
    int i = 0;
    for (const float z : {-0.35f, 0.35f}) {
        Node& toast = toaster.AddChild("Toast", {0, 0.45f, z});
        toast.SetTag(kToasterTag);
        // The layer is set on the toast and on its model alike, since each is a node with a layer
        // of its own.
        toast.SetLayer(kIgnoreCollisionLayer);
        Body3D& body = toast.Add<Body3D>(BodyType::Kinematic).SetMass(1);
        toast.Add<BoxCollider3D>(Vec3{0.44f, 0.52f, 0.06f});
        Model(toast, "Model", ToastMesh()).SetLayer(kIgnoreCollisionLayer);
        toast.Add<RoomObjectResetter>();
        toasts[i++] = body;
    }
    zone.Add<TriggerSound>().soundOnTrigger = "toaster_pop";
    // The loop fills the array from the front of the room to the back, so the first toast is the
    // one at z -0.35.
    pop.firstToast = toasts[0];
    pop.secondToast = toasts[1];
}

void Loudspeaker(Node& room, float x, float w, float h) {
    Node& speaker = room.AddChild("loudspeaker", {x + w / 2, 0, 0});
    // A scale of 1 stands for a piece 1.4 high and 0.8 wide. A height of 2.1 gives 1.5.
    const float scale = h / 1.4f;
    const float wide = w / 0.8f;
    Node& model = Model(speaker, "Model", LoudspeakerMesh());
    model.SetLocalScale({wide, scale, 1});
    // On the speaker and not on the model, so the solid box is given w and h directly and holds
    // still while the model pumps.
    Solid(speaker, {w, h, kColliderDepth * 0.8f}, {0, h / 2, 0});
    Animator& animator = model.Add<Animator>();
    animator.AddState("Idle");
    animator
        .AddState("Pump", AnimationClip().Stretch("", {{0, {1, scale, 1}},
                                                       {0.1f, {1.08f, scale * 0.95f, 1.08f}},
                                                       {0.2f, {1, scale, 1}},
                                                       {0.3f, {1.06f, scale * 0.97f, 1.06f}},
                                                       {0.45f, {1, scale, 1}}}))
        .EnteredBy("Loudspeaker")
        .Then("Idle");
    speaker.Add<RoomLoudspeaker>().thisAnimator = animator;
}

void Stove(Node& room, float x, float w, float h) {
    Node& stove = room.AddChild("stove", {x, 0, 0});
    Model(stove, "Model", StoveMesh(w, h));
    Solid(stove, {w, h, kColliderDepth}, {w / 2, h / 2, 0});
    AddContactSound(stove, "stove");
    // Both rings are one mesh in white, so that a single tint on one renderer colours the pair.
    Node& burner = Model(stove, "Burner",
                         (Shape::Torus(0.22f, 0.04f, 16).At({w * 0.3f, h + 0.02f, 0}) +
                          Shape::Torus(0.22f, 0.04f, 16).At({w * 0.72f, h + 0.02f, 0.1f}))
                             .Colored(kWhite)
                             .ToMesh());
    burner.Need<MeshRenderer>().SetTint(Color::Hex(0x3A3F55));
    // The door is just in front of the body: half the furniture's depth and 0.04 more, at z -0.64.
    Node& door = Model(stove, "Door", StoveDoorMesh(w), {w / 2, h - 0.3f, -kFurnitureDepth / 2 - 0.04f});
    Node& smoke = stove.AddChild("Smoke", {w / 2, h + 0.2f, 0.2f});
    smoke.Add<ParticleSystem>(ParticleEffect{.rate = 8,
                                             .loop = true,
                                             .emitter = Emitter::Box({w * 0.6f, 0.1f, 0.4f}),
                                             .life = {1.2f, 1.8f},
                                             .speed = {0.6f, 1.0f},
                                             .size = {0.3f, 0.5f},
                                             .color = Color::Hex(0xD8DCE6).WithAlpha(0.6f),
                                             .sway = 0.3f,
                                             .fadeIn = 0.2f,
                                             .fadeOut = 0.6f});
    // The particles loop from the moment the node is active, so it is the node that is kept off
    // until the stove needs it.
    smoke.SetActive(false);
    Node& steamZone = stove.AddChild("SteamZone");
    steamZone.Add<BoxCollider3D>(Vec3{w, 1.4f, 1}).SetCenter({w / 2, h + 0.7f, 0}).SetTrigger();
    // The top's touch and the steam's zone report to their own nodes; one stove rule hears each.
    for (Node* part : {&stove, &steamZone}) {
        // Two separate rules, each with its own state, are given the same door, smoke and burner.
        // What one changes on these parts the other meets as well.
        auto& cooker = part->Add<KitchenStove>();
        cooker.door = door;
        cooker.smoke = smoke;
        cooker.stoveBurner = burner.Need<MeshRenderer>();
    }
}

void Microwave(Node& room, float x, float h) {
    // A fixed size, 1.0 wide and 0.6 high, hung from h: "h" moves the oven up or down and does not
    // stretch it.
    Node& oven = room.AddChild("microwave", {x + 0.5f, h - 0.6f, 0});
    Node& model = Model(oven, "Model", MicrowaveMesh());
    Solid(oven, {1.0f, 0.6f, 0.7f}, {0, 0.3f, 0});
    auto& microwave = oven.Add<RoomMicrowave>();
    microwave.microwaveMesh = model.Need<MeshRenderer>();
    microwave.microwaveOffMat = Lit(kWhite);
    microwave.microwaveOnMat = Lit(kWhite, Color::Hex(0x6B5A1A));
}

void Lamp(Node& room, float x, float w, float h) {
    Node& lamp = room.AddChild("lamp", {x + w / 2, 0, 0});
    // The stand takes the height left under the shade's 0.4. At h 1.5 its scale is 1, at 2.6 it is
    // 2.
    Model(lamp, "Stand", LampMesh()).SetLocalScale({1, (h - 0.4f) / 1.1f, 1});
    Node& shade = Model(lamp, "Shade", LampShadeMesh(), {0, h - 0.22f, 0});
    shade.SetLocalScale({w / 0.7f, 1, 1.4f});
    // Only the shade is solid, the top 0.3 of the lamp; the stand below it lets things pass.
    Solid(lamp, {w, 0.3f, kColliderDepth}, {0, h - 0.15f, 0});
    Node& bulb = lamp.AddChild("Bulb", {0, h - 0.5f, -0.6f});
    auto& light = bulb.Add<PointLight>();
    light.color = Color::Hex(0xFFD98A);
    light.intensity = 1.4f;
    light.range = 5;
    auto& switcher = lamp.Add<RoomLamp>();
    switcher.lampLight = light;
    switcher.lampMesh = shade.Need<MeshRenderer>();
    switcher.lampOffMat = Lit(Color::Hex(0xFFF1D6));
    switcher.lampOnMat = Lit(Color::Hex(0xFFF1D6), Color::Hex(0xC9A040));
}

void Washer(Node& room, float x, float w, float h) {
    Node& washer = room.AddChild("washer", {x, 0, 0});
    Node& model = Model(washer, "Model", WasherMesh(w, h));
    Solid(washer, {w, h, kColliderDepth}, {w / 2, h / 2, 0});
    AddContactSound(washer, "washer");
    auto& machine = washer.Add<WashingMachine>();
    machine.thisTransform = washer;
    machine.thisRenderer = model.Need<MeshRenderer>();
    // The two materials share their white and differ in glow, so a swap doesn't change the
    // washer's colours.
    machine.wachingOff = Lit(kWhite);
    machine.wachingOn = Lit(kWhite, Color::Hex(0x1E4A66));
}

void Cooler(Node& room, float x, float w, float h) {
    Node& cooler = room.AddChild("cooler", {x + w / 2, 0, 0});
    // The model fits a cooler 0.7 wide and 1.85 high at a scale of 1, while the collider takes w
    // and h as they are.
    Model(cooler, "Model", CoolerMesh()).SetLocalScale({w / 0.7f, h / 1.85f, 1});
    Solid(cooler, {w, h, 0.8f}, {0, h / 2, 0});
    Node& bubbles = cooler.AddChild("Bubbles", {0, h * 0.65f, -0.1f});
    cooler.Add<WaterCooler>().particles =
        bubbles.Add<ParticleSystem>(ParticleEffect{.rate = 10,
                                                   .loop = true,
                                                   .emitter = Emitter::Box({0.3f, 0.05f, 0.2f}),
                                                   .life = {0.6f, 0.9f},
                                                   .speed = {0.5f, 0.9f},
                                                   .size = {0.04f, 0.08f},
                                                   .color = kWhite.WithAlpha(0.9f),
                                                   .sway = 0.1f});
}

void Candy(Node& room, float x, float w, float h) {
    Node& machine = room.AddChild("candy", {x + w / 2, 0, 0});
    // Depth takes the width's factor, so that the machine keeps its proportions seen from above.
    // At 0.9 wide and 2.05 high nothing is scaled.
    Model(machine, "Model", CandyMachineMesh()).SetLocalScale({w / 0.9f, h / 2.05f, w / 0.9f});
    Solid(machine, {w, h, 0.9f}, {0, h / 2, 0});
    Node& spout = machine.AddChild("Candy", {0.3f, h * 0.45f, -0.4f});
    auto& candy = machine.Add<CandyMachine>();
    // It loops but doesn't play by itself: the candy flows from when the machine starts it until
    // something stops it.
    candy.emitter = spout.Add<ParticleSystem>(ParticleEffect{
        .rate = 20,
        .loop = true,
        .autoPlay = false,
        .emitter = Emitter::Cone(50),
        .life = {0.8f, 1.2f},
        .speed = {2, 3},
        .size = {0.08f, 0.12f},
        .palette = {Color::Hex(0xFF6B6B), Color::Hex(0xFFC93C), Color::Hex(0x2EC4A6), Color::Hex(0x8C6BFF)},
        .pull = {0, -9, 0}});
}

void Decor(Node& room, const Entry& item) {
    // A kind other than the two below adds nothing and is not logged, unlike an unknown piece.
    const std::string kind = item.file.Text(item.json, "kind", "");
    const Vec3 at{item.Place("x", 0), item.Get("y", 5, -kTallestPiece, 2 * kTallestPiece), kWallDistance - 0.1f};
    if (kind == "window") {
        Model(room, "Window", WindowMesh(), at);
    } else if (kind == "picture") {
        static const Color colors[] = {Color::Hex(0x2EC4A6), Color::Hex(0xFF6B6B), Color::Hex(0x4DA8FF),
                                       Color::Hex(0xFFC93C)};
        // The mask keeps the index within the four colours, for a negative x too. At x 6.7 the
        // index is 6 & 3 = 2, the third colour; at -1.5 it is -1 & 3 = 3, the last.
        Node& picture = Model(room, "Picture", PictureMesh(colors[TruncateToInt(at.x) & 3]), at);
        auto& shift = picture.Add<PositionOffsetRandomizer>();
        shift.offsetFrom = {-0.3f, -0.2f, 0};
        shift.offsetTo = {0.3f, 0.2f, 0};
    }
}

/// The wall, the skirting and the floor.
void Block(Node& room, float length) {
    Node& block = room.AddChild("Block");
    // Lowered by half its thickness so that its top is at y 0, and set from z -7 to the wall at z
    // 2.
    Node& floor = block.AddChild("Floor", {length / 2, -kFloorThickness / 2, (kWallDistance - kFloorReach) / 2});
    floor.SetLayer(kGroundLayer);
    const Vec3 floorSize{length, kFloorThickness, kFloorReach + kWallDistance};
    floor.Add<BoxCollider3D>(floorSize).SetMaterial({.friction = 0.6f});
    // The floor runs on towards the camera beyond its collider, for the taller screens that see further down.
    constexpr float kApron = 8;
    // The mesh grows by 8 and moves by half of that, so it gains at the camera's side alone: it
    // spans z -15 to 2, the collider -7 to 2.
    auto& floorRender = floor.Add<MeshRenderer>(
        Shape::Box(floorSize + Vec3{0, 0, kApron}).At({0, 0, -kApron / 2}).Colored(kWhite).ToMesh(), Lit(kWhite));
    floorRender.castsShadow = false;
    // The wall runs from y -1 to 15, so its foot is hidden behind the floor, and half its
    // thickness sets its front at z 2.
    Node& wall = block.AddChild("Wall", {length / 2, kWallHeight / 2 - 1, kWallDistance + 0.25f});
    // The extra 0.01 reaches 0.005 past each end, so that walls set end to end overlap rather than
    // leave a slit.
    auto& wallRender = wall.Add<MeshRenderer>(Shape::Box({length + 0.01f, kWallHeight, 0.5f}).ToMesh(), Lit(kWhite));
    wallRender.castsShadow = false;
    Model(block, "Skirting",
          Shape::Box({length, 0.3f, 0.1f}).At({length / 2, 0.15f, kWallDistance - 0.05f}).Colored(kit::kPaper).ToMesh())
        .Need<MeshRenderer>()
        .castsShadow = false;
    // Wall and floor each got a white material of their own above, so the block can colour them
    // separately.
    auto& colors = block.Add<RoomBlock>();
    colors.wallRender = wallRender;
    colors.floorRender = floorRender;
}

/// A piece of furniture or a prop, with its place and size.
struct Piece {
    // The order of the fields matters: BuildRoom fills them by position and takes them apart by
    // position.
    Entry entry;
    std::string kind;
    float x, w, h;
};

/// The top of the piece under x, or 0.
float TopAt(const std::vector<Piece>& pieces, float x) {
    // Starting at 0 makes the floor the answer where nothing stands. Both edges count, and where
    // pieces overlap the highest wins: with tops at 2 and 3 under the same x, the result is 3.
    float top = 0;
    for (const Piece& piece : pieces) {
        if (x >= piece.x && x <= piece.x + piece.w) top = std::max(top, piece.h);
    }
    return top;
}

void BuildRoom(Node& root, const DataReader& file, const Json& data) {
    const Entry room{file, data};
    std::vector<Piece> pieces;
    // All pieces are read before anything is built, since the points below need their tops. A
    // piece without a size is 1.8 wide and 2 high.
    for (const Json& piece : file.List(data, "pieces")) {
        const Entry entry{file, piece};
        pieces.push_back({entry, file.Text(piece, "kind", "cabinet"), entry.Place("x", 0),
                          entry.Get("w", 1.8f, 0.1f, kWidestPiece), entry.Get("h", 2, 0, kTallestPiece)});
    }
    const float length = room.Get("length", 10, 1, kLongestRoom);
    auto& def = root.Add<RoomDef>();
    def.canBeSpawnRoom = file.Flag(data, "spawnRoom", true);
    def.startPoint = root.AddChild("startPoint");
    // The room runs from 0 to `length` in its own space.
    def.endPoint = root.AddChild("endPoint", {length, 0, 0});
    const float spawnX = room.Place("spawn", 1.5f);
    // The height comes from the pieces, so the file gives only x. Skateboard, car, toaster and
    // microwave have fixed widths, yet "w" is what counts here: one larger than the model would
    // leave a point in the air beside it.
    def.spawnPoint = root.AddChild("spawnPoint", {spawnX, TopAt(pieces, spawnX), 0});
    // Without the key finishPos stays as RoomDef made it, so a room has a finish only if its file
    // asks for one.
    if (data.contains("finish")) {
        const float finishX = room.Place("finish", length - 1);
        def.finishPos = root.AddChild("finishPos", {finishX, TopAt(pieces, finishX), 0});
    }
    for (const Json& point : file.List(data, "savePoints")) {
        // Save points are plain numbers in a list, not objects, hence NumberOf. The spawn's x is
        // the fallback.
        const float x = file.NumberOf(point, "savePoints", spawnX, -kLongestRoom, kLongestRoom);
        def.savePoints.emplace_back(root.AddChild("savePoint", {x, TopAt(pieces, x), 0}));
    }
    if (file.Flag(data, "flag", true)) root.Add<CheckpointCreator>().room = def;
    Block(root, length);
    for (const Json& item : file.List(data, "decor")) Decor(root, {file, item});
    // Here `piece` is the Entry, the first field of Piece, not the whole Piece. Functions that
    // read further keys of their own take it along; the others get just place and size.
    for (const auto& [piece, kind, x, w, h] : pieces) {
        if (IsPlainFurniture(kind)) {
            PlainPiece(root, kind, x, w, h);
        } else if (kind == "shelf_h" || kind == "shelf_v" || kind == "shelf_alt") {
            SlidingShelf(root, piece, kind, x, w, h);
        } else if (kind == "tipping_shelf") {
            TippingShelf(root, piece, x, w, h);
        } else if (kind == "cleaner") {
            Cleaner(root, piece, x + w / 2, h);
        } else if (kind == "chair") {
            Chair(root, x, w, h);
        } else if (kind == "skateboard") {
            Skateboard(root, piece, x, h);
        } else if (kind == "car") {
            Car(root, piece, x, h);
        } else if (kind == "fan") {
            Fan(root, piece, x, h);
        } else if (kind == "toaster") {
            Toaster(root, x, h);
        } else if (kind == "loudspeaker") {
            Loudspeaker(root, x, w, h);
        } else if (kind == "stove") {
            Stove(root, x, w, h);
        } else if (kind == "microwave") {
            Microwave(root, x, h);
        } else if (kind == "lamp") {
            Lamp(root, x, w, h);
        } else if (kind == "washer") {
            Washer(root, x, w, h);
        } else if (kind == "cooler") {
            Cooler(root, x, w, h);
        } else if (kind == "candy") {
            Candy(root, x, w, h);
        } else {
            // The room is still built without this piece, but its top has already counted for the
            // points above.
            Log::Error(fmt::format("{}: a room names the unknown piece \"{}\"", file.File(), kind));
        }
    }
}

// The flag, the finish and the title

void BuildFlag(Node& root) {
    // The pole is at the back, out of the bottle's path, so the trigger below is moved forward by
    // the same 1.2 to centre on the line of play.
    Node& pole = root.AddChild("Pole", {0, 0, 1.2f});
    Model(pole, "Model", FlagMesh());
    Animator& animator = pole.Child("Model").Add<Animator>();
    animator.AddState("Idle");
    animator
        .AddState("Wave",
                  AnimationClip().Euler(
                      "", {{0, {0, 0, 0}}, {0.15f, {0, 0, -8}}, {0.3f, {0, 0, 5}}, {0.5f, {0, 0, 0}, Ease::OutBack}}))
        .EnteredBy("Use")
        .Then("Idle");
    // From the floor to 14 up, so that a bottle passing high above the flag is noticed too.
    // Trigger and checkpoint share the pole's node.
    pole.Add<BoxCollider3D>(Vec3{0.3f, 14, 3}).SetCenter({0, 7, -1.2f}).SetTrigger();
    pole.Add<Checkpoint>().thisAnimator = animator;
    pole.Add<TriggerSound>().soundOnTrigger = "checkpoint";
}

void BuildFinish(Node& root) {
    Node& banner = Model(root, "Banner", FinishBannerMesh());
    auto& trigger = root.Add<FinishTrigger>();
    // A thin sheet across the path, 14 high. It is on the root and the hop plays on the banner, so
    // the trigger stays where it is as the banner jumps.
    root.Add<BoxCollider3D>(Vec3{0.2f, 14, 3}).SetCenter({0, 7, 0}).SetTrigger();
    Animator& animator = banner.Add<Animator>();
    animator.AddState("Idle");
    animator
        .AddState("Hop",
                  AnimationClip().Position(
                      "", {{0, {0, 0, 0}}, {0.15f, {0, 0.25f, 0}, Ease::OutQuad}, {0.4f, {0, 0, 0}, Ease::OutBounce}}))
        .EnteredBy("onCollide")
        .Then("Idle");
    root.Add<TriggerAnimator>().animator = animator;
    Node& confetti = root.AddChild("Confetti", {0, 3, -1});
    // The burst waits to be played by the finish trigger, which holds it.
    trigger.confettis = confetti.Add<ParticleSystem>(
        ParticleEffect{.autoPlay = false,
                       .emitter = Emitter::Cone(70, 0.2f),
                       .life = {1.6f, 2.4f},
                       .speed = {5, 9},
                       .size = {0.12f, 0.2f},
                       .palette = {kit::kCoral, kit::kSun, kit::kMint, kit::kSky, kit::kGrape},
                       .pull = {0, -6, 0},
                       .drag = 1.2f,
                       .tumble = 540,
                       .fadeOut = 0.2f,
                       .sprite = Sprite(),
                       .aspect = 0.6f});
}

void BuildTitle(Node& root) {
    auto& title = root.Add<GameTitle>();
    // It hangs in front of every piece, or the ropes of a hanging shelf would cross it. Drawn nearer the camera's
    // height and distance at a smaller size, along the same line of sight, it looks as it would just off the wall.
    constexpr float kEyeHeight = 6.5f;
    constexpr float kEyeDistance = -12;
    constexpr Vec3 kOffTheWall{1.2f, 8, kWallDistance - 0.3f};
    constexpr float kNearer = 0.8175f;
    // Here y is 6.5 + 1.5 * 0.8175, about 7.73, and z is -12 + 13.7 * 0.8175, about -0.8, ahead of
    // furniture fronts at -0.6. Position and scale must use the same factor, or the sign would
    // look larger or smaller than at the wall.
    Node& sign = root.AddChild("Sign", {kOffTheWall.x, kEyeHeight + (kOffTheWall.y - kEyeHeight) * kNearer,
                                        kEyeDistance + (kOffTheWall.z - kEyeDistance) * kNearer});
    sign.SetLocalScale(kNearer);
    title.sign = sign;
    // The cream face comes last: as the sign fades, its parts are drawn over one another in this order.
    // The ropes run on past the top of the tallest frame, so the sign never hangs from thin air.
    Node& board = Model(sign, "Board",
                        (Shape::Rod({-2.2f, 1.35f, 0.1f}, {-0.35f, 6.5f, 0.1f}, 0.03f).Colored(Color::Hex(0x5D6488)) +
                         Shape::Rod({2.2f, 1.35f, 0.1f}, {0.35f, 6.5f, 0.1f}, 0.03f).Colored(Color::Hex(0x5D6488)) +
                         Shape::Box({5.9f, 2.8f, 0.12f}, 0.12f, 2).At({0, 0, 0.1f}).Colored(Color::Hex(0x2E6FD8)) +
                         Shape::Box({5.6f, 2.5f, 0.2f}, 0.12f, 2).Colored(Color::Hex(0xFFF8EE)))
                            .ToMesh());
    board.Need<MeshRenderer>().castsShadow = false;  // from out here its shadow would fall far from it, across the wall
    title.board = board.Need<MeshRenderer>();
    // The cream box's front is at z -0.1, so the text is 0.02 ahead of it and doesn't sink into
    // it.
    Node& face = sign.AddChild("Face", {0, 0, -0.12f});
    // At this scale the canvas of 1080 by 480 is 5.4 by 2.4, just inside the cream box of 5.6 by
    // 2.5.
    face.SetLocalScale(0.005f);
    ui::Canvas::InWorld(face, {1080, 480});
    // The texts are children of this one group, so the title can treat them as a whole, apart from
    // the board's mesh.
    title.face = face.Add<ui::Group>();
    ui::Text& bottle = ui::AddText(face, "Title", "BOTTLE FLIP", {0, 50}, 190, kit::kInk);
    bottle.SetOutline(10, kit::kSun);
    // Inside the cream face with a margin on each side: the face is 1120 units of this canvas wide.
    bottle.ShrinkToFit(940);
    // The second kick is the whole skill of reaching a far top, so the sign names it. On one line it would have to
    // shrink below the smallest size that reads from where the sign hangs, so it takes two.
    ui::AddText(face, "Subtitle", "tap to flip, tap again mid-air\nto go further", {0, -135}, 66, kit::kSlate)
        .ShrinkToFit(1000);
}

void RegisterRoom(const std::string& file) {
    // A file that can't be read or parsed registers no template. For a numbered room that also
    // cuts the list in Rooms short at its number.
    const std::optional<std::string> text = Resources::Read(file);
    if (!text) return;
    Json data;
    try {
        data = Json::parse(*text);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The room {} cannot be read: {}", file, error.what()));
        return;
    }
    // What is left is the part between the last slash and the first dot after it:
    // "bottle_flip/rooms/level_03.json" becomes "level_03". Without a slash, npos + 1 is 0 and the
    // whole text is kept.
    std::string name = file.substr(file.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    // One reader for every build of the room, so that each fault of the file is logged once.
    auto reader = std::make_shared<const DataReader>(file);
    // The builder runs long after this function has returned, so it holds its own copy of the data
    // and a share of the reader. The references in each Entry lead back to these.
    Templates::Register("bottle_flip/Rooms/" + name, [reader, data](Node& root) { BuildRoom(root, *reader, data); });
}

}  // namespace

// The lists are made on the first call and kept for the rest of the run. A call before
// RegisterRoomTemplates would fix them as empty.
const RoomLists& Rooms() {
    static const RoomLists lists = [] {
        RoomLists made;
        for (int i = 0;; ++i) {
            const std::string path = fmt::format("bottle_flip/Rooms/level_{:02}", i);
            // Numbers have to run on from 00 without a gap: with level_00, level_01 and level_03
            // present, the list ends after level_01.
            if (!Templates::Exists(path)) break;
            made.handMade.push_back(path);
        }
        for (int i = 0;; ++i) {
            const std::string path = fmt::format("bottle_flip/Rooms/pool_{:02}", i);
            if (!Templates::Exists(path)) break;
            made.pool.push_back(path);
        }
        return made;
    }();
    return lists;
}

void RegisterRoomTemplates() {
    // Each file goes in by itself, so one that fails doesn't keep the rest from being registered.
    for (const std::string& file : Resources::List("bottle_flip/rooms")) RegisterRoom(file);
    Templates::Register(kFlagTemplate, BuildFlag);
    Templates::Register(kFinishTemplate, BuildFinish);
    Templates::Register(kTitleTemplate, BuildTitle);
}

}  // namespace bottle_flip
