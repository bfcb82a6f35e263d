/*
 * Follows controllers that show and hide nodes from the request to the reported end. SetActive
 * starts a show or a hide, a panel or an animator carries it out, and a notification closes it,
 * after which the node may go off. Activator works differently: it switches whole groups of nodes
 * by index, at once. The controllers are made in a BuildScope with their fields filled in, and
 * frames run before the first request. Waits lie on either side of a delay or a clip's length, so
 * that both the unfinished and the finished state are seen.
 */
#include <gtest/gtest.h>

#include "framework/VornActivation/activation.h"
#include "tests/support/harness/harness.h"

namespace VornActivation {
namespace {

/// Shows by switching its node; ends its hide at once, or only when told.
class Panel : public ActivationControllerBase {
public:
    bool endsAtOnce = true;
    // Ends a hide by hand, for tests that set endsAtOnce to false.
    void EndHide() { NotifyRuntimeDeactivationEnd(); }

protected:
    // Showing switches the node on but does not report that the show has ended; the slave test
    // depends on this and reports it itself.
    void OnActiveChange() override {
        if (Active()) {
            node().SetActive(true);
        } else if (endsAtOnce) {
            // The notification leads to OnDeactivationEnd, which switches the node off. Without it
            // the node stays on.
            NotifyRuntimeDeactivationEnd();
        }
    }
    void OnDeactivationEnd() override { node().SetActive(false); }
};

TEST(Activation, AnActivatorSelectsOneGroupAndKeepsWhatTheSelectedGroupShares) {
    Harness app;
    Node& a = Node::Create("A");
    Node& b = Node::Create("B");
    Node& c = Node::Create("C");
    Node& shared = Node::Create("Shared");
    auto& activator = Node::Create("Activator").Add<Activator>();
    // Shared belongs to the first two groups, so it must stay on when the selection moves between
    // them and go off only for the third.
    activator.activationGroups = {ActivationGroup{.corvels = {a, shared}}, ActivationGroup{.corvels = {b, shared}},
                                  ActivationGroup{.corvels = {c}}};
    // An index of 7 leaves the last group selected, and −1 selects the first. The last step goes
    // from group 0 to group 1: a goes off, but shared stays on because the new group holds it too.
    const struct {
        int asked;
        int selected;
        bool a, b, c, shared;
    } steps[] = {{2, 2, false, false, true, false},
                 {7, 2, false, false, true, false},
                 {-1, 0, true, false, false, true},
                 {1, 1, false, true, false, true}};
    for (const auto& step : steps) {
        activator.SetSelectedIndex(step.asked);
        EXPECT_EQ(activator.SelectedIndex(), step.selected) << step.asked;
        EXPECT_EQ(a.Active(), step.a) << step.asked;
        EXPECT_EQ(b.Active(), step.b) << step.asked;
        EXPECT_EQ(c.Active(), step.c) << step.asked;
        EXPECT_EQ(shared.Active(), step.shared) << step.asked;
    }
}

TEST(Activation, ForcingAGroupAndTheListsToSwitchOff) {
    Harness app;
    Node& a = Node::Create("A");
    Node& b = Node::Create("B");
    Node& hidden = Node::Create("HiddenByA");
    Node& shared = Node::Create("HiddenByBoth");
    // Declared outside the scope because the activator is used after the scope has closed.
    Activator* made = nullptr;
    {
        BuildScope scope;
        made = &Node::Create("Activator").Add<Activator>();
        made->activationGroups = {ActivationGroup{.corvels = {a}, .corvelsToDeactivate = {hidden, shared}},
                                  ActivationGroup{.corvels = {b}, .corvelsToDeactivate = {shared}}};
    }
    app.RunFrames();
    Activator& activator = *made;
    // The order is a, b, hidden, shared; the expected lists below follow it.
    auto states = [&] { return std::vector<bool>{a.Active(), b.Active(), hidden.Active(), shared.Active()}; };

    // The selected group hides its own list, but the other group, switched off after it, shows what they share.
    activator.ForceReset();
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
    // Group 1 switches b on and shared off, then group 0 goes off and brings back both nodes it
    // was hiding. Shared ends up on, although the selected group lists it for switching off.
    activator.SetSelectedIndex(1);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true, true}));
    // Forcing group 0 on touches neither group 1 nor the selection.
    activator.ForceActive(0);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(activator.SelectedIndex(), 1);
    // There is no group 5, so nothing changes.
    activator.ForceActive(5);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false}));
    // The reset applies the selection again, which is still 1, and so undoes the forced group 0.
    activator.ForceReset();
    EXPECT_EQ(states(), (std::vector<bool>{false, true, true, true}));
}

