/*
 * Builds the game's meshes out of primitive shapes and assembles balls, gems, chests and
 * characters from them. The private functions return coloured Shape values; the mesh functions
 * turn these into meshes on first use and keep them in statics, so later calls share them. Each
 * Make function adds a child to the node it is given, puts components on it and returns a
 * reference to that child. The chest and character builders also store references to their inner
 * nodes in Gem and TankElement, so the names and nesting of those nodes matter beyond looks.
 */
#include "games/cannon_tower/look/models.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "games/cannon_tower/play/ball_element.h"
#include "games/cannon_tower/play/base_manager.h"
#include "games/cannon_tower/play/rings_manager.h"
#include "games/cannon_tower/play/tank_animation.h"

namespace cannon_tower::models {
namespace {

constexpr Color kEye = Color::Hex(0x1F2544);
constexpr Color kWhiteEye = Color::Hex(0xFFFFFF);
constexpr Color kCheek = Color::Hex(0xFF8FA3);
constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kWood = Color::Hex(0x9B5A33);

/// Two eyes looking along -z from a head of that radius at that height.
Shape Eyes(float y, float forward, float apart, float size = 0.09f) {
    // The pupil is pushed far enough forward to break through the white. At size 0.09 its radius
    // is 0.0495 and its centre lies at -0.054, so it reaches -0.1035, just past the white's
    // surface at -0.09.
    const Shape eye = Shape::Sphere(size, 12).Colored(kWhiteEye) +
                      Shape::Sphere(size * 0.55f, 10).At({0, 0, -size * 0.6f}).Colored(kEye);
    // Only the eye at +apart is placed; the mirrored copy across x = 0 supplies the other. Paired
    // parts of all the models are made this way.
    return eye.At({apart, y, -forward}).MirroredX();
}

Shape Cheeks(float y, float forward, float apart) {
    // The scaling comes before the move, so it flattens the sphere to 0.024 deep without shrinking
    // the offset on the face.
    return Shape::Sphere(0.06f, 10).Scaled({1, 0.6f, 0.4f}).At({apart, y, -forward}).Colored(kCheek).MirroredX();
}

// Each model stands on y = -kFeetBelowOrigin, where the ground lies below the character holder, with its nose towards
// -z, about 1.3 high.
Shape Chick(Color body, Color accent) {
    // Parts are turned about their own centre first and moved into place afterwards. The beak
    // shows why: its cone points up when made, -90 about x aims it along -z, and only then does it
    // go to the face.
    return Shape::Sphere(0.52f, 24).Scaled({1, 0.95f, 1}).At({0, 0.2f, 0}).Colored(body) +
           Shape::Sphere(0.36f, 20).At({0, 0.72f, -0.05f}).Colored(body) +
           Shape::Cone(0.09f, 0.22f, 0, 10).Turned({-90, 0, 0}).At({0, 0.66f, -0.46f}).Colored(accent) +
           Eyes(0.8f, 0.3f, 0.13f) + Cheeks(0.64f, 0.3f, 0.22f) +
           Shape::Sphere(0.2f, 12).Scaled({0.4f, 1, 1.2f}).At({0.5f, 0.22f, 0.05f}).Colored(body).MirroredX() +
           Shape::Cone(0.07f, 0.2f, 0, 8).At({0.05f, 1.1f, 0}).Colored(accent).MirroredX() +
           Shape::Cylinder(0.08f, 0.12f, 0.02f, 10).At({0.18f, -0.3f, -0.05f}).Colored(accent).MirroredX();
}

Shape Pony(Color body, Color accent) {
    // The cylinder is centred on its origin, so a leg 0.4 tall placed at y = -0.15 ends at -0.35,
    // the ground level. The hoof sits on that end and goes 0.04 deeper.
    const Shape leg = Shape::Cylinder(0.08f, 0.4f, 0.02f, 10).Colored(body) +
                      Shape::Cylinder(0.09f, 0.08f, 0.02f, 10).At({0, -0.2f, 0}).Colored(kEye);
    // One front leg and one back leg, each mirrored, make the four.
    return Shape::Capsule(0.3f, 0.95f, 20).Turned({90, 0, 0}).At({0, 0.25f, 0.05f}).Colored(body) +
           leg.At({0.17f, -0.15f, -0.28f}).MirroredX() + leg.At({0.17f, -0.15f, 0.35f}).MirroredX() +
           Shape::Capsule(0.12f, 0.5f, 12).Turned({-35, 0, 0}).At({0, 0.6f, -0.3f}).Colored(body) +
           Shape::Capsule(0.18f, 0.5f, 16).Turned({-80, 0, 0}).At({0, 0.86f, -0.5f}).Colored(body) +
           Shape::Sphere(0.13f, 12).At({0, 0.8f, -0.75f}).Colored(Lerp(body, kCheek, 0.5f)) +
           Eyes(0.95f, 0.58f, 0.12f, 0.07f) +
           Shape::Cone(0.06f, 0.2f, 0, 8).At({0.09f, 1.12f, -0.45f}).Colored(body).MirroredX() +
           Shape::Box({0.08f, 0.2f, 0.5f}, 0.03f).At({0, 0.95f, -0.3f}).Turned({-20, 0, 0}).Colored(accent) +
           Shape::Capsule(0.07f, 0.45f, 10).Turned({40, 0, 0}).At({0, 0.3f, 0.62f}).Colored(accent);
}

Shape Whale(Color body, Color accent) {
    // The body's lowest point is 0.3 - 0.5 * 0.85 = -0.125, well above the ground at -0.35, which
    // suits a character listed as Flying. Each side fin is tilted before it is moved and mirrored,
    // so the two droop symmetrically.
    return Shape::Sphere(0.5f, 24).Scaled({1, 0.85f, 1.35f}).At({0, 0.3f, 0}).Colored(body) +
           Shape::Sphere(0.42f, 20).Scaled({0.9f, 0.5f, 1.2f}).At({0, 0.1f, -0.05f}).Colored(accent) +
           Shape::Cone(0.12f, 0.4f, 0, 10).Turned({70, 0, 0}).At({0, 0.45f, 0.75f}).Colored(body) +
           Shape::Box({0.7f, 0.06f, 0.25f}, 0.03f).At({0, 0.55f, 0.95f}).Colored(body) +
           Shape::Box({0.35f, 0.05f, 0.2f}, 0.02f)
               .Turned({0, 0, -25})
               .At({0.45f, 0.2f, -0.05f})
               .Colored(body)
               .MirroredX() +
           Eyes(0.42f, 0.55f, 0.26f, 0.08f) + Cheeks(0.28f, 0.6f, 0.3f) +
           Shape::Cylinder(0.03f, 0.25f, 0, 8).At({0, 0.85f, -0.1f}).Colored(Color::Hex(0xBDEBFF)) +
           Shape::Sphere(0.07f, 10).At({0.06f, 0.98f, -0.1f}).Colored(Color::Hex(0xBDEBFF)).MirroredX();
}

Shape Octopus(Color body, Color accent) {
    Shape arms;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45;
        // The two turns do different jobs. The first tilts the arm about its own centre; the
        // second comes after the move by 0.3 along z, so it swings the arm around the body's axis.
        // With i = 2 the arm is carried 90 degrees round, and eight steps of 45 close the circle.
        arms +=
            Shape::Capsule(0.08f, 0.55f, 10).Turned({60, 0, 0}).At({0, -0.05f, 0.3f}).Turned({0, a, 0}).Colored(body);
    }
    return Shape::Sphere(0.48f, 24).Scaled({1, 1.1f, 1}).At({0, 0.6f, 0}).Colored(body) + arms +
           Eyes(0.62f, 0.42f, 0.16f, 0.1f) + Cheeks(0.45f, 0.43f, 0.27f) +
           Shape::Sphere(0.08f, 10).At({0.25f, 0.95f, -0.1f}).Colored(accent).MirroredX() +
           Shape::Sphere(0.06f, 10).At({0, 1.05f, 0.2f}).Colored(accent);
}

Shape Pig(Color body, Color accent) {
    const Shape leg = Shape::Cylinder(0.09f, 0.25f, 0.03f, 10).Colored(body);
    // The snout's front face is at z = -0.74 - 0.06 = -0.8, so nostrils centred at -0.81 stay
    // visible in front of it.
    return Shape::Sphere(0.5f, 24).Scaled({1, 0.9f, 1.2f}).At({0, 0.28f, 0.05f}).Colored(body) +
           Shape::Sphere(0.34f, 20).At({0, 0.62f, -0.4f}).Colored(body) +
           Shape::Cylinder(0.15f, 0.12f, 0.04f, 16).Turned({90, 0, 0}).At({0, 0.56f, -0.74f}).Colored(accent) +
           Shape::Sphere(0.035f, 8).At({0.05f, 0.57f, -0.81f}).Colored(kEye).MirroredX() +
           Eyes(0.75f, 0.62f, 0.13f, 0.07f) + Cheeks(0.54f, 0.64f, 0.22f) +
           Shape::Cone(0.1f, 0.18f, 0, 8).Turned({0, 0, -25}).At({0.2f, 0.95f, -0.35f}).Colored(accent).MirroredX() +
           leg.At({0.22f, -0.22f, -0.2f}).MirroredX() + leg.At({0.22f, -0.22f, 0.35f}).MirroredX() +
           Shape::Torus(0.08f, 0.025f, 12).Turned({90, 0, 0}).At({0, 0.45f, 0.65f}).Colored(accent);
}

Shape Seahorse(Color body, Color accent) {
    Shape tail;
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5, one less than the number of spheres, makes t run from 0 to exactly 1. The
        // radius shrinks from 0.16 to 0.06 while y falls from 0.1 to -0.25. The sine pushes the
        // middle back to about z = 0.4 and brings the tip forward again to about 0.06, which gives
        // the curl.
        const float t = static_cast<float>(i) / 5;
        tail += Shape::Sphere(0.16f - 0.02f * static_cast<float>(i), 12)
                    .At({0, 0.1f - 0.35f * t, 0.15f + 0.25f * std::sin(t * 3.5f)})
                    .Colored(body);
    }
    return Shape::Capsule(0.24f, 0.8f, 16).Turned({15, 0, 0}).At({0, 0.45f, 0}).Colored(body) + tail +
           Shape::Sphere(0.26f, 18).At({0, 0.92f, -0.05f}).Colored(body) +
           Shape::Capsule(0.09f, 0.42f, 10).Turned({-90, 0, 0}).At({0, 0.86f, -0.38f}).Colored(body) +
           Eyes(0.98f, 0.18f, 0.14f, 0.075f) +
           Shape::Box({0.05f, 0.5f, 0.22f}, 0.02f).At({0, 0.65f, 0.24f}).Colored(accent) +
           Shape::Cone(0.05f, 0.18f, 0, 8).At({0, 1.2f, 0}).Colored(accent) +
           Shape::Box({0.04f, 0.22f, 0.5f}, 0.02f).At({0, 0.45f, -0.2f}).Colored(Lerp(body, kWhiteEye, 0.4f));
}

