/*
 * Carries bodies into Bullet and back around each step. A Solids turns a body's solid colliders
 * into one rigid body; its Push writes pose, velocities and forces, SolidWorld::Step solves, and
 * Pull reads back what came of a dynamic body. Within the step, PrepareContacts runs after Bullet
 * has found the contacts and before it solves them; TouchPairs then enters the ones that count in
 * the pair table. Contacts find their colliders through each rigid body's user pointer, which
 * leads to its Solids. A Solids leaves the world in its destructor, so it must go before the world
 * does.
 */
#include "engine/physics3d/solids.h"

namespace physics {
namespace {

constexpr float kSlowestBounce = 1;  // units per second, as in 2D

// The first point speaks for the whole manifold, so the manifold must have at least one.
std::pair<const Solids::Part&, const Solids::Part&> PartsOf(const btPersistentManifold& manifold) {
    const auto solidsOf = [](const btCollisionObject* object) {
        return static_cast<const Solids*>(object->getUserPointer());
    };
    const btManifoldPoint& point = manifold.getContactPoint(0);
    return {solidsOf(manifold.getBody0())->PartAt(point.m_index0),
            solidsOf(manifold.getBody1())->PartAt(point.m_index1)};
}

}  // namespace

SolidWorld::SolidWorld(const LayerMatrix& layers, PairTable& pairs) : layers(layers), pairs(pairs) {
    dynamics.setGravity({0, 0, 0});  // each body is given its own share as a force
    // A hull or cylinder that lands flat would get one point a step and be thrown over. Spheres must keep their one.
    severalPoints.m_numPerturbationIterations = 4;
    // Bullet looks an algorithm up by the ordered pair of shape types, hence both ways round. Box
    // against box stays with the configuration's choice.
    for (const int flatSided : {CONVEX_HULL_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE}) {
        for (const int other : {CONVEX_HULL_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE}) {
            dispatcher.registerCollisionCreateFunc(flatSided, other, &severalPoints);
            dispatcher.registerCollisionCreateFunc(other, flatSided, &severalPoints);
        }
    }
    btContactSolverInfo& info = dynamics.getSolverInfo();
    info.m_restitutionVelocityThreshold = kSlowestBounce;
    info.m_linearSlop = kSlop;
    // From deeper than this a body is pushed out without gaining speed. Much less, and stacks fall over.
    info.m_splitImpulsePenetrationThreshold = -0.01f;
}

btDefaultCollisionConstructionInfo SolidWorld::PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

void SolidWorld::Step(float step) {
    // With 0 substeps Bullet takes a single step of exactly this length, instead of cutting time
    // into fixed steps of its own. It clears the forces afterwards, so Push has to apply them
    // anew.
    dynamics.stepSimulation(step, 0);
    TouchPairs();
}

void SolidWorld::PrepareContacts() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const auto [a, b] = PartsOf(manifold);
        // Emptied here, the manifold gives the solver nothing to push with, the loop below nothing
        // to do and TouchPairs nothing to report.
        if (!layers.Meet(a.collider->layer, b.collider->layer)) manifold.clearManifold();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            // Set per contact, since the parts of one body may differ in material. Frictions of
            // 0.3 and 0.5 give 0.15; bounciness of 0 and 0.8 gives 0.8.
            point.m_combinedFriction = a.material.friction * b.material.friction;
            point.m_combinedRestitution = std::max(a.material.bounciness, b.material.bounciness);
        }
    }
}

// Bullet lists points a little before they touch. Those count only if they held the body back.
void SolidWorld::TouchPairs() {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0) continue;
            if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
        }
        if (!deepest) continue;
        const auto [a, b] = PartsOf(manifold);
        if (Pair* pair = pairs.Touch(*a.collider, *b.collider)) {
            // Bullet's normal points from its second body to its first, so it goes with `a`.
            pair->SetGeometry(*a.collider, FromBullet(deepest->m_normalWorldOnB),
                              FromBullet(deepest->getPositionWorldOnB()));
        }
    }
}

// Needs at least one solid collider, because MakeShape takes the first part for granted.
Solids::Solids(btDiscreteDynamicsWorld& world, BodyState& state) : world(world) {
    for (ColliderState* collider : state.colliders) {
        if (collider->trigger) continue;
        parts.push_back({collider, collider->component->Surface()});
        const Volume& volume = Volume::Of(*collider);
        capacity += volume.capacity;
        // A running mean, which needs `capacity` raised first. Capacities 1 at x = 0 and 3 at x =
        // 4 give 0, then 0 + 4 * 3/4 = 3.
        center += (volume.inBody.position - center) * (volume.capacity / capacity);
    }
    const BodyValues& values = *state.values;
    const float mass = state.IsDynamic() ? values.mass : 0;
    btRigidBody::btRigidBodyConstructionInfo definition(mass, nullptr, &MakeShape(), Inertia(mass));
    definition.m_startWorldTransform = CenterOfMass(state.pose);
    body = std::make_unique<btRigidBody>(definition);
    // Replaces the static flag that a mass of 0 brings. It has to be set before the body is added,
    // when Bullet sorts moving bodies from the rest.
    if (values.type == BodyType::Kinematic) body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet does not move a sleeping body, so the velocities from Push would be lost on it.
    if (values.type != BodyType::Static) body->setActivationState(DISABLE_DEACTIVATION);
    body->setFlags(0);  // no gyroscopic forces, which ignore the axis locks
    body->setLinearFactor(ToBullet(values.freeToMove));
    body->setAngularFactor(ToBullet(values.freeToTurn));
    body->setUserPointer(this);
    world.addRigidBody(body.get());
    // The pose went in with the definition, so the first Push need not set it again.
    state.placed = false;
}

