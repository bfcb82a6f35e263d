/*
 * Covers what only the 3D side offers: swept triggers, convex hulls and cylinders, axis locks,
 * turns, and ray and sphere casts. Most tests build nodes with the fixture's makers, step the
 * world and compare the listener's log with an exact list, so an extra or missing report fails as
 * surely as a wrong pose. The sweep tests move a bodiless trigger by its transform, and that path
 * is what gets swept.
 */
#include "tests/engine/physics/scene.h"

namespace {

// Adds the shapes that several tests share to the 3D fixture.
class Deep : public PhysicsScene<In3D> {
protected:
    // It has no body: tests move it through its node, and SetSwept makes the collider report what
    // lies along the way.
    static Node& Shot() {
        Node& shot = Thing("Shot", {0, 0});
        shot.Add<SphereCollider3D>(0.1f).SetTrigger().SetSwept();
        return shot;
    }
    static void Sheet(std::string name, float x) {
        Thing(std::move(name), {x, 0}).Add<BoxCollider3D>(Vec3{0.01f, 2, 2}).SetTrigger();
    }
    /// Its top face is at the node's height.
    static std::vector<Vec3> Wedge() {
        // The corners average to x = 0 and z = 0, so the hull is balanced about its node.
        return {{-1, 0, -1}, {2, 0, -1}, {-1, 0, 2}, {-1, -0.2f, -1}, {2, -0.2f, -1}, {-1, -0.2f, 2}};
    }
};

}  // namespace

TEST_F(Deep, AFastBallEntersThinTriggersNearestFirstButNotWhenTeleported) {
    // Made out of order, so that neither creation order nor its reverse can pass for nearest
    // first.
    Sheet("Far", 6);
    Sheet("Near", 2);
    Sheet("Middle", 4);
    Node& shot = Shot();
    // One step covers 9 units, past sheets only 0.01 thick.
    shot.SetPosition({9, 0, 0});
    Step();
    EXPECT_THAT(Heard(shot), ElementsAre("enter Near", "enter Middle", "enter Far"));
    Step();
    EXPECT_THAT(Heard(shot), testing::UnorderedElementsAre("exit Near", "exit Middle", "exit Far"));
    // The way back crosses the same sheets, but a teleport is not swept.
    Teleport(shot, {0, 0, 0});
    Step(2);
    EXPECT_THAT(Heard(shot), IsEmpty());
}

TEST_F(Deep, ASweepSkipsWhatAnEarlierHitRemovedAndStopsWhenTheBallIsSentBack) {
    Sheet("Barrel", 2);
    Sheet("Burst", 3);
    Sheet("Barrier", 4);
    Sheet("Tower", 6);
    Node& shot = Shot();
    EarOf(shot).onBegin = [&](Node& other) {
        // Burst is already on the path of this sweep but not yet reported, so it must be dropped.
        if (other.Name() == "Barrel") Node::Find("Burst")->SetActive(false);
        // The ball has left the path, so Tower must not be reported. The exact list below also
        // shows that the teleport brings no exits.
        if (other.Name() == "Barrier") Teleport(shot, {0, 0, 0});
    };
    shot.SetPosition({9, 0, 0});
    Step(3);
    EXPECT_THAT(Heard(shot), ElementsAre("enter Barrel", "enter Barrier"));
}

