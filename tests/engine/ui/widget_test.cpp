/*
 * Operates toggles, sliders, scrollbars, text fields, lists and carousels as a finger would and
 * checks the values and events that result. Input passes through Stage, one frame for each press,
 * move or release. Drag rests for half a second before it lifts unless told to fling, which
 * separates plain scrolling from coasting. Callbacks write to the shared log, so its order and its
 * gaps are both part of what is checked.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/stage.h"

namespace {

using Widgets = Stage;

TEST_F(Widgets, AToggleReportsEachChangeOnce) {
    auto& toggle = ui::Add<ui::Toggle>(canvas, "Toggle", {}, {200, 200});
    toggle.whenOn = toggle.node().AddChild("Tick");
    toggle.onChanged.Subscribe(toggle, [this](bool on) { log += on ? "on " : "off "; });
    Tap({});
    // Already on, so nothing is reported. The later SetOn(false) does report, since only taps are
    // blocked by SetInteractable.
    toggle.SetOn(true);
    toggle.SetInteractable(false);
    Tap({});
    toggle.SetOn(false);
    EXPECT_EQ(TakeLog(), "on off ");
    EXPECT_FALSE(toggle.whenOn->Active());
}

TEST_F(Widgets, SlidersAndScrollbarsClampAndShowTheirValue) {
    auto& slider = ui::Add<ui::Slider>(canvas, "Slider", {}, {400, 40});
    slider.fill = ui::FrameOf(ui::AddPanel(slider.node(), "Fill"));
    slider.SetRange(10, 20);
    // The track runs from −200 to 200, so x 100 is 0.75 of the way: 10 + 0.75 × 10 = 17.5.
    Tap({100, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    ExpectNear(slider.fill->ScreenRect().max, OnScreen({100, 20}));
    Drag({}, {500, 300});
    EXPECT_EQ(slider.Value(), 20);
    // NaN, which compares false with everything, ends at the minimum.
    EXPECT_EQ(slider.SetValue(std::nanf("")).Value(), 10);

    auto& bar = ui::Add<ui::Scrollbar>(canvas, "Bar", {0, 500}, {400, 40});
    bar.handle = ui::FrameOf(ui::AddPanel(bar.node(), "Handle"));
    EXPECT_EQ(bar.SetHandleSize(3).HandleSize(), 1);
    bar.SetHandleSize(0.5f);
    // At a size of 0.5 the handle is 200 long; pushed to the far end it spans 0 to 200.
    Drag({-200, 500}, {400, 500});
    ExpectNear(bar.handle->ScreenRect().min, OnScreen({0, 480}));
}

TEST_F(Widgets, AFieldTakesTypingUntilAPressElsewhere) {
    auto& field = ui::Add<ui::InputField>(canvas, "Field", {}, {400, 100});
    field.onEndEdit.Subscribe(field, [this](const std::string& text) { log += text; });
    Input::FeedText("unheard");
    Tap({});
    Input::FeedText("4é");
    world.RunFrame();
    // Backspace removes the é as one character, though it takes two bytes in UTF-8, and acts
    // before the "2" of the same frame. That leaves "42".
    Input::FeedKey(Key::Backspace, true);
    Input::FeedText("2");
    world.RunFrame();
    Tap({0, 500});
    EXPECT_EQ(TakeLog(), "42");
    EXPECT_FALSE(field.IsEditing());
}

class List : public Stage {
protected:
    // The member initialisers below have run by now, so list is already valid here.
    List() {
        list.AddRowTemplate("Row", [](Node& row) { row.Add<ui::Button>(); });
        list.SetRows(100, [this](ui::RecyclingList& from, int index) {
            ++asked;
            Node& row = from.TakeRow("Row");
            // A recycled row still carries its old handler, so each use sets the click for the new
            // index.
            row.Need<ui::Button>().OnClick("Row", [this, index] { log += std::to_string(index) + " "; });
            return &row;
        });
    }

    int asked = 0;
    ui::RecyclingList& list = ui::Add<ui::RecyclingList>(canvas, "List", {}, {400, 400});
};

TEST_F(List, RecyclesItsRowsAndADragIsNoClick) {
    Tap({0, 150});
    // Rows are 100 high and four fit. Dragging up by 300 brings row 3 to the top; the tap at y 250
    // is outside the list.
    Drag({0, -150}, {0, 150});
    Tap({0, 150});
    Tap({0, 250});
    // The offset is clamped to the end, with rows 96 to 99 in view.
    list.SetOffset(1e6f);
    Tap({0, -150});
    EXPECT_EQ(TakeLog(), "0 3 99 ");
    EXPECT_LE(list.Content().ChildCount(), 5);

    asked = 0;
    // Refresh asks for the four visible rows again while row 97 is held, and the release must
    // still click it.
    Press({0, 50});
    list.Refresh();
    Release();
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(TakeLog(), "97 ");

    list.SetRows(0, {});
    EXPECT_EQ(list.node().GetBelow<ui::Button>(), nullptr);
}

TEST_F(List, CoastsAfterAFlingAndSpringsBackFromItsEnd) {
    Time::SetScale(0);
    Drag({0, 150}, {0, -150}, true);
    // Pulled down at its start, the list goes below zero and then springs back to exactly 0.
    EXPECT_LT(list.Offset(), 0);
    world.RunFor(1);
    EXPECT_EQ(list.Offset(), 0);

    Drag({0, -150}, {0, 150}, true);
    world.RunFor(3);
    const float rest = list.Offset();
    // The finger covered only 300; the rest is coasting.
    EXPECT_GT(rest, 500);
    world.RunFrame();
    EXPECT_EQ(list.Offset(), rest);
}

TEST_F(Widgets, ACarouselReportsWhatComesToRestInItsMiddle) {
    auto& carousel = ui::Add<ui::Carousel>(canvas, "Carousel", {}, {1080, 400});
    for (int i = 0; i < 4; ++i) ui::AddPanel(carousel.Content(), std::to_string(i), {i * 300, 0}, {200, 200});
    carousel.onCentered.Subscribe(carousel, [this](Node& item) { log += item.Name() + " "; });

    carousel.CenterOn(carousel.Content().Child(0));
    world.RunFor(1);
    // A drag of 500 leaves item 2, at 600, nearer to the middle than item 1, at 300. Item 1 passes
    // by unreported.
    Drag({250, 0}, {-250, 0});
    world.RunFor(1);
    ExpectNear(XY(carousel.Centered()->Position()), OnScreen({}));
    Drag({500, 0}, {-500, 0}, true);
    world.RunFor(1);
    EXPECT_EQ(TakeLog(), "0 2 3 ");
}

}  // namespace
