/*
 * Runs the 2D step on Box2D and translates between its bodies and the engine's poses and
 * velocities. `Solve` pushes the state of bodies with solids into the library, steps the world
 * once, and pulls the results back. During the step Box2D calls `PreSolve`, which filters contacts
 * by layer and records the touching pairs. Outlines are built on demand in body space and shared
 * by the solids, the overlap test and the queries.
 */
#include "engine/physics2d/simulation2d.h"

#include "engine/physics2d/physics2d.h"

namespace physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Reads back the pointer that `Solids` stores in its fixtures, so a collider's state has to
// outlive its fixture.
ColliderState& OwnerOf(b2Fixture* fixture) {
    return *reinterpret_cast<ColliderState*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// A body's solids in Box2D. Any change to them makes a new one; the pairs are kept elsewhere and do not notice.
class Solids final : public LibraryPart {
public:
    Solids(b2World& world, BodyState& state) {
        const BodyValues& values = *state.values;
        b2BodyDef definition;
        definition.type = state.IsDynamic()                    ? b2_dynamicBody
                          : values.type == BodyType::Kinematic ? b2_kinematicBody
                                                               : b2_staticBody;
        definition.position = ToBox2D(XY(state.pose.position));
        definition.angle = angle = PlanarAngle(state.pose.rotation);
        definition.fixedRotation = values.freeToTurn.z == 0;
        body = world.CreateBody(&definition);
        // The definition above already carries the current pose, so the first `Push` need not set
        // it again.
        state.placed = false;

        // Sums mass, weighted centre and inertia at density 1, where a shape's mass is its area.
        // The fixtures keep Box2D's default density of 0, so a dynamic body gets its mass from
        // `SetMass` alone.
        b2MassData total{0, {0, 0}, 0};
        for (ColliderState* collider : state.colliders) {
            if (collider->trigger) continue;
            const PhysicsMaterial material = collider->component->Surface();
            b2FixtureDef fixture;
            fixture.shape = &Outline::Of(*collider);
            fixture.friction = material.friction;
            fixture.restitution = material.bounciness;
            fixture.userData.pointer = reinterpret_cast<uintptr_t>(collider);
            // Box2D clones the shape, so the cached outline may be dropped later without harming
            // the fixture.
            body->CreateFixture(&fixture);

            b2MassData part;
            fixture.shape->ComputeMass(&part, 1);
            total.mass += part.mass;
            total.center += part.mass * part.center;
            total.I += part.I;
        }
        if (state.IsDynamic()) SetMass(total, values.mass);
    }
    Solids(const Solids&) = delete;
    // Destroying the body takes its fixtures along. It needs a living world, so a `Solids` must go
    // before its `b2World`.
    ~Solids() override { body->GetWorld()->DestroyBody(body); }

    void Push(BodyState& state, float step) {
        // The pose is sent only when it was changed from outside the library. This comes before
        // the check for static bodies, so those can be moved too.
        if (std::exchange(state.placed, false)) {
            angle = PlanarAngle(state.pose.rotation);
            body->SetTransform(ToBox2D(XY(state.pose.position)), angle);
        }
        const BodyValues& values = *state.values;
        if (values.type == BodyType::Static) return;
        // Gravity is left out because Box2D adds it during the step, through the world's gravity
        // and the body's gravity scale.
        const Vec3 pushed = (values.acceleration + values.force / values.mass) * step;
        body->SetLinearVelocity(ToBox2D(XY(state.IsDynamic() ? values.velocity + pushed : values.velocity)));
        body->SetAngularVelocity(state.IsDynamic() ? values.spin.z * values.freeToTurn.z : values.spin.z);
        body->SetLinearDamping(values.drag);
        body->SetAngularDamping(values.angularDrag);
        body->SetGravityScale(values.gravityScale);
        body->SetBullet(values.continuous);
    }

    void Pull(BodyState& state) {
        if (state.values->type == BodyType::Static) return;
        // Box2D knows no depth, so the z of the pose is carried over.
        state.pose.position = WithZ(FromBox2D(body->GetPosition()), state.pose.position.z);
        // `angle` is the last value sent or read. While it is unchanged the rotation stays exactly
        // as it was, free of rounding from the way through an angle and back.
        if (body->GetAngle() != angle) {
            angle = body->GetAngle();
            state.pose.rotation = glm::angleAxis(angle, kForward);
        }
        // A kinematic body takes its new pose from the library, but its velocities remain those
        // that were set.
        if (!state.IsDynamic()) return;
        state.values->velocity = WithZ(FromBox2D(body->GetLinearVelocity()));
        state.values->spin.z = body->GetAngularVelocity();
    }

private:
    /// Spreads the mass evenly over shapes whose sums at density 1 are given.
    void SetMass(const b2MassData& sums, float mass) {
        // Two unit squares centred at x = 0 and x = 2 sum to mass 2, weighted centre (2, 0) and
        // inertia 4.33, which puts the centre at (1, 0). For a body of mass 4 the inertia doubles
        // to 8.67, and Box2D then takes off 4 * 1 for the centre.
        const b2Vec2 center = (1 / sums.mass) * sums.center;
        // Box2D takes the inertia about the origin and subtracts the centre's share, which must leave something.
        const float least = mass * (center.LengthSquared() * (1 + 2e-6f) + 1e-8f);
        const b2MassData data{mass, center, std::max(sums.I * (mass / sums.mass), least)};
        body->SetMassData(&data);
    }

    b2Body* body;
    float angle;
};

// Adds up a fan of triangles from the first corner. The sum is positive for counter-clockwise
// corners, 2 for a unit square, and 0 for fewer than three corners.
float TwiceTheArea(std::span<const b2Vec2> corners) {
    float sum = 0;
    for (size_t i = 2; i < corners.size(); ++i) sum += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

}  // namespace

float PlanarAngle(Quat rotation) {
    const Vec3 right = rotation * kRight;
    return std::atan2(right.y, right.x);
}

b2Transform ToBox2D(const Pose& pose) {
    const Quat q = pose.rotation;
    b2Transform transform;
    transform.p = ToBox2D(XY(pose.position));
    // The quaternion holds half the angle, so these are the double-angle formulas. They hold for a
    // turn about z alone: at 90 degrees w and z are both 0.707, giving a cosine of 0 and a sine of
    // 1.
    transform.q.c = q.w * q.w - q.z * q.z;
    transform.q.s = 2 * q.w * q.z;
    return transform;
}

// The corners are filled in directly: `b2PolygonShape::Set` welds close points, which would lose a thin box.
Outline::Outline(const Shape& shape, const Mat4& transform) : round(shape.kind == Shape::Kind::Ball) {
    const auto place = [&](Vec3 point) { return ToBox2D(XY(TransformPoint(transform, shape.center + point))); };
    if (round) {
        circle.m_p = place({});
        circle.m_radius = std::max(shape.BallRadius(transform), kThinnest / 2);
        return;
    }
    // The least width applies before the transform, so a box of size 0 still has corners 0.001
    // apart in its own space.
    const Vec2 half = glm::max(XY(shape.size), kThinnest) / 2.0f;
    const Vec3 box[] = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    const auto points = shape.kind == Shape::Kind::Hull ? std::span<const Vec3>(shape.points) : box;
    // The corners go into Box2D's fixed array, so a hull must fit its capacity and list its points
    // in order round the outline.
    const std::span corners(polygon.m_vertices, points.size());
    std::ranges::transform(points, corners.begin(), place);

    const float area = TwiceTheArea(corners) / 2;
    // A transform can still flatten the shape to almost nothing. Its edges would then give no
    // usable normals and its area no mass, so a tiny circle takes its place.
    if (std::abs(area) < kThinnest * kThinnest / 2) {
        round = true;
        circle.m_p = place({});
        circle.m_radius = kThinnest / 2;
        return;
    }
    // A mirroring scale turns the corners clockwise, and the normals below would then point
    // inwards.
    if (area < 0) std::ranges::reverse(corners);
    polygon.m_count = static_cast<int>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // Crossing an edge with 1 turns it a quarter clockwise: the bottom edge (1, 0) gets the
        // outward normal (0, -1).
        polygon.m_normals[i] = b2Cross(corners[(i + 1) % corners.size()] - corners[i], 1.0f);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += (1.0f / polygon.m_count) * corners[i];
    }
}

