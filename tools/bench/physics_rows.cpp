/*
 * Measures what the engine's nodes cost on top of Box2D and Bullet. A row sets up matching bodies
 * in a World and in the bare library, and Compare steps the two in turn and returns the ratio of
 * their times along with the engine's heap allocations. The ratio means something only while both
 * sides agree in shapes, masses, friction and step, so a change to one scene has to be made in the
 * other as well.
 */
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "tools/bench/bench.h"

// Each row builds one scene twice: of nodes, and in the bare library. Nothing sleeps in either.
namespace bench {
namespace {

// Both sides advance by this much at a time. A frame has to contain exactly one physics step, or
// the ratio would compare different amounts of work.
constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;
constexpr double kBudget = 1.3;

/// Counts what touches it, as a drop of water does.
class TouchCounter : public Component {
    // The bare scenes have no contact listener, so the cost of these calls counts as the engine's.
    void OnContactBegin(const Contact2D&) override { ++touching; }
    void OnContactEnd(const Contact2D&) override { --touching; }
    void OnContactBegin3D(const Contact3D&) override { ++touching; }
    void OnContactEnd3D(const Contact3D&) override { --touching; }

    int touching = 0;
};

/// Takes turns between the two, so that both meet the same load on the machine.
Figures Compare(World& world, const std::function<void()>& bareStep) {
    constexpr int kSettlingSteps = 300;
    constexpr int kRounds = 100;
    constexpr int kStepsInRound = 10;
    const auto frame = [&world] { world.RunFrame(kStep); };
    // Times the steps as one batch and divides, so that reading the clock weighs little on a
    // single step.
    const auto secondsEach = [](int steps, const auto& step) {
        return SecondsOnce([&] {
                   for (int i = 0; i < steps; ++i) step();
               }) /
               steps;
    };
    // Six simulated seconds on each side, with the times thrown away: bodies come to rest and
    // buffers grow before anything is recorded.
    secondsEach(kSettlingSteps, frame);
    secondsEach(kSettlingSteps, bareStep);

    std::vector<double> ours;
    std::vector<double> bare;
    long allocations = 0;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(secondsEach(kStepsInRound, frame));
        bare.push_back(secondsEach(kStepsInRound, bareStep));
        // Allocations are counted in an extra frame outside the timed batches. The bare step after
        // it keeps both scenes at the same number of steps.
        const long before = Allocations();
        frame();
        allocations += Allocations() - before;
        bareStep();
    }
    // The 25th smallest of 100 rounds, which interruptions by other work on the machine affect
    // less than they would the mean.
    const double ourTime = Percentile(ours, 0.25);
    const double bareTime = Percentile(bare, 0.25);
    return {{"a step in the bare library", bareTime * 1e6, "µs"},
            {"a frame with one step, against that", ourTime / bareTime, "times", kBudget},
            {"heap allocations in such a frame", static_cast<double>(allocations) / kRounds, "", 0}};
}

Figures CirclesInACup() {
    constexpr int kCircles = 200;
    constexpr int kInRow = 10;
    constexpr float kRadius = 0.06f;
    constexpr float kMass = 0.02f;
    // Opposite corners of the floor and the two sides, which leave an inner width of 1.6.
    const Rect walls[] = {{{-1, -0.2f}, {1, 0}}, {{-1, 0}, {-0.8f, 5}}, {{0.8f, 0}, {1, 5}}};

    World world;
    b2World bare({0, kGravity});
    // Sleeping bodies are left out of the solver, which would make the bare steps far too cheap to
    // compare with.
    bare.SetAllowSleeping(false);
    for (const Rect& wall : walls) {
        Node::Create("Wall", WithZ(wall.Center())).Add<BoxCollider2D>(wall.Size());

        b2BodyDef body;
        body.position = {wall.Center().x, wall.Center().y};
        b2PolygonShape box;
        // Box2D takes half the width and height, while the node's collider above is given the full
        // size.
        box.SetAsBox(wall.Width() / 2, wall.Height() / 2);
        bare.CreateBody(&body)->CreateFixture(&box, 0)->SetFriction(PhysicsMaterial{}.friction);
    }
    for (int i = 0; i < kCircles; ++i) {
        const int row = i / kInRow;
        // Circle 23 is in row 2, column 3, at x = -0.7 + 0.42 + 0.1 = -0.18 and y = 0.4. The
        // spacing of 0.14 is more than the diameter of 0.12, so none overlap at the start, and the
        // shift by row avoids straight columns.
        const Vec2 at{-0.7f + 0.14f * (i % kInRow) + 0.05f * (row % 3), 0.1f + 0.15f * row};
        Node& drop = Node::Create("Drop", WithZ(at));
        drop.Add<Body2D>().SetMass(kMass).SetAngularDrag(0);
        drop.Add<CircleCollider2D>(kRadius);
        drop.Add<TouchCounter>();

        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.position = {at.x, at.y};
        b2CircleShape circle;
        circle.m_radius = kRadius;
        // Box2D works out the mass from density and area, so the mass is divided by the area: 0.02
        // / 0.0113 is about 1.77.
        bare.CreateBody(&body)
            ->CreateFixture(&circle, kMass / (kPi * kRadius * kRadius))
            ->SetFriction(PhysicsMaterial{}.friction);
    }
    // The last two arguments are the velocity and position iterations, which weigh directly on the
    // time of a step.
    return Compare(world, [&bare] { bare.Step(kStep, 8, 3); });
}

Figures StackedBoxes() {
    constexpr int kStacks = 20;
    constexpr int kInStack = 5;
    constexpr float kFriction = 0.6f;

    World world;
    // Bullet takes half sizes too: this is the floor of 100 by 1 by 100 whose top lies at y = 0.
    btBoxShape floorShape({50, 0.5f, 50});
    btBoxShape boxShape({0.5f, 0.5f, 0.5f});
    // Bullet's world keeps pointers to the bodies, and a deque does not move its elements as it
    // grows at the end. Declared before the world, the bodies are also destroyed after it.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bare(&dispatcher, &broadphase, &solver, &configuration);
    bare.setGravity({0, kGravity, 0});
    const auto addBare = [&](btBoxShape& shape, float mass, Vec3 at) {
        btVector3 inertia;
        // A mass of 0, as for the floor, gives no inertia and makes the body static.
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo body(mass, nullptr, &shape, inertia);
        body.m_startWorldTransform.setOrigin({at.x, at.y, at.z});
        body.m_friction = kFriction;
        bodies.emplace_back(body).setActivationState(DISABLE_DEACTIVATION);
        bare.addRigidBody(&bodies.back());
    };

    Node::Create("Floor", {0, -0.5f, 0}).Add<BoxCollider3D>(Vec3{100, 1, 100});
    addBare(floorShape, 0, {0, -0.5f, 0});
    for (int stack = 0; stack < kStacks; ++stack) {
        for (int level = 0; level < kInStack; ++level) {
            // Stacks stand 2 apart, from x = -20 to 18, so boxes one unit wide never touch a
            // neighbouring stack. Centres rise from 0.5 to 4.5, each box resting on the one below.
            const Vec3 at{2 * stack - kStacks, 0.5f + level, 0};
            Node& box = Node::Create("Box", at);
            box.Add<Body3D>();
            box.Add<BoxCollider3D>();
            box.Add<TouchCounter>();
            addBare(boxShape, 1, at);
        }
    }
    // With 0 substeps Bullet takes the given time as one single step, instead of dividing it into
    // fixed ones.
    Figures figures = Compare(world, [&bare] { bare.stepSimulation(kStep, 0); });
    // The last root is the top box of the last stack, which began at 4.5 and must still be above
    // 4. A collapse throws, because the times would then belong to a different scene.
    Require(Node::Roots().back()->Position().y > kInStack - 1, "the stacks must still stand");
    return figures;
}

const Row kRows[] = {
    {Row::Section::Physics, "circles_in_a_cup", CirclesInACup},
    {Row::Section::Physics, "stacked_boxes", StackedBoxes},
};

}  // namespace
}  // namespace bench