TEST(Activation, DelaysAndHubs) {
    Harness app;
    Panel* delayed = nullptr;
    {
        BuildScope scope;
        delayed = &Node::Create("Delayed").Add<Panel>();
        delayed->active = true;
        delayed->deactiveDelay = 1;
    }
    app.RunFrames();
    // A show asked for while the hide is pending is ignored: the panel is still shown.
    delayed->SetActive(false);
    delayed->SetActive(true);
    // 0.9 seconds fall short of the delay of 1; another 0.2 make 1.1 and pass it.
    app.Wait(0.9f);
    EXPECT_TRUE(delayed->node().Active());
    app.Wait(0.2f);
    EXPECT_FALSE(delayed->node().Active());

    ActivationControllerHub* hub = nullptr;
    Panel* first = nullptr;
    Panel* second = nullptr;
    {
        BuildScope scope;
        Node& root = Node::Create("Hub");
        first = &root.AddChild("First").Add<Panel>();
        second = &root.AddChild("Second").Add<Panel>();
        first->active = second->active = true;
        // Neither panel ends its hide unasked, so the test decides when each one is done.
        first->endsAtOnce = second->endsAtOnce = false;
        hub = &root.Add<ActivationControllerHub>();
        hub->active = true;
        hub->controllers = {*first, *second};
    }
    app.RunFrames();
    hub->SetActive(false);
    // One of two has ended, so the hub's node must stay on; it goes off with the second, in the
    // same call and without a frame in between.
    first->EndHide();
    EXPECT_TRUE(hub->node().Active());
    second->EndHide();
    EXPECT_FALSE(hub->node().Active());
}

TEST(Activation, AnimatedShowsAndHidesReportTheirEnds) {
    Harness app;
    // A hide by trigger ends when the hidden state is entered.
    ActivationController_Animator* fading = nullptr;
    // One state played backwards to show, since it is authored reversed.
    ActivationController_Animator_PlayAndReverse* sliding = nullptr;
    Animator* slide = nullptr;
    {
        BuildScope scope;
        Node& panel = Node::Create("Fading");
        Animator& fade = panel.Add<Animator>();
        // The controller is given no trigger name, so this transition relies on "deactive" being
        // the one it uses by default.
        fade.AddState("Shown", AnimationClip().Scale("", {{0, 1}, {0.1f, 1}})).On("deactive", "Hidden");
        fade.AddState("Hidden").AddBehaviour<ActivationController_Animator_DeactivateAnimationEnd>();
        fading = &panel.Add<ActivationController_Animator>();
        fading->animator = fade;
        fading->active = true;

        Node& drawer = Node::Create("Sliding");
        slide = &drawer.Add<Animator>();
        // The clip takes 0.5 seconds and its speed is read from a parameter, so the controller can
        // run the same state in either direction.
        slide->AddState("Open", AnimationClip().Position("", {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}})).SpeedFrom("speed");
        sliding = &drawer.Add<ActivationController_Animator_PlayAndReverse>();
        sliding->animator = *slide;
        sliding->reverse = true;
        // The node stays on throughout. What the end of a hide switches off here is the animator,
        // as the last check shows.
        sliding->controlCorvelActivation = false;
    }
    std::vector<std::string> ends;
    // The name is captured by value because the parameter is gone when the events fire; the list
    // is captured by reference so that both controllers add to it.
    auto track = [&ends](ActivationControllerBase& controller, const char* name) {
        controller.onActivationEnd.Subscribe(controller,
                                             [&ends, name](auto&) { ends.push_back(name + std::string(" shown")); });
        controller.onDeactivationEnd.Subscribe(controller,
                                               [&ends, name](auto&) { ends.push_back(name + std::string(" hidden")); });
    };
    track(*fading, "fade");
    track(*sliding, "slide");
    app.RunFrames(2);
    // Discards anything reported while the controllers started up.
    ends.clear();

    // Sets off the transition to Hidden; the node goes off only when that state is entered, within
    // the next two frames.
    fading->SetActive(false);
    EXPECT_TRUE(fading->node().Active()) << "the hide plays first";
    app.RunFrames(2);
    EXPECT_FALSE(fading->node().Active());
    EXPECT_EQ(ends, std::vector<std::string>{"fade hidden"});

    ends.clear();
    sliding->SetActive(true);
    EXPECT_TRUE(slide->Enabled());
    // Because reverse is set, showing runs at −1, from 1 down to 0. After 0.25 of the 0.5 seconds
    // it stands at 0.5, and after 0.6 it is done.
    EXPECT_FLOAT_EQ(slide->Float("speed"), -1);
    app.Wait(0.25f);
    EXPECT_NEAR(slide->NormalizedTime(), 0.5f, 0.05f) << "from the end downwards";
    EXPECT_TRUE(ends.empty());
    app.Wait(0.35f);
    EXPECT_EQ(ends, std::vector<std::string>{"slide shown"});
    EXPECT_FALSE(sliding->ActivationInProgress());
    ends.clear();
    sliding->SetActive(false);
    EXPECT_FLOAT_EQ(slide->Float("speed"), 1);
    app.Wait(0.6f);
    // Calling front on an empty vector is undefined, so the test stops here if nothing was
    // reported. Only the first report is compared.
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front(), "slide hidden");
    EXPECT_FALSE(slide->Enabled()) << "hidden, the animator rests";
}

