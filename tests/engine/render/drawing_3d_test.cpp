/*
 * Draws solids, lights, shadows, fog and decals over a floor and reads colours back from the
 * picture. The fixture turns the plain drawing fixture's flat camera into a perspective one, and
 * each test adds its own shapes and lights. Where a colour depends on the lighting, a test
 * compares two points of one picture instead of expecting a fixed value. Others check draw calls,
 * the smoothing of edges and how a frame is spread over several when time runs out.
 */
#include <cstdlib>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/drawing.h"

namespace {

/// A white floor at y = 0, seen in perspective from above and in front.
class Drawing3D : public Drawing {
protected:
    Drawing3D() {
        // The base fixture has already made the camera, a flat one, so it is changed here and not
        // created.
        camera.orthographic = false;
        camera.node().SetPosition({0, 10, -10}).SetRotation(LookRotation({0, -10, 10}));
    }

    static MeshRenderer& Put(const Shape& shape, Vec3 position, Color color) {
        return Node::Create("Shape", position).Add<MeshRenderer>(shape, Material::Unlit(color));
    }

    // One unit thick with its centre at -0.5, which puts the top at y = 0.
    MeshRenderer& floor =
        Node::Create("Floor", {0, -0.5f, 0}).Add<MeshRenderer>(Shape::Box({200, 1, 200}), Color{0.7f, 0.7f, 0.7f});
};

TEST_F(Drawing3D, ScreenPointsAndRaysAgreeWithThePicture) {
    const Vec3 spot{2, 1, 3};
    Put(Shape::Sphere(0.2f), spot, kRed);
    Draw();
    EXPECT_TRUE(Shows(spot, kRed));
    const Vec3 onScreen = camera.WorldToScreen(spot);
    EXPECT_GT(onScreen.x, Screen::Width() / 2);
    // The screen point keeps the depth in z, and that is what lets it be turned back into the same
    // world point.
    EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), spot), 1e-3f);
    const Ray ray = camera.ScreenRay(XY(onScreen));
    // The ray has no depth of its own, so it is followed for the known distance and has to arrive
    // at the spot.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, spot)), spot), 1e-3f);
}

TEST_F(Drawing3D, SolidsHideWhatIsBehindAndOnlyFrontFacesShow) {
    // Order 10 would put the sprite on top of other sprites, yet the floor above it still has to
    // hide it.
    Node::Create("Buried", {0, -3, 0}).Add<SpriteRenderer>(Sprite{}, Vec2{2}, kGreen, 10);
    // A negative scale reverses the winding of the triangles. The quad still faces the camera and
    // must not be dropped as a back face.
    Put(Shape::Quad({1, 1}), {-2, 2, 0}, kRed).node().SetLocalScale({-1, 1, 1});
    // Turned by half a circle it shows its back, so the floor is seen through it.
    Put(Shape::Quad({1, 1}), {2, 2, 0}, kRed).node().SetLocalEuler({0, 180, 0});
    Put(Shape::Sphere(0.5f, 48), {0, 2, 0}, kBlue.WithAlpha(0.5f)).node().SetLocalScale({1, -1, 1});
    Draw();
    const Color ground = At({0, 0, -5});
    EXPECT_TRUE(Shows({0, -3, 0}, ground));
    EXPECT_TRUE(Shows({-2, 2, 0}, kRed));
    EXPECT_TRUE(Shows({2, 2, 0}, ground));
    // One blend of half blue. If the far side of the sphere were drawn as well, blue would be
    // blended twice and reach 0.75.
    EXPECT_TRUE(Shows({0, 2, 0}, Lerp(ground, kBlue, 0.5f)));
}

