/*
 * Supplies the fixture, the listener and the matcher for the physics tests. PhysicsScene is a
 * template over In2D or In3D, so the same test body can build and query either kind of physics.
 * Its makers put a Listener on each node; the world's steps then fill the listeners' logs, and the
 * tests take them out with Heard.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

// The rules that hold in both dimensions are tested once, in the plane z = 0, over these two.
struct In2D {
    using Body = Body2D;
    using Physics = Physics2D;
    using Ball = CircleCollider2D;
    using Box = BoxCollider2D;
    // Drops the depth, so a test can pass one to both kinds.
    static Vec2 V(Vec2 v, float = 0) { return v; }
};

struct In3D {
    using Body = Body3D;
    using Physics = Physics3D;
    using Ball = SphereCollider3D;
    using Box = BoxCollider3D;
    static Vec3 V(Vec2 v, float z = 0) { return WithZ(v, z); }
};

using Dimensions = testing::Types<In2D, In3D>;

/// Writes down the reports that its node gets: "begin Floor", "end Floor", "enter Zone", "exit Zone".
class Listener : public Component {
public:
    // Oldest first. It grows until Heard takes it.
    std::vector<std::string> heard;
    int contactStays = 0;
    int triggerStays = 0;
    // From the latest begin or enter; an enter sets it to zero.
    Vec3 normal;
    // Where the node was when the latest begin or enter arrived.
    Vec3 heardAt;
    std::function<void(Node& other)> onBegin;

private:
    void Note(const std::string& what, Node& other) { heard.push_back(what + " " + other.Name()); }
    // The handler comes last because it may move or destroy nodes; by then the log and both fields
    // are written.
    void Begin(const std::string& what, Node& other, Vec3 towards) {
        Note(what, other);
        normal = towards;
        heardAt = node().Position();
        if (onBegin) onBegin(other);
    }

    // The 2D and 3D callbacks write the same words to the same log, so an expected list holds for
    // both.
    void OnContactBegin(const Contact2D& hit) override { Begin("begin", hit.node, WithZ(hit.normal)); }
    void OnContactStay(const Contact2D&) override { ++contactStays; }
    void OnContactEnd(const Contact2D& hit) override { Note("end", hit.node); }
    void OnTriggerBegin(const Contact2D& hit) override { Begin("enter", hit.node, {}); }
    void OnTriggerStay(const Contact2D&) override { ++triggerStays; }
    void OnTriggerEnd(const Contact2D& hit) override { Note("exit", hit.node); }
    void OnContactBegin3D(const Contact3D& hit) override { Begin("begin", hit.node, hit.normal); }
    void OnContactStay3D(const Contact3D&) override { ++contactStays; }
    void OnContactEnd3D(const Contact3D& hit) override { Note("end", hit.node); }
    void OnTriggerBegin3D(const Contact3D& hit) override { Begin("enter", hit.node, {}); }
    void OnTriggerStay3D(const Contact3D&) override { ++triggerStays; }
    void OnTriggerEnd3D(const Contact3D& hit) override { Note("exit", hit.node); }
};

/// A world with the makers of a few plain things, each of which listens.
template <class D>
class PhysicsScene : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // One frame of this length makes one physics step, which the tests rely on when they count
    // stays. A count of zero or less runs nothing.
    void Step(int count = 1) {
        while (count-- > 0) world.RunFrame(kStep);
    }

    static Node& Thing(std::string name, Vec2 at) {
        Node& node = Node::Create(std::move(name), WithZ(at));
        node.Add<Listener>();
        return node;
    }
    /// Dynamic, of radius 0.5.
    static Node& Ball(std::string name, Vec2 at) {
        Node& node = Thing(std::move(name), at);
        node.Add<typename D::Body>();
        node.Add<typename D::Ball>(0.5f);
        return node;
    }
    /// Without a body.
    static Node& Block(std::string name, Vec2 at, Vec2 size) {
        Node& node = Thing(std::move(name), at);
        // In 3D the depth equals the width, so the floor measures 40 by 1 by 40.
        node.Add<typename D::Box>(D::V(size, size.x));
        return node;
    }
    /// Its top is at y = 0.
    static Node& Floor() { return Block("Floor", {0, -0.5f}, {40, 1}); }
    static Node& Zone(std::string name, Vec2 at, Vec2 size) {
        Node& node = Block(std::move(name), at, size);
        // Found through the common Collider type, so the line serves both dimensions.
        node.Need<Collider>().SetTrigger(true);
        return node;
    }

    static void SwitchGravityOff() { D::Physics::SetGravity({}); }
    // The node must already have its body; a Block gets one only when a test adds it.
    static typename D::Body& BodyOf(Node& node) { return node.Need<typename D::Body>(); }
    static Listener& EarOf(Node& node) { return node.Need<Listener>(); }
    /// What it has heard since the last call.
    static std::vector<std::string> Heard(Node& node) { return std::exchange(EarOf(node).heard, {}); }

    // Googletest builds a new fixture for each test, so no two tests share this object.
    World world;
};

// Measures the distance between the two vectors, not each component, and accepts the tolerance
// itself. A NaN fails, since comparing it is false. The components are printed to explain a
// mismatch.
MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << arg[i] << " ";
    return glm::distance(arg, expected) <= tolerance;
}

using testing::ElementsAre;
using testing::IsEmpty;
