/*
 * Checks where frames end up and what the UI reports about them, in the canvas units of the Stage
 * fixture. The Layout tests place frames by anchor, pivot and margin, then change a size, a parent
 * or the screen and read the new rectangles back. The Inspection tests ask which texts show and
 * which widgets a tap would reach. Expected screen points go through OnScreen, which halves canvas
 * units and adds half the screen size.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/inspect.h"
#include "tests/engine/ui/stage.h"

namespace {

using Layout = Stage;
using Inspection = Stage;

TEST_F(Layout, FramesFollowTheirAnchorsAtOnceAndFromWhereTheyWereMoved) {
    Node& panel = ui::AddPanel(canvas, "Panel", {}, {400, 400});
    ui::Frame& corner = ui::FrameOf(ui::AddPanel(panel, "Corner", {-10, -10}, {50, 50}))
                            .SetAnchor(ui::kTopRight)
                            .SetPivot(ui::kTopRight);
    ui::Frame& inner = ui::FrameOf(ui::AddPanel(panel, "Inner")).SetPivot(ui::kBottomLeft).Stretch({20, 30});
    ui::Frame& half = ui::FrameOf(ui::AddPanel(inner.node(), "Half")).Cover(ui::kBottomLeft, ui::kTop);
    corner.node().SetLocalPosition(corner.node().LocalPosition() + Vec3{-5, 0, 0});

    // The panel's top right goes from (200, 200) to (400, 300), so the corner, shifted 5 to the
    // left by hand, lands 15 and 10 inside it at (385, 290). Inner keeps its margins of 20 and 30
    // and spans ±380 by ±270; Half covers the left half of that. No frame runs before the checks,
    // so the layout has to be current at once.
    ui::FrameOf(panel).SetSize({800, 600});
    ExpectNear(corner.AnchoredPosition(), {-15, -10});
    ExpectNear(corner.ScreenRect().max, OnScreen({385, 290}));
    ExpectNear(half.ScreenRect().min, OnScreen({-380, -270}));
    ExpectNear(half.ScreenRect().max, OnScreen({0, 270}));
}

TEST_F(Layout, ATreeBuiltAwayFromTheCanvasFitsItOncePutThere) {
    Node& view = Node::CreateOriginal("View");
    view.Add<ui::Frame>().Stretch();
    ui::FrameOf(ui::AddPanel(view, "Top", {0, -100}, {10, 10})).SetAnchor(ui::kTop);

    // The copy takes the canvas's 1080 × 1920, so Top hangs 100 below the upper edge at 960, which
    // is y 860.
    Node& copy = view.Copy({.parent = &canvas});
    ExpectNear(ui::FrameOf(copy).Size(), {1080, 1920});
    Node& top = copy.Child("Top");
    ExpectNear(XY(top.Position()), OnScreen({0, 860}));

    // Box has another position and size, yet Keep::World leaves Top at the same point of the
    // screen.
    top.SetParent(&ui::AddPanel(canvas, "Box", {300, 0}, {100, 100}), Keep::World);
    ExpectNear(XY(top.Position()), OnScreen({0, 860}));
}

TEST_F(Layout, ACanvasMatchesWidthOrHeightAsSoonAsItIsSet) {
    Screen::SetSize({540, 1200});
    ui::Canvas& tall = ui::Canvas::Overlay(canvas.AddChild("Tall"));
    // Matching the width gives a scale of 540 / 1080 = 0.5 and a height of 1200 / 0.5 = 2400.
    // Matching the height gives 1200 / 1920 = 0.625 and a width of 864. A reference height of 600
    // gives a scale of 2 and a width of 270.
    ExpectNear(tall.Size(), {1080, 2400});
    ExpectNear(tall.SetMatch(1).Size(), {864, 1920});
    ExpectNear(tall.SetReferenceSize({100, 600}).Size(), {270, 600});
    ExpectNear(ui::FrameOf(tall).ScreenRect().max, {540, 1200});
}

TEST_F(Layout, AWorldCanvasHasWorldPositionsAndTakesTapsWhereTheMainCameraSeesIt) {
    Camera::Orthographic("Eye", 9.6f, kBlack);
    Node& sheet = ui::Canvas::InWorld(Node::Create("Sheet").SetLocalScale(0.01f), {1080, 1920}).node();
    ui::Button& button = AddButton(sheet, "sheet", {200, -60});
    const ui::Frame& frame = ui::FrameOf(button);
    // The button's lower left is (200 − 100, −60 − 100) = (100, −160), which a scale of 0.01 turns
    // into (1, −1.6).
    ExpectNear(XY(frame.node().ToWorld(WithZ(frame.LocalRect().min))), {1, -1.6f});
    // The camera shows 19.2 units over 960 pixels, 50 a unit, so a sheet unit is half a pixel,
    // just as in OnScreen. The button spans x 100 to 300, and 0 to 200 once the sheet has moved by
    // one world unit.
    Tap({290, -60});
    Tap({310, -60});
    sheet.Translate({-1, 0, 0});
    Tap({150, -60});
    Tap({250, -60});
    EXPECT_EQ(TakeLog(), "sheet sheet ");
}

TEST_F(Inspection, ListsOnlyTheTextsThatShow) {
    const auto add = [](Node& parent, std::string_view text, Vec2 position = {}) -> ui::Text& {
        return ui::AddText(parent, "Text", text, position, 40);
    };
    add(canvas, "<color=#FF0000>red</color> alert");
    add(canvas, "off screen", {2000, 0});
    add(canvas, "clear").SetAlpha(0);
    add(canvas, "disabled").SetEnabled(false);
    add(canvas, "flat").node().SetLocalScale(0);
    ui::Add<ui::Group>(canvas, "Page").SetShown(false);
    add(canvas.Child("Page"), "faded");
    // The text lies at y 300, far outside the 100 × 100 window that clips it.
    add(ui::Add<ui::Clip>(canvas, "Window", {}, {100, 100}).node(), "clipped", {0, 300});
    Camera::Orthographic("Camera", 5, kBlack);
    Node::Create("Near").Add<WorldText>("in the world", 1);
    Node::Create("Far", {0, 50, 0}).Add<WorldText>("out of view", 1);
    EXPECT_EQ(ui::VisibleTexts(), (std::vector<std::string>{"red alert", "in the world"}));
}

TEST_F(Inspection, TellsWhatATapWouldReach) {
    ui::AddText(AddButton(canvas, "Play", {0, 400}).node(), "Label", "GO", {}, 40);
    AddButton(canvas, "Locked", {0, -400}).SetInteractable(false);
    AddButton(canvas, "Behind");
    // Cover takes the pointer at the centre of Behind but leaves Play, at y 400, free.
    Node& cover = ui::Add<ui::Target>(canvas, "Cover", {}, {50, 50}).node();

    const auto reachable = ui::ReachableTappables();
    ASSERT_EQ(reachable.size(), 1u);
    EXPECT_EQ(reachable[0].name, "Play");
    EXPECT_EQ(reachable[0].caption, "GO");
    ExpectNear(reachable[0].center, OnScreen({0, 400}));
    // Behind was added third. The full list keeps the locked and the covered button, and names the
    // node in the way.
    EXPECT_EQ(ui::AllTappables().at(2).coveredBy.Get(), &cover);
}

}  // namespace
