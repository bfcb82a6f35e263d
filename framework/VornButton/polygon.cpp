/*
 * Answers geometric questions about polygons in two layers. The first works on plain lists of 2D
 * points; the second brings world points into the polygon's plane, by way of a camera if one is
 * given, and hands them to the first. Containment, distance and collision treat a list as convex
 * and closed, its last vertex joined to its first. Containment and the distance search also rely
 * on the clockwise order, which tells them which side of an edge is inside. Containment, overlap
 * and push questions pass through ProjectIntoLocalSpace, and the pushes come back in local units.
 */
#include "framework/VornButton/polygon.h"

#include <cmath>
#include <limits>

#include "engine/render/camera.h"

namespace VornButton {

namespace {
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kSmallest = 1.401298e-45f;
constexpr float kShortEdge = 0.00001f;
}  // namespace

void Polygon2D::MakeInto(EPolygonPrimitive primitive) {
    if (primitive == EPolygonPrimitive::Square) MakeIntoASquare();
}

void Polygon2D::MakeIntoASquare() {
    // Clockwise from the lower left with y up, the order ContainsAsConvex relies on. The side is 1
    // and the centre is the origin.
    vertices = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
}

// The cross product is positive when the point lies to the left of begin to end. A point exactly
// on the line fails, unless a positive tolerance accepts it by its distance to the segment, not to
// the endless line.
bool Polygon2D::IsInHalfSpace(Vec2 begin, Vec2 end, Vec2 point, float tolerance) {
    const Vec2 d = end - begin;
    const Vec2 q = point - begin;
    if (d.x * q.y - d.y * q.x > 0) return true;
    return tolerance > 0 && DistancePointToSegment(begin, end, point) <= tolerance;
}

// A convex polygon contains the points that lie inside all its edges, so the first failing edge
// settles the answer. With no vertices the loop does not run and the answer is true.
bool Polygon2D::ContainsAsConvex(Vec2 point, float tolerance) const {
    const size_t n = vertices.size();
    for (size_t k = 0; k < n; ++k) {
        // The edge is passed from its end to its start, which puts the inside of a clockwise list
        // on the left. For the unit square's left edge and point (0, 0), d is (0, -1) and q is
        // (0.5, -0.5), so the cross product is 0.5 and the edge passes.
        if (!IsInHalfSpace(vertices[(k + 1) % n], vertices[k], point, tolerance)) return false;
    }
    return true;
}

// Gives the vector from the point to the nearest place on the segment, held to the two ends. For
// (0, 0) to (2, 0) and point (1, 3), u is 0.5 and the result is (0, -3).
Vec2 Polygon2D::DistanceVectorPointToSegment(Vec2 begin, Vec2 end, Vec2 point) {
    const Vec2 ab = end - begin;
    const Vec2 ap = point - begin;
    const float lengthSquared = glm::dot(ab, ab);
    // Equal ends would make the division below 0 by 0.
    if (lengthSquared == 0) return begin - point;
    const float u = glm::dot(ap, ab) / lengthSquared;
    if (u < 0) return begin - point;
    if (u > 1) return end - point;
    return begin + ab * u - point;
}

// Measures to those edges that have the point on their outer side and keeps the shortest vector.
// Point (2, 0) is outside just the right edge of the unit square, so distance is (-1.5, 0) and the
// result 1.5.
float Polygon2D::DistancePointToConvexBounds(Vec2 point, const std::vector<Vec2>& list, Vec2& distance) {
    distance = {};
    // Negative means that no edge has been taken yet. It stays so for a point inside or on the
    // boundary, and both results are then zero.
    float best = -1;
    const size_t n = list.size();
    for (size_t k = 0; k < n; ++k) {
        const Vec2 a = list[k];
        const Vec2 b = list[(k + 1) % n];
        // Passed in list order, the reverse of ContainsAsConvex, so here a positive test means
        // outside.
        if (!IsInHalfSpace(a, b, point, 0)) continue;
        const Vec2 toEdge = DistanceVectorPointToSegment(a, b, point);
        const float length = glm::length(toEdge);
        if (best < 0 || length < best) {
            best = length;
            distance = toEdge;
        }
    }
    return best < 0 ? 0 : best;
}

Vec2 Polygon2D::ComputeMin() const {
    if (vertices.empty()) return {};
    Vec2 low{kLargest, kLargest};
    for (const Vec2& v : vertices) low = glm::min(low, v);
    return low;
}

Vec2 Polygon2D::ComputeMax() const {
    if (vertices.empty()) return {};
    // Starts from the most negative float, so that a polygon with all its coordinates below 0
    // still gets its true maximum.
    Vec2 high{-kLargest, -kLargest};
    for (const Vec2& v : vertices) high = glm::max(high, v);
    return high;
}

// The average of the vertices, not the centre of area: extra vertices along one side pull the
// result that way.
Vec3 Polygon2D::ComputeCenter(const std::vector<Vec2>& list) {
    if (list.empty()) return {};
    Vec2 sum{};
    for (const Vec2& v : list) sum += v;
    return WithZ(sum / static_cast<float>(list.size()), 0);
}

// Finds the interval the list covers along the axis. The values are real distances when the axis
// has length 1.
void Polygon2D::ProjectPolygon(Vec2 axis, const std::vector<Vec2>& list, float& min, float& max) {
    if (list.empty()) {
        min = max = 0;
        return;
    }
    min = max = glm::dot(axis, list.front());
    for (const Vec2& v : list) {
        const float d = glm::dot(axis, v);
        min = std::min(min, d);
        max = std::max(max, d);
    }
}

// Separating axis test: two convex shapes are apart if the normal of some edge shows a gap between
// their projections. A normal is tried first with the shapes as they stand, for Intersect, then
// with a stretched by velocity, for WillIntersect. Shapes that just touch have a gap of 0 and
// count as meeting.
Polygon2D::PolygonCollisionResult Polygon2D::PolygonCollision(const std::vector<Vec2>& a, const std::vector<Vec2>& b,
                                                              Vec2 velocity) {
    PolygonCollisionResult result{true, true, {}};
    // Nothing to test against: no overlap and no push.
    if (a.empty() || b.empty()) return {false, false, {}};
    float best = std::numeric_limits<float>::infinity();
    Vec2 translationAxis{};
    const Vec2 centerA = XY(ComputeCenter(a));
    const Vec2 centerB = XY(ComputeCenter(b));
    const size_t total = a.size() + b.size();
    for (size_t i = 0; i < total; ++i) {
        const std::vector<Vec2>& owner = i < a.size() ? a : b;
        const size_t k = i < a.size() ? i : i - a.size();
        const Vec2 edge = owner[(k + 1) % owner.size()] - owner[k];
        const float length = glm::length(edge);
        // Avoids dividing by a length near 0. On a zero axis both shapes project to 0, so such an
        // edge cannot show a gap.
        const Vec2 axis = length < kShortEdge ? Vec2{} : Vec2{-edge.y, edge.x} / length;
        float minA = 0, maxA = 0, minB = 0, maxB = 0;
        ProjectPolygon(axis, a, minA, maxA);
        ProjectPolygon(axis, b, minB, maxB);
        if (IntervalDistance(minA, maxA, minB, maxB) > 0) result.Intersect = false;
        const float s = glm::dot(axis, velocity);
        // Stretches a's interval toward its motion, so that the whole path is tested and not just
        // its end. The interval 0 to 1 with s = 3 becomes 0 to 4.
        if (s < 0) {
            minA += s;
        } else {
            maxA += s;
        }
        const float d = IntervalDistance(minA, maxA, minB, maxB);
        if (d > 0) result.WillIntersect = false;
        // Both flags only ever go from true to false, so nothing later can change this answer.
        if (!result.Intersect && !result.WillIntersect) return {false, false, {}};
        // The smallest overlap is the shortest way out. For unit squares centred at x 0 and x 0.75
        // without velocity, the x axis gives -0.25 and the y axis -1, so the push is (-0.25, 0).
        if (std::abs(d) < best) {
            best = std::abs(d);
            translationAxis = axis;
            // Turns the axis to point from b's centre toward a's, so that the vector moves a away
            // from b.
            if (glm::dot(centerA - centerB, translationAxis) < 0) translationAxis = -translationAxis;
        }
    }
    if (result.WillIntersect) result.MinimumTranslationVector = translationAxis * best;
    return result;
}

Vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(Vec2 v, Vec2 min, Vec2 max) {
    Vec2 push{};
    for (int i = 0; i < 2; ++i) {
        if (v[i] < min[i]) push[i] = min[i] - v[i];
        if (v[i] > max[i]) push[i] = max[i] - v[i];
    }
    return push;
}

// Keeps the largest correction on x and on y separately. With bounds 0 to 10 and x values -1 and
// 12, the pushes are 1 and -2, and -2 wins.
Vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<Vec2>& list, Vec2 min, Vec2 max) {
    Vec2 push{};
    for (const Vec2& v : list) {
        const Vec2 one = ComputePushVectorToKeepInsideBounds(v, min, max);
        for (int i = 0; i < 2; ++i) {
            if (std::abs(one[i]) > std::abs(push[i])) push[i] = one[i];
        }
    }
    return push;
}

