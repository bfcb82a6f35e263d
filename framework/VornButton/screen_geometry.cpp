/*
 * Links screen points, object planes and pixel rectangles. Hit tests turn a screen point into a
 * ray, meet it with the plane of an object, bring the hit into local space and compare it with the
 * rectangle there. The layout code converts lengths from their unit to pixels first, then places
 * them against a side, corner or centre of the viewport. An object with a zero scale on some axis
 * yields no local point, so rectangle tests on it fail. Results are worked out anew from the
 * current transform, camera and screen size.
 */
#include "framework/VornButton/screen_geometry.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace VornButton {

namespace {
// Below this a ray counts as parallel to the plane; dividing by so small a value would put the hit
// enormously far away.
constexpr float kParallel = 1e-6f;

// One zero axis is enough: it flattens the object, and undoing that would mean dividing by 0.
bool HasZeroScale(const Node& node) {
    const Vec3 scale = node.WorldScale();
    return scale.x == 0 || scale.y == 0 || scale.z == 0;
}
}  // namespace

// Points p of the plane satisfy dot(normal, p) + distance = 0. For normal (0, 0, -1), distance 0
// and a ray from (0, 0, -5) along (0, 0, 1), along is -1 and t is (-5 - 0) / -1 = 5.
bool Plane::Raycast(const Ray& ray, float& t) const {
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < kParallel) {
        t = 0;
        return false;
    }
    t = (-glm::dot(normal, ray.origin) - distance) / along;
    // A plane at or behind the origin is a miss, though t keeps the computed value, which may be
    // negative.
    return t > 0;
}

// The distance is chosen so that the object's own position lies on the plane. At z = 3 with
// forward (0, 0, 1), the normal is (0, 0, -1) and the distance 3, and -3 + 3 = 0.
Plane ObjectPlane(const Node& node) {
    const Vec3 normal = -Normalized(node.Forward());
    return {normal, -glm::dot(normal, node.Position())};
}

std::optional<Vec3> InverseTransform(const Node& node, Vec3 worldPoint) {
    // A transform squashed to nothing has no inverse: whatever is tested against it misses.
    if (HasZeroScale(node)) return std::nullopt;
    return node.ToLocal(worldPoint);
}

// Converts the same screen point at two depths and aims from the first to the second. The
// direction has length 1, so t along this ray is a world distance.
Ray ScreenPointRay(const Camera& camera, Vec2 screenPoint) {
    const Vec3 origin = camera.ScreenToWorld({screenPoint.x, screenPoint.y, 0});
    const Vec3 further = camera.ScreenToWorld({screenPoint.x, screenPoint.y, 1});
    return {origin, Normalized(further - origin)};
}

