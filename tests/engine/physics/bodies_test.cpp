/*
 * Drives dynamic, kinematic and bodiless nodes through the world and checks the poses and
 * velocities that come out. Each test is written once over TypeParam, which supplies the body,
 * collider and vector types of the plane or of space. A test places nodes, changes them through
 * the body or through the transform, steps the world, then reads both sides to see that they
 * agree. Speeds are per second and a step is 0.02 s, so speed 1 shows as 0.02 a step.
 */
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "tests/engine/physics/scene.h"

namespace {

/// Notes where its node is when the fixed callback comes.
class FixedWatcher : public Component {
public:
    std::vector<float> xs;

private:
    void FixedUpdate() override { xs.push_back(node().Position().x); }
};

}  // namespace

template <class D>
using Bodies = PhysicsScene<D>;
// Each TYPED_TEST here runs once for In2D and once for In3D. The base class depends on the type
// parameter, so its members can only be reached through this->.
TYPED_TEST_SUITE(Bodies, Dimensions);

TYPED_TEST(Bodies, ForcesLastOneStepAndDragSlowsWithOrWithoutACollider) {
    this->SwitchGravityOff();
    for (const bool solid : {true, false}) {
        Node& ball = this->Ball("Ball", {0, solid ? 0 : 5});
        ball.Need<Collider>().SetEnabled(solid);
        auto& body = this->BodyOf(ball).SetMass(2);
        // Force 100 on mass 2 gives 50, and the acceleration gives 100 whatever the mass: 150 over
        // one step of 0.02 s makes speed 3. If either lasted, the four later steps would add to
        // it.
        body.AddForce(TypeParam::V({100, 0}));
        body.AddAcceleration(TypeParam::V({100, 0}));
        this->Step(5);
        EXPECT_NEAR(body.Velocity().x, 3, 1e-4f);
        EXPECT_NEAR(ball.Position().x, 0.3f, 1e-4f);
        body.AddImpulse(TypeParam::V({2, 0}));
        // The impulse adds 2 / 2 = 1 to speed 3, and drag then divides instead of subtracting: 4 /
        // (1 + 50 * 0.02) = 2.
        body.SetDrag(50);
        this->Step();
        EXPECT_NEAR(body.Velocity().x, 2, 1e-4f);
    }
}

TYPED_TEST(Bodies, AFastBallStopsAtAThinWallAndBouncesByTheLargerBounce) {
    this->SwitchGravityOff();
    this->Block("Wall", {5, 0}, {0.16f, 4});
    Node& ball = this->Ball("Ball", {0, 0});
    ball.Need<typename TypeParam::Ball>().SetRadius(0.1f).SetMaterial({.friction = 0, .bounciness = 0.5f});
    // The ball covers 0.8 a step, yet it touches the wall only with its centre between 4.82 and
    // 5.18. Without a sweep it would jump from 4.8 to 5.6 and miss.
    this->BodyOf(ball).SetVelocity(TypeParam::V({40, 0}));
    this->Step(12);
    EXPECT_THAT(this->Heard(ball), ElementsAre("begin Wall", "end Wall"));
    EXPECT_NEAR(this->BodyOf(ball).Velocity().x, -20, 0.1f);
}

TYPED_TEST(Bodies, APlatformCarriesABoxOnlyByAPhysicsMove) {
    for (const bool physicsMove : {true, false}) {
        Node& platform = this->Block("Platform", {0, -0.5f}, {8, 1});
        auto& deck = platform.Add<typename TypeParam::Body>(BodyType::Kinematic).SetMaterial({.friction = 1});
        Node& box = this->Block("Box", {0, 0.5f}, {1, 1});
        box.Add<typename TypeParam::Body>();
        this->Step(20);
        for (int step = 1; step <= 100; ++step) {
            const auto to = TypeParam::V({step / 100.0f, -0.5f});
            // MoveTo reaches the target with a velocity, here 0.01 a step or 0.5 a second, which
            // friction hands on to the box. SetPosition shifts the deck without one, so the box
            // stays near x = 0.
            physicsMove ? deck.MoveTo(to) : deck.SetPosition(to);
            this->Step();
        }
        this->Step(30);
        EXPECT_EQ(platform.Position().x, 1);
        // The last target has been reached, so the velocity that MoveTo lent the deck must be gone
        // again.
        EXPECT_EQ(deck.Velocity().x, 0);
        EXPECT_NEAR(box.Position().x, physicsMove ? 1 : 0, 0.05f);
        EXPECT_THAT(this->Heard(box), ElementsAre("begin Platform"));
        // The next round builds at the same place, so both must be gone at once.
        platform.DestroyNow();
        box.DestroyNow();
    }
}