Vec2 Polygon2D::ComputePushVectorToKeepInsideBounds(const std::vector<Vec2>& list, Vec2 min, Vec2 max, Vec2 skin) {
    // A positive skin widens the bounds and a negative one narrows them. Narrowing past the middle
    // swaps the corners, hence the sorting: 0 to 10 with skin -6 gives 6 and 4, read as 4 to 6.
    const Vec2 low = glm::min(min - skin, max + skin);
    const Vec2 high = glm::max(min - skin, max + skin);
    return ComputePushVectorToKeepInsideBounds(list, low, high);
}

// Zero stands both for a vertex already inside and for a ray that finds no way in, so a caller
// cannot tell the two apart.
float Polygon2D::ComputePushDistanceAlongADirectionToGetInsidePolygon(Vec2 direction, Vec2 vertex) const {
    if (ContainsAsConvex(vertex, 0)) return 0;
    float t = 0;
    return Raycast({vertex, Normalized(direction)}, t, kLargest) ? t : 0;
}

// The vertex with the farthest way to go decides for the whole list. Distances are measured along
// a unit vector but the result scales direction itself, so the push has the measured length when
// direction has length 1.
Vec2 Polygon2D::ComputePushVectorAlongDirectionToGetInsidePolygon(Vec2 direction, const std::vector<Vec2>& list) const {
    float best = 0;
    for (const Vec2& v : list) {
        const float d = ComputePushDistanceAlongADirectionToGetInsidePolygon(direction, v);
        if (std::abs(d) > std::abs(best)) best = d;
    }
    return direction * best;
}

