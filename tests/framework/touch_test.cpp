/*
 * Follows presses from a finger on the screen through touch controllers to buttons, and on to the
 * looks, hubs and dragging that listen to them. Watch records a button's events as letters, so one
 * string checks both which events came and their order. Pair sets up two controllers that compete
 * for the same fingers. The swipe and dragging tests work in pixels of a 540 by 960 screen with a
 * camera tagged MainCamera. References between components are mostly set inside a BuildScope,
 * before the first frame runs.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "framework/VornButton/button.h"
#include "framework/VornButton/button_renderers.h"
#include "framework/VornButton/dragging.h"
#include "framework/VornButton/touch_controller.h"
#include "framework/VornButton/touch_zones.h"
#include "tests/support/harness/harness.h"

namespace VornButton {
namespace {

using Controller = TouchButtonController;

/// Logs a button's events as letters: d(own), u(p), c(lick), h(old), s(tate), x (cancelled state).
std::string& Watch(Button& button, Node& owner) {
    // A map keeps its entries in place as it grows, so the returned reference and those held by
    // the lambdas stay good while other buttons are added.
    static std::map<const Button*, std::string> logs;
    std::string& log = logs[&button];
    // The key is an address, which a button of a later test may get again, so old letters are
    // cleared first.
    log.clear();
    button.onDown.Subscribe(owner, [&log] { log += 'd'; });
    button.onUp.Subscribe(owner, [&log] { log += 'u'; });
    button.onClick.Subscribe(owner, [&log] { log += 'c'; });
    button.onHold.Subscribe(owner, [&log] { log += 'h'; });
    // The flag tells a cancelled change from an ordinary one, so "us" ends a normal release and
    // "ux" a cancelled one.
    button.onStateChange.Subscribe(owner, [&log](Button&, bool canceled) { log += canceled ? 'x' : 's'; });
    return log;
}

TEST(Button, PressesReleasesTogglesHoldsAndRepeats) {
    Harness app;
    app.RunFrames();
    Node& owner = Node::Create("Owner");
    auto& click = Node::Create("Click").Add<Button>();
    std::string& clicks = Watch(click, owner);
    click.Press();
    click.Press();
    click.Release();
    click.Release();
    // A second press or release in a row adds nothing. On release the click comes before the up
    // and the state change.
    EXPECT_EQ(clicks, "dscus");

    auto& toggle = Node::Create("Toggle").Add<Button>();
    toggle.buttonType = EButtonType::ToggleButton;
    std::string& toggles = Watch(toggle, owner);
    toggle.Press();
    toggle.Release();
    toggle.Press();
    toggle.Press();
    toggle.Cancel();
    // A toggle logs its ups without any click, and the cancel at the end gives "ux" in place of
    // "us".
    EXPECT_EQ(toggles, "dsusdsux");

    auto& held = Node::Create("Held").Add<Button>();
    // Holding then cancels the press: "ux" is logged before the "h", and no click follows.
    held.cancel.onHold = true;
    std::string& holds = Watch(held, owner);
    held.Press();
    app.Wait(0.55f);
    EXPECT_EQ(holds, "dsuxh");

    // A press that follows a release just after a repeat waits the first delay again.
    auto& repeating = Node::Create("Repeat").Add<Button>();
    repeating.repeat.repeatButton = true;
    std::string& repeats = Watch(repeating, owner);
    repeating.Press();
    app.Wait(0.26f);
    // A repeat is a full release followed by a new press: "ds" for the first press, "cus" for the
    // release with its click, then "ds" again.
    EXPECT_EQ(repeats, "dscusds");
    repeating.Release();
    // Drops the letters of the release, so that only the new press is checked.
    repeats.clear();
    repeating.Press();
    app.Wait(0.1f);
    EXPECT_EQ(repeats, "ds");
}

TEST(Button, ADelayedLookNeverShowsForAQuickTapAndReactsOncePerEvent) {
    Harness app;
    Node& node = Node::Create("Button");
    auto& button = node.Add<Button>();
    auto& looks = node.Add<ButtonRenderer_CorvelActivation>();
    Node& upLook = node.AddChild("Up");
    Node& downLook = node.AddChild("Down");
    looks.activateOnUp = {upLook};
    looks.activateOnDown = {downLook};
    looks.downDelay = 0.2f;
    looks.button = button;
    // The fields were set after Add and outside a BuildScope, so switching the component off and
    // on makes it enable again with its button known.
    looks.SetEnabled(false);
    looks.SetEnabled(true);
    app.RunFrames();
    button.Press();
    app.Wait(0.1f);
    // Released after 0.1 s of the 0.2 s delay. The wait that follows runs well past the moment the
    // look was due, so a late switch would be seen.
    button.Release();
    app.Wait(0.3f);
    EXPECT_FALSE(downLook.Active());
    button.Press();
    // Held past the delay this time, so the down look replaces the up look.
    app.Wait(0.25f);
    EXPECT_TRUE(downLook.Active());
    EXPECT_FALSE(upLook.Active());
}

TEST(Button, AHubPressesOneButtonWhileAnyInputIsPressedAndOthersMirrorIt) {
    // Both runs are the same up to the last input, which is either released or cancelled. The
    // controlled button must end the same way.
    for (const bool cancelLast : {false, true}) {
        Harness app;
        Node& owner = Node::Create("Owner");
        Button* controlled = nullptr;
        Button* a = nullptr;
        Button* b = nullptr;
        ButtonActionTrigger_OnClick* trigger = nullptr;
        ButtonRenderer_SpriteColor* looks = nullptr;
        {
            BuildScope scope;
            Node& node = Node::Create("Hub");
            controlled = &node.Add<Button>();
            a = &Node::Create("A").Add<Button>();
            b = &Node::Create("B").Add<Button>();
            auto& hub = node.Add<ButtonHubController>();
            hub.controlledButton = *controlled;
            // The hub presses the controlled button with the first input and lets go with the
            // last. Two inputs down still give a single "ds".
            hub.inputButtons = {*a, *b};
            trigger = &node.Add<ButtonActionTrigger_OnClick>();
            trigger->button = *controlled;
            looks = &node.Add<ButtonRenderer_SpriteColor>();
            looks->button = *controlled;
            looks->spriteRenderer = node.Add<SpriteRenderer>(Sprite(), Vec2(1));
        }
        app.RunFrames();
        std::string& log = Watch(*controlled, owner);
        int forwarded = 0;
        trigger->onEvent.Subscribe(owner, [&forwarded] { ++forwarded; });
        a->Press();
        b->Press();
        EXPECT_EQ(looks->spriteRenderer->Tint(), kBlack);
        a->Release();
        // One input is still down, so the controlled button stays pressed.
        EXPECT_TRUE(controlled->Pressed());
        if (cancelLast) {
            b->Cancel();
            // A cancelled last input cancels the controlled button, so there is no click and the
            // trigger forwards nothing.
            EXPECT_EQ(log, "dsux");
        } else {
            b->Release();
            EXPECT_EQ(log, "dscus");
        }
        EXPECT_EQ(forwarded, cancelLast ? 0 : 1);
        // The tint goes back to white after a release and after a cancel alike.
        EXPECT_EQ(looks->spriteRenderer->Tint(), kWhite);
    }
}

/// Two controllers over the whole screen, orders 2 and 1, each with its button.
struct Pair {
    Controller* high = nullptr;
    Controller* low = nullptr;
    std::string* highLog = nullptr;
    std::string* lowLog = nullptr;

    // The hook lets a test change modes or switch a node off before any frame has run.
    explicit Pair(std::function<void(Controller& high, Controller& low)> setUp = {}) {
        BuildScope scope;
        Node& root = Node::Create("Touch");
        root.Add<TouchUsageManager>();
        root.Add<TouchControllerScheduler>();
        // The higher order is created first; the members and logs are filled according to the
        // order value.
        for (const int order : {2, 1}) {
            Node& node = root.AddChild("Order" + std::to_string(order));
            auto& button = node.Add<Button>();
            auto& controller = node.Add<Controller>();
            controller.controlledButton = button;
            controller.touchSortingOrder = order;
            (order == 2 ? high : low) = &controller;
            (order == 2 ? highLog : lowLog) = &Watch(button, root);
        }
        // Still inside the scope, so the controllers start with the settings made here.
        if (setUp) setUp(*high, *low);
    }
};

TEST(TouchDispatch, TheHigherOrderTakesAnExclusiveFingerFirst) {
    Harness app;
    Pair pair;
    app.RunFrames();
    // Both controllers cover this point. The higher order takes the finger for itself, so the
    // lower one logs nothing.
    app.Press({100, 100}, 1);
    EXPECT_EQ(*pair.highLog, "ds");
    EXPECT_EQ(*pair.lowLog, "");
    // A second finger goes to the controller that is still free.
    app.Press({200, 200}, 2);
    EXPECT_EQ(*pair.lowLog, "ds");
    // Each release must reach the controller that holds that finger, so both buttons end with
    // their own click.
    app.Release(1);
    app.Release(2);
    app.RunFrames();
    EXPECT_EQ(*pair.highLog, "dscus");
    EXPECT_EQ(*pair.lowLog, "dscus");
}

TEST(TouchDispatch, ASharedFingerPressesBothAndAHeldReleaseCancelsTheGreaterOrder) {
    Harness app;
    Pair pair([](Controller& high, Controller& low) {
        // Having the higher order, this controller is served first. It does not claim the finger
        // alone, so the lower one can press with it too.
        high.touchUsageMode = Controller::ETouchUsageMode::DontUseTouchExclusively;
        low.touchUsageMode = Controller::ETouchUsageMode::CancelOtherTouchOnRelease;
        // The touch ends by itself once it has been held, while the finger is still down. That end
        // counts as a release and cancels the other controller's touch.
        low.touchEndMode = Controller::ETouchEndMode::EndOnHold;
    });
    app.RunFrames();
    app.Press({100, 100}, 3);
    EXPECT_EQ(*pair.highLog, "ds");
    EXPECT_EQ(*pair.lowLog, "ds");
    app.Wait(0.55f);
    // Both buttons were held long enough for their own hold event first.
    EXPECT_EQ(*pair.lowLog, "dshcus");
    // The lower button ends with a click, "cus", and the higher one is cancelled, "ux", although
    // no finger was lifted.
    EXPECT_EQ(*pair.highLog, "dshux");
    app.Release(3);
}

TEST(TouchDispatch, ForcingATouchLetsGoOfTheIndexItHeld) {
    Harness app;
    Pair pair([](Controller& high, Controller& low) {
        // This mode lets the controller take a finger that is already down when it is enabled,
        // which is how it can pick up finger 5 again.
        low.touchStartMode = Controller::ETouchStartMode::MustTapButDontNeedToOnEnable;
        // Kept off so that it cannot take finger 4 while the lower controller is being tested.
        high.node().SetActive(false);
    });
    app.RunFrames();
    app.Press({100, 100}, 5);
    // The controller already has finger 5, so finger 4 belongs to nobody until it is forced.
    app.Press({200, 200}, 4);
    // Forced onto finger 4, the controller takes finger 5 back at its next enable step.
    pair.low->ForceStartTouch(4, false);
    app.RunFrames(2);
    EXPECT_EQ(pair.low->CurrentTouchIndex(), 5);
    app.Release(4);
    app.Release(5);
    // Both fingers are up and the frames have passed before the other controller wakes, so it
    // starts with no touch in play.
    app.RunFrames(2);
    // Nobody holds finger 4 any more: another controller may take it.
    pair.high->node().SetActive(true);
    app.RunFrames();
    app.Press({100, 100}, 4);
    EXPECT_TRUE(pair.high->IsTouched());
    // With its exclusive mode, the higher controller could not take finger 4 if the forced touch
    // had left it marked as used.
    EXPECT_EQ(pair.high->CurrentTouchIndex(), 4);
    app.Release(4);
}

TEST(TouchDispatch, ZonesAndSwipes) {
    Harness app({.size = {540, 960}});
    Camera::Orthographic("Camera", 4.8f, kBlack).node().SetTag("MainCamera");
    Controller* controller = nullptr;
    std::vector<bool> swipes;
    {
        BuildScope scope;
        Node& root = Node::Create("Touch");
        auto& button = root.Add<Button>();
        controller = &root.Add<Controller>();
        controller->controlledButton = button;
        auto& zone = root.AddChild("Zone").Add<TouchZone_ScreenRectangle>();
        // The left and lower limits are 0. The limits of 100 and 50 are themselves outside, so
        // (100, 10) misses and (99, 49) hits.
        zone.screenRectangle = ScreenRectangle{.rectangle = {0, 0, 100, 50}};
        controller->touchZones = {zone};
        controller->onSwipe.Subscribe(root, [&swipes](bool on) { swipes.push_back(on); });
    }
    app.RunFrames();
    app.Press({100, 10});
    EXPECT_FALSE(controller->IsTouched()) << "the right edge is outside";
    app.Release();
    app.Press({99, 49});
    EXPECT_TRUE(controller->IsTouched());
    // A move of 4 pixels from x = 99 is too short for a swipe, and the next one, 5 in all, is
    // enough. Leaving the zone does not end the touch while the finger is down.
    app.Move({103, 49});
    EXPECT_TRUE(swipes.empty());
    app.Move({104, 49});
    EXPECT_EQ(swipes, (std::vector<bool>{true}));
    // Released outside its zone, the touch is cancelled.
    app.Release();
    EXPECT_FALSE(controller->IsTouched());
    EXPECT_FALSE(controller->controlledButton->Pressed());
    // Letting go also ends the swipe, which is announced with false.
    EXPECT_EQ(swipes, (std::vector<bool>{true, false}));
}

TEST(Dragging, AGrabbedObjectKeepsItsOffsetUnderTheFinger) {
    Harness app({.size = {540, 960}});
    Camera& camera = Camera::Orthographic("Camera", 4.8f, kBlack);
    camera.node().SetTag("MainCamera");
    Node& box = Node::Create("Box", {0, 0, 0});
    DraggingHandle* handle = nullptr;
    {
        BuildScope scope;
        Node& root = Node::Create("Drag");
        auto& button = root.Add<Button>();
        auto& controller = root.Add<Controller>();
        controller.controlledButton = button;
        handle = &root.Add<DraggingHandle>();
        handle->button = button;
        // The handle needs both: the button, and the controller that tells whether the finger is
        // swiping.
        handle->touchButtonController = controller;
        auto& mover = root.Add<DraggingMover>();
        mover.draggingHandle = *handle;
        mover.transformToDrag = box;
    }
    app.RunFrames();
    const Vec2 center = XY(camera.WorldToScreen(box.Position()));
    // Grabbed 30 pixels right of the centre, which is the offset that has to be kept.
    app.Press(center + Vec2{30, 0});
    // 4 pixels are below the swipe distance of 5, so no drag starts yet.
    app.Move(center + Vec2{34, 0});
    EXPECT_FALSE(handle->IsDragging());
    app.Move(center + Vec2{80, 40});
    EXPECT_TRUE(handle->IsDragging());
    // Back near where it began, the finger is no longer swiping, but the drag goes on.
    int stops = 0;
    handle->onStopDragging.Subscribe(*handle, [&stops](DraggingHandle&) { ++stops; });
    // Only 1 pixel from where the finger went down. Swiping depends on the present distance, while
    // a drag once begun lasts until the release.
    app.Move(center + Vec2{31, 0});
    ASSERT_FALSE(handle->touchButtonController->IsSwiping());
    EXPECT_TRUE(handle->IsDragging());
    app.Move(center + Vec2{130, 90});
    app.RunFrames();
    // The finger is at 130, 90 and was grabbed at 30, 0, so the centre has moved by 100 and 90.
    EXPECT_NEAR(camera.WorldToScreen(box.Position()).x, center.x + 100, 0.5f);
    EXPECT_NEAR(camera.WorldToScreen(box.Position()).y, center.y + 90, 0.5f);
    app.Release();
    EXPECT_FALSE(handle->IsDragging());
    // Only the release stops the drag; the moment without a swipe did not count as a stop.
    EXPECT_EQ(stops, 1);
}

TEST(Dragging, ADragCanBeForcedOnAHeldTouchOrGivenOne) {
    Harness app({.size = {540, 960}});
    Camera::Orthographic("Camera", 4.8f, kBlack).node().SetTag("MainCamera");
    DraggingHandle* handle = nullptr;
    Controller* controller = nullptr;
    {
        BuildScope scope;
        Node& root = Node::Create("Drag");
        auto& button = root.Add<Button>();
        controller = &root.Add<Controller>();
        controller->controlledButton = button;
        handle = &root.Add<DraggingHandle>();
        handle->button = button;
        handle->touchButtonController = *controller;
    }
    app.RunFrames();
    // A finger held still is not dragging until the drag is forced; the swipe distance is kept.
    app.Press({200, 300});
    EXPECT_FALSE(handle->IsDragging());
    handle->ForceDraggingStart();
    EXPECT_TRUE(handle->IsDragging());
    // Forcing the drag leaves the distance at 5, so a later touch that is held still does not
    // drag, as the second half shows.
    EXPECT_FLOAT_EQ(controller->swipe.minDistance, 5);
    app.Release();
    EXPECT_FALSE(handle->IsDragging());

    // A touch handed over drags at once, wherever it stands.
    app.Press({220, 320});
    app.RunFrames();
    EXPECT_FALSE(handle->IsDragging());
    // Index 0 is the finger of a Press given no index. The touch is already held when it is handed
    // over, and needs no movement.
    handle->GiveToTouch(0);
    EXPECT_TRUE(handle->IsDragging());
    // The drag starts from where the finger stands, not from the place of the earlier touch at
    // (200, 300).
    EXPECT_EQ(handle->DraggingStartPosition(), Vec2(220, 320));
    app.Release();
    EXPECT_FALSE(handle->IsDragging());
}

}  // namespace
}  // namespace VornButton
