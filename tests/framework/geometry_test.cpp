/*
 * Tests which screen points touch zones, rectangles and polygons contain, along with docking,
 * depth sorting, screen scaling and one-frame triggers. Screen tests go from a world point through
 * the camera to a pixel, and the zone sends that pixel back as a ray onto its own plane. The plain
 * polygon tests need no world at all. Hit points are often filled with other values first, to show
 * that a miss resets them. The camera is tagged MainCamera and frames are run before zones look
 * for it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "framework/VornAnimator/animator_utilities.h"
#include "framework/VornApplication/application.h"
#include "framework/VornButton/polygon.h"
#include "framework/VornButton/screen_geometry.h"
#include "framework/VornButton/touch_zones.h"
#include "kit/layout.h"
#include "tests/support/harness/harness.h"

namespace VornButton {
namespace {

/// 1000 × 500 pixels over a view 10 units wide, centred on the origin: 100 pixels a unit.
struct View {
    // Declared before the camera, since members are made in this order and the camera's node needs
    // the world to exist.
    Harness app{{.size = {1000, 500}}};
    Camera& camera = Camera::Orthographic("Camera", 2.5f, kBlack);

    View() {
        camera.node().SetTag("MainCamera");
        app.RunFrames();
    }
    // Gives the pixel at which a point on the plane z = 0 appears: the origin is at (500, 250),
    // and (0.49, 0) is 49 pixels to its right.
    Vec2 Over(Vec2 world) const { return XY(camera.WorldToScreen(WithZ(world, 0))); }
};

TEST(Geometry, ARectangleInAnObjectsPlaneIsHitByTheCamerasRay) {
    View view;
    Node& object = Node::Create("Object");
    // The default rectangle has sides of 1 around its origin, so its edges lie at ±0.5.
    const Rectangle square;
    // The edges exactly, in the rectangle's own plane: left and bottom inside, right and top outside.
    const struct {
        Vec2 point;
        bool inside;
    } edges[] = {{{0.49f, 0.49f}, true}, {{0.5f, 0}, false}, {{-0.5f, -0.5f}, true}, {{0, 0.5f}, false}};
    for (const auto& edge : edges) EXPECT_EQ(square.Contains(edge.point), edge.inside) << edge.point.x;
    // Through the camera.
    EXPECT_TRUE(square.Contains(object, view.camera, view.Over({0.49f, 0.49f})));
    EXPECT_TRUE(square.Contains(object, view.camera, view.Over({-0.49f, -0.49f})));
    EXPECT_FALSE(square.Contains(object, view.camera, view.Over({0.51f, 0})));
    // Twice as wide, the rectangle reaches x 1 and so takes in 0.9.
    object.SetLocalScale({2, 1, 1});
    EXPECT_TRUE(square.Contains(object, view.camera, view.Over({0.9f, 0})));
    // With the left edge inside and the right edge outside, a width of zero leaves no point that
    // is inside.
    EXPECT_FALSE(Rectangle(0, 0, 0, 1).Contains(object, view.camera, view.Over({0, 0})));

    // Squashed to nothing, turned edge on or behind the camera: a miss, with a zero hit point.
    const struct {
        const char* what;
        Vec3 scale;
        Vec3 euler;
        Vec3 position;
    } misses[] = {{"zero scale", {0, 1, 1}, {}, {}},
                  {"edge on", {1, 1, 1}, {0, 90, 0}, {}},
                  {"behind", {1, 1, 1}, {}, {0, 0, -20}}};
    for (const auto& miss : misses) {
        // All three parts of the transform are set each time, so no case inherits anything from
        // the one before.
        object.SetLocalScale(miss.scale).SetLocalEuler(miss.euler).SetPosition(miss.position);
        // Starts off as something other than zero, so that the check proves the miss has reset it.
        Vec3 hit{1, 1, 1};
        float distance = 5;
        EXPECT_FALSE(square.Raycast(object, ScreenPointRay(view.camera, view.Over({0, 0})), hit, distance))
            << miss.what;
        EXPECT_EQ(hit, Vec3{}) << miss.what;
    }
}

TEST(Geometry, ScreenRectanglesTakeTheirUnitsAndDocking) {
    const ScreenRect viewport{0, 0, 1000, 500};
    // 10 and 30 percent of 1000 give 100 and 300; 20 and 40 percent of 500 give 100 and 200.
    const ScreenRect local = ScreenRectangleUtility::GetLocalScreenRectangleInPixel(
        {10, 20, 30, 40}, EScreenScalarUnit::ScreenPercent, viewport);
    EXPECT_EQ(local, (ScreenRect{100, 100, 300, 200}));
    // Right and top measure the offset from the far side: x = 1000 − 100 − 300 = 600 and y = 500 −
    // 100 − 200 = 200. For Center the offset is taken away from the centred corner: 350 − 100 =
    // 250 and 150 − 100 = 50.
    const struct {
        EScreenDocking docking;
        Vec2 corner;
    } dockings[] = {{EScreenDocking::BottomLeft, {100, 100}},
                    {EScreenDocking::BottomRight, {600, 100}},
                    {EScreenDocking::TopLeft, {100, 200}},
                    {EScreenDocking::TopRight, {600, 200}},
                    {EScreenDocking::Center, {250, 50}}};
    for (const auto& entry : dockings) {
        const ScreenRect docked = ScreenDockingUtility::ComputeDockedScreenRectangle(local, entry.docking, viewport);
        EXPECT_EQ(Vec2(docked.x, docked.y), entry.corner) << static_cast<int>(entry.docking);
    }
    using U = EScreenScalarUnit;
    using O = EScreenScalarUseOrientation;
    // In a square, width and height agree, so the larger and the smaller dimension both give 10
    // percent of 400, whichever orientation is passed.
    const ScreenRect square{0, 0, 400, 400};
    EXPECT_EQ(ScreenScalarUtility::GetScreenDistanceInPixel(10, U::ScreenMaxDimensionPercent, O::Height, square), 40);
    EXPECT_EQ(ScreenScalarUtility::GetScreenDistanceInPixel(10, U::ScreenMinDimensionPercent, O::Width, square), 40);
    // A unit outside the enumeration gives 0.
    EXPECT_EQ(ScreenScalarUtility::GetScreenDistanceInPixel(10, static_cast<U>(9), O::Width, square), 0);
    // A single docked point adds its offset to the middle: 250 + 10 = 260.
    EXPECT_EQ(ScreenDockingUtility::ComputeDockedScreenPoint(10, O::Height, EScreenDocking::Center, viewport), 260);
}

TEST(Geometry, ConvexContainmentWithTolerances) {
    const Polygon2D square(EPolygonPrimitive::Square);
    // Without a tolerance a point on the edge is outside. The point at 0.55 is 0.05 beyond the
    // edge, so a tolerance of 0.1 lets it in and one of 0.01 does not.
    const struct {
        Vec2 point;
        float tolerance;
        bool inside;
    } cases[] = {{{0, 0}, 0, true},        {{0.49f, -0.49f}, 0, true}, {{0.5f, 0}, 0, false},
                 {{0.5f, 0}, 0.01f, true}, {{0.55f, 0}, 0.1f, true},   {{0.55f, 0}, 0.01f, false}};
    for (const auto& entry : cases) {
        EXPECT_EQ(square.ContainsAsConvex(entry.point, entry.tolerance), entry.inside)
            << entry.point.x << "," << entry.point.y << " ±" << entry.tolerance;
    }
    // The same corners in reverse order. The test depends on the winding, so even the centre
    // counts as outside.
    Polygon2D counter;
    for (auto it = square.vertices.rbegin(); it != square.vertices.rend(); ++it) counter.AddVertex(*it);
    EXPECT_FALSE(counter.ContainsAsConvex({0, 0}, 0));
    EXPECT_TRUE(Polygon2D().ContainsAsConvex({7, 7}, 0)) << "an empty polygon holds everything";
}

TEST(Geometry, SeparatingAxesRaysAndPushes) {
    const Polygon2D a(EPolygonPrimitive::Square);
    // Gives the corners of a second unit square, shifted by the offset.
    auto moved = [](Vec2 by) {
        std::vector<Vec2> b;
        for (const Vec2& v : Polygon2D(EPolygonPrimitive::Square).vertices) b.push_back(v + by);
        return b;
    };
    // The velocity belongs to the first polygon, and the translation is the push that frees it.
    // Half a unit of overlap pushes it back by 0.5, and squares that only touch count as meeting
    // with no push. In the last case the gap is 0.5 and the first square moves by 1, so it will
    // overlap by 0.5.
    const struct {
        Vec2 offset;
        Vec2 velocity;
        bool intersect;
        bool willIntersect;
        Vec2 translation;
    } collisions[] = {{{0.5f, 0}, {}, true, true, {-0.5f, 0}},
                      {{1, 0}, {}, true, true, {0, 0}},
                      {{1.5f, 0}, {}, false, false, {0, 0}},
                      {{1.5f, 0}, {1, 0}, false, true, {-0.5f, 0}}};
    for (const auto& entry : collisions) {
        const auto result = Polygon2D::PolygonCollision(a.vertices, moved(entry.offset), entry.velocity);
        EXPECT_EQ(result.Intersect, entry.intersect) << entry.offset.x;
        EXPECT_EQ(result.WillIntersect, entry.willIntersect) << entry.offset.x;
        EXPECT_NEAR(result.MinimumTranslationVector.x, entry.translation.x, 1e-5f) << entry.offset.x;
        EXPECT_NEAR(result.MinimumTranslationVector.y, entry.translation.y, 1e-5f) << entry.offset.x;
    }
    // An empty polygon meets nothing and pushes nowhere, whichever side it is on.
    for (const auto& [first, second] :
         {std::pair{std::vector<Vec2>{}, a.vertices}, {a.vertices, std::vector<Vec2>{}}}) {
        const auto result = Polygon2D::PolygonCollision(first, second, {});
        EXPECT_FALSE(result.Intersect);
        EXPECT_FALSE(result.WillIntersect);
        EXPECT_EQ(result.MinimumTranslationVector, Vec2{});
    }

    float t = 0;
    Vec2 pt, normal;
    // The ray starts at x −2 and meets the left edge at −0.5, a distance of 1.5.
    EXPECT_TRUE(a.Raycast({{-2, 0}, {1, 0}}, t, pt, normal, 100));
    EXPECT_FLOAT_EQ(t, 1.5f);
    EXPECT_EQ(pt, Vec2(-0.5f, 0));
    // From inside, Raycast reports no hit, while RaycastPerimeter finds the edge on the way out,
    // 0.5 ahead.
    EXPECT_FALSE(a.Raycast({{0, 0}, {1, 0}}, t, pt, normal, 100));
    EXPECT_TRUE(a.RaycastPerimeter({{0, 0}, {1, 0}}, t, pt, normal, 100));
    EXPECT_FLOAT_EQ(t, 0.5f);

    // From x −1 the left edge at −0.5 is 0.5 away along the direction given.
    EXPECT_FLOAT_EQ(a.ComputePushDistanceAlongADirectionToGetInsidePolygon({-1, 0}, {1, 0}), 0.5f);
    EXPECT_EQ(a.ComputePushVectorAlongDirectionToGetInsidePolygon({-2, 0}, {{1, 0}}), Vec2(-1, 0));
    // The first point needs −1 in x to get back inside and the second needs +2; the result is the
    // larger push. The y of 0.2 is already within bounds.
    EXPECT_EQ(Polygon2D::ComputePushVectorToKeepInsideBounds({{2, 0}, {-3, 0.2f}}, {-1, -1}, {1, 1}), Vec2(2, 0));

    // Made without a primitive, this polygon has no vertices.
    Polygon2DWithTransform placed;
    EXPECT_EQ(placed.GetVertex(3), Vec3{}) << "out of range";
    Vec3 hit{9, 9, 9};
    EXPECT_FALSE(placed.RaycastPerimeter({{0, 0, 0}, {1, 0, 0}}, nullptr, hit)) << "an empty polygon has no edge";
    EXPECT_EQ(hit, Vec3{});

    // Without a plane object or a referential the ray is taken as it stands, in the world's plane.
    Polygon2DWithTransform square(EPolygonPrimitive::Square);
    EXPECT_TRUE(square.RaycastPerimeter({{0, 0, 0}, {1, 0, 0}}, nullptr, hit));
    EXPECT_NEAR(glm::length(hit - Vec3{0.5f, 0, 0}), 0, 1e-5f);
    // On a moved plane object, a ray given in a referential's space comes back in that space.
    Harness app;
    Node& plane = Node::Create("Plane", {2, 0, 0});
    Node& referential = Node::Create("Referential", {2, 1, 0});
    square.polygonXYPlaneTransform = plane;
    // The ray starts at (0, −1) in the referential, which is (2, 0) in the world and the centre of
    // the moved square. It leaves through the top edge at (2, 0.5), and that is (0, −0.5) back in
    // the referential's space.
    EXPECT_TRUE(square.RaycastPerimeter({{0, -1, 0}, {0, 1, 0}}, &referential, hit));
    EXPECT_NEAR(glm::length(hit - Vec3{0, -0.5f, 0}), 0, 1e-5f);
}

TEST(Geometry, PolygonAndColliderZonesSeeThroughTheCamera) {
    View view;
    Node& zones = Node::Create("Zones");
    auto& polygon = zones.AddChild("Polygon").Add<TouchZone_TransformedPolygon>();
    // The polygon's plane is the zone's own node, so scaling that node below also scales the
    // polygon.
    polygon.polygon.polygonXYPlaneTransform = polygon.node();
    EXPECT_TRUE(polygon.ContainsScreenPoint(view.Over({0.4f, 0.4f})));
    EXPECT_FALSE(polygon.ContainsScreenPoint(view.Over({0.6f, 0})));
    // With no vertices left the zone holds every point that reaches its plane, even (3, 2).
    polygon.polygon.ClearVertices();
    EXPECT_TRUE(polygon.ContainsScreenPoint(view.Over({3, 2})));
    // The ray has to meet the plane before the polygon is asked, so a flattened plane is a miss
    // even for an empty polygon.
    polygon.node().SetLocalScale({1, 0, 1});
    EXPECT_FALSE(polygon.ContainsScreenPoint(view.Over({0, 0}))) << "a plane squashed to nothing is missed";
    polygon.node().SetLocalScale({1, 1, 1});

    Node& body = Node::Create("Disc", {2, 0, 0});
    auto& disc = body.Add<CircleCollider2D>(0.5f);
    auto& zone = zones.AddChild("Collider").Add<TouchZone_Collider2D>();
    zone.collider2DComponent = disc;
    // The disc covers x 1.5 to 2.5. The origin lies outside it and is held only once the zone is
    // inverted.
    EXPECT_TRUE(zone.ContainsScreenPoint(view.Over({2.3f, 0})));
    zone.invertZone = true;
    EXPECT_TRUE(zone.ContainsScreenPoint(view.Over({0, 0})));
    // Still inverted: a missing collider must not turn into a zone that covers the whole screen.
    zone.collider2DComponent = nullptr;
    EXPECT_FALSE(zone.ContainsScreenPoint(view.Over({0, 0}))) << "no shape, no zone";
}

TEST(Geometry, AZoneWithoutACameraOrAShapeHoldsNothingEvenInverted) {
    Harness app{{.size = {1000, 500}}};
    Node& zones = Node::Create("Zones");
    auto& disc = zones.AddChild("Disc").Add<CircleCollider2D>(0.5f);
    auto& collider = zones.AddChild("Collider").Add<TouchZone_Collider2D>();
    collider.collider2DComponent = disc;
    auto& frame = zones.AddChild("Frame").Add<TouchZone_Framlet>();
    auto& shape = zones.AddChild("Shape").Add<TouchZone_RectangleShape>();
    auto& screen = zones.AddChild("Screen").Add<TouchZone_ScreenRectangle>();
    // Inversion is what makes this test strict. If a failed lookup were treated as an ordinary
    // miss, inverting it would make these zones hold every point.
    collider.invertZone = frame.invertZone = shape.invertZone = true;
    const TouchZoneBase* all[] = {&collider, &frame, &shape, &screen};
    // No camera at all: nothing is inside.
    ASSERT_EQ(Camera::Main(), nullptr);
    for (const TouchZoneBase* zone : all) EXPECT_FALSE(zone->ContainsScreenPoint({10, 10})) << zone->node().Name();
    // With a camera, the zones that lack their shape still hold nothing, inverted or not.
    Camera::Orthographic("Camera", 2.5f, kBlack).node().SetTag("MainCamera");
    app.RunFrames();
    // The collider zone is left out because it does have its shape and now answers through the
    // camera.
    for (const TouchZoneBase* zone : {all[1], all[2], all[3]}) {
        EXPECT_FALSE(zone->ContainsScreenPoint({10, 10})) << zone->node().Name();
    }
    EXPECT_TRUE(collider.ContainsScreenPoint({10, 10})) << "far from the disc, inverted";

    // Filled with ones first, to show that a zone without a shape resets the point.
    Vec3 world{1, 1, 1};
    EXPECT_FALSE(shape.Project({10, 10}, world));
    EXPECT_EQ(world, Vec3{});

    // Given their shapes, the zones see them through the camera, 100 pixels a unit.
    shape.rectangleShape = zones.AddChild("Rectangle").Add<RectangleShape>();
    auto& placed = zones.AddChild("Placed").Add<TouchZone_TransformedRectangle>();
    // The frame zone needs a panel on a canvas; the frames run below before its position is read.
    ui::Frame& panel = *ui::AddPanel(kit::Canvas("Canvas"), "Panel", {0, 0}, {200, 100}).Get<ui::Frame>();
    frame.framlet = panel;
    app.RunFrames();
    const Vec2 middle = XY(Camera::Main()->WorldToScreen({}));
    // One unit in from the panel's lower left, to stay clear of the edge itself.
    const Vec2 corner = panel.ToScreen(panel.LocalRect().min + Vec2{1, 1});
    // Shape and frame are still inverted, so they refuse points on their shape and accept those
    // away from it. Placed is not inverted: 60 pixels are 0.6 units, just past its edge at 0.5.
    const struct {
        const TouchZoneBase* zone;
        Vec2 point;
        bool inside;
    } cases[] = {{&shape, middle, false}, {&shape, {10, 10}, true},
                 {&placed, middle, true}, {&placed, middle + Vec2{60, 0}, false},
                 {&frame, corner, false}, {&frame, {999, 499}, true}};
    for (const auto& entry : cases) {
        EXPECT_EQ(entry.zone->ContainsScreenPoint(entry.point), entry.inside)
            << entry.zone->node().Name() << " " << entry.point.x << "," << entry.point.y;
    }
    EXPECT_FALSE(shape.Project({10, 10}, world)) << "on the plane, outside the rectangle";
    // Pixel 10 lies 490 to the left of the middle at 500, which makes −4.9 units.
    EXPECT_NEAR(world.x, -4.9f, 1e-3f) << "the hit point is given all the same";
}

TEST(DisplayUtilities, DepthSortingRoundsHalfToEvenAndRefusesACycle) {
    Harness app;
    Node& parent = Node::Create("Parent", {0, 0, -0.125f});
    auto& first = parent.Add<VornApplication::SpriteDepthSorting>();
    // Depth is −z × 100. Here 12.5 goes down to 12, and the 37.5 at the end goes up to 38, each to
    // the even neighbour. Both z values are exact in binary, so these are true ties.
    EXPECT_EQ(first.SortingDepth(), 12);
    Node& child = parent.AddChild("Child", {0, 0, -0.01f});
    auto& second = child.Add<VornApplication::SpriteDepthSorting>();
    second.sortingDepthOffset = 1;
    EXPECT_EQ(second.SortingDepth(), 14);
    // Second sits on a child of first's node, so making it the parent of first would close a loop.
    // The request is refused and first stays without a parent.
    first.ForceSetParent(&second);
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_EQ(Node::Create("Far", {0, 0, -0.375f}).Add<VornApplication::SpriteDepthSorting>().SortingDepth(), 38);
}

TEST(DisplayUtilities, AScreenScaleCompoundsAndAOneFrameTriggerIsGoneNextFrame) {
    Harness app;
    using VornApplication::SetScreenResolution;
    Vec2i screen{1080, 1920};
    // Replaces the real screen with a local variable, so the test can decide when a requested size
    // takes effect.
    SetScreenResolution::currentResolution = [&screen] { return screen; };
    auto& first = Node::Create("Resolution").Add<SetScreenResolution>();
    // 1080 × 1920 is scaled by 0.75 to 810 × 1440. The effective scale stays at 1 until the screen
    // reports that size.
    EXPECT_EQ(SetScreenResolution::requestedResolution, Vec2i(810, 1440));
    EXPECT_FLOAT_EQ(first.EffectiveScreenScaleDown(), 1);
    screen = SetScreenResolution::requestedResolution;
    EXPECT_FLOAT_EQ(first.EffectiveScreenScaleDown(), 0.75f);
    // One made after the first has gone scales the current size again.
    first.node().Destroy();
    app.RunFrames();
    Node::Create("Again").Add<SetScreenResolution>();
    // The scale is applied to the already reduced 810 × 1440: 607.5 is cut to 607, and 1440
    // becomes 1080.
    EXPECT_EQ(SetScreenResolution::requestedResolution, Vec2i(607, 1080));
    // The hook is static and refers to a local variable, so it has to be cleared before the test
    // returns.
    SetScreenResolution::currentResolution = nullptr;

    Node& animated = Node::Create("Animated");
    Animator& animator = animated.Add<Animator>();
    // The only transition waits for another trigger, so no transition can use up the two set
    // below.
    animator.AddState("Idle").On("never", "Idle");
    auto& controller = animated.Add<VornAnimator::EnhancedAnimatorController>();
    controller.animator = animator;
    app.RunFrames();
    // The second argument asks for a trigger that lasts one frame: after the next frames "brief"
    // is gone while "kept" is still set.
    controller.SetTrigger("kept", false);
    controller.SetTrigger("brief", true);
    EXPECT_TRUE(animator.IsTriggerSet("brief"));
    app.RunFrames();
    EXPECT_FALSE(animator.IsTriggerSet("brief"));
    EXPECT_TRUE(animator.IsTriggerSet("kept"));
}

}  // namespace
}  // namespace VornButton