// Solves origin + t * direction = pt0 + s * (pt1 - pt0). t counts in lengths of direction, both
// ends of the segment count as hits, and t is written even when the answer is false.
bool Polygon2D::RayIntersectsSegment(const Ray2D& ray, Vec2 pt0, Vec2 pt1, float& t, float tmax) {
    const Vec2 seg = pt1 - pt0;
    const Vec2 n{-seg.y, seg.x};
    const float den = glm::dot(ray.direction, n);
    if (std::abs(den) <= kSmallest) {
        t = kLargest;
        return false;
    }
    const Vec2 d = pt0 - ray.origin;
    t = glm::dot(n, d) / den;
    const float s = glm::dot(Vec2{-ray.direction.y, ray.direction.x}, d) / den;
    return t >= 0 && t <= tmax && s >= 0 && s <= 1;
}

// Tells whether the ray enters from outside and leaves again: a convex polygon is then crossed
// twice, while a start inside gives one crossing and false. The nearest crossing within tmax is
// reported in t, pt and normal even when the answer is false.
bool Polygon2D::Raycast(const Ray2D& ray, float& t, Vec2& pt, Vec2& normal, float tmax) const {
    t = kLargest;
    pt = ray.origin;
    normal = ray.direction;
    int crossings = 0;
    const size_t n = vertices.size();
    for (size_t k = 0; k < n; ++k) {
        const Vec2 previous = vertices[(k + n - 1) % n];
        const Vec2 current = vertices[k];
        float distance = 0;
        // Searched without a limit because the even or odd count needs all crossings; tmax decides
        // below which of them may be reported.
        if (!RayIntersectsSegment(ray, previous, current, distance, kLargest)) continue;
        ++crossings;
        if (distance <= tmax && distance < t) {
            t = distance;
            pt = ray.origin + ray.direction * distance;
            const Vec2 e = previous - current;
            // For a clockwise list this points into the polygon: the edge from (-0.5, -0.5) to
            // (-0.5, 0.5) has e = (0, -1) and normal (1, 0).
            normal = Normalized(Vec2{-e.y, e.x});
        }
    }
    return crossings > 0 && crossings % 2 == 0;
}

bool Polygon2D::Raycast(const Ray2D& ray, float& t, float tmax) const {
    Vec2 pt, normal;
    return Raycast(ray, t, pt, normal, tmax);
}