// The position in this table is the character's index. kBehaviours and the switch in CharacterMesh
// use the same order, so an entry moved here has to move there too.
const CharacterLook kLooks[kCharacterCount] = {
    {"DefaultSkin", Color::Hex(0xFFD54A), Color::Hex(0xFF8A3D)},
    {"Pony", Color::Hex(0xF6A8D8), Color::Hex(0x8C6BFF)},
    {"Whale", Color::Hex(0x4DA8FF), Color::Hex(0xDDEEFF)},
    {"Octopus", Color::Hex(0xB07CFF), Color::Hex(0xFFE17A)},
    {"Pig", Color::Hex(0xFFB0B8), Color::Hex(0xFF7F95)},
    {"Seahorse", Color::Hex(0xFF9A3C), Color::Hex(0x2EC4A6)},
};
// Parallel to kLooks: index 2, the whale, is Flying and index 4, the pig, is Jumping. A list
// shorter than kCharacterCount would still compile, with the rest set to the enumeration's zero
// value.
constexpr CharacterBehaviour kBehaviours[kCharacterCount] = {CharacterBehaviour::Jumping, CharacterBehaviour::Jumping,
                                                             CharacterBehaviour::Flying,  CharacterBehaviour::Flying,
                                                             CharacterBehaviour::Jumping, CharacterBehaviour::Flying};

