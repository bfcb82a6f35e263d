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
        camera.orthographic = false;
        camera.node().SetPosition({0, 10, -10}).LookAt({});
    }

    static MeshRenderer& Put(const Shape& shape, Vec3 position, Color color) {
        return Node::Create("Shape", position).Add<MeshRenderer>(shape, Material::Unlit(color));
    }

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
    EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), spot), 1e-3f);
    const Ray ray = camera.ScreenRay(XY(onScreen));
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, spot)), spot), 1e-3f);
}

TEST_F(Drawing3D, SolidsHideWhatIsBehindAndOnlyFrontFacesShow) {
    Node::Create("Buried", {0, -3, 0}).Add<SpriteRenderer>(Sprite{}, Vec2{2}, kGreen, 10);
    Put(Shape::Quad({1, 1}), {-2, 2, 0}, kRed).node().SetLocalScale({-1, 1, 1});
    Put(Shape::Quad({1, 1}), {2, 2, 0}, kRed).node().SetLocalEuler({0, 180, 0});
    Put(Shape::Sphere(0.5f, 48), {0, 2, 0}, kBlue.WithAlpha(0.5f)).node().SetLocalScale({1, -1, 1});
    Draw();
    const Color ground = At({0, 0, -5});
    EXPECT_TRUE(Shows({0, -3, 0}, ground));
    EXPECT_TRUE(Shows({-2, 2, 0}, kRed));
    EXPECT_TRUE(Shows({2, 2, 0}, ground));
    EXPECT_TRUE(Shows({0, 2, 0}, Lerp(ground, kBlue, 0.5f)));
}

TEST_F(Drawing3D, ShadowsLampsAndFogChangeTheFloor) {
    Node::Create("Sun").SetEuler({90, 0, 0}).Add<DirectionalLight>().intensity = 0.4f;
    Put(Shape::Box({1, 1, 1}), {0, 4, 0}, kRed);
    auto& lamp = Node::Create("Lamp", {2, 0.5f, -3}).Add<PointLight>();
    lamp.color = kGreen;
    lamp.range = 2;
    camera.fog = {kBlue, 20, 30};
    Draw();
    const Color plain = At({-2, 0, 0});
    EXPECT_LT(At({0, 0, 0}).r, plain.r - 0.15f);
    EXPECT_TRUE(Shows({-2, 0, -3}, plain));
    EXPECT_GT(At({2, 0, -3}).g, plain.g + 0.1f);
    EXPECT_TRUE(Shows({0, 0, 24}, kBlue));
}

TEST_F(Drawing3D, EqualMeshesTakeOneCallAPassAndHiddenOnesNone) {
    floor.node().SetActive(false);
    Node::Create("Sun").SetEuler({60, 0, 0}).Add<DirectionalLight>();
    const MeshPtr cube = Shape::Box(Vec3{0.2f});
    for (int i = 0; i < 1000; ++i)
        Node::Create("Cube", {i % 20 * 0.25f - 2.5f, 0, i / 20 * 0.25f - 5})
            .Add<MeshRenderer>(cube, Color::FromHsv(i * 0.01f, 1, 1));
    Put(Shape::Sphere(1), {500, 0, 0}, kRed);
    const DrawStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 2 * 1000 * std::ssize(cube->Data().indices) / 3);
}

TEST_F(Drawing3D, ADecalEndsAtTheEdgeOfItsSurface) {
    MeshRenderer& table = Put(Shape::Box({2, 1, 2}), {0, 2, 0}, kBlue);
    auto& splat = table.node()
                      .AddChild("Splat", {1, 0.5f, 0})
                      .SetEuler({90, 0, 0})
                      .Add<Decal>(Texture::FromBitmap(Bitmap::Filled({2, 2}, kRed)));
    splat.OwnMaterial().lit = false;
    splat.Project(table);
    Draw();
    EXPECT_TRUE(Shows({0.75f, 2.5f, 0}, kRed));
    EXPECT_TRUE(Shows({0.25f, 2.5f, 0}, kBlue));
    EXPECT_TRUE(Shows({1.25f, 2.5f, 0}, At({0, 0, -5})));
}

TEST_F(Drawing3D, MultisamplingSmoothsEdgesUnlessSwitchedOff) {
    floor.node().SetActive(false);
    Put(Shape::Sphere(2), {}, kWhite);
    const auto isGrey = [](Color pixel) { return pixel != kWhite && pixel != kBlack; };
    Draw();
    EXPECT_GT(CountPixels(isGrey), 200);
    Graphics::SetMultisampling(1);
    Draw();
    EXPECT_EQ(CountPixels(isGrey), 0);
}

}  // namespace
