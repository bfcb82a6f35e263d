/*
 * Puts the 2D interface on top of the simulation that `Space` fetches from the world. Setters
 * convert radii, degrees and 2D vectors to the form shared with 3D before they hand them on.
 * Queries refuse values that are not finite, then walk the synced colliders and test their
 * outlines at the poses of their bodies, without asking the Box2D world.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/physics2d/simulation2d.h"

using physics::ColliderState;
using physics::FromBox2D;
using physics::Outline;
using physics::Shape;
using physics::ToBox2D;

namespace {

// Farther than any scene reaches, and near enough to keep a ray precise.
constexpr float kLongestRay = 1000;

physics::Simulation2D& Space() {
    return World::Use<physics::Simulation2D>();
}

Collider2D* ComponentOf(const ColliderState& collider) {
    return static_cast<Collider2D*>(collider.component);
}

bool AcceptsQuery(bool usable) {
    if (!usable) Errors::Report("a 2D query with a value that is not finite was refused");
    return usable;
}

// Visits hits in the order of the colliders, not of their distance; `RaycastAll` sorts them
// afterwards.
void ForEachHit(Vec2 origin, Vec2 direction, float distance, const RayOptions2D& options, const auto& visit) {
    if (!AcceptsQuery(physics::IsUsable(WithZ(origin)) && physics::IsUsable(WithZ(direction)) && !std::isnan(distance)))
        return;
    direction = Normalized(direction);
    // An infinite distance passes the check above and is cut here, which keeps `end` finite. A
    // negative one counts as 0 below, so the ray ends where it starts and hits nothing.
    distance = std::min(distance, kLongestRay);
    const Vec2 end = origin + direction * std::max(distance, 0.0f);
    if (end == origin) return;

    const bool startInside = options.startInside.value_or(Space().queriesStartInside);
    const Bounds reach{WithZ(glm::min(origin, end)), WithZ(glm::max(origin, end))};
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(end), 1};
    for (const auto& collider : Space().SyncedColliders()) {
        if (!(options.layers & LayerBit(collider->layer)) || !physics::Overlap(reach, collider->Reach())) continue;
        const b2Shape& shape = Outline::Of(*collider);
        const b2Transform transform = ToBox2D(collider->body->pose);
        // Box2D's ray cast ignores a shape that the ray starts in, so that case is settled first.
        // There is no surface to take a normal from, and the reversed direction stands in.
        if (shape.TestPoint(transform, ray.p1)) {
            if (startInside) visit(RayHit2D{ComponentOf(*collider), origin, -direction, 0});
        } else if (b2RayCastOutput hit; shape.RayCast(&hit, ray, transform, 0)) {
            // The fraction is of the way from `origin` to `end`: 0.25 of a ray of length 8 gives a
            // distance of 2.
            const float along = hit.fraction * distance;
            visit(RayHit2D{ComponentOf(*collider), origin + direction * along, FromBox2D(hit.normal), along});
        }
    }
}

}  // namespace

physics::Simulation& Body2D::Home() const {
    return Space();
}

Body2D& Body2D::SetGravityScale(float value) {
    Assign(values.gravityScale, value);
    return *this;
}

Body2D& Body2D::SetFixedRotation(bool value) {
    // The present freedom to move is passed back unchanged, so this alters turning alone.
    ChangeFreedom(values.freeToMove, Vec3(value ? 0.0f : 1.0f));
    return *this;
}

Body2D& Body2D::SetContinuous(bool value) {
    values.continuous = value;
    return *this;
}

Body2D& Body2D::SetAngularVelocity(float value) {
    // Spin is kept in radians per second, which is what Box2D takes: 180 degrees become about
    // 3.14.
    ChangeSpin({0, 0, value * kDegToRad});
    return *this;
}

float Body2D::Angle() const {
    return physics::PlanarAngle(SimulatedRotation()) * kRadToDeg;
}

physics::Simulation& Collider2D::Home() const {
    return Space();
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    // This outline is a temporary one, built straight into world space by the node's matrix, and
    // so it is tested at the identity pose. The collider's cached outline, which is in body space,
    // is not touched.
    return IsFinite(worldPoint) &&
           Outline(Geometry(), node().WorldMatrix()).Get().TestPoint(ToBox2D(physics::Pose{}), ToBox2D(worldPoint));
}

// Shapes keep full widths: a radius of 0.5 is stored as a size of 1, and `Radius` halves it again.
CircleCollider2D::CircleCollider2D(float radius)
    : Chained({.kind = Shape::Kind::Ball, .flat = true, .size = Vec3(2 * radius)}) {}

CircleCollider2D& CircleCollider2D::SetRadius(float value) {
    Resize(Vec3(2 * value));
    return *this;
}

BoxCollider2D::BoxCollider2D(Vec2 size) : Chained({.kind = Shape::Kind::Box, .flat = true, .size = WithZ(size)}) {}

BoxCollider2D& BoxCollider2D::SetSize(Vec2 value) {
    Resize(WithZ(value));
    return *this;
}

Vec2 Physics2D::Gravity() {
    return XY(Space().Gravity());
}
void Physics2D::SetGravity(Vec2 value) {
    Space().SetGravity(WithZ(value));
}

void Physics2D::SetLayersMeet(int first, int second, bool meet) {
    Space().layers.Set(first, second, meet);
}
void Physics2D::ResetLayers() {
    Space().layers.Reset();
}

bool Physics2D::QueriesStartInside() {
    return Space().queriesStartInside;
}
void Physics2D::SetQueriesStartInside(bool value) {
    Space().queriesStartInside = value;
}

std::vector<RayHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, const RayOptions2D& options) {
    std::vector<RayHit2D> hits;
    ForEachHit(origin, direction, distance, options, [&](const RayHit2D& hit) { hits.push_back(hit); });
    // Being stable, the sort leaves hits at equal distances, such as several at 0, in the order of
    // the colliders.
    std::ranges::stable_sort(hits, {}, &RayHit2D::distance);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask layers) {
    if (!AcceptsQuery(physics::IsUsable(WithZ(point)))) return nullptr;
    Collider2D* front = nullptr;
    for (const auto& collider : Space().SyncedColliders()) {
        if (!(layers & LayerBit(collider->layer))) continue;
        if (!Outline::Of(*collider).TestPoint(ToBox2D(collider->body->pose), ToBox2D(point))) continue;
        // The comparison is strict, so among colliders at the same z the first one found stays in
        // front.
        if (!front || collider->node->Position().z < front->node().Position().z) front = ComponentOf(*collider);
    }
    return front;
}
