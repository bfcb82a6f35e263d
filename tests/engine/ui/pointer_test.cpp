/*
 * Feeds presses, moves and releases through Stage and compares what the widgets write to the
 * shared log. A press goes to the topmost target, its events climb to the nearest handler, and
 * that handler also gets the release, wherever the finger is by then. A click needs the release to
 * be over the same widget. Several tests disturb this path midway by disabling, covering,
 * suspending or destroying the widget. TakeLog empties the log, so each check sees only what
 * happened since the last one.
 */
#include "tests/engine/ui/stage.h"

#include "engine/ui/pointer.h"

namespace {

class Pointers : public Stage {
protected:
    /// A node that logs its down, up and click events.
    Node& AddPage() {
        auto& page = ui::Add<ui::PointerEvents>(canvas, "Page");
        page.onDown.Subscribe(page, [this](const ui::Pointer&) { log += "down "; });
        page.onUp.Subscribe(page, [this](const ui::Pointer&) { log += "up "; });
        page.onClick.Subscribe(page, [this](const ui::Pointer&) { log += "click "; });
        return page.node();
    }
};

// Receiver for a click bound to a method. It sits on the panel above the button, so a copied panel
// has a Tally of its own.
struct Tally : Component {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST_F(Pointers, OnlyTheTopmostTargetIsHit) {
    // Taps have to work while game time stands still.
    Time::SetScale(0);
    AddButton(canvas, "first");
    Node& second = AddButton(canvas, "second").node();
    // The picture lies on top but never calls TakePointers, so the tap falls through to the second
    // button.
    ui::AddImage(canvas, "Picture", {});
    Tap({});

    Node& later = ui::Canvas::Overlay(Node::Create("Later")).node();
    AddButton(later, "later");
    Tap({});
    // An order of −1 puts the whole later canvas beneath the main one.
    later.Need<ui::Canvas>().sortingOrder = -1;
    Tap({});