TEST_F(Drawing3D, ShadowsLampsAndFogChangeTheFloor) {
    Node::Create("Sun").SetEuler({90, 0, 0}).Add<DirectionalLight>().intensity = 0.4f;
    Put(Shape::Box({1, 1, 1}), {0, 4, 0}, kRed);
    auto& lamp = Node::Create("Lamp", {2, 0.5f, -3}).Add<PointLight>();
    lamp.color = kGreen;
    lamp.range = 2;
    // Full fog from 30 on. The point at z = 24 is more than 31 from the camera, while those near
    // the middle are closer than 20 and stay free of it.
    camera.fog = {kBlue, 20, 30};
    Draw();
    const Color plain = At({-2, 0, 0});
    // Right under the box, which the sun shines on from straight above.
    EXPECT_LT(At({0, 0, 0}).r, plain.r - 0.15f);
    // Four units from the lamp, out of its range of 2, so it looks like the floor elsewhere.
    EXPECT_TRUE(Shows({-2, 0, -3}, plain));
    EXPECT_GT(At({2, 0, -3}).g, plain.g + 0.1f);
    EXPECT_TRUE(Shows({0, 0, 24}, kBlue));
}

TEST_F(Drawing3D, EqualMeshesShareCallsAndHiddenOnesTakeNone) {
    // Without the floor, the counts below come from the cubes alone.
    floor.node().SetActive(false);
    Node::Create("Sun").SetEuler({60, 0, 0}).Add<DirectionalLight>();
    const MeshPtr cube = Shape::Box(Vec3{0.2f});
    const auto place = [](int i) {
        const auto [row, column] = std::div(i, 20);
        return Vec3{static_cast<float>(column) * 0.25f - 2.5f, 0, static_cast<float>(row) * 0.25f - 5};
    };
    const auto colour = [](int i) { return Color::FromHsv(static_cast<float>(i) * 0.01f, 1, 1); };
    const auto unlit = Material::Unlit();
    // The cubes share one mesh and one material. The colour is a tint on each renderer, so it does
    // not split the batch.
    for (int i = 0; i < 1000; ++i) Node::Create("Cube", place(i)).Add<MeshRenderer>(cube, unlit).SetTint(colour(i));
    // Far outside the view: it must add neither calls nor triangles.
    Put(Shape::Sphere(1), {500, 0, 0}, kRed);
    const DrawStats stats = Draw();
    // 12,000 triangles a pass, the shadows' and the picture's, are handed over in two batches of copies each.
    EXPECT_EQ(stats.drawCalls, 4);
    // A cube has 12 triangles, so 1,000 of them in two passes make 24,000.
    EXPECT_EQ(stats.triangles, 2 * 1000 * std::ssize(cube->Data().indices) / 3);
    // Each batch draws its own copies, in their own colours.
    for (const int i : {0, 500, 999}) EXPECT_TRUE(Shows(place(i) + Vec3{0, 0.1f, 0}, colour(i))) << i;
}

TEST_F(Drawing3D, ADecalEndsAtTheEdgeOfItsSurface) {
    MeshRenderer& table = Put(Shape::Box({2, 1, 2}), {0, 2, 0}, kBlue);
    // The child sits on the table's right edge, at x = 1 and y = 2.5, so half of the decal would
    // hang over it.
    auto& splat = table.node()
                      .AddChild("Splat", {1, 0.5f, 0})
                      .SetEuler({90, 0, 0})
                      .Add<Decal>(Texture::FromBitmap(Bitmap::Filled({2, 2}, kRed)));
    // Unlit, so that the pixels can be compared with pure red.
    splat.OwnMaterial().lit = false;
    splat.Project(table);
    Draw();
    EXPECT_TRUE(Shows({0.75f, 2.5f, 0}, kRed));
    EXPECT_TRUE(Shows({0.25f, 2.5f, 0}, kBlue));
    // Beyond the table's edge the floor shows, not a decal hanging in the air.
    EXPECT_TRUE(Shows({1.25f, 2.5f, 0}, At({0, 0, -5})));
}