// The outline is in body space, so it stays valid while the body moves. It is rebuilt after
// `library` has been dropped.
const b2Shape& Outline::Of(ColliderState& collider) {
    if (!collider.library) collider.library = std::make_unique<Outline>(collider.Geometry(), collider.toBody);
    return static_cast<const Outline&>(*collider.library).Get();
}

void Simulation2D::Solve(float step) {
    for (const auto& body : bodies) {
        if (!body->library) {
            // A body without solids, such as one with triggers only, stays out of Box2D and is not
            // moved here.
            if (!body->HasSolids()) continue;
            if (!world) {
                world = std::make_unique<b2World>(b2Vec2_zero);
                // Box2D stops updating contacts between sleeping bodies, and `PreSolve` would no
                // longer come for a pair at rest.
                world->SetAllowSleeping(false);
                world->SetContactListener(this);
            }
            body->library = std::make_unique<Solids>(*world, *body);
        }
        static_cast<Solids&>(*body->library).Push(*body, step);
    }
    if (!world) return;
    world->SetGravity(ToBox2D(XY(Gravity())));
    world->Step(step, kVelocityIterations, kPositionIterations);
    for (const auto& body : bodies) {
        if (body->library) static_cast<Solids&>(*body->library).Pull(*body);
    }
}

// Comes for every touching contact in every step, so the layers can change at any time.
void Simulation2D::PreSolve(b2Contact* contact, const b2Manifold*) {
    const ColliderState& a = OwnerOf(contact->GetFixtureA());
    const ColliderState& b = OwnerOf(contact->GetFixtureB());
    if (!layers.Meet(a.layer, b.layer)) {
        // Disabling lasts for the current step only, so it is repeated for as long as the layers
        // do not meet.
        contact->SetEnabled(false);
    } else if (Pair* pair = pairs.Touch(a, b); pair && pair->WantsGeometry()) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B, which is why `b` is named as the
        // collider it belongs to. Only the first contact point is passed on.
        pair->SetGeometry(b, WithZ(FromBox2D(manifold.normal)), WithZ(FromBox2D(manifold.points[0])));
    }
}

