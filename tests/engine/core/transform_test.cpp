/*
 * Checks the conventions for rotations and the arithmetic of nested nodes: which way angles turn,
 * how a child follows its parents, and what reparenting preserves. The rotation tests work on
 * plain values. The node tests share a parent at (10, 0, 0), turned by 90 degrees about z and
 * doubled in size, with a child one unit along its x axis, so the child stands at (10, 2, 0).
 */
#include <gmock/gmock.h>

#include "engine/core/world.h"

namespace {

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3f;
}

TEST(Rotations, AnglesTurnTheAgreedWayInTheAgreedOrder) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(1, 0, 0));
    EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(0, 1, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(0, -1, 0));
    // z turns right to up, x turns that to forward, y turns that to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(1, 0, 0));
    // z turns up to left, x leaves that alone, and y turns left to forward.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kUp, IsNear(0, 0, 1));
}

TEST(Rotations, AnglesReadFromARotationGiveItBackAlsoAtThePoles) {
    // Angles read from a rotation come back between 0 and 360, so -30 returns as 330.
    EXPECT_THAT(ToEuler(FromEuler({-30, 200, -10})), IsNear(330, 200, 350));
    for (const Vec3 angles : {Vec3{90, 40, 10}, {-90, 40, 10}, {89.9f, 300, 20}, {170, 20, 30}, {0, 180, 0}}) {
        const Quat rotation = FromEuler(angles);
        // At the poles several sets of angles mean one rotation, so the rotations are compared and
        // not the angles. The sign is dropped because a quaternion and its negative turn alike.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5f) << angles.x;
    }
}

TEST(Rotations, LookingBearsAnyDirection) {
    // Straight up and down are the hard cases, where the direction is parallel to the up axis.
    for (const Vec3 direction : {Vec3{3, 1, -2}, kUp, -kUp, -kForward}) {
        const Vec3 unit = Normalized(direction);
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(unit.x, unit.y, unit.z));
    }
    EXPECT_TRUE(IsFinite(LookRotation({})));
}

class Transforms : public testing::Test {
protected:
    World world;
    Node& parent = Node::Create("Parent", {10, 0, 0}).SetLocalEuler({0, 0, 90}).SetLocalScale(2);
    Node& child = parent.AddChild("Child", {1, 0, 0});
};

TEST_F(Transforms, DescendantsFollowEveryChangeAboveThem) {
    const Node& grandchild = child.AddChild("Grandchild", {0, 1, 0});
    // In the parent's space the point is (1, 1, 0); doubled and turned it becomes (-2, 2, 0), and
    // the parent's place makes that (8, 2, 0). Reading it before the change below also shows that
    // no old position is kept.
    EXPECT_THAT(grandchild.Position(), IsNear(8, 2, 0));
    parent.Translate({0, 0, 5}).SetLocalScale(1);
    EXPECT_THAT(grandchild.Position(), IsNear(9, 1, 5));
    EXPECT_THAT(grandchild.ToLocal(grandchild.ToWorld({1, 2, 3})), IsNear(1, 2, 3));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(10, 2, 0));
    EXPECT_THAT(child.LocalEuler(), IsNear(0, 0, 90));
    EXPECT_THAT(child.LocalScale(), IsNear(2, 2, 2));
    child.SetParent(&parent, Keep::Local);
    // The local (10, 2, 0) is now taken as it stands: doubled and turned it is (-4, 20, 0), plus
    // the parent's 10.
    EXPECT_THAT(child.Position(), IsNear(6, 20, 0));
    // A node cannot go under its own descendant, which would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::exception);
}

TEST_F(Transforms, AnAngleThatWasSetReadsBackExactly) {
    EXPECT_EQ(child.SetLocalEuler({0, -90, 720}).LocalEuler(), Vec3(0, -90, 720));
    EXPECT_EQ(child.SetEuler({0, 0, -45}).Euler(), Vec3(0, 0, -45));
    // The world angle of -45 less the parent's 90 is -135, read as 225.
    EXPECT_THAT(child.LocalEuler(), IsNear(0, 0, 225));
    parent.Rotate({0, 0, 90});
    // Once the parent turns, the angle that was set no longer holds and is worked out anew: 180
    // and 225 make 405, which is 45.
    EXPECT_THAT(child.Euler(), IsNear(0, 0, 45));
}

TEST_F(Transforms, NoValueThatIsNotFiniteGetsIn) {
    child.SetLocalPosition({NAN, 0, 0}).SetLocalScale(kInfinity);
    EXPECT_THAT(Errors::Take(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("Parent/Child"))));
    // Both refused values left the child as it was.
    EXPECT_THAT(child.Position(), IsNear(10, 2, 0));

    // With a scale of zero the guest's world pose has no exact local counterpart, and a plain
    // division would give infinities.
    parent.SetLocalScale(0);
    Node& guest = Node::Create("Guest", {1, 2, 3});
    guest.SetParent(&parent);
    EXPECT_TRUE(IsFinite(guest.LocalPosition()) && IsFinite(guest.LocalScale()));
}

}  // namespace