TEST_F(Drawing3D, AShadowsEdgeIsSoftButShortWhicheverWayItRuns) {
    // From straight above, with a sun straight above, a shadow texel spans about two pixels.
    camera.orthographic = true;
    camera.node().SetPosition({0, 10, 0}).SetEuler({90, 0, 0});
    auto& sun = Node::Create("Sun").SetEuler({90, 0, 0}).Add<DirectionalLight>();
    sun.shadowDistance = 0;
    sun.shadowRadius = 2.6f * Camera::Main()->size;
    sun.shadowStrength = 1;
    // Turned by 20 degrees, so that its edges run along neither the rows nor the columns of the
    // picture.
    Put(Shape::Box({2, 0.2f, 2}), {0, 2, 0}, kRed).node().SetLocalEuler({0, 20, 0});
    Draw();
    const auto brightness = [&](Vec3 at) {
        const Color pixel = At(at);
        return pixel.r + pixel.g + pixel.b;
    };
    const float lit = brightness({3, 0, 3});
    const float dark = brightness({0, 0, 0});
    ASSERT_LT(dark, lit - 0.3f);
    // The world height of one pixel: 16 units over 960 pixels is 1/60.
    const float pixel = 2 * Camera::Main()->size / Screen::Size().y;
    for (const float degrees : {0.0f, 45.0f, 90.0f, 135.0f, 200.0f, 290.0f}) {
        const Vec3 way = FromEuler({0, degrees, 0}) * Vec3{1, 0, 0};
        int between = 0;
        // Walks outwards a pixel at a time. The box's sides are 1 from the centre and its corners
        // 1.41, so each walk crosses an edge.
        for (float along = 0.5f; along < 2; along += pixel) {
            const float value = brightness(way * along);
            // Counts the steps that are clearly neither dark nor lit, at least 0.1 away from both.
            between += value > dark + 0.1f && value < lit - 0.1f;
        }
        EXPECT_GE(between, 1) << "a hard edge at " << degrees << " degrees";
        EXPECT_LE(between, 8) << "a blurred edge at " << degrees << " degrees";
    }
}

TEST_F(Drawing3D, MultisamplingSmoothsEdgesUnlessSwitchedOff) {
    floor.node().SetActive(false);
    Put(Shape::Sphere(2), {}, kWhite);
    // The sphere is unlit white on black, so a pixel of another colour is one that an edge covers
    // in part.
    const auto isGrey = [](Color pixel) { return pixel != kWhite && pixel != kBlack; };
    Draw();
    EXPECT_GT(CountPixels(isGrey), 200);
    Graphics::SetMultisampling(1);
    Draw();
    EXPECT_EQ(CountPixels(isGrey), 0);
}

// With no time left in a frame for what the scene has not drawn yet, each frame draws one new thing more and the
// frame on show stays the last whole one; drawn outside the world's frame, a frame is whole at once.
TEST_F(Drawing3D, AFrameWithoutTimeForNewShadersIsHeldAndFinishedInTheNextOnes) {
    const Vec3 spot{0, 1, 0};
    const auto drawInFrame = [&] {
        DrawStats stats;
        // The drawing happens inside the world's frame, where the budget counts, unlike in Draw.
        world.RunFrame(Time::kFrame, [&] { stats = Graphics::DrawFrame(Vec2i(Screen::Size())); });
        frame = Graphics::ReadFrame();
        return stats;
    };
    // Prepares what the bare scene needs, so that only the things added below are new.
    ASSERT_TRUE(Draw().whole);
    const Color bare = At(spot);

    Put(Shape::Sphere(0.5f), spot, kRed);
    Node::Create("Label", {2, 1, 0}).Add<SpriteRenderer>(Sprite{}, Vec2{1}, kGreen, 10);
    // Practically no time, but not none: each frame still gets one step further.
    Graphics::SetPreparationBudget(1e-9);
    int held = 0;
    // The bound keeps the test from hanging if a frame never becomes whole.
    while (!drawInFrame().whole && held < 20) {
        ++held;
        EXPECT_TRUE(Shows(spot, bare)) << "a held frame must not show, after " << held;
    }
    EXPECT_GE(held, 2);
    EXPECT_LE(held, 5);
    EXPECT_TRUE(Shows(spot, kRed));
    EXPECT_TRUE(Shows({2, 1, 0}, kGreen));
    EXPECT_TRUE(drawInFrame().whole) << "what was drawn once is ready";

    Put(Shape::Box({0.5f, 0.5f, 0.5f}), {-2, 1, 0}, kBlue).SharedMaterial()->twoSided = true;
    // The budget is still tiny, but this draw is outside the world's frame and so prepares the new
    // box at once.
    EXPECT_TRUE(Draw().whole);
    EXPECT_TRUE(Shows({-2, 1, 0}, kBlue));
}

}  // namespace

