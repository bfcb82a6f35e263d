#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"

class Camera;

// Screen-space geometry of the touch zones: rectangles in an object's plane hit by a camera's ray, rectangles on the
// screen in pixels or percentages docked to the viewport, and the projection of screen points onto 2D objects.
// Screen points are pixels from the bottom left.
namespace VornButton {

/// A rectangle on the screen: (x, y) is its bottom-left corner. The left and bottom edges are inside, the right and
/// top edges are not.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const ScreenRect&) const = default;
};

/// A plane through a point: n · p + d = 0.
struct Plane {
    Vec3 normal;
    float distance = 0;

    /// The distance along the ray, 0 when it runs parallel; a hit needs t > 0.
    bool Raycast(const Ray& ray, float& t) const;
};

/// The plane of an object: through its position, facing against its forward axis.
Plane ObjectPlane(const Node& node);
/// A world point in an object's own space; none when a scale of zero makes it impossible.
std::optional<Vec3> InverseTransform(const Node& node, Vec3 worldPoint);
/// The camera's ray through a screen point taken at depth 0.
Ray ScreenPointRay(const Camera& camera, Vec2 screenPoint);
/// The camera's pixel rectangle.
ScreenRect CameraPixelRect(const Camera& camera);

/// A rectangle in an object's local x-y plane, by its centre.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    Rectangle() = default;
    Rectangle(float a_fX, float a_fY, float a_fWidth, float a_fHeight)
        : x(a_fX), y(a_fY), width(a_fWidth), height(a_fHeight) {}

    static constexpr int VertexCount() { return 4; }
    Vec2 Size() const { return {width, height}; }
    void SetSize(Vec2 size) {
        width = size.x;
        height = size.y;
    }
    Vec2 Extent() const { return Size() * 0.5f; }
    Vec2 Center() const { return {x, y}; }
    Vec2 Left() const { return Center() + Vec2{-width, 0} * 0.5f; }
    Vec2 Right() const { return Center() + Vec2{width, 0} * 0.5f; }
    Vec2 Top() const { return Center() + Vec2{0, height} * 0.5f; }
    Vec2 Bottom() const { return Center() + Vec2{0, -height} * 0.5f; }
    Vec2 TopLeft() const { return Center() + Vec2{-width, height} * 0.5f; }
    Vec2 TopRight() const { return Center() + Vec2{width, height} * 0.5f; }
    Vec2 BottomRight() const { return Center() + Vec2{width, -height} * 0.5f; }
    Vec2 BottomLeft() const { return Center() + Vec2{-width, -height} * 0.5f; }
    ScreenRect GetRect() const { return {x - width * 0.5f, y - height * 0.5f, width, height}; }

    bool Contains(Vec2 a_f2Point) const { return GetRect().Contains(a_f2Point); }
    static Plane ComputeRectanglePlane(const Node& a_rTransform) { return ObjectPlane(a_rTransform); }
    static std::optional<Vec2> ProjectIntoLocalSpace(const Node& a_rTransform, Vec3 a_f3PointInWorldSpace);
    bool Contains(const Node& a_rTransform, Vec3 a_f3Point) const;
    bool Raycast(const Node& a_rTransform, const Ray& a_oRay, Vec3& a_f3HitPoint,
                 float& a_fHitDistanceAlongTheRay) const;
    bool Raycast(const Node& a_rTransform, const Ray& a_oRay, Vec3& a_f3HitPoint) const;
    bool Raycast(const Node& a_rTransform, const Ray& a_oRay) const;
    bool Contains(const Node& a_rTransform, const Camera& a_rCamera, Vec2 a_f2ScreenPoint) const;
    bool Project(const Node& a_rTransform, const Camera& a_rCamera, Vec2 a_f2ScreenPoint,
                 Vec3& projectionInWorldSpace) const;

    std::vector<Vec3> GetLocalVertices() const;
    static Vec3 TransformLocal2DPointIntoWorldSpace(const Node* a_rTransform, Vec2 a_f2PointInLocalSpace);
    std::vector<Vec3> GetWorldVertices(const Node& a_rTransform) const;
    void DisplayLinesGizmos(const Node& /*a_rTransform*/, Color /*a_oColorLine*/) const {}

    /// The object's screen position, and how many pixels one local unit covers; the main camera when none is given.
    static bool GetScreenAlignedTransformInfos(const Node& a_rTransform, const Camera*& a_rCamera, Vec3& a_f3Center,
                                               Vec2& a_f2Size);
    /// In top-down pixels.
    ScreenRect GetScreenAlignedRectangle(const Node& a_rTransform, const Camera* a_rCamera) const;
    std::vector<Vec3> GetScreenAlignedVertices(const Node& a_rTransform, const Camera* a_rCamera) const;
    static Vec3 TransformLocal2DPointIntoScreenAlignedWorldSpace(const Camera& a_rCamera, Vec3 a_f3PointInLocalSpace,
                                                                 Vec3 a_f3OriginInScreenSpace, Vec2 a_f2Scale);
    void DisplayScreenAlignedLinesGizmos(const Node&, const Camera*, Color) const {}
    static bool GetViewportAlignedTransformInfos(const Node& a_rTransform, const Camera*& a_rCamera, Vec3& a_f3Center,
                                                 Vec2& a_f2Size);
    ScreenRect GetViewportAlignedRectangle(const Node& a_rTransform, const Camera* a_rCamera) const;
};

