/*
 * Assembles the pictures, colliders and behaviour components of taps, cups, boxes, discs, sponges
 * and flowers. Two small helpers carry most of the work: AddSolid makes a child with a box
 * collider, and AddPicture one with a sprite; the other builders combine them and return the part
 * that a caller goes on to use. Positions are relative to the parent node, so a prop can be built
 * in a level or on another sheet alike.
 */
#include "games/water_line/scenes/props.h"

#include "engine/physics2d/physics2d.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/level/map_element.h"

namespace water_line {
namespace {

constexpr PhysicsMaterial kSolid{.friction = 0.6f};
constexpr float kBoxBorder = 9;  // of the boxes' drawings
constexpr Color kDrySponge = Color::Hex(0xFFD94F);

// The pipe runs to beyond the edge of the screen; the rest is as the two taps are drawn.
constexpr float kPipeStart = 3.4f;
constexpr float kPipeThickness = 0.22f;
constexpr Vec2 kTapOffset{-0.17f, 0.28f};
constexpr float kTapPipeRise = 0.28f;
constexpr float kNozzleOffset = -0.3f;

constexpr float kCupMass = 3;
constexpr Vec2 kCupFloor{0.96f, 0.1f};
constexpr Vec2 kCupWall{0.08f, 1.1f};
constexpr float kCupWallX = 0.44f;
constexpr Rect kCupArea{{-0.36f, 0.1f}, {0.36f, 0.9f}};

BoxCollider2D& AddSolid(Node& parent, std::string name, Vec2 center, Vec2 size) {
    return parent.AddChild(std::move(name), WithZ(center)).Add<BoxCollider2D>(size).SetMaterial(kSolid);
}

}  // namespace

SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view icon, Vec2 position, SortingOrder order,
                           Vec2 size) {
    return parent.AddChild(std::move(name), WithZ(position)).Add<SpriteRenderer>(LoadIcon(icon), size, kWhite, order);
}

Node& AddTap(Node& parent, Vec2 mouth, Aim aim) {
    const bool down = aim == Aim::Down;
    // A tap that points down has its pipe come from the nearer side: a mouth at x <= 0 gets it
    // from the left, and x = 0 counts as left.
    const float towards = aim == Aim::Right || (down && mouth.x <= 0) ? 1 : -1;  // the way that the pipe runs
    Node& tap = parent.AddChild("Tap", WithZ(mouth));

    // Pipe ends are measured from the mouth, so mouth.x is subtracted to keep the outer end at 3.4
    // from the parent's middle. For a downward tap at x = -1.75 the pipe runs from -1.65 to -0.05,
    // a box 1.6 long centred on -0.85.
    const float pipeFrom = -towards * kPipeStart - mouth.x;
    const float pipeTo = towards * (down ? -0.05f : -0.15f);
    const Vec2 pipeSize{std::abs(pipeTo - pipeFrom), kPipeThickness};
    AddBox(tap, "Pipe", "pipe", {(pipeFrom + pipeTo) / 2, down ? kTapPipeRise : 0}, pipeSize);

    // Offsets are for a pipe that runs to the right. For the other way both the x offset and the
    // picture are mirrored.
    const Vec2 offset = down ? kTapOffset : Vec2{kNozzleOffset, 0};
    AddPicture(tap, "Head", down ? "tap" : "nozzle", {towards * offset.x, offset.y}, kFaceOrder).style.flipX =
        towards < 0;

    // The turn is on "Emitter", so the returned "Point" inherits the aim while staying at the
    // mouth.
    Node& point = tap.AddChild("Emitter").SetLocalEuler({0, 0, static_cast<float>(aim)}).AddChild("Point");
    point.Add<ObsPoint>();
    return point;
}

