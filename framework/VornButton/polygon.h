/*
 * Holds a polygon as a bare vertex list with convex tests on it, and a wrapper that pairs such a
 * polygon with an optional scene object whose plane it lies in. The wrapper brings outside points
 * into that object's local x and y, asks the inner polygon, and returns its pushes as local
 * vectors with z 0. The inner polygon may be null: const methods that need it then answer false,
 * zero or an empty list, while those that edit vertices create one first. The short methods here
 * mainly fix arguments, such as the polygon's own box as the bounds.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/VornButton/screen_geometry.h"

// A 2D polygon, listed clockwise in its own x-y frame, and the same polygon laid in the plane of a scene object.
namespace VornButton {

enum class EPolygonPrimitive { Square = 0 };

/// A 2D ray: origin and direction in x and y.
struct Ray2D {
    Vec2 origin;
    // Need not have length 1, but the t of a hit counts in lengths of this vector.
    Vec2 direction;
};

class Polygon2D {
public:
    // Intersect speaks of the shapes as they stand, WillIntersect of the first one moved by the
    // velocity.
    struct PolygonCollisionResult {
        // PolygonCollision fills this struct with brace lists, so this flag has to stay ahead of
        // Intersect; swapping the two would still compile.
        bool WillIntersect = false;
        bool Intersect = false;
        // Moves the first polygon away from the second. It stays zero unless WillIntersect is
        // true.
        Vec2 MinimumTranslationVector;
    };

    // The edge from the last vertex back to the first is implied, so the first is not repeated at
    // the end.
    std::vector<Vec2> vertices;

    Polygon2D() = default;
    explicit Polygon2D(EPolygonPrimitive a_ePrimitive) { MakeInto(a_ePrimitive); }

    const std::vector<Vec2>& Vertices() const { return vertices; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void MakeInto(EPolygonPrimitive a_ePrimitive);
    void MakeIntoASquare();
    void Clear() { vertices.clear(); }
    void AddVertex(Vec2 a_f2Vertex) { vertices.push_back(a_f2Vertex); }

    // With tolerance 0 a point exactly on the boundary counts as outside.
    bool ContainsAsConvex(Vec2 a_f2Point, float a_fTolerance) const;
    static bool IsInHalfSpace(Vec2 a_f2SegmentBegin, Vec2 a_f2SegmentEnd, Vec2 a_f2Point, float a_fTolerance);
    static Vec2 DistanceVectorPointToSegment(Vec2 a_f2SegmentBegin, Vec2 a_f2SegmentEnd, Vec2 a_f2Point);
    static float DistancePointToSegment(Vec2 begin, Vec2 end, Vec2 point) {
        return glm::length(DistanceVectorPointToSegment(begin, end, point));
    }
    // Also hands out the vector that leads from the point to the segment, whose length is the
    // result.
    static float DistancePointToSegment(Vec2 begin, Vec2 end, Vec2 point, Vec2& a_f2Distance) {
        a_f2Distance = DistanceVectorPointToSegment(begin, end, point);
        return glm::length(a_f2Distance);
    }
    // Zero for a point inside or on the boundary; the vector to the nearest edge is thrown away.
    float DistancePointToPolygon(Vec2 a_f2Point) const {
        Vec2 distance;
        return DistancePointToConvexBounds(a_f2Point, vertices, distance);
    }
    float DistancePointToPolygon(Vec2 a_f2Point, Vec2& a_f2Distance) const {
        return DistancePointToConvexBounds(a_f2Point, vertices, a_f2Distance);
    }
    static float DistancePointToConvexBounds(Vec2 a_f2Point, const std::vector<Vec2>& a_f2Vertices, Vec2& a_f2Distance);

    Vec2 ComputeMin() const;
    Vec2 ComputeMax() const;
    // Zero for an empty polygon, as both corners are then zero.
    float ComputeWidth() const { return ComputeMax().x - ComputeMin().x; }
    float ComputeHeight() const { return ComputeMax().y - ComputeMin().y; }
    Vec2 ComputeSize() const { return ComputeMax() - ComputeMin(); }
    static Vec3 ComputeCenter(const std::vector<Vec2>& a_rVertices);

    /// An empty list projects to the interval (0, 0).
    static void ProjectPolygon(Vec2 axis, const std::vector<Vec2>& a_rVertices, float& min, float& max);
    // Positive for a gap, 0 for touching, negative for an overlap. The interval 0 to 2 gives 1
    // against 3 to 5, and -1 against 1 to 4.
    static float IntervalDistance(float minA, float maxA, float minB, float maxB) {
        return minA < minB ? minB - maxA : minA - maxB;
    }
    static PolygonCollisionResult PolygonCollision(const std::vector<Vec2>& polygonA, const std::vector<Vec2>& polygonB,
                                                   Vec2 velocity);
    // With no velocity the stretched test equals the plain one. Polygons that merely touch count
    // as overlapping.
    bool Overlaps(const std::vector<Vec2>& a_rVertices) const {
        return PolygonCollision(vertices, a_rVertices, {}).Intersect;
    }

    static Vec2 ComputePushVectorToKeepInsideBounds(Vec2 vertex, Vec2 min, Vec2 max);
    static Vec2 ComputePushVectorToKeepInsideBounds(const std::vector<Vec2>& vertices, Vec2 min, Vec2 max);
    static Vec2 ComputePushVectorToKeepInsideBounds(const std::vector<Vec2>& vertices, Vec2 min, Vec2 max,
                                                    Vec2 thickness);
    // The bounds are the upright box around this polygon, not its edges. Unless the polygon is
    // such a box itself, a vertex can need no push and still lie outside it.
    Vec2 ComputePushVectorToKeepInsideBounds(const std::vector<Vec2>& others) const {
        return ComputePushVectorToKeepInsideBounds(others, ComputeMin(), ComputeMax());
    }
    // A positive thickness lets the others stick out of the box by that much; a negative one holds
    // them that far inside.
    Vec2 ComputePushVectorToKeepInsideBounds(const std::vector<Vec2>& others, Vec2 thickness) const {
        return ComputePushVectorToKeepInsideBounds(others, ComputeMin(), ComputeMax(), thickness);
    }
    float ComputePushDistanceAlongADirectionToGetInsidePolygon(Vec2 a_f2Direction, Vec2 a_f2Vertex) const;
    Vec2 ComputePushVectorAlongDirectionToGetInsidePolygon(Vec2 a_f2Direction,
                                                           const std::vector<Vec2>& a_rVertices) const;

    static bool RayIntersectsSegment(const Ray2D& ray, Vec2 pt0, Vec2 pt1, float& t, float tmax);
    bool Raycast(const Ray2D& ray, float& t, Vec2& pt, Vec2& normal, float tmax) const;
    bool Raycast(const Ray2D& ray, float& t, float tmax) const;
    bool RaycastPerimeter(const Ray2D& ray, float& t, Vec2& pt, Vec2& normal, float tmax) const;

    // A quarter turn counterclockwise with y up: (1, 0) becomes (0, 1). LeftPerp gives the
    // opposite vector.
    static Vec2 RightPerp(Vec2 v) { return {-v.y, v.x}; }
    static Vec2 LeftPerp(Vec2 v) { return {v.y, -v.x}; }
};

/// A polygon in the x-y plane of a scene object; without one, in the world's x-y plane through the origin.
class Polygon2DWithTransform {
public:
    // When null, local and world coordinates are the same and cameras passed to the projection
    // methods go unused.
    Ref<Node> polygonXYPlaneTransform;
    // Owned by this object, which is why copying is written out: a copy gets its own polygon but
    // refers to the same scene object.
    std::unique_ptr<Polygon2D> polygon2D = std::make_unique<Polygon2D>();

    Polygon2DWithTransform() = default;
    explicit Polygon2DWithTransform(EPolygonPrimitive primitive) : polygon2D(std::make_unique<Polygon2D>(primitive)) {}
    Polygon2DWithTransform(const Polygon2DWithTransform& other);
    Polygon2DWithTransform& operator=(const Polygon2DWithTransform& other);

    int VertexCount() const { return polygon2D ? polygon2D->VertexCount() : 0; }
    Vec3 TransformLocal2DPointIntoWorldSpace(Vec2 a_f2PointInLocalSpace) const;
    std::vector<Vec3> GetVertices() const;
    /// Zero for an index out of range.
    Vec3 GetVertex(int a_iVertexIndex) const;
    // Empties the list but keeps the polygon object, so vertices can be added again at once.
    void ClearVertices() { Inner().Clear(); }
    void AddLocalVertex(Vec2 a_f2VertexInLocalSpace) { Inner().AddVertex(a_f2VertexInLocalSpace); }
    void AddVertex(Vec3 a_f3VertexInWorldSpace);
    void AddVertex(Vec3 a_f3VertexInRelativeSpace, const Node* a_rRelativeSpaceTransform);

    bool RaycastPolygonPlane(const Ray& a_oRay, Vec3& a_f3HitPoint, float& a_fHitDistanceAlongTheRay) const;
    /// Local coordinates; none when the plane's transform has no inverse.
    std::optional<Vec2> ProjectIntoLocalSpace(Vec3 a_f3PointInWorldSpace, const Camera* a_rProjectionCamera) const;
    Vec3 ProjectLocalPositionIntoPolygonPlane(Vec3 a_f3LocalPosition, const Camera* a_rProjectionCamera) const;

    bool ContainsAsConvex(Vec3 a_f3WorldPoint, const Camera* a_rProjectionCamera) const;
    bool Raycast(const Ray& a_oRay, Vec3& a_f3HitPoint, float& a_fHitDistanceAlongTheRay) const;
    bool ContainsAsConvexScreenPoint(Vec2 a_f2ScreenPoint, const Camera& a_rScreenCamera) const;
    /// The touch-zone test: a screen point seen through a camera. Not the same as a world point.
    bool ContainsAsConvex(Vec2 a_f2ScreenPoint, const Camera& a_rScreenCamera) const {
        return ContainsAsConvexScreenPoint(a_f2ScreenPoint, a_rScreenCamera);
    }
    bool ContainsAsConvex(const std::vector<Vec3>& a_f3Points, const Camera* a_rProjectionCamera) const;
    bool ContainsAtLeastAPointAsConvex(const std::vector<Vec3>& a_f3Points, const Camera* a_rProjectionCamera) const;
    // True when the other's vertices all lie inside this polygon, so swapping the two asks a
    // different question.
    bool ContainsAsConvex(const Polygon2DWithTransform& other, const Camera* camera) const {
        return ContainsAsConvex(other.GetVertices(), camera);
    }
    // Looks at vertices alone. Two bars crossed like a plus sign have no vertex inside one
    // another, so this is false where Overlaps is true.
    bool ContainsAtLeastAPointAsConvex(const Polygon2DWithTransform& other, const Camera* camera) const {
        return ContainsAtLeastAPointAsConvex(other.GetVertices(), camera);
    }
    std::vector<Vec2> GetPolygonVerticesInLocalSpace(const Polygon2DWithTransform& other, const Camera* camera) const;
    // The collision test compares plain x and y, so the other polygon is first brought into this
    // one's frame.
    bool Overlaps(const Polygon2DWithTransform& other, const Camera* camera) const {
        return polygon2D && polygon2D->Overlaps(GetPolygonVerticesInLocalSpace(other, camera));
    }
    // The push is in local space; it has to go through the plane's transform before it can move
    // something in the world.
    Vec3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other, const Camera* camera) const;
    Vec3 ComputeLocalPushVectorToKeepInsideBounds(const Polygon2DWithTransform& other, const Camera* camera,
                                                  Vec2 a_f2Thickness) const;
    Vec3 ComputePushVectorAlongALocalDirectionToGetInsidePolygon(Vec3 a_f3Direction,
                                                                 const Polygon2DWithTransform& other,
                                                                 const Camera* camera) const;
    // A corner of the box around the polygon in local space, not a point that must lie on the
    // polygon.
    Vec3 ComputeLocalMin() const { return WithZ(polygon2D ? polygon2D->ComputeMin() : Vec2{}, 0); }
    Vec3 ComputeLocalMax() const { return WithZ(polygon2D ? polygon2D->ComputeMax() : Vec2{}, 0); }
    float ComputeLocalWidth() const { return polygon2D ? polygon2D->ComputeWidth() : 0; }
    float ComputeLocalHeight() const { return polygon2D ? polygon2D->ComputeHeight() : 0; }
    Vec2 ComputeLocalSize() const { return polygon2D ? polygon2D->ComputeSize() : Vec2{}; }
    /// A ray given in another object's space; the same ray back when there is no plane transform.
    bool RaycastPerimeter(const Ray& a_rRay_LocalToReferential, const Node* a_rReferential, Vec3& a_f3HitPoint) const;
    void DisplayGizmos(bool, bool, bool, Color, Color, float) const {}

private:
    // The way in for methods that edit vertices. The pointer is public and may have been reset, so
    // a missing polygon is made here before a reference is given out.
    Polygon2D& Inner() {
        if (!polygon2D) polygon2D = std::make_unique<Polygon2D>();
        return *polygon2D;
    }
    Plane PolygonPlane() const;
};

/// A component that carries a polygon, a square unless the scene says otherwise.
class PolygonShape : public Component {
public:
    // Starts as a square of side 1 around the origin, so the component's tests work before
    // vertices are set.
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    Color gizmoColor{1, 0, 0, 1};
};

}  // namespace VornButton
