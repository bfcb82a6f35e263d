/*
 * Builds the main scene in code: a camera, a canvas with the loading screen, and one node for each
 * of the game's long-lived components. The builders also fill in the fields that those components
 * work with, such as the drawing materials and the parts of the progress bar. BuildMainScene sets
 * the order in which the nodes come into being.
 */
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/base/play_sound_manager.h"
#include "games/water_line/play/draw_line_manager.h"
#include "games/water_line/play/game_app.h"
#include "games/water_line/scenes/scenes.h"
#include "games/water_line/scenes/widgets.h"
#include "games/water_line/ui/water_ui_manager.h"

namespace water_line {
namespace {

void BuildDrawing() {
    auto& drawing = Node::Create("DrawLineManager").Add<DrawLineManager>();
    // GameLine gives this material to the body of each stroke when it adds one.
    drawing.linePhy = {.friction = 1};
    drawing.lineColor = kit::kInk;
    drawing.lineMaterial = Material::Unlit();
    // Darkens the hint's pure green to one that shows on the paper.
    drawing.virturMaterual = Material::Unlit(Color::Hex(0xFFB2FF));
    drawing.virturMaterual->texture = Texture::Load(AssetPath("Texture/dash"));

    // Stays hidden until something switches it on.
    drawing.lineFX = drawing.node().AddChild("LineFX").SetActive(false);
    drawing.lineFX->Add<SpriteRenderer>(Sprite::Glow(), Vec2(0.4f), kit::kSky.WithAlpha(0.55f), kInkOrder);
}

void BuildLoadingView(Node& canvas) {
    constexpr Vec2 kBarSize{600, 36};
    Node& screen = kit::Dimmer(canvas, "LoadingView", kSheetColor);
    ui::AddImage(screen, "Drop", LoadIcon("drop"), {0, 230}, Vec2(260), kit::kSky).node().Add<kit::Pulse>();
    ui::AddImage(screen.Child("Drop"), "Shine", LoadIcon("drop_shine"));
    kit::Title(screen, "Water Line", {0, 0});

    ui::Image& fill = kit::ProgressBar(screen, {0, -160}, kBarSize).SetFillAmount(1);
    // Anchored and pivoted on its left edge, the fill keeps that end in place and grows to the
    // right as its width changes.
    ui::FrameOf(fill).Cover(ui::kBottomLeft, ui::kTopLeft).SetPivot(ui::kLeftEdge);
    auto& bar = fill.node().Parent()->Add<ProcessItem>();
    bar.image_process = fill;
    // Taken from the bar's own width, 600, so that resizing kBarSize keeps the two in step.
    bar.maxValue = kBarSize.x;

    auto& loading = screen.Add<LoadingView>();
    loading.process = bar;
    loading.processText = kit::Label(screen, "0%", {0, -240}, kit::kBodySize, kit::kSlate);
}

}  // namespace

void BuildMainScene() {
    Physics2D::ResetLayers();

    // It only converts points; the cameras that draw come with the game's root.
    Camera& camera =
        Camera::Orthographic("Main Camera", GameApp::kDefaultOrthographicSize, kSheetColor, {kMainCameraX, 0, -10});
    camera.node().SetTag("MainCamera");
    // With no layers to draw and no clearing, this camera leaves the picture of the others
    // untouched.
    camera.layers = 0;
    camera.clears = false;

    Node& canvas = kit::Canvas("Canvas");
    canvas.Need<ui::Canvas>().SetMatch(1);
    BuildLoadingView(canvas);

    // The boot wakes first: it works out the size that the view registry gives the canvas.
    Node::Create("GameApp").Add<GameApp>();
    Node::Create("WaterUIManager").Add<WaterUIManager>();
    Node::Create("PlaySoundManager").Add<PlaySoundManager>();
    BuildDrawing();
}

}  // namespace water_line