bool Simulation2D::Overlaps(ColliderState& a, ColliderState& b) {
    // Polygons carry a skin, at which solids rest. A trigger goes by the bare shapes.
    const auto proxyOf = [bare = a.trigger || b.trigger](ColliderState& collider) {
        const b2Shape& shape = Outline::Of(collider);
        b2DistanceProxy proxy;
        proxy.Set(&shape, 0);
        if (bare && shape.GetType() == b2Shape::e_polygon) proxy.m_radius = 0;
        return proxy;
    };
    // The poses come from the engine's own state, so this also works for colliders that have no
    // fixture. The last argument makes the distance count the radii of circles and any skin left
    // on.
    const b2DistanceInput input{proxyOf(a), proxyOf(b), ToBox2D(a.body->pose), ToBox2D(b.body->pose), true};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Overlapping shapes measure 0; the margin of about 0.0000012 also lets in those that just
    // touch, despite rounding.
    return output.distance < 10 * b2_epsilon;
}

void Simulation2D::Report(Phase phase, bool trigger, Collider& own, Collider& other, Vec3 normal, Vec3 point) {
    static constexpr void (Component::*kCallbacks[2][3])(const Contact2D&) = {
        {&Component::OnContactEnd, &Component::OnContactBegin, &Component::OnContactStay},
        {&Component::OnTriggerEnd, &Component::OnTriggerBegin, &Component::OnTriggerStay}};
    auto& collider = static_cast<Collider2D&>(other);
    Tell(kCallbacks, phase, trigger,
         Contact2D{collider, other.node(), collider.Body(), static_cast<Collider2D&>(own), XY(normal), XY(point)});
}

// A fresh world for each scene, so that its run does not depend on the scenes before it.
void Simulation2D::OnSceneUnloaded() {
    // The bodies go first because their destructors call into the world. The next `Solve` that
    // finds a solid makes a new one.
    DropLibraryBodies();
    world.reset();
}

}  // namespace physics