// Builds a character's mesh on first request and then returns the kept one. The index is not
// checked here and must be from 0 to kCharacterCount - 1; MakeCharacter clamps it before calling.
MeshPtr CharacterMesh(int index) {
    static MeshPtr meshes[kCharacterCount];
    if (meshes[index]) return meshes[index];
    const CharacterLook& look = kLooks[index];
    Shape shape;
    switch (index) {
        case 0: shape = Chick(look.body, look.accent); break;
        case 1: shape = Pony(look.body, look.accent); break;
        case 2: shape = Whale(look.body, look.accent); break;
        case 3: shape = Octopus(look.body, look.accent); break;
        case 4: shape = Pig(look.body, look.accent); break;
        // Stands for index 5. A character added without a case of its own would also end up as a
        // seahorse.
        default: shape = Seahorse(look.body, look.accent); break;
    }
    meshes[index] = shape.ToMesh();
    return meshes[index];
}

// Both meshes are built on the first call, whichever one is asked for. They are 0.5 in radius
// before the oval's scaling; MakeBall halves the node's scale.
MeshPtr BallMesh(bool rugby) {
    static MeshPtr round = Shape::Sphere(0.5f, 18).ToMesh();
    // The lace is centred at y = 0.34 and is 0.04 thick, so its top at 0.36 shows just above the
    // ball's highest point, 0.5 * 0.7 = 0.35.
    static MeshPtr oval = (Shape::Sphere(0.5f, 18).Scaled({0.7f, 0.7f, 1.15f}).Colored(Color::Hex(0x8A4B2A)) +
                           Shape::Box({0.08f, 0.04f, 0.5f}).At({0, 0.34f, 0}).Colored(kWhiteEye))
                              .ToMesh();
    return rugby ? oval : round;
}

}  // namespace