Solids::~Solids() {
    world.removeRigidBody(body.get());
}

btCollisionShape& Solids::MakeShape() {
    const Volume& first = Volume::Of(*parts.front().collider);
    // A lone unrotated volume has its centre at the centre of mass, so its shape serves as it is.
    // A rotated one needs the compound to hold its rotation.
    if (parts.size() == 1 && first.inBody.rotation == kNoRotation) return *first.shape;
    compound = std::make_unique<btCompoundShape>();
    // Children are added in the order of `parts`, which lets PartAt use Bullet's child index.
    for (const Part& part : parts) {
        const Volume& volume = Volume::Of(*part.collider);
        compound->addChildShape(ToBullet(Pose{volume.inBody.position - center, volume.inBody.rotation}),
                                volume.shape.get());
    }
    return *compound;
}

/// About the body's own axes, with the mass spread evenly.
btVector3 Solids::Inertia(float mass) const {
    Vec3 sum;
    if (mass == 0) return ToBullet(sum);
    for (const Part& part : parts) {
        const Volume& volume = Volume::Of(*part.collider);
        const float share = mass * volume.capacity / capacity;
        btVector3 own;
        volume.shape->calculateLocalInertia(share, own);
        const glm::mat3 axes = glm::mat3_cast(volume.inBody.rotation);
        // Turns the part's inertia into the body's axes and keeps the diagonal, which is all
        // Bullet takes. A quarter turn about z swaps x and y.
        for (int axis = 0; axis < 3; ++axis) sum += axes[axis] * axes[axis] * own[axis];
        const Vec3 arm = volume.inBody.position - center;
        // The parallel axis theorem: a share of 3 at arm (2, 0, 0) adds (0, 12, 12).
        sum += share * (glm::dot(arm, arm) - arm * arm);
    }
    return ToBullet(sum);
}

void Solids::Push(BodyState& state, Vec3 gravity, float step) {
    // Only a pose changed outside the solver is written; otherwise Bullet goes on from its own
    // transform.
    if (std::exchange(state.placed, false)) body->setCenterOfMassTransform(CenterOfMass(state.pose));
    BodyValues& values = *state.values;
    if (values.type == BodyType::Kinematic) {
        // Bullet wants the velocity of the centre of mass, not of the body's origin. A spin of (0,
        // 0, 1) with the centre at (2, 0, 0) adds (0, 2, 0).
        body->setLinearVelocity(ToBullet(values.velocity + glm::cross(values.spin, state.pose.rotation * center)));
        body->setAngularVelocity(ToBullet(values.spin));
    } else if (state.IsDynamic()) {
        // Dividing, unlike subtracting, cannot turn the motion round, however strong the drag. A
        // step of 0.02 with drag 5 leaves 1 / 1.1, about 0.91. Velocity and force are both scaled,
        // so this step's gain is slowed too.
        const float slowing = 1 / (1 + step * values.drag);
        // Uses the world inertia for the current rotation, so it comes after the placing above.
        values.spin += FromBullet(body->getInvInertiaTensorWorld() * ToBullet(values.angularImpulse));
        values.spin *= values.freeToTurn / (1 + step * values.angularDrag);
        state.LimitSpin();
        body->setLinearVelocity(ToBullet(values.velocity * values.freeToMove * slowing));
        body->setAngularVelocity(ToBullet(values.spin));
        const Vec3 force = values.force + (gravity * values.gravityScale + values.acceleration) * values.mass;
        body->applyCentralForce(ToBullet(force * slowing));
    }
}

void Solids::Pull(BodyState& state) const {
    BodyValues& values = *state.values;
    const btTransform& transform = body->getWorldTransform();
    // A body that cannot turn keeps its rotation to the last bit, rather than gathering rounding
    // errors on the way through Bullet's matrix.
    if (values.freeToTurn != Vec3{}) {
        const btQuaternion q = transform.getRotation();
        state.pose.rotation = Quat{q.w(), q.x(), q.y(), q.z()};
    }
    // Undoes CenterOfMass, and so needs the new rotation first.
    state.pose.position = FromBullet(transform.getOrigin()) - state.pose.rotation * center;
    values.velocity = FromBullet(body->getLinearVelocity());
    values.spin = FromBullet(body->getAngularVelocity());
    // Contacts may have spun the body past its limit during the step.
    state.LimitSpin();
}

}  // namespace physics