TYPED_TEST(Bodies, ADynamicBodyKeepsItsVelocityThroughEveryKindOfMove) {
    this->SwitchGravityOff();
    Node& ball = this->Ball("Ball", {0, 0});
    auto& body = this->BodyOf(ball).SetVelocity(TypeParam::V({0, -1}));
    body.MoveTo(TypeParam::V({3, 0}));
    this->Step();
    // The move sets x to 3 and the velocity still acts in the same step: y = -1 * 0.02.
    EXPECT_THAT(ball.Position(), IsNear(Vec3(3, -0.02f, 0), 1e-5f));
    ball.SetPosition({7, 0, 0});
    // The body sees a change of the transform before any step has run.
    EXPECT_EQ(body.Position().x, 7);
    body.MoveTo(TypeParam::V({3, 0}));
    // Teleport cancels the move still waiting for the next step; otherwise the ball would end at x
    // = 3.
    body.Teleport(TypeParam::V({9, 0}));
    this->Step();
    EXPECT_THAT(ball.Position(), IsNear(Vec3(9, -0.02f, 0), 1e-5f));
    EXPECT_EQ(body.Velocity(), TypeParam::V({0, -1}));
}

TYPED_TEST(Bodies, AChildKeepsItsPoseUnderASimulatedParentAndIsCarriedByCode) {
    this->SwitchGravityOff();
    Node& child = this->Ball("Child", {2, 0});  // made first, so shown before its parent
    Node& parent = Node::Create("Parent");
    parent.Add<typename TypeParam::Body>(BodyType::Kinematic).SetVelocity(TypeParam::V({0, -3}));
    child.SetParent(&parent);
    this->BodyOf(child).SetVelocity(TypeParam::V({1, 0}));
    this->Step(50);
    // 50 steps are one second. The parent sinks by 3 but the child, which has a body of its own,
    // keeps y = 0.
    EXPECT_THAT(parent.Position(), IsNear(Vec3(0, -3, 0), 1e-3f));
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0), 1e-3f));

    // A move by code does carry the child, so it gains 10 in y while its own velocity takes x from
    // 3 to 4.
    parent.Translate({0, 10, 0});
    this->Step(50);
    EXPECT_THAT(child.Position(), IsNear(Vec3(4, 10, 0), 1e-3f));
}

TYPED_TEST(Bodies, InterpolationIsSmoothAndCostsTheBodyNothing) {
    this->SwitchGravityOff();
    Node& cart = Node::Create("Cart");
    Node& ball = this->Ball("Ball", {0, 0});
    ball.SetParent(&cart);
    auto& body = this->BodyOf(ball).SetInterpolated().SetVelocity(TypeParam::V({6, 0}));
    const auto& watcher = ball.Add<FixedWatcher>();
    this->world.RunFor(0.1f);
    for (int frame = 0; frame < 54; ++frame) {
        // None of these may pull the body back to where it is drawn.
        ball.SetLocalEuler({0, 0, frame * 3.0f}).SetLocalScale(1 + frame * 0.01f);
        cart.Translate({0, 0.1f, 0});
        const float before = ball.Position().x;
        // Speed 6 must show as 0.1 a frame. The body itself advances 0.12 a step, so frames and
        // steps do not line up and the drawn position has to be blended.
        this->world.RunFrame();
        ASSERT_NEAR(ball.Position().x - before, 0.1f, 1e-3f);
    }
    // In the fixed callback the node must stand where the body really is, a multiple of 0.12, and
    // not where it was last drawn.
    for (size_t step = 0; step < watcher.xs.size(); ++step) ASSERT_NEAR(watcher.xs[step], step * 0.12f, 1e-3f);
    EXPECT_NEAR(body.Position().y, 5.4f, 1e-3f);

    body.SetPosition(TypeParam::V({-50, 0}));
    // A position set by code is shown at once. Blending from the old place would leave the ball
    // far from -50 in so short a frame.
    this->world.RunFrame(0.001f);
    EXPECT_NEAR(ball.Position().x, -50, 0.01f);
}