// Every maker in one warm, shadowed scene. With ARCADE_PICTURES set to a folder, the picture is kept there to be looked
// at.
TEST_F(Drawing3D, EveryShapeIsLitFromItsSideAndCastsAShadow) {
    camera.node().SetPosition({0, 7, -9}).SetRotation(LookRotation(Vec3(0, 0.8f, 0) - Vec3(0, 7, -9)));
    camera.background = Color::Hex(0xBFE3FF);
    camera.backgroundBottom = Color::Hex(0xFFF8EE);
    Node::Create("Sun").SetEuler({50, -30, 0}).Add<DirectionalLight>();
    const Shape star = Shape::Extrude(outline::Star(5, 0.6f, 0.3f), 0.3f, 0.05f);
    // Pairs of radius and height, from bottom to top. Starting and ending at radius 0 closes the
    // vase at both ends.
    const Shape vase = Shape::Lathe({{0, 0}, {0.35f, 0}, {0.5f, 0.4f}, {0.25f, 0.9f}, {0.3f, 1.1f}, {0, 1.1f}});
    // The slab is 0.12 thick around y = 0.7, so its top is at 0.76, the height the check below
    // uses for piece 5. The legs stand from 0 to 0.7.
    const Shape table = Shape::Box({1.2f, 0.12f, 0.8f}, 0.04f).At({0, 0.7f, 0}) +
                        Shape::Cylinder(0.06f, 0.7f).At({0.5f, 0.35f, 0.3f}).MirroredX().MirroredZ();
    const std::vector<std::pair<Shape, Color>> pieces = {
        {Shape::Box({1, 1, 1}, 0.15f, 3).At({0, 0.5f, 0}), Color::Hex(0xFF6B6B)},
        {Shape::Sphere(0.55f).At({0, 0.55f, 0}), Color::Hex(0x4DA8FF)},
        {Shape::Cylinder(0.5f, 1, 0.08f).At({0, 0.5f, 0}), Color::Hex(0x2EC4A6)},
        {vase, Color::Hex(0x8C6BFF)},
        {star.Turned({0, 0, 0}).At({0, 0.6f, 0}), Color::Hex(0xFFC93C)},
        {table, Color::Hex(0xC98B5E)},
    };
    std::vector<MeshRenderer*> shown;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto [row, column] = std::div(static_cast<int>(i), 3);
        // Three columns at -2.2, 0 and 2.2 and two rows at z = -0.8 and 1.4. Dividing the index by
        // three gives both.
        const Vec3 place{static_cast<float>(column - 1) * 2.2f, 0, static_cast<float>(row) * 2.2f - 0.8f};
        shown.push_back(
            &Node::Create("Piece", place).Add<MeshRenderer>(pieces[i].first.ToMesh(), Material::Lit(pieces[i].second)));
    }
    Draw(2);
    if (const char* folder = std::getenv("ARCADE_PICTURES")) frame.SavePng(std::string(folder) + "/shapes.png");

    // A patch of floor clear of the pieces, the measure for both the shapes and the shadow.
    const Color open = At({-3.3f, 0, -2.5f});
    for (size_t i = 0; i < shown.size(); ++i) {
        const Vec3 place = shown[i]->node().Position();
        // Each piece stands where it was put, and its top catches the light.
        const Color top = At(place + Vec3{0, i == 5 ? 0.76f : 1.0f, 0});
        EXPECT_GT(top.r + top.g + top.b, 0.3f) << i;
        EXPECT_FALSE(Shows(place + Vec3{0, 0.5f, 0}, open)) << "piece " << i << " does not show";
    }
    // The shadow falls away from the sun, onto the floor beside the box.
    const Color shade = At(shown[0]->node().Position() + Vec3{-0.75f, 0, 0.2f});
    // The sun's turn of -30 degrees sends its light to the left and away from the camera. The box
    // ends 0.5 from its centre, so a point 0.75 to the left is on the floor, where its shadow
    // falls.
    EXPECT_LT(shade.r + shade.g + shade.b, open.r + open.g + open.b - 0.1f);
}
