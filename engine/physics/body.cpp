/*
 * Keeps the values a body is given apart from its simulation state, which exists only while the
 * component is enabled. Setters work either way: they check and store the value, then update the
 * state if there is one. Changes of type, mass, material or freedom also drop the library's object
 * through Rebuild. Moves go through the node, whose transform notice tells the simulation, and
 * Current takes in such a move before the state is read.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation.h"

using physics::Accepts;
using physics::BodyState;
using physics::IsUsable;

namespace {

constexpr float kLightest = 1e-4f;

}  // namespace

void Teleport(Node& node, Vec3 position) {
    if (!Accepts(node, IsUsable(position))) return;
    node.SetPosition(position);
    physics::Simulation::NoteTeleport(node);
}

void PhysicsBody::OnEnable() {
    *state = &Home().Add(*this);
}

void PhysicsBody::OnDisable() {
    // Cleared before Remove, so that anything called from there finds the body switched off.
    BodyState* gone = std::exchange(*state, nullptr);
    // A lent velocity is not the body's own and must not outlive the state. ChangeVelocity clears
    // the mark, so a velocity set from code survives being switched off.
    if (gone->velocityLent) values.velocity = {};
    if (gone->spinLent) values.spin = {};
    // Pushes meant for one step would otherwise act when the body is enabled again.
    values.force = values.acceleration = values.angularImpulse = {};
    gone->simulation->Remove(*gone);
}

void PhysicsBody::OnTransformChanged() {
    if (*state) (*state)->simulation->NoteMove(**state);
}

void PhysicsBody::OnParentChanged() {
    if (*state) (*state)->reparented = true;
}

BodyState* PhysicsBody::Current() const {
    if (*state) (*state)->simulation->TakePose(**state);
    return *state;
}

void PhysicsBody::Rebuild() {
    if (*state) (*state)->library.reset();
}

Vec3 PhysicsBody::SimulatedPosition() const {
    const BodyState* body = Current();
    return body ? body->pose.position : node().Position();
}

Quat PhysicsBody::SimulatedRotation() const {
    const BodyState* body = Current();
    return body ? body->pose.rotation : node().Rotation();
}

void PhysicsBody::Place(Vec3 position) {
    if (!Accepts(node(), IsUsable(position))) return;
    // The node moves first, because Current then takes that move in. The lines below must come
    // later to overwrite what it left in the state.
    node().SetPosition(position);
    BodyState* body = Current();
    if (!body) return;
    body->pose.position = body->previous.position = body->shown.position = position;
    // A move planned earlier would otherwise still be made in the next step and undo this one.
    body->plannedPosition.reset();
    body->placed = true;
}

void PhysicsBody::Turn(Quat rotation) {
    if (!Accepts(node(), IsUsable(rotation))) return;
    node().SetRotation(glm::normalize(rotation));
    BodyState* body = Current();
    if (!body) return;
    body->pose.rotation = body->previous.rotation = body->shown.rotation;
    body->plannedRotation.reset();
    body->placed = true;
}

void PhysicsBody::PlanMove(Vec3 position) {
    if (BodyState* body = Current(); body && IsUsable(position)) {
        body->plannedPosition = position;
    } else {
        // Without a state there is no step to wait for, so the node moves at once. An unusable
        // position also comes here, to be refused by Place.
        Place(position);
    }
}

void PhysicsBody::PlanTurn(Quat rotation) {
    if (BodyState* body = Current(); body && IsUsable(rotation)) {
        body->plannedRotation = glm::normalize(rotation);
    } else {
        Turn(rotation);
    }
}

void PhysicsBody::ChangeType(BodyType type) {
    if (std::exchange(values.type, type) == type) return;
    if (type == BodyType::Static) values.velocity = values.spin = {};
    Rebuild();
}

void PhysicsBody::ChangeMass(float mass) {
    if (mass == values.mass || !Accepts(node(), IsUsable(mass))) return;
    // Mass is a divisor in AddImpulse, so 0 or less is raised to the minimum: an impulse of 1 then
    // gives a speed of 10000, not infinity.
    values.mass = std::max(mass, kLightest);
    Rebuild();
}

void PhysicsBody::ChangeMaterial(PhysicsMaterial material) {
    if (values.material == material || !Accepts(node(), IsUsable(material))) return;
    values.material = physics::Tamed(material);
    Rebuild();
}

void PhysicsBody::ChangeFreedom(Vec3 toMove, Vec3 toTurn) {
    if (toMove == values.freeToMove && toTurn == values.freeToTurn) return;
    values.freeToMove = toMove;
    values.freeToTurn = toTurn;
    Rebuild();
}

void PhysicsBody::ChangeVelocity(Vec3 velocity) {
    if (!Accepts(node(), IsUsable(velocity)) || values.type == BodyType::Static) return;
    values.velocity = velocity;
    if (*state) (*state)->velocityLent = false;
}

void PhysicsBody::ChangeSpin(Vec3 spin) {
    if (!Accepts(node(), IsUsable(spin)) || values.type == BodyType::Static) return;
    values.spin = spin;
    if (*state) (*state)->spinLent = false;
}

void PhysicsBody::Assign(float& field, float value) {
    if (Accepts(node(), IsUsable(value))) field = value;
}

void PhysicsBody::Push(Vec3& sum, Vec3 amount) {
    // The check is on the sum, so an amount that is fine by itself is still refused if it would
    // make the total overflow, and the old total stays.
    if (Accepts(node(), IsUsable(sum + amount)) && values.type == BodyType::Dynamic) sum += amount;
}