TEST_F(Deep, AHullHasNoMarginAndStopsADrivenBallOnItsFace) {
    Node& tower = Node::Create("Tower");
    Node& part = tower.AddChild("Part");
    part.Add<Body3D>(BodyType::Kinematic);
    part.Add<ConvexCollider3D>(Wedge());
    Node& ball = Thing("Ball", {0, 0.005f});
    // The centre is raised by the radius, so the node's position is the lowest point of the ball,
    // 0.005 above the hull.
    ball.Add<SphereCollider3D>(0.2f).SetCenter({0, 0.2f, 0});
    Body3D& body = ball.Add<Body3D>().SetUsesGravity(false).SetLocks(
        {.moveX = true, .moveZ = true, .turnX = true, .turnY = true, .turnZ = true});
    // Turns and rescales the hull before each step. Its top face lies at the node's height, so
    // neither change moves that face up or down.
    const auto turnAndPulse = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            tower.Rotate({0, 3, 0}).SetLocalScale(i % 2 ? 0.9f : 1.1f);
            Step();
        }
    };
    turnAndPulse(20);
    // A margin wider than the gap of 0.005 would already have made contact.
    EXPECT_THAT(Heard(ball), IsEmpty());

    body.SetPosition({0, 1, 0});
    // 0.6 a step is three times the hull's thickness of 0.2.
    body.SetVelocity({0, -30, 0});
    turnAndPulse(50);
    // One begin and no end: the constant rescaling must not break the contact and start it again.
    EXPECT_THAT(Heard(ball), ElementsAre("begin Part"));
    EXPECT_THAT(EarOf(ball).heardAt, IsNear(Vec3(), 0.003f));
    EXPECT_THAT(ball.Position(), IsNear(Vec3(), 0.003f));
}

TEST_F(Deep, EveryShapeComesToRestOnItsSurfaceWithOneContact) {
    Floor();
    Node* things[] = {&Thing("Box", {-6, 4}), &Thing("Cylinder", {0, 4}), &Thing("Hull", {6, 4})};
    things[0]->Add<BoxCollider3D>(Vec3{0.4f, 1, 0.4f});
    things[1]->Add<CylinderCollider3D>(0.5f, 1);
    // The hull's underside is at -0.2, and the shift lowers it to -0.5. All three shapes therefore
    // rest at y = 0.5.
    things[2]->Add<ConvexCollider3D>(Wedge()).SetCenter({0, -0.3f, 0});
    for (Node* thing : things) thing->Add<Body3D>();
    Step(100);
    for (Node* thing : things) {
        EXPECT_NEAR(thing->Position().y, 0.5f, 0.01f) << thing->Name();
        EXPECT_THAT(BodyOf(*thing).Velocity(), IsNear(Vec3(), 0.02f)) << thing->Name();
        EXPECT_THAT(Heard(*thing), ElementsAre("begin Floor")) << thing->Name();
    }
}

TEST_F(Deep, AStackOfBoxesStaysUp) {
    Floor();
    Node* top = nullptr;
    // After the loop top points to the fifth box, whose centre belongs at 4.5.
    for (int level = 0; level < 5; ++level) (top = &Block("Box", {0, 0.5f + level}, {1, 1}))->Add<Body3D>();
    // Half a minute, long enough for a slow drift or a jitter to show.
    Step(1500);
    EXPECT_NEAR(top->Position().y, 4.5f, 0.02f);
    EXPECT_THAT(Heard(*top), ElementsAre("begin Box"));
}

TEST_F(Deep, ABoxSlidesOverTheSeamBetweenTwoBlocks) {
    // Each block is 4 wide, so they meet at x = 2, halfway along the slide from 0 to 4.
    for (const float x : {0.0f, 4.0f}) Block("Block", {x, -0.5f}, {4, 1});
    Node& box = Block("Box", {0, 0.5f}, {1, 1});
    Body3D& body = box.Add<Body3D>().SetMaterial({.friction = 0});
    Step(20);
    body.SetVelocity({4, 0, 0});
    Step(50);
    EXPECT_THAT(box.Position(), IsNear(Vec3(4, 0.5f, 0), 0.05f));
}

