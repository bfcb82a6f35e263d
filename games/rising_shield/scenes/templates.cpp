#include "engine/core/scenes.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/sprite_renderer.h"
#include "games/rising_shield/data/level_file.h"
#include "games/rising_shield/play/obstacles.h"
#include "games/rising_shield/scenes/scenes.h"

namespace rising_shield {
namespace {

constexpr Vec2 kLevelBackSize{12, 29.5f};
constexpr Vec3 kLevelBox{12, 29.4f, 0.1f};
constexpr float kLevelBackDepth = 1;
constexpr float kGradHeight = 3;
constexpr PhysicsMaterial kObstacleSurface{.friction = 0.2f, .bounciness = 0};
constexpr float kSquareSide = 2;  // scaled to 0.6 by the rain

constexpr float kBoxBorder = 24;      // of the square's drawing, which is 100 wide
constexpr float kBoxRounding = 0.4f;  // of a box's shorter side

// The obstacles' drawings carry their own colours: a shaded navy body, which reads on every colour of the palette,
// inside a pale rim, which reads on the darker ones.
Sprite BoxArt() {
    return Art("square").Sliced(kBoxBorder);
}

float BoxSliceScale(Vec2 size) {
    return std::min(size.x, size.y) * kBoxRounding / kBoxBorder;
}

/// A still body for what must not fall, or stand, with the level.
void Anchor(Node& node) {
    node.Add<Body2D>(BodyType::Kinematic);
    node.Add<StartValues>();
}

Node& AddPiece(Node& parent, const PieceSpec& spec, std::string name) {
    Node& piece = parent.AddChild(std::move(name), WithZ(spec.at));
    piece.SetLocalEuler({0, 0, spec.angle}).SetTag("Enemy");
    const bool ball = spec.shape == PieceSpec::Shape::Ball;
    auto& sprite = piece.Add<SpriteRenderer>(ball ? Art("ball") : BoxArt(), spec.size, kWhite, kObstacleOrder);
    if (!ball) sprite.style.sliceScale = BoxSliceScale(spec.size);
    piece.Add<Body2D>()
        .SetMass(spec.mass)
        .SetGravityScale(0)
        .SetDrag(0)
        .SetAngularDrag(0)
        .SetMaterial(kObstacleSurface)
        .SetInterpolated();
    if (ball) {
        piece.Add<CircleCollider2D>(spec.size.x / 2);
    } else {
        piece.Add<BoxCollider2D>(spec.size);
    }
    auto& values = piece.Add<StartValues>();
    values.velocity = WithZ(spec.velocity);
    values.additionalVelocity = spec.additionalVelocity;
    values.angularVelocity = spec.angularVelocity;
    values.additionalAngular = spec.additionalAngular;
    values.gravityScale = spec.gravityScale;
    values.gravityHeight = spec.gravityHeight;
    values.velocityHeight = spec.velocityHeight;
    values.mass = spec.laterMass;
    values.massHeight = spec.massHeight;
    values.locked = spec.locked;
    if (spec.randomize) piece.Add<Randomizer>();
    piece.Add<Destroyer>();
    return piece;
}

void BuildLevel(Node& root, int index) {
    const LevelSpec spec = LoadLevel(LevelPath(index) + ".json");
    root.Add<Body2D>(BodyType::Kinematic);
    root.Add<StartValues>().velocity = {0, -1.34f, 0};

    // Its box is what the death's ray finds, and its parent's name gives the level.
    Node& back = root.AddChild("LevelBack", {0, 0, kLevelBackDepth});
    // A flat band: a drawing as large as this would be rasterised at the size of the screen.
    back.Add<SpriteRenderer>(Sprite(), kLevelBackSize, kFirstLevelColor, kLevelBackOrder);
    back.Add<BoxCollider3D>(kLevelBox);
    back.Add<Destroyer>();
    // A soft light along the band's top edge.
    Node& grad = back.AddChild("Grad", {0, kLevelBackSize.y / 2 - kGradHeight / 2, 0});
    grad.Add<SpriteRenderer>(Art("glow_band"), Vec2{kLevelBackSize.x, kGradHeight}, kFirstLevelColor,
                             kLevelBackOrder + 1);
    AddBandShade(back, kLevelBackSize, kLevelBackOrder + 1);
    AddBandDecor(back, kLevelBackSize, index, kLevelBackOrder + 1);

    int count = 0;
    for (const PieceSpec& piece : spec.pieces) AddPiece(root, piece, fmt::format("Piece{}", count++));
    for (const EmitterSpec& emitter : spec.emitters) {
        Node& node = root.AddChild(emitter.kind == EmitterSpec::Kind::Rain ? "Rain" : "Stream", WithZ(emitter.at));
        Anchor(node);
        if (emitter.kind == EmitterSpec::Kind::Rain) {
            node.Add<Level9>().squareKastel = Templates::Original("rising_shield/squareKastel");
            continue;
        }
        auto& repeater = node.Add<Repeater>();
        repeater.delay = emitter.delay;
        repeater.time = emitter.time;
        repeater.count = emitter.count;
        repeater.buildVelocity = emitter.buildVelocity;
        PieceSpec shot = emitter.piece;
        shot.at = {};
        Node& pattern = AddPiece(node, shot, "Shot");
        pattern.SetActive(false);
        repeater.template_ = pattern;
    }
}

void BuildSquare(Node& root) {
    root.SetTag("Enemy");
    root.Add<SpriteRenderer>(BoxArt(), Vec2(kSquareSide), kWhite, kObstacleOrder).style.sliceScale =
        BoxSliceScale(Vec2(kSquareSide));
    root.Add<Body2D>().SetMass(0.5f).SetGravityScale(0).SetDrag(0).SetAngularDrag(0).SetMaterial(kObstacleSurface);
    root.Add<BoxCollider2D>(Vec2(kSquareSide));
    root.Add<StartValues>().velocity = {0, -1.34f, 0};
    root.Add<Destroyer>();
}

// A backdrop tile with borders that the stream of levels has no use for.
void BuildBackdropTile(Node& root) {
    constexpr Vec2 kTile{12, 12};
    root.Add<SpriteRenderer>(Sprite(), kTile, kWhite, kStartBackOrder);
    root.AddChild("Grad", {0, 4.5f, 0}).Add<SpriteRenderer>(Art("glow_band"), Vec2{12, 3}, kWhite, kStartBackOrder + 1);
    for (const auto& [name, y] : {std::pair{"TopBorder", 5.8f}, std::pair{"BotBorder", -5.8f}}) {
        Node& border = root.AddChild(name, {0, y, 0});
        border.Add<SpriteRenderer>(Sprite(), Vec2{12, 0.4f}, kWhite.WithAlpha(0.5f), kStartBackOrder + 2);
        border.SetActive(false);
    }
}

}  // namespace

std::string LevelPath(int index) {
    return fmt::format("rising_shield/levels/level{:02}", index);
}

Sprite Art(std::string_view name) {
    return Sprite::Load(fmt::format("rising_shield/art/{}", name));
}

void RegisterTemplates() {
    Templates::Register("rising_shield/squareKastel", BuildSquare);
    Templates::Register("rising_shield/backgroundKastel", BuildBackdropTile);
    for (int i = 0; i < kLevelCount; ++i) {
        Templates::Register(LevelPath(i), [i](Node& root) { BuildLevel(root, i); });
    }
}

}  // namespace rising_shield
