#pragma once

#include "engine/physics2d/physics2d.h"
#include "engine/ui/frame.h"
#include "framework/VornButton/polygon.h"
#include "framework/VornButton/touch_controller.h"

// The kinds of area that a touch controller can watch.
namespace VornButton {

/// Inside a 2D collider, as seen on its object's plane.
class TouchZone_Collider2D : public TouchZoneBase {
public:
    Ref<Collider2D> collider2DComponent;
    bool invertZone = false;

protected:
    bool _ContainsScreenPoint(Vec2 point, const Camera& camera) const override;
};

/// Inside a UI rectangle.
class TouchZone_Framlet : public TouchZoneBase {
public:
    Ref<ui::Frame> framlet;
    bool invertZone = false;

protected:
    bool _ContainsScreenPoint(Vec2 point, const Camera& camera) const override;
};

class TouchZone_RectangleShape : public TouchZoneBase {
public:
    Ref<RectangleShape> rectangleShape;
    bool invertZone = false;

    bool Project(Vec2 a_f2ScreenPoint, Vec3& worldPoint) const;

protected:
    bool _ContainsScreenPoint(Vec2 point, const Camera& camera) const override;
};

class TouchZone_ScreenRectangle : public TouchZoneBase {
public:
    std::optional<ScreenRectangle> screenRectangle;
    Color gizmoColor{1, 0, 0, 1};

protected:
    bool _ContainsScreenPoint(Vec2 point, const Camera& camera) const override;
};

class TouchZone_TransformedPolygon : public TouchZoneBase {
public:
    Polygon2DWithTransform polygon{EPolygonPrimitive::Square};
    Color gizmoColor{1, 0, 0, 1};

protected:
    bool _ContainsScreenPoint(Vec2 point, const Camera& camera) const override;
};

/// A rectangle in the zone's own plane.
class TouchZone_TransformedRectangle : public TouchZoneBase {
public:
    Rectangle rectangle;
    Color gizmoColor{1, 0, 0, 1};

protected:
    bool _ContainsScreenPoint(Vec2 point, const Camera& camera) const override;
};

}  // namespace VornButton