/// A component that carries a rectangle on its own object.
class RectangleShape : public Component {
public:
    Rectangle rectangle;
    Color gizmoColor{1, 0, 0, 1};

    Vec2 LocalSize() const { return rectangle.Size(); }
    void SetLocalSize(Vec2 size) { rectangle.SetSize(size); }
    Vec2 LossyWorldSize() const;
    bool Project(const Camera& camera, Vec2 screenPoint, Vec3& projection) const {
        return rectangle.Project(node(), camera, screenPoint, projection);
    }
    bool Contains(const Camera& camera, Vec2 screenPoint) const {
        return rectangle.Contains(node(), camera, screenPoint);
    }
    std::vector<Vec3> GetLocalVertices() const { return rectangle.GetLocalVertices(); }
    std::vector<Vec3> GetWorldVertices() const { return rectangle.GetWorldVertices(node()); }
    std::vector<Vec3> GetScreenAlignedVertices(const Camera* camera) const {
        return rectangle.GetScreenAlignedVertices(node(), camera);
    }
    ScreenRect GetScreenAlignedRectangle(const Camera* camera) const {
        return rectangle.GetScreenAlignedRectangle(node(), camera);
    }
    ScreenRect GetViewportAlignedRectangle(const Camera* camera) const {
        return rectangle.GetViewportAlignedRectangle(node(), camera);
    }
};

enum class EScreenScalarUnit {
    Pixel = 0,
    ScreenPercent = 1,
    ScreenHeightPercent = 2,
    ScreenWidthPercent = 3,
    ScreenMaxDimensionPercent = 4,
    ScreenMinDimensionPercent = 5
};
enum class EScreenDocking { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3, Center = 4 };
enum class EScreenScalarUseOrientation { Height = 0, Width = 1 };

struct ScreenScalarUtility {
    static constexpr float mc_fPercentInspectorUnit = 0.01f;