ObsCup& AddCup(Node& parent, Vec2 base) {
    Node& root = parent.AddChild("Cup", WithZ(base));
    root.Add<Body2D>(BodyType::Kinematic).SetMass(kCupMass).SetInterpolated();
    AddSolid(root, "floor", {0, kCupFloor.y / 2}, kCupFloor);
    // The walls' outer faces are at 0.44 + 0.04 = 0.48, flush with the ends of the 0.96 wide
    // floor, and the inner faces are at 0.40.
    for (const float side : {-1.0f, 1.0f}) AddSolid(root, "wall", {side * kCupWallX, kCupWall.y / 2}, kCupWall);
    // The trigger starts on top of the floor, stays 0.04 clear of each wall and ends 0.2 below the
    // rim, so touching the glass from outside does not count as being in it.
    AddSolid(root, kCupAreaName, kCupArea.Center(), kCupArea.Size()).SetTrigger();

    const Vec2 middle{0, kCupWall.y / 2};
    AddPicture(root, "back", "glass_back", middle, kCupBackOrder);
    AddPicture(root, "glass", "glass", middle, kPropOrder);
    AddPicture(root, "top", "glass_rim", {0, kCupWall.y}, kFaceOrder);
    auto& cup = root.Add<ObsCup>();
    cup.expression = AddPicture(root, "face", "UI_expression_2", middle, kFaceOrder);
    return cup;
}

Node& AddBox(Node& parent, std::string name, std::string_view icon, Vec2 center, Vec2 size, float angle) {
    // Collider and sprite share this node, so the angle turns both together.
    Node& box = AddSolid(parent, std::move(name), center, size).node().SetLocalEuler({0, 0, angle});
    box.Add<SpriteRenderer>(LoadIcon(icon).Sliced(kBoxBorder), size, kWhite, kPropOrder);
    return box;
}

Node& AddDisc(Node& parent, std::string name, std::string_view icon, Vec2 center, float radius) {
    Node& disc = AddPicture(parent, std::move(name), icon, center, kPropOrder, Vec2(2 * radius)).node();
    disc.Add<CircleCollider2D>(radius).SetMaterial(kSolid);
    return disc;
}

void AddSponge(Node& parent, Vec2 center, Vec2 size, float angle) {
    Node& sponge = AddBox(parent, "Sponge", "sponge", center, size, angle);
    sponge.Need<SpriteRenderer>().SetTint(kDrySponge);
    auto& pores = AddPicture(sponge, "Pores", "sponge_pores", {}, kFaceOrder, size - 0.1f);
    // Fits a whole number of tiles in each direction. Pores of 0.9 by 0.4 get 3 by 1 tiles, each
    // 0.3 by 0.4. The minimum of 1 avoids dividing by zero when a side is shorter than 0.15.
    pores.style.tileSize = pores.size / glm::max(glm::round(pores.size / 0.3f), 1.0f);

    // Both ends are the dry colour, so the tween changes nothing as built. ObsSponge receives it
    // through listChange, disabled.
    auto& soak = sponge.Add<ColorTween>(kDrySponge, kDrySponge, 0.8f);
    soak.SetEnabled(false);
    sponge.Add<ObsSponge>().listChange = {soak};
}

SpriteRenderer& BuildFlower(Node& root, float delay) {
    constexpr Vec2 kSize{1.2f, 2};
    auto& picture = AddPicture(root, kFlowerPictureName, "flower_daisy", {0, 0.1f}, kFlowerOrder, kSize);
    // The pivot is at the bottom middle, so the flower grows from and sways about the foot of its
    // stem.
    picture.pivot = {0.5f, 0};
    Node& bloom = picture.node().SetLocalScale(0);
    bloom.Add<ScaleTween>(Vec3(0), Vec3(1), 0.8f).SetEase(Ease::OutBack).Delay(delay);
    // Each swing takes 1.2 s and Yoyo plays it back, so a full sway lasts 2.4 s.
    bloom.Add<RotationTween>(Vec3{0, 0, -3}, Vec3{0, 0, 3}, 1.2f).SetEase(Ease::InOutSine).Forever(Loop::Yoyo).Group(1);
    return picture;
}

}  // namespace water_line