const CharacterLook& LookOf(int index) {
    // An index out of range gives the nearest entry: -1 gives the first and 9 the last. The
    // reference points into a constant table, so it stays valid.
    return kLooks[std::clamp(index, 0, kCharacterCount - 1)];
}

MeshPtr GemMesh() {
    // The lower cone is turned tip down and fills y = 0 to 0.6; the cut-off cone on top fills 0.6
    // to 0.9 and narrows from 0.45 to 0.25. Both have 8 sides and meet at the same radius, so the
    // edges line up.
    static const MeshPtr mesh = (Shape::Cone(0.45f, 0.6f, 0, 8).Turned({180, 0, 0}).At({0, 0.3f, 0}) +
                                 Shape::Cone(0.45f, 0.3f, 0.25f, 8).At({0, 0.75f, 0}))
                                    .Colored(Color::Hex(0x38E1F2), Color::Hex(0xB8F6FF))
                                    .Flat()
                                    .ToMesh();
    return mesh;
}

Node& MakeBall(Node& holder, bool rugby, const std::shared_ptr<Material>& material) {
    Node& ball = holder.AddChild("Ball");
    ball.SetLayer(kBallLayer);
    ball.SetLocalScale(0.5f);
    auto& renderer = ball.Add<MeshRenderer>(BallMesh(rugby));
    // The rugby ball keeps the colours built into its mesh, so a material passed with it is
    // ignored. Without a material the round ball keeps what its renderer starts with.
    if (material && !rugby) renderer.SetMaterial(material);
    auto& trail = ball.Add<TrailRenderer>();
    trail.width = 0.35f;
    trail.lifetime = 0.12f;
    trail.SetTint(kWhite.WithAlpha(0.55f));
    // Only a ball in flight leaves a trail.
    trail.SetEnabled(false);
    // The radius matches the mesh's 0.5 in the ball's own units, so the node's scale shrinks both
    // alike.
    ball.Add<SphereCollider3D>(0.5f).SetTrigger(true).SetSwept();
    // The collider starts off like the trail, so a ball waiting in the holder triggers nothing;
    // both have to be enabled for flight.
    ball.Need<SphereCollider3D>().SetEnabled(false);
    ball.Add<BallElement>();
    return ball;
}