    // With a nested order of −2 the second button drops below its sibling, which then gets the
    // tap.
    ui::Canvas::Nested(second, -2);
    Tap({});
    EXPECT_EQ(TakeLog(), "second later second first ");
}

TEST_F(Pointers, WhatShieldsAndWhatLetsThrough) {
    // An empty log means that the front button caught the tap without acting on it; "back " means
    // that the tap went through.
    const struct {
        const char* what;
        std::function<void(ui::Button&, Node& parent)> change;
        const char* log;
    } cases[] = {
        {"mirrored",
         [](auto&, Node& parent) {
             parent.SetLocalScale({-1, 1, 1});
         },
         "front "},
        {"scaled to nothing",
         [](auto&, Node& parent) {
             parent.SetLocalScale({0, 1, 1});
         },
         "back "},
        {"not interactable", [](ui::Button& button, Node&) { button.SetInteractable(false); }, ""},
        {"in a group that is not", [](auto&, Node& parent) { parent.Add<ui::Group>().interactable = false; }, ""},
        {"in a hidden group", [](auto&, Node& parent) { parent.Add<ui::Group>().SetShown(false); }, "back "},
        {"clipped away", [](auto&, Node& parent) { parent.Add<ui::Clip>(); }, "back "},
        {"inactive", [](auto&, Node& parent) { parent.SetActive(false); }, "back "},
    };
    AddButton(canvas, "back");
    for (const auto& each : cases) {
        // The tap at (50, 50) is inside the 200 × 200 button but outside its 20 × 20 parent. The
        // panel itself therefore cannot catch it, and a Clip on the panel cuts off the part of the
        // button that is tapped.
        Node& parent = ui::AddPanel(canvas, "Parent", {}, {20, 20});
        each.change(AddButton(parent, "front"), parent);
        Tap({50, 50});
        EXPECT_EQ(TakeLog(), each.log) << each.what;
        // Destroyed at once, so that the next case has only the back button beneath its own.
        parent.DestroyNow();
    }
}

TEST_F(Pointers, EventsClimbToTheNearestHandlerAndAClickNeedsOneWidget) {
    Node& page = AddPage();
    // Picture takes pointers but handles nothing, so its events climb to the page. The button is a
    // handler itself, and the page hears nothing of its taps.
    ui::AddImage(page, "Picture", {}, {0, 500}, {100, 100}).TakePointers();
    ui::Button& button = AddButton(page, "button");
    Tap({0, 500});
    EXPECT_EQ(TakeLog(), "down up click ");
    Tap({});
    EXPECT_EQ(TakeLog(), "button ");
    // From the button to the page: the button gets no click, and the page hears no up because it
    // took no down.
    Drag({}, {0, 300});
    EXPECT_EQ(TakeLog(), "");
    // From the page to the button: the page still gets its up, but no click.
    Drag({0, 300}, {});
    EXPECT_EQ(TakeLog(), "down up ");

    // A button disabled during the press does not click on release, and neither does one whose
    // touch is cancelled. In both cases the page is not told either.
    Press({});
    button.SetInteractable(false);
    Release();
    button.SetInteractable(true);
    Press({});
    Input::FeedCancel(0);
    world.RunFrame();
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Pointers, TheReleaseGoesToWhatTookThePressThoughAWindowOpened) {
    AddPage();
    EXPECT_FALSE(ui::IsPointerOverUi());
    Press({});
    EXPECT_TRUE(ui::IsPointerOverUi());
    // The window now covers the pressed point. The page still gets its up, but the release is over
    // another widget, so neither of them is clicked.
    AddButton(canvas, "window");
    Release();
    EXPECT_EQ(TakeLog(), "down up ");
}

TEST_F(Pointers, APressedButtonShrinksButNotAwayFromTheFinger) {
    ui::Button& button = AddButton(canvas, "button");
    button.pressedScale = 0.5f;
    // The button reaches x 100 at full size and only 50 once shrunk. The press at 95 must still
    // count as on it in the next frame, or it would spring back under a resting finger.
    Press({95, 0});
    world.RunFrame();
    EXPECT_EQ(button.node().LocalScale().x, 0.5f);
    Move({300, 0});
    EXPECT_EQ(button.node().LocalScale().x, 1);
    Move({95, 0});
    Release();
    EXPECT_EQ(TakeLog(), "button ");

    // Switching the node off in mid-press restores its scale, so it does not come back small.
    Press({});
    button.node().SetActive(false);
    EXPECT_EQ(button.node().LocalScale().x, 1);
}

TEST_F(Pointers, BehindAnAdPressesAreReleasedAndOnlyTheAdIsHit) {
    AddPage();
    ui::Canvas& ad = ui::Canvas::Overlay(Node::Create("Ad"), 100);
    ad.worksWhileSuspended = true;
    AddButton(ad.node(), "close", {0, 800});
    Press({});
    // The page gets its up in the first suspended frame, without a click, and the real release
    // then adds nothing.
    world.SetSuspended(true);
    world.RunFrame();
    Release();
    Tap({});
    Tap({0, 800});
    // A press begun during the suspension stays lost: after resuming, its release brings the page
    // neither up nor click.
    Press({});
    world.SetSuspended(false);
    world.RunFrame();
    Release();
    EXPECT_EQ(TakeLog(), "down up close ");
}

TEST_F(Pointers, AHandlerMayDestroyItsWidgetOrThrow) {
    Node& page = AddPage();
    // The handler from AddPage subscribed first and still writes "down "; with the node gone, no
    // up or click follows.
    page.Need<ui::PointerEvents>().onDown.Subscribe(page, [&page](const ui::Pointer&) { page.DestroyNow(); });
    Tap({});
    ui::Button& button = AddButton(canvas, "button");
    // This replaces the handler that AddButton set, so "button " never reaches the log.
    button.OnClick("button", [&button] { button.node().DestroyNow(); });
    Tap({});
    // The exception does not escape from the frame but is collected as a single error.
    AddButton(canvas, "faulty").OnClick("faulty", [] { throw std::runtime_error("oops"); });
    Tap({});
    EXPECT_EQ(TakeLog(), "down ");
    EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST_F(Pointers, ACopiedButtonCallsTheCopiedOwnerAndFingersAreApart) {
    Node& panel = ui::AddPanel(canvas, "Panel", {}, {200, 200});
    // The click is bound to the Tally of this panel; in the copy it has to reach the copy's Tally
    // instead.
    AddButton(panel, "button").OnClick("Add", panel.Add<Tally>(), &Tally::Add, 5);
    Node& copy = panel.Copy({.parent = &canvas}).SetLocalPosition({300, 0, 0});
    // The fingers are lifted in the opposite order, so a release matched to the wrong press would
    // add to the wrong total.
    Press({}, 0);
    Press({300, 0}, 1);
    Release(1);
    EXPECT_EQ(panel.Need<Tally>().total, 0);
    EXPECT_EQ(copy.Need<Tally>().total, 5);
    Release(0);
    EXPECT_EQ(panel.Need<Tally>().total, 5);
}

/// Writes down what the raw input says in each update.
struct RawReader : Component {
    std::vector<std::string> read;

    void Update() override {
        // Asked in the same Update that reports the press, when the answer must already be known.
        if (Input::PointerDown()) read.push_back(ui::IsPointerOverUi() ? "down over the UI" : "down");
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) read.emplace_back("began");
            if (touch.phase == TouchPhase::Ended) read.emplace_back("ended");
        }
        if (Input::PointerUp()) read.emplace_back("up");
    }
};

TEST_F(Pointers, TheRawInputSeesEveryPressAndKnowsInItsFirstFrameWhetherItIsOverTheUi) {
    AddButton(canvas, "Start", {0, 0}, {200, 200});
    RawReader& reader = Node::Create("Reader").Add<RawReader>();
    // A tap takes two frames: the first gives the down and the began, the second the ended and the
    // up. The second tap, at y 600, misses the button, which ends at y 100.
    Tap({0, 0});
    Tap({0, 600});
    EXPECT_EQ(TakeLog(), "Start ");
    EXPECT_THAT(reader.read,
                testing::ElementsAre("down over the UI", "began", "ended", "up", "down", "began", "ended", "up"));
}

}  // namespace
