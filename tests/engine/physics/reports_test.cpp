/*
 * Checks which contact and trigger reports reach which node, how often and in what order, in both
 * dimensions. A test sets up an overlap or a landing, steps the world and reads each listener's
 * log. Reading a log empties it, so each check covers only what came after the one before. Since
 * whole lists are compared, a test also proves that nothing else was reported.
 */
#include "engine/core/scenes.h"
#include "tests/engine/physics/scene.h"

template <class D>
using Reports = PhysicsScene<D>;
TYPED_TEST_SUITE(Reports, Dimensions);

TYPED_TEST(Reports, AContactBeginsOnceStaysEachStepAndEndsWithTheNormalAtTheReceiver) {
    Node& floor = this->Floor();
    Node& ball = this->Ball("Ball", {0, 2});
    // Reports must arrive although the listener is disabled.
    this->EarOf(ball).SetEnabled(false);
    this->Step(100);
    EXPECT_THAT(this->Heard(ball), ElementsAre("begin Floor"));
    EXPECT_THAT(this->Heard(floor), ElementsAre("begin Ball"));
    // The normal points towards the receiver, so the two sides get opposite ones.
    EXPECT_THAT(this->EarOf(ball).normal, IsNear(kUp, 1e-3f));
    EXPECT_THAT(this->EarOf(floor).normal, IsNear(-kUp, 1e-3f));

    this->EarOf(floor).contactStays = 0;
    this->Step(300);
    // One stay for each step, even after the ball has long come to rest.
    EXPECT_EQ(this->EarOf(floor).contactStays, 300);

    this->BodyOf(ball).SetVelocity(TypeParam::V({0, 5}));
    this->Step(3);
    EXPECT_THAT(this->Heard(ball), ElementsAre("end Floor"));
    EXPECT_THAT(this->Heard(floor), ElementsAre("end Ball"));
}

TYPED_TEST(Reports, EachColliderOfABodyIsReportedToItsOwnNodeAndTheBodys) {
    Node& floor = this->Floor();
    Node& table = this->Thing("Table", {0, 0.6f});
    Node& left = this->Block("Left", {-1, 0.6f}, {0.5f, 1});
    Node& right = this->Block("Right", {1, 0.6f}, {0.5f, 1});
    left.SetParent(&table);
    right.SetParent(&table);
    this->Step(5);
    // A parent without a body gives its colliders none, and nothing falls yet.
    EXPECT_EQ(left.Need<typename TypeParam::Box>().Body(), nullptr);

    auto& body = table.Add<typename TypeParam::Body>();
    // The colliders join the new body at once, without a step.
    EXPECT_EQ(left.Need<typename TypeParam::Box>().Body(), &body);
    this->Step(100);
    // The floor is told the nodes of the colliders, not the node that owns the body.
    EXPECT_THAT(this->Heard(floor), testing::UnorderedElementsAre("begin Left", "begin Right"));
    EXPECT_THAT(this->Heard(left), ElementsAre("begin Floor"));
    // The table hears of both contacts because each of its colliders touches the floor.
    EXPECT_THAT(this->Heard(table), ElementsAre("begin Floor", "begin Floor"));
    EXPECT_THAT(table.Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));
}

TYPED_TEST(Reports, TriggersComeFirstAndAreJudgedAfterTheStepByExactShape) {
    this->SwitchGravityOff();
    this->Zone("Zone", {0, 0}, {2, 2});
    // The corner of the zone is at (1, 1), and 0.36 * sqrt(2) = 0.509 is just more than the radius
    // 0.5.
    Node& ball = this->Ball("Ball", {1.36f, 1.36f});  // inside the bounds, 0.009 off the corner
    this->Step(2);
    EXPECT_THAT(this->Heard(ball), IsEmpty());

    // Its lower face is at 1.85 and the ball's top at 1.86, so they touch from the start.
    this->Block("Wall", {1.36f, 2.35f}, {4, 1});
    this->BodyOf(ball).SetVelocity(TypeParam::V({-2, 0}));
    this->Step();
    // Only the move of this step, 0.04 to the left, brings the ball into the zone. Testing before
    // the move would report it one step late.
    EXPECT_THAT(this->Heard(ball), ElementsAre("enter Zone", "begin Wall"));
    this->Step(4);
    EXPECT_EQ(this->EarOf(ball).triggerStays, 4);
}