TEST_F(Deep, LocksAndTheAngularLimitHoldUntilTheyAreLifted) {
    for (const bool solid : {true, false}) {
        Node& box = Block("Box", {solid ? 0 : 50, 0}, {1, 1});
        box.Need<Collider>().SetEnabled(solid);
        Body3D& body = box.Add<Body3D>().SetUsesGravity(false).SetLocks({.moveZ = true, .turnX = true, .turnY = true});
        body.SetVelocity({1, 0, 1}).SetAngularVelocity({600, 600, 600});
        Step(5);
        EXPECT_EQ(box.Position().z, 0);
        // Of the 600 asked for, the default limit leaves 7 radians a second: 0.7 after five steps.
        EXPECT_NEAR(box.Euler().z, 0.7f * kRadToDeg, 0.5f);
        EXPECT_THAT(box.Forward(), IsNear(kForward, 1e-5f));

        // A negative limit counts by its size, so the large impulse ends at 20. The cleared spin
        // keeps y and z at zero.
        body.SetLocks({}).SetMaxAngularSpeed(-20).SetAngularVelocity({}).AddAngularImpulse({100, 0, 0});
        Step();
        EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(20, 0, 0), 0.01f));
    }
}

TEST_F(Deep, ATurnSetsADynamicBodysRotationAndSpinsAKinematicOne) {
    for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        Node& box = Block("Box", {type == BodyType::Dynamic ? 0 : 9, 0}, {1, 1});
        Body3D& body = box.Add<Body3D>(type);
        body.TurnTo(FromEuler({0, 0, 350}));
        Step();
        EXPECT_NEAR(box.Euler().z, 350, 1e-3f);
        // A kinematic body takes the short way, -10 degrees and not 350, in one step: about -8.7
        // radians a second. A dynamic one is simply set and gains no spin.
        EXPECT_NEAR(body.AngularVelocity().z, type == BodyType::Dynamic ? 0 : -10 * kDegToRad / kStep, 1e-3f);
    }
}

TEST_F(Deep, CastsFindTheNearestColliderOfTheirLayersFarOutInTheWorld) {
    Thing("Around", {499, 0}).Add<SphereCollider3D>(1.0f);
    Thing("Base", {509, 0}).SetLayer(2).Add<CylinderCollider3D>(1.3f, 2).SetTrigger();
    Block("Box", {504, 0}, {2, 2}).SetLocalEuler({0, 0, 45});
    const Ray ray{{499, 0.4f, 0}, kRight};

    // Around holds the ray's start and is passed over.
    const auto hit = Physics3D::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->node().Name(), "Box");
    // The box stands on its corner, which points left at 504 - sqrt(2). At height 0.4 its face is
    // 0.4 further right.
    EXPECT_THAT(hit->point, IsNear(Vec3(504 - std::sqrt(2.0f) + 0.4f, 0.4f, 0), 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(Normalized(Vec3(-1, 1, 0)), 0.02f));
    // The face is about 3.99 away, beyond the length 3.
    EXPECT_FALSE(Physics3D::Raycast(ray, 3));

    const auto swept = Physics3D::SphereCast(ray, 0.1f, 10, LayerBit(2));
    ASSERT_TRUE(swept);
    // The mask leaves out the box, and triggers count: 10 - 1.3 - 0.1 = 8.6.
    EXPECT_NEAR(swept->distance, 8.6f, 2e-3f);
    // The two radii add up to 1.4, so an offset of 1.39 grazes the cylinder and 1.41 misses.
    EXPECT_TRUE(Physics3D::SphereCast({{499, 0, 1.39f}, kRight}, 0.1f, 20, LayerBit(2)));
    EXPECT_FALSE(Physics3D::SphereCast({{499, 0, 1.41f}, kRight}, 0.1f, 20, LayerBit(2)));
}

TEST_F(Deep, ARaySeesABoxThatMovesOnlyThroughA2DBody) {
    Node& level = Node::Create("Level");
    level.Add<Body2D>(BodyType::Kinematic).SetVelocity({0, -10});
    // The box has no depth and no 3D body; the 2D body above it is all that moves it.
    level.AddChild("Background").Add<BoxCollider3D>(Vec3{8, 2, 0});
    EXPECT_TRUE(Physics3D::Raycast({{0, 0, -10}, kForward}));
    Step(50);
    EXPECT_FALSE(Physics3D::Raycast({{0, 0, -10}, kForward}));
    // After one second the box reaches from y = -11 to -9, so this ray must hit it there.
    EXPECT_TRUE(Physics3D::Raycast({{1, -10.5f, -10}, kForward}));
}