TYPED_TEST(Bodies, AColliderWithoutABodyFollowsItsTransformChainAndScale) {
    Node& stand = Node::Create("Stand");
    Node& slab = this->Block("Slab", {0, 0}, {2, 1});
    slab.SetParent(&stand);
    Node& ball = this->Ball("Ball", {10, 6}).SetLocalScale({1, 2, 1});
    this->Step(2);
    stand.SetPosition({10, 0, 0}).SetLocalScale({-1, 3, 1});
    this->Step(100);
    // The stand's scale makes the slab 3 high, so its top is at 1.5. The ball's radius follows its
    // largest scale, 0.5 * 2 = 1.
    EXPECT_NEAR(ball.Position().y, 1.5f + 1, 0.02f);

    slab.Need<typename TypeParam::Box>().SetSize(TypeParam::V({2, 0.5f}, 2));
    this->Step(100);
    // The new height 0.5 is scaled by 3 as well, which puts the top at 0.75.
    EXPECT_NEAR(ball.Position().y, 0.75f + 1, 0.02f);
    // With zero scale both shapes have no size left, and the solver must still not produce NaN or
    // infinity.
    stand.SetLocalScale(0);
    ball.SetLocalScale(0);
    this->Step(5);
    EXPECT_TRUE(IsFinite(this->BodyOf(ball).Velocity()));
}

TYPED_TEST(Bodies, ACopyHasTheSettingsAndALifeOfItsOwn) {
    this->Floor();
    Node& ball = this->Ball("Ball", {0, 0.5f});
    this->BodyOf(ball).SetMass(3);
    this->Step(10);
    Node& copy = ball.Copy({.position = Vec3{5, 2, 0}});
    // The original goes before the copy has made a step, so the copy cannot lean on its body or
    // collider.
    ball.DestroyNow();
    this->Step(100);
    EXPECT_EQ(this->BodyOf(copy).Mass(), 3);
    EXPECT_THAT(copy.Position(), IsNear(Vec3(5, 0.5f, 0), 0.02f));
}

TYPED_TEST(Bodies, AValueThatIsNotFiniteIsRefusedWithTheNodesName) {
    this->Floor();
    Node& ball = this->Ball("Shield", {0, 0.5f});
    auto& body = this->BodyOf(ball);
    auto& collider = ball.Need<typename TypeParam::Ball>();
    for (const float bad : {std::nanf(""), kInfinity}) {
        const auto v = TypeParam::V({bad, 0});
        // Each call must leave one error that names the node. The cast from a single number builds
        // a float in the plane and a vector in space.
        const std::function<void()> attempts[] = {
            [&] { body.SetVelocity(v); },
            [&] { body.AddForce(v); },
            [&] { body.AddImpulse(v); },
            [&] { body.SetPosition(v); },
            [&] { body.MoveTo(v); },
            [&] { body.Teleport(v); },
            [&] { body.SetMass(bad); },
            [&] { body.SetDrag(bad); },
            [&] { body.SetAngularVelocity(decltype(body.AngularVelocity())(bad)); },
            [&] { collider.SetRadius(bad); },
            [&] { collider.SetCenter(v); },
            [&] { collider.SetMaterial({.friction = bad}); },
            [&] { ball.Add<typename TypeParam::Ball>(bad); },
        };
        for (const auto& attempt : attempts) {
            attempt();
            // A step follows each attempt, so that a bad value which slipped in would reach the
            // simulation and spoil the final position.
            this->Step();
            EXPECT_THAT(Errors::Take(), ElementsAre(testing::HasSubstr("Shield")));
        }
    }
    EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));
}

TYPED_TEST(Bodies, TwoRunsWithOneSeedEndInTheSamePosesBitForBit) {
    const auto run = [this] {
        std::vector<Node*> things;
        // The frame number gives the second run a scene name of its own.
        Scenes::Register(fmt::format("Heap {}", Time::Frame()), [&] {
            Random random(7);
            this->Floor();
            for (int i = 0; i < 40; ++i) {
                const Vec2 at{random.Range(-1.0f, 1.0f), 1 + i * 1.1f};
                things.push_back(i % 2 ? &this->Ball("Ball", at) : &this->Block("Box", at, {0.8f, 0.6f}));
                // A ball comes with a body already and a box does not, hence GetOrAdd.
                things.back()->template GetOrAdd<typename TypeParam::Body>();
            }
        });
        Scenes::Load(Scenes::CurrentPosition() + 1);
        this->Step(250);
        std::vector<Mat4> poses;
        poses.reserve(things.size());
        for (const Node* thing : things) poses.push_back(thing->WorldMatrix());
        return poses;
    };
    const auto first = run();
    // The last thing starts at 1 + 39 * 1.1 = 43.9, so this proves that the heap really fell
    // before poses are compared.
    EXPECT_LT(first.back()[3].y, 20);
    // The comparison has no tolerance: a single differing bit in one matrix fails it.
    EXPECT_TRUE(run() == first);
}