// One crossing is enough here, so a ray that starts inside reports where it leaves.
bool Polygon2D::RaycastPerimeter(const Ray2D& ray, float& t, Vec2& pt, Vec2& normal, float tmax) const {
    t = kLargest;
    pt = ray.origin;
    normal = ray.direction;
    bool hit = false;
    const size_t n = vertices.size();
    for (size_t k = 0; k < n; ++k) {
        const Vec2 previous = vertices[(k + n - 1) % n];
        const Vec2 current = vertices[k];
        float distance = 0;
        if (!RayIntersectsSegment(ray, previous, current, distance, kLargest)) continue;
        // Distance 0 is left out, so a ray that starts on an edge does not hit that edge at once.
        if (distance > 0 && distance <= tmax && distance < t) {
            t = distance;
            pt = ray.origin + ray.direction * distance;
            const Vec2 e = previous - current;
            normal = Normalized(Vec2{-e.y, e.x});
            hit = true;
        }
    }
    return hit;
}

// Polygon2DWithTransform

Polygon2DWithTransform::Polygon2DWithTransform(const Polygon2DWithTransform& other)
    : polygonXYPlaneTransform(other.polygonXYPlaneTransform),
      polygon2D(other.polygon2D ? std::make_unique<Polygon2D>(*other.polygon2D) : nullptr) {}

Polygon2DWithTransform& Polygon2DWithTransform::operator=(const Polygon2DWithTransform& other) {
    if (this == &other) return *this;
    polygonXYPlaneTransform = other.polygonXYPlaneTransform;
    polygon2D = other.polygon2D ? std::make_unique<Polygon2D>(*other.polygon2D) : nullptr;
    return *this;
}

Vec3 Polygon2DWithTransform::TransformLocal2DPointIntoWorldSpace(Vec2 point) const {
    const Vec3 local{point.x, point.y, 0};
    return polygonXYPlaneTransform ? polygonXYPlaneTransform->ToWorld(local) : local;
}

std::vector<Vec3> Polygon2DWithTransform::GetVertices() const {
    std::vector<Vec3> world;
    if (!polygon2D) return world;
    for (const Vec2& v : polygon2D->vertices) world.push_back(TransformLocal2DPointIntoWorldSpace(v));
    return world;
}

Vec3 Polygon2DWithTransform::GetVertex(int index) const {
    if (!polygon2D || index < 0 || index >= polygon2D->VertexCount()) return {};
    return TransformLocal2DPointIntoWorldSpace(polygon2D->vertices[index]);
}

void Polygon2DWithTransform::AddVertex(Vec3 world) {
    // Creates the polygon if there is none, even when the projection below fails and the vertex is
    // dropped.
    Inner();
    if (const std::optional<Vec2> local = ProjectIntoLocalSpace(world, nullptr)) Inner().AddVertex(*local);
}

void Polygon2DWithTransform::AddVertex(Vec3 relative, const Node* space) {
    AddVertex(space ? space->ToWorld(relative) : relative);
}

Plane Polygon2DWithTransform::PolygonPlane() const {
    if (polygonXYPlaneTransform) return ObjectPlane(*polygonXYPlaneTransform);
    // The world's z = 0 plane, facing -z as ObjectPlane would make it for an object at the origin
    // whose forward is +z.
    return {{0, 0, -1}, 0};
}

bool Polygon2DWithTransform::RaycastPolygonPlane(const Ray& ray, Vec3& hitPoint, float& distance) const {
    hitPoint = {};
    if (!PolygonPlane().Raycast(ray, distance)) return false;
    hitPoint = ray.At(distance);
    return true;
}

// With a camera, the point first slides along the line of sight onto the plane, so that objects at
// different depths are compared as they are seen. Without one, the local z is simply dropped.
std::optional<Vec2> Polygon2DWithTransform::ProjectIntoLocalSpace(Vec3 world, const Camera* camera) const {
    if (!polygonXYPlaneTransform) return XY(world);
    if (camera) {
        const Vec3 screen = camera->WorldToScreen(world);
        Vec3 hit;
        float distance = 0;
        // On a miss the point stays as it was given.
        if (RaycastPolygonPlane(ScreenPointRay(*camera, XY(screen)), hit, distance)) world = hit;
    }
    const std::optional<Vec3> local = InverseTransform(*polygonXYPlaneTransform, world);
    if (!local) return std::nullopt;
    return XY(*local);
}

Vec3 Polygon2DWithTransform::ProjectLocalPositionIntoPolygonPlane(Vec3 local, const Camera* camera) const {
    if (!polygonXYPlaneTransform) return local;
    const std::optional<Vec2> projected = ProjectIntoLocalSpace(polygonXYPlaneTransform->ToWorld(local), camera);
    return WithZ(projected.value_or(Vec2{}), 0);
}

bool Polygon2DWithTransform::ContainsAsConvex(Vec3 world, const Camera* camera) const {
    if (!polygon2D) return false;
    const std::optional<Vec2> local = ProjectIntoLocalSpace(world, camera);
    return local && polygon2D->ContainsAsConvex(*local, 0);
}