Node& MakeGem(Node& parent) {
    Node& gem = parent.AddChild("Gem");
    // The model and the trigger are siblings, so animating the model alone leaves the trigger
    // where it is.
    gem.AddChild("Model").Add<MeshRenderer>(GemMesh());
    // The offset is -0.35, which makes the box, 2.5 tall, reach from -1.6 to 0.9: its top is level
    // with the gem's top and the rest extends below the gem's origin.
    Node& trigger = gem.AddChild("Trigger", {0, (0.9f - 1.6f) / 2, 0});
    trigger.SetTag("Gem");
    trigger.Add<BoxCollider3D>(Vec3{1.2f, 2.5f, 1.2f}).SetTrigger(true);
    auto& reward = gem.Add<Gem>();
    reward.isGem = true;
    reward.burstMesh = GemMesh();
    return gem;
}

Node& MakeChest(Node& parent) {
    Node& chest = parent.AddChild("Chest");
    // Chests and gems share the Gem component; isGem and the trigger's tag tell them apart.
    auto& reward = chest.Add<Gem>();
    reward.isGem = false;
    // The front is local -x and the lid hinges on the +x edge. The frame and the panels take the tower's colours.
    Node& body = chest.AddChild("BodySkeleton");
    // Wood until the tower it rides on lends it its colours.
    const auto wood = Material::Lit(kWood);
    // Both materials are made anew for each chest instead of being kept in a static, so
    // recolouring one chest's does not touch another's. The wood goes to the body and lid frames,
    // the plank to the front panel and the lid's inside.
    const auto plank = Material::Lit(Color::Hex(0xC98B52));
    body.Add<MeshRenderer>(Shape::Box({1.6f, 0.95f, 2.0f}, 0.1f).At({0, 0.475f, 0}), wood);
    Node& bodyMiddle = chest.AddChild("BodyMiddle");
    // Shifted by -0.06, the panel spans x = -0.81 to 0.69. It therefore shows 0.01 in front of the
    // frame's face at -0.8 and stays hidden inside it on the other sides.
    bodyMiddle.Add<MeshRenderer>(Shape::Box({1.5f, 0.7f, 1.9f}, 0.06f).At({-0.06f, 0.45f, 0}), plank);
    const Shape band = Shape::Box({1.66f, 0.16f, 0.16f}, 0.04f).Colored(kGold);
    Node& trim = chest.AddChild("Trim");
    trim.Add<MeshRenderer>(band.At({0, 0.5f, 0.62f}) + band.At({0, 0.5f, -0.62f}) +
                           Shape::Box({1.66f, 0.1f, 2.06f}, 0.03f).At({0, 0.92f, 0}).Colored(kGold) +
                           Shape::Box({0.12f, 0.36f, 0.3f}, 0.04f).At({-0.83f, 0.78f, 0}).Colored(kGold) +
                           Shape::Cylinder(0.05f, 0.06f, 0, 10).Turned({0, 0, 90}).At({-0.9f, 0.74f, 0}).Colored(kEye));
    Node& gems = chest.AddChild("Gems");
    for (int i = 0; i < 3; ++i) {
        // The gems stand in a row along the chest at z = -0.5, 0 and 0.5.
        Node& inside = gems.AddChild("Gem", {0, 0.8f, -0.5f + 0.5f * static_cast<float>(i)});
        inside.SetLocalScale(0.7f);
        inside.Add<MeshRenderer>(GemMesh());
        reward.GemsForAnimArray.push_back(inside);
    }
    // The lid: a rounded top, hinged at the back edge.
    Node& hinge = chest.AddChild("DoorSkeleton", {0.8f, 0.95f, 0});
    // The cylinder is laid along z before it is scaled, so 0.55 flattens its height from 0.8 to
    // 0.44 above the hinge. Scaling first would shorten its length instead.
    const Shape lid = Shape::Cylinder(0.8f, 2.0f, 0.08f, 16).Turned({90, 0, 0}).Scaled({1, 0.55f, 1});
    // The hinge node is at x = 0.8, so the lid's parts are set back by -0.8 to be centred over the
    // body. Turning the hinge then swings them about the back edge.
    hinge.Add<MeshRenderer>(lid.At({-0.8f, 0, 0}), wood);
    Node& lidMiddle = hinge.AddChild("DoorMiddle");
    lidMiddle.Add<MeshRenderer>(
        Shape::Cylinder(0.74f, 1.9f, 0.05f, 16).Turned({90, 0, 0}).Scaled({1, 0.5f, 1}).At({-0.8f, 0.03f, 0}));
    Node& lidInside = hinge.AddChild("DoorInside");
    lidInside.Add<MeshRenderer>(Shape::Box({1.5f, 0.04f, 1.9f}).At({-0.8f, 0.01f, 0}), plank);
    Node& lidTrim = hinge.AddChild("LidTrim");
    lidTrim.Add<MeshRenderer>(
        Shape::Torus(0.8f, 0.06f, 16).Turned({90, 0, 0}).Scaled({1, 0.55f, 1}).At({-0.8f, 0, 0.62f}).Colored(kGold) +
        Shape::Torus(0.8f, 0.06f, 16).Turned({90, 0, 0}).Scaled({1, 0.55f, 1}).At({-0.8f, 0, -0.62f}).Colored(kGold));
    // DoorSkeleton is the hinge itself, so turning it carries the lid's panel, inside and trim,
    // which are its children.
    reward.DoorSkeleton = hinge;
    reward.DoorMiddle = lidMiddle;
    reward.DoorInside = lidInside;
    reward.BodySkeleton = body;
    reward.BodyMiddle = bodyMiddle;
    Node& trigger = chest.AddChild("Trigger");
    trigger.SetTag("TreasureBox");
    // Centred on the chest's origin, the box reaches 1.6 above and 1.6 below it.
    trigger.Add<BoxCollider3D>(Vec3{1.6f, 3.2f, 1.6f}).SetTrigger(true);
    reward.burstMesh = Shape::Box(Vec3{0.35f}, 0.05f).ToMesh();
    return chest;
}

Node& MakeCharacter(Node& parent, int index) {
    // Clamped before any lookup, because the tables and CharacterMesh are indexed without a check.
    index = std::clamp(index, 0, kCharacterCount - 1);
    const CharacterLook& look = kLooks[index];
    Node& character = parent.AddChild(look.name);
    auto& tank = character.Add<TankElement>();
    tank.myName = look.name;
    tank.MyColor = look.body;
    tank._characterBehaviour = kBehaviours[index];
    tank.isAnimated = true;
    Node& model = character.AddChild("Model");
    model.Add<MeshRenderer>(CharacterMesh(index));
    Node& pivot = character.AddChild("NozzlePivot");
    // Half a turn about y makes the pivot's +z point along the character's -z, where the nose is.
    pivot.SetLocalEuler({0, 180, 0});
    tank.FireNozzle = pivot.AddChild("FireNozzle");
    // Placed 0.7 in front of the origin and 0.25 above the feet. It hangs on the character and not
    // on the pivot, so turning the pivot does not move it.
    tank.FirePos = character.AddChild("FirePos", {0, -0.1f, -0.7f});
    return character;
}

}  // namespace cannon_tower::models