TYPED_TEST(Reports, TriggersMeetTriggersAndSwitchingToSolidBeginsAnew) {
    this->SwitchGravityOff();
    this->Zone("Zone", {0, 0}, {2, 2});
    // Its top is at -0.4, so the ball reaches 0.1 into it and would be pushed out if it were
    // solid.
    Node& finish = this->Block("Finish", {0, -0.9f}, {2, 1});
    Node& ball = this->Ball("Ball", {0, 0});
    ball.Need<Collider>().SetTrigger(true);
    this->Step(2);
    EXPECT_THAT(this->Heard(ball), ElementsAre("enter Zone", "enter Finish"));
    EXPECT_EQ(ball.Position(), Vec3());
    ball.Need<Collider>().SetTrigger(false);
    this->Step();
    // The change to solid starts a contact without an exit for the overlap before it.
    EXPECT_THAT(this->Heard(finish), ElementsAre("enter Ball", "begin Ball"));
}

TYPED_TEST(Reports, APauseInsideATriggerKeepsTheOverlapAndTheContact) {
    this->Floor();
    this->Zone("Zone", {0, 1}, {2, 2});
    Node& ball = this->Ball("Ball", {0, 0.5f});
    this->Step(20);
    EXPECT_THAT(this->Heard(ball), ElementsAre("enter Zone", "begin Floor"));
    // Passes through the three types and back to Dynamic. None of the changes may end or restart
    // what the ball is touching.
    for (const BodyType type : {BodyType::Static, BodyType::Dynamic, BodyType::Kinematic, BodyType::Dynamic}) {
        this->BodyOf(ball).SetType(type);
        this->Step(5);
        EXPECT_THAT(this->Heard(ball), IsEmpty());
    }
    // Becoming static drops the velocity just set.
    this->BodyOf(ball).SetVelocity(TypeParam::V({3, 0})).SetType(BodyType::Static);
    EXPECT_EQ(this->BodyOf(ball).Velocity().x, 0);
}

TYPED_TEST(Reports, OnlyAnOrdinaryMoveEndsAnOverlapWithAnExit) {
    // Each change is paired with all that the zone hears, the first enter included. Moving away or
    // to a layer that does not meet the zone gives an exit; teleporting, disabling, deactivating
    // and destroying give none. Deactivating and activating again gives a second enter, while a
    // teleport within the zone does not.
    const std::pair<std::function<void(Node&)>, std::vector<std::string>> cases[] = {
        {[](Node& ball) {
             ball.SetPosition({9, 0, 0});
         },
         {"enter Ball", "exit Ball"}},
        {[](Node& ball) { ball.SetLayer(3); }, {"enter Ball", "exit Ball"}},
        {[](Node& ball) {
             Teleport(ball, {9, 0, 0});
         },
         {"enter Ball"}},
        {[](Node& ball) {
             Teleport(ball, {0.5f, 0, 0});
         },
         {"enter Ball"}},
        {[](Node& ball) { ball.Need<Collider>().SetEnabled(false); }, {"enter Ball"}},
        {[](Node& ball) { ball.SetActive(false).SetActive(true); }, {"enter Ball", "enter Ball"}},
        {[](Node& ball) { ball.Destroy(); }, {"enter Ball"}},
    };
    this->SwitchGravityOff();
    TypeParam::Physics::SetLayersMeet(0, 3, false);
    Node& zone = this->Zone("Zone", {0, 0}, {2, 2});
    for (const auto& [change, expected] : cases) {
        const Ref<Node> ball = this->Ball("Ball", {0, 0});
        this->Step(2);
        change(*ball);
        this->Step(3);
        EXPECT_EQ(this->Heard(zone), expected);
        // The reference is empty if the change destroyed the ball. An exit caused here would show
        // up in the list of the next case.
        if (ball) ball->DestroyNow();
    }
}