// hitPoint and distance describe the hit on the plane, even when it falls outside the polygon and
// the answer is false.
bool Polygon2DWithTransform::Raycast(const Ray& ray, Vec3& hitPoint, float& distance) const {
    return RaycastPolygonPlane(ray, hitPoint, distance) && ContainsAsConvex(hitPoint, nullptr);
}

bool Polygon2DWithTransform::ContainsAsConvexScreenPoint(Vec2 screenPoint, const Camera& camera) const {
    Vec3 hit;
    float distance = 0;
    return Raycast(ScreenPointRay(camera, screenPoint), hit, distance);
}

bool Polygon2DWithTransform::ContainsAsConvex(const std::vector<Vec3>& points, const Camera* camera) const {
    // An empty list gives true here, but false in the any_of test below.
    return std::ranges::all_of(points, [&](Vec3 p) { return ContainsAsConvex(p, camera); });
}

bool Polygon2DWithTransform::ContainsAtLeastAPointAsConvex(const std::vector<Vec3>& points,
                                                           const Camera* camera) const {
    return std::ranges::any_of(points, [&](Vec3 p) { return ContainsAsConvex(p, camera); });
}

// Whether an inverse exists depends on this polygon's own transform, so the list comes out
// complete or empty. An empty one makes Overlaps false and the pushes zero.
std::vector<Vec2> Polygon2DWithTransform::GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other,
                                                                         const Camera* camera) const {
    std::vector<Vec2> local;
    for (const Vec3& v : other.GetVertices()) {
        if (const std::optional<Vec2> projected = ProjectIntoLocalSpace(v, camera)) local.push_back(*projected);
    }
    return local;
}

Vec3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                      const Camera* camera) const {
    if (!polygon2D) return {};
    return WithZ(polygon2D->ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, camera)), 0);
}

Vec3 Polygon2DWithTransform::ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other,
                                                                      const Camera* camera, Vec2 thickness) const {
    if (!polygon2D) return {};
    return WithZ(
        polygon2D->ComputePushVectorToKeepInsideBounds(GetPolygonVerticesInLocalSpace(other, camera), thickness), 0);
}

Vec3 Polygon2DWithTransform::ComputePushVectorAlongALocalDirectionToGetInsidePolygon(
    Vec3 direction, const Polygon2DWithTransform& other, const Camera* camera) const {
    if (!polygon2D) return {};
    return WithZ(polygon2D->ComputePushVectorAlongDirectionToGetInsidePolygon(
                     XY(direction), GetPolygonVerticesInLocalSpace(other, camera)),
                 0);
}

// Carries the ray from the referential to the world and on into the plane's local space, then
// takes the hit back the same way.
bool Polygon2DWithTransform::RaycastPerimeter(const Ray& ray, const Node* referential, Vec3& hitPoint) const {
    hitPoint = {};
    if (!polygon2D) return false;
    const Node* plane = polygonXYPlaneTransform.Get();
    // Without a plane transform the polygon lies in the world's plane, which the identity serves.
    auto toWorldPoint = [&](Vec3 p) { return referential ? referential->ToWorld(p) : p; };
    auto toWorldDirection = [&](Vec3 d) {
        // Subtracting the image of the origin removes the translation, which must not affect a
        // direction.
        return referential ? referential->ToWorld(d) - referential->ToWorld({}) : d;
    };
    Vec3 origin = toWorldPoint(ray.origin);
    Vec3 direction = toWorldDirection(ray.direction);
    if (plane) {
        const std::optional<Vec3> localOrigin = InverseTransform(*plane, origin);
        const std::optional<Vec3> localEnd = InverseTransform(*plane, origin + direction);
        if (!localOrigin || !localEnd) return false;
        direction = *localEnd - *localOrigin;
        origin = *localOrigin;
    }
    float t = 0;
    Vec2 pt, normal;
    // Dropping z flattens the ray into the polygon's plane, so it can hit the outline even where
    // the 3D ray passes above or below it.
    if (!polygon2D->RaycastPerimeter({XY(origin), Normalized(XY(direction))}, t, pt, normal, kLargest)) return false;
    Vec3 world = plane ? plane->ToWorld(WithZ(pt, 0)) : WithZ(pt, 0);
    if (referential) {
        const std::optional<Vec3> local = InverseTransform(*referential, world);
        if (!local) return false;
        world = *local;
    }
    hitPoint = world;
    return true;
}

}  // namespace VornButton
