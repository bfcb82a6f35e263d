/*
 * Covers what exists only in the plane: ray and point queries, and a body whose angle is one
 * number in degrees. The query tests place nodes and ask Physics2D directly, in places without a
 * step in between, so the answers must come from the current transforms. The body tests step the
 * world and compare poses with values worked out by hand.
 */
#include "tests/engine/physics/scene.h"

using Flat = PhysicsScene<In2D>;

namespace {

// Keeps the order of the hits, so the tests can check sorting. Each hit must still have its
// collider.
std::vector<std::string> NamesOf(const std::vector<RayHit2D>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const RayHit2D& hit : hits) names.push_back(hit.collider->node().Name());
    return names;
}

}  // namespace

TEST_F(Flat, ARayListsItsHitsNearestFirstAndWhatItStartsInOnlyOnRequest) {
    Block("Far", {6, 0}, {1, 1}).SetLayer(4);
    Node& zone = Zone("Zone", {3, 9}, {1, 1});
    Ball("Around", {0, 0});
    Step();
    // No step follows, so the rays below must find the zone at its new place.
    zone.SetPosition({3, 0, 0});

    const auto hits = Physics2D::RaycastAll({0, 0}, {5, 0});
    ASSERT_FALSE(hits.empty());
    // The direction has length 5 but the distance is in world units: 3 - 0.5 = 2.5.
    EXPECT_NEAR(hits.front().distance, 2.5f, 1e-3f);
    EXPECT_EQ(hits.front().normal, Vec2(-1, 0));
    EXPECT_THAT(NamesOf(Physics2D::RaycastAll({0, 0}, {1, 0}, 10)), ElementsAre("Zone", "Far"));
    EXPECT_THAT(NamesOf(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, {.layers = LayerBit(4)})), ElementsAre("Far"));
    // Length 4 ends before the face of Far at 5.5, and Around is listed first because the ray
    // starts in it.
    EXPECT_THAT(NamesOf(Physics2D::RaycastAll({0, 0}, {1, 0}, 4, {.startInside = true})),
                ElementsAre("Around", "Zone"));
    Physics2D::SetQueriesStartInside(true);
    EXPECT_THAT(NamesOf(Physics2D::RaycastAll({0, 0}, {1, 0}, 1)), ElementsAre("Around"));
    // A ray without a direction hits nothing, even with the switch above on.
    EXPECT_THAT(Physics2D::RaycastAll({0, 0}, {0, 0}), testing::IsEmpty());
}

TEST_F(Flat, PointsAndBoundsFollowTheTransformEvenWhileInactive) {
    Node& back = Block("Back", {0, 0}, {9, 9}).SetPosition({0, 0, 1});
    Node& mirrored = Node::Create("Mirrored", {-1.5f, 0, 0}).SetLocalScale({-2, 0.5f, 1});
    auto& outline = mirrored.Add<BoxCollider2D>();
    // Back covers this point too, but lies deeper at z = 1. The mirrored box spans x from -2.5 to
    // -0.5 and y from -0.25 to 0.25.
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 0.1f}), &outline);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 0.5f}), back.Get<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
    EXPECT_TRUE(outline.Contains({-2.4f, 0.1f}));
    EXPECT_FALSE(outline.Contains({0.2f, 0.1f}));

    Node& area = Node::Create("Area", {1, 1, 0}).SetActive(false).SetLocalScale(0.5f);
    // The size 4 by 8 is halved by the scale and centred on (1, 1), which gives x from 0 to 2 and
    // y from -1 to 3.
    const Bounds bounds = area.Add<BoxCollider2D>().SetSize({4, 8}).WorldBounds();
    EXPECT_EQ(bounds.min, Vec3(0, -1, 0));
    EXPECT_EQ(bounds.max, Vec3(2, 3, 0));
}

TEST_F(Flat, AStrokeOfHundredsOfTinySegmentsBalancesOnItsSolidsCentre) {
    Block("Post", {30.75f, -0.5f}, {0.3f, 1});
    Node& stroke = Node::Create("Stroke");
    for (int i = 0; i < 300; ++i)
        stroke.AddChild("Segment", {30 + i * 0.005f, 0.1f, 0}).Add<BoxCollider2D>(Vec2{0.005f, 0.04f});
    // A trigger must add no mass; this one would drag the centre far to the right and tip the
    // stroke off its post.
    stroke.AddChild("Weightless", {40, 0, 0}).Add<BoxCollider2D>().SetTrigger();
    const Body2D& body = stroke.Add<Body2D>().SetMass(2).SetDrag(1);
    Step(100);
    // The segments average x = 30 + 149.5 * 0.005 = 30.7475, right above the post at 30.75, though
    // the node's own origin is 30 units away.
    EXPECT_NEAR(body.Angle(), 0, 2);
    EXPECT_NEAR(stroke.Child(150).Position().y, 0.03f, 0.02f);
}

TEST_F(Flat, SpinIsInDegreesAndLeavesDepthAndAuthoredAnglesAlone) {
    Node& wheel = Ball("Wheel", {0, 0}).SetPosition({0, 0, 4});
    BodyOf(wheel).SetGravityScale(0.5f).SetAngularDrag(0).SetAngularVelocity(90);
    Node& upright = Ball("Upright", {5, 0}).SetLocalEuler({0, 0, 270});
    BodyOf(upright).SetFixedRotation().SetAngularVelocity(90);
    Step(50);
    EXPECT_NEAR(wheel.Euler().z, 90, 0.01f);
    EXPECT_EQ(wheel.Position().z, 4);
    EXPECT_NEAR(BodyOf(wheel).Velocity().y, -9.81f / 2, 1e-3f);
    // Compared exactly: a locked angle must not be written back as -90.
    EXPECT_EQ(upright.LocalEuler().z, 270);
}

TEST_F(Flat, AContinuousBodyBatsAnotherInsteadOfPassingIt) {
    SwitchGravityOff();
    Node& target = Ball("Target", {2.7f, 0}).SetLocalScale(0.3f);
    // The shield moves 1.8 a step, so it stands at 1.8 and then 3.6, each 0.9 from the target,
    // while contact needs 0.3.
    BodyOf(Ball("Shield", {0, 0}).SetLocalScale(0.3f)).SetMass(20).SetContinuous().SetVelocity({90, 0});
    Step(3);
    EXPECT_GT(BodyOf(target).Velocity().x, 50);
    EXPECT_THAT(Heard(target), ElementsAre("begin Shield"));
}
