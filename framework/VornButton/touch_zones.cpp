/*
 * Answers whether a screen point lies in a zone, with one override of _ContainsScreenPoint for
 * each kind of shape. The camera comes in from the caller, except in Project, which looks up the
 * zone's own. Where a zone can be inverted, a missing shape is ruled out before the flip.
 */
#include "framework/VornButton/touch_zones.h"

#include "engine/render/camera.h"

namespace VornButton {

bool TouchZone_Collider2D::_ContainsScreenPoint(Vec2 point, const Camera& camera) const {
    if (!collider2DComponent) return false;
    Vec3 projected;
    // A ray that misses the plane is outside, whichever way the zone is turned.
    if (!Space2DUtility::ProjectScreenPointOn2DObjectInWorldSpace(collider2DComponent->node(), camera, point,
                                                                  projected)) {
        return false;
    }
    // The comparison acts as an exclusive or: inside (true) with invertZone true gives false,
    // outside with it true gives true.
    return collider2DComponent->Contains(XY(projected)) != invertZone;
}

bool TouchZone_Framlet::_ContainsScreenPoint(Vec2 point, const Camera& /*camera*/) const {
    // Without its shape a zone holds nothing, inverted or not.
    if (!framlet) return false;
    // A point with no local position counts as outside, so an inverted zone does hold it, unlike
    // the collider zone, which returns early.
    const std::optional<Vec2> local = framlet->FromScreen(point);
    const bool inside = local && framlet->LocalRect().Contains(*local);
    return inside != invertZone;
}

bool TouchZone_RectangleShape::Project(Vec2 point, Vec3& world) const {
    const Camera* camera = GetCamera();
    // Cleared first, so that without a camera or shape the caller gets the origin along with
    // false.
    world = {};
    return camera && rectangleShape && rectangleShape->Project(*camera, point, world);
}

bool TouchZone_RectangleShape::_ContainsScreenPoint(Vec2 point, const Camera& camera) const {
    if (!rectangleShape) return false;
    return rectangleShape->Contains(camera, point) != invertZone;
}

bool TouchZone_ScreenRectangle::_ContainsScreenPoint(Vec2 point, const Camera& camera) const {
    const ScreenRect pixels = screenRectangle ? screenRectangle->GetScreenRectangleInPixel(camera) : ScreenRect{};
    return pixels.Contains(point);
}

bool TouchZone_TransformedPolygon::_ContainsScreenPoint(Vec2 point, const Camera& camera) const {
    return polygon.ContainsAsConvex(point, camera);
}

bool TouchZone_TransformedRectangle::_ContainsScreenPoint(Vec2 point, const Camera& camera) const {
    return rectangle.Contains(node(), camera, point);
}

}  // namespace VornButton