    static float GetScreenDistanceInPixel(float a_fScalarValue, EScreenScalarUnit a_eScalarUnit,
                                          EScreenScalarUseOrientation a_eOrientation, const ScreenRect& viewport);
    static float GetScreenDistanceInPixel(float value, EScreenScalarUnit unit, EScreenScalarUseOrientation orientation,
                                          const Camera& camera) {
        return GetScreenDistanceInPixel(value, unit, orientation, CameraPixelRect(camera));
    }
    static float GetScreenPointCoordinateInPixel(float value, EScreenScalarUnit unit,
                                                 EScreenScalarUseOrientation orientation, EScreenDocking docking,
                                                 const ScreenRect& viewport);
    static bool IsUnitInPercent(EScreenScalarUnit a_eUnit) {
        const int value = static_cast<int>(a_eUnit);
        return value >= 1 && value <= 5;
    }
    static float ConvertPercentFromDecimalToInspectorUnit(float a_fPercentInDecimal) {
        return a_fPercentInDecimal * mc_fPercentInspectorUnit;
    }
};

struct ScreenDockingUtility {
    static bool LeftDocking(EScreenDocking d) {
        return d == EScreenDocking::BottomLeft || d == EScreenDocking::TopLeft;
    }
    static bool RightDocking(EScreenDocking d) {
        return d == EScreenDocking::BottomRight || d == EScreenDocking::TopRight;
    }
    static bool BottomDocking(EScreenDocking d) {
        return d == EScreenDocking::BottomLeft || d == EScreenDocking::BottomRight;
    }
    static bool TopDocking(EScreenDocking d) { return d == EScreenDocking::TopLeft || d == EScreenDocking::TopRight; }
    static bool CenterDocking(EScreenDocking d) { return d == EScreenDocking::Center; }

    static float ComputeDockedScreenPoint(float a_fScalarOffset, EScreenScalarUseOrientation a_eOrientation,
                                          EScreenDocking a_eDocking, const ScreenRect& viewport);
    static ScreenRect ComputeDockedScreenRectangle(const ScreenRect& a_oLocalRectangle, EScreenDocking a_eDocking,
                                                   const ScreenRect& viewport);
};

/// A rectangle defined on the screen.
struct ScreenRectangle {
    ScreenRect rectangle;
    EScreenScalarUnit t = EScreenScalarUnit::Pixel;
    EScreenDocking docking = EScreenDocking::BottomLeft;

    ScreenRect GetLocalScreenRectangleInPixel(const ScreenRect& viewport) const;
    ScreenRect GetScreenRectangleInPixel(const ScreenRect& viewport) const;
    ScreenRect GetScreenRectangleInPixel(const Camera& camera) const;
};

struct ScreenRectangleUtility {
    static ScreenRect GetLocalScreenRectangleInPixel(const ScreenRect& a_oRectangle, EScreenScalarUnit a_eUnit,
                                                     const ScreenRect& viewport);
    static ScreenRect GetScreenRectangleInPixel(const ScreenRect& a_oRectangle, EScreenScalarUnit a_eUnit,
                                                EScreenDocking a_eDocking, const ScreenRect& viewport);
    static ScreenRect GetScreenRectangleInPixel(const ScreenRectangle* screenRectangle, const Camera& camera);
};

struct Space2DUtility {
    static Plane Compute2DObjectPlane(const Node& a_r2DObjectTransform) { return ObjectPlane(a_r2DObjectTransform); }
    static bool ProjectScreenPointOn2DObjectInWorldSpace(const Node& transform, const Camera& camera, Vec2 screenPoint,
                                                         Vec3& a_f3ProjectedPointInWorldSpace);
    /// x and y of the hit; zero on a miss.
    static Vec2 ProjectScreenPointOn2DObjectInWorldSpace(const Node& transform, const Camera& camera, Vec2 screenPoint);
    static bool ProjectScreenPointOn2DObjectInLocalSpace(const Node& transform, const Camera& camera, Vec2 screenPoint,
                                                         Vec3& a_f3ProjectedPointInLocalSpace);
    static Vec2 ProjectScreenPointOn2DObjectInLocalSpace(const Node& transform, const Camera& camera, Vec2 screenPoint);
};

/// Debug outlines, which this app never draws.
struct GizmoUtility {
    static void DrawScreenRectangleGizmo(const ScreenRect&, Color, const Camera*) {}
};

}  // namespace VornButton
