/*
 * Draws small scenes and compares single pixels with the expected colours, to check how groups,
 * clips, nested canvases and sprites combine. The harness supplies the frame, and the camera
 * clears it to black. Points are given in canvas units from the centre, and ExpectColor draws anew
 * for each one.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "tests/support/harness/harness.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class Drawing : public testing::Test {
protected:
    /// At a point of the standard canvas.
    void ExpectColor(Vec2 point, Color expected) {
        app.Draw();
        // The frame has half the canvas's resolution, and its rows run downwards: the point (80,
        // 0) is pixel (310, 480), and (0, 500) is (270, 230).
        const Color seen = Graphics::ReadFrame().At(RoundToInt(270 + point.x / 2), RoundToInt(480 - point.y / 2));
        const Color off = seen - expected;
        EXPECT_LT(glm::length(Vec3{off.r, off.g, off.b}), 0.03f)
            << seen.ToHex() << " at " << point.x << ", " << point.y;
    }

    Harness app;
    Camera& camera = Camera::Orthographic("Camera", 9.6f, kBlack);
};

TEST_F(Drawing, GroupsFadeAndClipsCutWhatIsBelowThem) {
    Node& canvas = ui::Canvas::Overlay(Node::Create("Canvas")).node();
    auto& outer = ui::Add<ui::Group>(canvas, "Outer");
    auto& inner = ui::Add<ui::Group>(outer.node(), "Inner");
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    Node& window = ui::Add<ui::Clip>(inner.node(), "Window", {}, {200, 200}).node();
    ui::AddImage(window, "Wide", {}, {}, {800, 100});
    // A canvas with an order of its own still fades with the group above it, here by the outer 0.5
    // alone.
    ui::Canvas::Nested(ui::AddImage(outer.node(), "Apart", {}, {0, 500}, {100, 100}).node(), 5);
    ui::AddImage(canvas, "After", {}, {0, -500}, {100, 100}, kRed);

    // White at 0.5 * 0.5 over black. The window reaches 100 to each side, so the wide image is cut
    // at 120.
    ExpectColor({80, 0}, {0.25f, 0.25f, 0.25f});
    ExpectColor({120, 0}, kBlack);
    ExpectColor({0, 500}, {0.5f, 0.5f, 0.5f});
    ExpectColor({0, -500}, kRed);
}

TEST_F(Drawing, CanvasesAndSpritesShareOneOrder) {
    // At this scale 100 canvas units make one world unit, and the camera's 19.2 units of height
    // match the 1920 of the canvas.
    Node& canvas = ui::Canvas::InWorld(Node::Create("Canvas").SetLocalScale(0.01f), {1080, 1920}, 10).node();
    ui::Canvas::Nested(ui::AddImage(canvas, "Lifted", {}, {}, {100, 100}, kGreen).node(), 30);
    ui::AddImage(canvas, "Plate", {}, {}, {600, 600}, kRed);
    Node::Create("Tile").Add<SpriteRenderer>(Sprite(), Vec2{3, 3}, kBlue, 20);
    // Made last but drawn first: the order runs 0, 10, 20, 30, from the ground through plate and
    // tile to the lifted image.
    Node::Create("Ground").Add<SpriteRenderer>(Sprite(), Vec2{9, 9}, kWhite, 0);

    ExpectColor({0, 0}, kGreen);
    ExpectColor({100, 0}, kBlue);
    ExpectColor({250, 0}, kRed);
    ExpectColor({400, 0}, kWhite);
}

}  // namespace