TYPED_TEST(Reports, AThousandEntersAndExitsLeaveACountOfZero) {
    this->SwitchGravityOff();
    Node& zone = this->Zone("Zone", {0, 0}, {1, 100});
    std::vector<Node*> balls;
    balls.reserve(50);
    // Rows 1.5 apart keep balls of diameter 1 from touching each other, and the small shift in x
    // staggers their arrival.
    for (int i = 0; i < 50; ++i) balls.push_back(&this->Ball("Ball", {-2 - 0.01f * i, 1.5f * i - 37}));
    for (int pass = 0; pass < 20; ++pass) {
        for (Node* ball : balls) this->BodyOf(*ball).SetVelocity(TypeParam::V({pass % 2 ? -25 : 25, 0}));
        // Ten steps at speed 25 cover 5 units, enough to cross the zone completely. 50 balls in 20
        // passes give 1000 enters and 1000 exits.
        this->Step(10);
    }
    const auto heard = this->Heard(zone);
    EXPECT_EQ(std::ranges::count(heard, "enter Ball"), 1000);
    EXPECT_EQ(std::ranges::count(heard, "exit Ball"), 1000);
}

TYPED_TEST(Reports, AHandlerMayDestroyCreateAndReparentBodies) {
    Node& floor = this->Floor();
    Node& shelf = Node::Create("Shelf", {3, 3, 0}).SetLocalEuler({0, 0, 30});
    const Ref<Node> balls[] = {this->Ball("A", {-4, 1}), this->Ball("B", {0, 1}), this->Ball("C", {4, 1})};
    Ref<Node> survivor;
    Ref<Node> made;
    this->EarOf(floor).onBegin = [&](Node& other) {
        // Made lands on the floor too and must not start this again.
        if (survivor) return;
        survivor = other;
        // The balls fall side by side from one height, so contacts of the other two can be waiting
        // while they are destroyed. The floor's log below must not mention them.
        for (const Ref<Node>& ball : balls) {
            if (ball != survivor) ball->DestroyNow();
        }
        other.SetParent(&shelf);
        made = this->Ball("Made", {8, 1});
        TypeParam::Physics::SetGravity(TypeParam::V({0, -20}));
    };
    this->Step(100);
    // Which ball is reported first is left open, so its name is taken from the survivor.
    EXPECT_THAT(this->Heard(floor), ElementsAre("begin " + survivor->Name(), "begin Made"));
    EXPECT_THAT(this->Heard(*survivor), ElementsAre("begin Floor"));
    // The new parent is raised and tilted, yet the ball still rests on the floor in world space.
    EXPECT_NEAR(survivor->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(made->Position().y, 0.5f, 0.02f);
}

TYPED_TEST(Reports, TheLayerMatrixFiltersSolidsAndOutlivesTheScene) {
    if constexpr (std::is_same_v<typename TypeParam::Physics, Physics3D>) {
        // An empty mask leaves layer 5 nothing to meet.
        TypeParam::Physics::SetLayerMeetsOnly(5, 0);
    } else {
        TypeParam::Physics::SetLayersMeet(5, 0, false);
    }
    TypeParam::Physics::SetGravity(TypeParam::V({0, -5}));
    Ref<Node> ghost;
    Scenes::Register("Drop", [&] {
        this->Floor();
        ghost = this->Ball("Ghost", {0, 1}).SetLayer(5);
    });
    for (const int layer : {5, 0}) {
        Scenes::Load("Drop");
        this->Step(5);
        // After five steps the ball is still in the air, so the layer changes before it can touch
        // the floor.
        ghost->SetLayer(layer);
        this->Step(60);
        EXPECT_EQ(this->Heard(*ghost).empty(), layer == 5);
        // Without contact, 1.3 s at gravity 5 takes the ball to about y = -3.2, well below the
        // floor.
        EXPECT_EQ(ghost->Position().y < -1, layer == 5);
    }
    // Gravity was set before the first of the two loads and must have survived both.
    EXPECT_EQ(TypeParam::Physics::Gravity().y, -5);
}