ScreenRect CameraPixelRect(const Camera& /*camera*/) {
    // The whole screen, whichever camera is passed.
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// Rectangle

std::optional<Vec2> Rectangle::ProjectIntoLocalSpace(const Node& transform, Vec3 worldPoint) {
    const std::optional<Vec3> local = InverseTransform(transform, worldPoint);
    if (!local) return std::nullopt;
    // Dropping z means that a point in front of or behind the object is judged by where it falls
    // along the local z axis.
    return Vec2{local->x, local->y};
}

bool Rectangle::Contains(const Node& transform, Vec3 point) const {
    const std::optional<Vec2> local = ProjectIntoLocalSpace(transform, point);
    return local && Contains(*local);
}

// hitPoint and distance are those of the endless plane and stay filled when the hit lies outside
// the rectangle, so the return value has to be checked.
bool Rectangle::Raycast(const Node& transform, const Ray& ray, Vec3& hitPoint, float& distance) const {
    hitPoint = {};
    if (!ObjectPlane(transform).Raycast(ray, distance)) return false;
    hitPoint = ray.origin + ray.direction * distance;
    const std::optional<Vec2> local = ProjectIntoLocalSpace(transform, hitPoint);
    return local && Contains(*local);
}

bool Rectangle::Raycast(const Node& transform, const Ray& ray, Vec3& hitPoint) const {
    float distance = 0;
    return Raycast(transform, ray, hitPoint, distance);
}

bool Rectangle::Raycast(const Node& transform, const Ray& ray) const {
    Vec3 hitPoint;
    return Raycast(transform, ray, hitPoint);
}

bool Rectangle::Contains(const Node& transform, const Camera& camera, Vec2 screenPoint) const {
    return Raycast(transform, ScreenPointRay(camera, screenPoint));
}

// As with Raycast, projection holds the hit on the plane even when the rectangle itself is missed.
bool Rectangle::Project(const Node& transform, const Camera& camera, Vec2 screenPoint, Vec3& projection) const {
    return Raycast(transform, ScreenPointRay(camera, screenPoint), projection);
}

std::vector<Vec3> Rectangle::GetLocalVertices() const {
    const ScreenRect r = GetRect();
    // Clockwise from the lowest x and y, the same order as Polygon2D::MakeIntoASquare.
    return {{r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
}

Vec3 Rectangle::TransformLocal2DPointIntoWorldSpace(const Node* transform, Vec2 point) {
    const Vec3 local{point.x, point.y, 0};
    return transform ? transform->ToWorld(local) : local;
}

std::vector<Vec3> Rectangle::GetWorldVertices(const Node& transform) const {
    std::vector<Vec3> vertices;
    for (const Vec3& vertex : GetLocalVertices()) vertices.push_back(transform.ToWorld(vertex));
    return vertices;
}

namespace {

using ToScreen = Vec3 (Camera::*)(Vec3) const;

// Measures how large the object appears. The camera methods are passed in, so one routine serves
// both pixels and viewport units.
bool AlignedInfos(const Node& transform, const Camera*& camera, Vec3& center, Vec2& size, ToScreen toScreen,
                  ToScreen fromScreen, float unit) {
    // camera is a reference, so the caller also receives the main camera when it passed null.
    if (!camera) camera = Camera::Main();
    if (!camera) return false;
    const Vec3 position = transform.Position();
    center = (camera->*toScreen)(position);
    // The world length covered by a step of one unit sideways at the object's depth. It changes
    // with depth in a perspective view, so it is measured at the object itself.
    const float across = glm::length((camera->*fromScreen)(center + Vec3{unit, 0, 0}) - position);
    const float up = glm::length((camera->*fromScreen)(center + Vec3{0, unit, 0}) - position);
    const Vec3 scale = transform.WorldScale();
    // The scale divided by the length of a step gives the number of steps. If a pixel covers 0.01
    // world units, a scale of 2 gives 200 pixels. A step of length 0 gives size 0 instead of a
    // division by 0.
    size = {across > 0 ? scale.x / across : 0, up > 0 ? scale.y / up : 0};
    return true;
}

}  // namespace

bool Rectangle::GetScreenAlignedTransformInfos(const Node& transform, const Camera*& camera, Vec3& center, Vec2& size) {
    return AlignedInfos(transform, camera, center, size, &Camera::WorldToScreen, &Camera::ScreenToWorld, 1);
}

bool Rectangle::GetViewportAlignedTransformInfos(const Node& transform, const Camera*& camera, Vec3& center,
                                                 Vec2& size) {
    // One pixel's worth of the viewport, so that the size reads in viewport units.
    const float unit = Screen::Width() > 0 ? 1.0f / static_cast<float>(Screen::Width()) : 1;
    const bool found =
        AlignedInfos(transform, camera, center, size, &Camera::WorldToViewport, &Camera::ViewportToWorld, unit);
    // So far size counts steps of unit. On a screen 1000 wide, 200 steps of 0.001 make 0.2 of the
    // viewport.
    size *= unit;
    return found;
}

ScreenRect Rectangle::GetScreenAlignedRectangle(const Node& transform, const Camera* camera) const {
    Vec3 center;
    Vec2 size;
    if (!GetScreenAlignedTransformInfos(transform, camera, center, size)) return {};
    const float w = width * size.x;
    const float h = height * size.y;
    // The y axis is flipped, so that y counts down from the top. With a screen height of 1000,
    // center.y 300 and h 100, the rectangle starts at 1000 - 300 - 50 = 650.
    return {center.x - w * 0.5f, static_cast<float>(Screen::Height()) - center.y - h * 0.5f, w, h};
}

ScreenRect Rectangle::GetViewportAlignedRectangle(const Node& transform, const Camera* camera) const {
    Vec3 center;
    Vec2 size;
    if (!GetViewportAlignedTransformInfos(transform, camera, center, size)) return {};
    const float w = width * size.x;
    const float h = height * size.y;
    // Unlike the screen version, y keeps its direction here.
    return {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
}

std::vector<Vec3> Rectangle::GetScreenAlignedVertices(const Node& transform, const Camera* camera) const {
    Vec3 center;
    Vec2 size;
    if (!GetScreenAlignedTransformInfos(transform, camera, center, size)) return {};
    std::vector<Vec3> vertices;
    for (const Vec3& vertex : GetLocalVertices()) {
        // camera may have come in as null, but after the successful call above it points to the
        // camera that was used.
        vertices.push_back(TransformLocal2DPointIntoScreenAlignedWorldSpace(*camera, vertex, center, size));
    }
    return vertices;
}

Vec3 Rectangle::TransformLocal2DPointIntoScreenAlignedWorldSpace(const Camera& camera, Vec3 point, Vec3 origin,
                                                                 Vec2 scale) {
    // The offset is added in screen space before going back to the world, so the shape faces the
    // screen whatever the object's rotation.
    return camera.ScreenToWorld(origin + Vec3{point.x * scale.x, point.y * scale.y, point.z});
}

// The scale keeps its sign, so a mirrored object gives a negative size.
Vec2 RectangleShape::LossyWorldSize() const {
    const Vec3 scale = node().WorldScale();
    return {scale.x * rectangle.width, scale.y * rectangle.height};
}

// Units and docking

float ScreenScalarUtility::GetScreenDistanceInPixel(float value, EScreenScalarUnit unit,
                                                    EScreenScalarUseOrientation orientation,
                                                    const ScreenRect& viewport) {
    const float w = viewport.width;
    const float h = viewport.height;
    // The length first and the percent after, so that whole percents of whole pixels stay whole.
    auto share = [value](float length) { return length * value * mc_fPercentInspectorUnit; };
    switch (unit) {
        case EScreenScalarUnit::Pixel: return value;
        // The one unit that depends on orientation; an orientation other than Height or Width
        // gives 0.
        case EScreenScalarUnit::ScreenPercent:
            if (orientation == EScreenScalarUseOrientation::Height) return share(h);
            if (orientation == EScreenScalarUseOrientation::Width) return share(w);
            return 0;
        case EScreenScalarUnit::ScreenHeightPercent: return share(h);
        case EScreenScalarUnit::ScreenWidthPercent: return share(w);
        // On a viewport of 1920 by 1080 this takes a share of 1920, and the case below a share of
        // 1080, for widths and heights alike.
        case EScreenScalarUnit::ScreenMaxDimensionPercent: return share(h > w ? h : w);
        case EScreenScalarUnit::ScreenMinDimensionPercent: return share(h < w ? h : w);
    }
    return 0;
}

float ScreenScalarUtility::GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                           EScreenScalarUseOrientation orientation,
                                                           EScreenDocking docking, const ScreenRect& viewport) {
    // The value is turned into pixels before docking, because the docking step adds it to pixel
    // coordinates.
    return ScreenDockingUtility::ComputeDockedScreenPoint(GetScreenDistanceInPixel(value, unit, orientation, viewport),
                                                          orientation, docking, viewport);
}

// The offset runs inward from the docked side. On a height of 0 to 1080, an offset of 20 gives 20
// at the bottom, 1060 at the top and 560 from the centre.
float ScreenDockingUtility::ComputeDockedScreenPoint(float offset, EScreenScalarUseOrientation orientation,
                                                     EScreenDocking docking, const ScreenRect& v) {
    if (orientation == EScreenScalarUseOrientation::Height) {
        if (BottomDocking(docking)) return v.yMin() + offset;
        if (TopDocking(docking)) return v.yMax() - offset;
        if (CenterDocking(docking)) return v.center().y + offset;
        return 0;
    }
    if (orientation == EScreenScalarUseOrientation::Width) {
        if (LeftDocking(docking)) return v.xMin() + offset;
        if (RightDocking(docking)) return v.xMax() - offset;
        if (CenterDocking(docking)) return v.center().x + offset;
    }
    return 0;
}

// Docking moves the rectangle and leaves its size alone. Its own x and y act as margins from the
// docked corner.
ScreenRect ScreenDockingUtility::ComputeDockedScreenRectangle(const ScreenRect& l, EScreenDocking docking,
                                                              const ScreenRect& v) {
    ScreenRect docked{0, 0, l.width, l.height};
    switch (docking) {
        case EScreenDocking::BottomLeft: docked.x = v.xMin() + l.xMin(), docked.y = v.yMin() + l.yMin(); break;
        // Subtracting xMax takes in both the margin and the width. With x 10 and width 100 in a
        // viewport that ends at 1000, docked.x is 890 and the right side stops at 990.
        case EScreenDocking::BottomRight: docked.x = v.xMax() - l.xMax(), docked.y = v.yMin() + l.yMin(); break;
        case EScreenDocking::TopLeft: docked.x = v.xMin() + l.xMin(), docked.y = v.yMax() - l.yMax(); break;
        case EScreenDocking::TopRight: docked.x = v.xMax() - l.xMax(), docked.y = v.yMax() - l.yMax(); break;
        case EScreenDocking::Center:
            // Lines up the two centres when the rectangle sits at 0: a width of 100 in a viewport
            // of 1000 starts at 500 - 50 = 450.
            docked.x = v.center().x - l.center().x;
            docked.y = v.center().y - l.center().y;
            break;
    }
    return docked;
}

ScreenRect ScreenRectangleUtility::GetLocalScreenRectangleInPixel(const ScreenRect& r, EScreenScalarUnit unit,
                                                                  const ScreenRect& viewport) {
    using O = EScreenScalarUseOrientation;
    // x and width are measured against the viewport's width, y and height against its height. This
    // matters for ScreenPercent; the other units ignore the orientation.
    return {ScreenScalarUtility::GetScreenDistanceInPixel(r.x, unit, O::Width, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(r.y, unit, O::Height, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(r.width, unit, O::Width, viewport),
            ScreenScalarUtility::GetScreenDistanceInPixel(r.height, unit, O::Height, viewport)};
}

ScreenRect ScreenRectangleUtility::GetScreenRectangleInPixel(const ScreenRect& r, EScreenScalarUnit unit,
                                                             EScreenDocking docking, const ScreenRect& viewport) {
    // Sizes and margins must be in pixels before docking, since they are combined there with the
    // viewport's pixel edges.
    return ScreenDockingUtility::ComputeDockedScreenRectangle(GetLocalScreenRectangleInPixel(r, unit, viewport),
                                                              docking, viewport);
}

ScreenRect ScreenRectangleUtility::GetScreenRectangleInPixel(const ScreenRectangle* rectangle, const Camera& camera) {
    // A null rectangle gives an empty one at 0, 0 instead of an error.
    return rectangle ? rectangle->GetScreenRectangleInPixel(camera) : ScreenRect{};
}

ScreenRect ScreenRectangle::GetLocalScreenRectangleInPixel(const ScreenRect& viewport) const {
    return ScreenRectangleUtility::GetLocalScreenRectangleInPixel(rectangle, t, viewport);
}

ScreenRect ScreenRectangle::GetScreenRectangleInPixel(const ScreenRect& viewport) const {
    return ScreenRectangleUtility::GetScreenRectangleInPixel(rectangle, t, docking, viewport);
}

ScreenRect ScreenRectangle::GetScreenRectangleInPixel(const Camera& camera) const {
    // The viewport is the full screen, so the result is the same for different cameras.
    return GetScreenRectangleInPixel(CameraPixelRect(camera));
}

// Projection onto 2D objects

bool Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const Node& transform, const Camera& camera,
                                                              Vec2 screenPoint, Vec3& projected) {
    projected = {};
    const Ray ray = ScreenPointRay(camera, screenPoint);
    float t = 0;
    // Tests the endless plane of the object and not its outline, so a point far beside the object
    // still projects.
    if (!ObjectPlane(transform).Raycast(ray, t)) return false;
    projected = ray.At(t);
    return true;
}

Vec2 Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(const Node& transform, const Camera& camera,
                                                              Vec2 screenPoint) {
    Vec3 projected;
    ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, projected);
    // The success flag is dropped here: a miss gives (0, 0), the same as a hit at the world's
    // origin. Use the version with the bool where that matters.
    return XY(projected);
}

bool Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const Node& transform, const Camera& camera,
                                                              Vec2 screenPoint, Vec3& projected) {
    Vec3 world;
    // Cleared before the tests, so that both ways of failing, no hit on the plane and no inverse,
    // leave zero.
    projected = {};
    if (!ProjectScreenPointOn2DObjectInWorldSpace(transform, camera, screenPoint, world)) return false;
    const std::optional<Vec3> local = InverseTransform(transform, world);
    if (!local) return false;
    projected = *local;
    return true;
}

Vec2 Space2DUtility::ProjectScreenPointOn2DObjectInLocalSpace(const Node& transform, const Camera& camera,
                                                              Vec2 screenPoint) {
    Vec3 projected;
    ProjectScreenPointOn2DObjectInLocalSpace(transform, camera, screenPoint, projected);
    // A miss gives (0, 0), which in local space is also the object's own origin.
    return XY(projected);
}

}  // namespace VornButton