TEST(Activation, ASlaveHidesOnlyOnceItsMasterHasFinishedShowing) {
    Harness app;
    ActivationController_Animator_Slave* slave = nullptr;
    struct Master : Panel {
        // Reports the end of the show, which Panel leaves out.
        void Finish() { NotifyRuntimeActivationEnd(); }
    };
    Master* master = nullptr;
    {
        BuildScope scope;
        master = &Node::Create("Master").Add<Master>();
        master->active = false;
        // The slave has no animator; the only thing that can hold back its hide is the master.
        slave = &Node::Create("Slave").Add<ActivationController_Animator_Slave>();
        slave->master = *master;
    }
    app.RunFrames();
    master->SetActive(true);
    slave->SetActive(true);
    EXPECT_TRUE(slave->node().Active());
    // The hide is asked for while the master's show is unfinished, so it has to wait. Finish then
    // lets it through within the same call, without another frame.
    slave->SetActive(false);
    EXPECT_TRUE(slave->node().Active()) << "the master is still showing";
    master->Finish();
    EXPECT_FALSE(slave->node().Active());
}

TEST(Activation, APlayedStateSwitchesItsNodeOnToShowAndOffOnceItHasPlayedBack) {
    Harness app;
    ActivationController_Animator_PlayAndReverse* sliding = nullptr;
    Animator* slide = nullptr;
    {
        BuildScope scope;
        Node& drawer = Node::Create("Sliding");
        slide = &drawer.Add<Animator>();
        slide->AddState("Open", AnimationClip().Position("", {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}})).SpeedFrom("speed");
        sliding = &drawer.Add<ActivationController_Animator_PlayAndReverse>();
        sliding->animator = *slide;
    }
    // Counting starts before the first frames and is never reset, so hidden may include a report
    // from start-up and is checked only to be at least 1.
    int shown = 0, hidden = 0;
    sliding->onActivationEnd.Subscribe(*sliding, [&](auto&) { ++shown; });
    sliding->onDeactivationEnd.Subscribe(*sliding, [&](auto&) { ++hidden; });
    app.RunFrames(2);
    EXPECT_FALSE(sliding->node().Active()) << "authored hidden";
    sliding->SetActive(true);
    EXPECT_TRUE(sliding->node().Active());
    EXPECT_TRUE(slide->Enabled());
    // Half the clip's 0.5 seconds puts the state at 0.5 and, as it moves from x 0 to x 1, the node
    // at about 0.5. The margins allow for whole frames. With 0.35 more the clip is over, and the
    // show is reported exactly once.
    app.Wait(0.25f);
    EXPECT_NEAR(slide->NormalizedTime(), 0.5f, 0.05f);
    EXPECT_NEAR(sliding->node().Position().x, 0.5f, 0.06f);
    app.Wait(0.35f);
    EXPECT_EQ(shown, 1);
    // The hide plays the state back before the node goes.
    sliding->SetActive(false);
    // Halfway back the node must still be on, or the hide would not be seen.
    app.Wait(0.25f);
    EXPECT_TRUE(sliding->node().Active());
    EXPECT_NEAR(slide->NormalizedTime(), 0.5f, 0.05f);
    app.Wait(0.35f);
    EXPECT_GE(hidden, 1);
    EXPECT_FALSE(sliding->node().Active());
    // 0.1 of 0.5 seconds is 0.2. Had the state carried on from an old position, the time would
    // differ.
    sliding->SetActive(true);
    app.Wait(0.1f);
    EXPECT_TRUE(sliding->node().Active());
    EXPECT_NEAR(slide->NormalizedTime(), 0.2f, 0.05f) << "plays from the start again";
}

}  // namespace
}  // namespace VornActivation
