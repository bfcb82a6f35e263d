#include <gtest/gtest.h>

#include "framework/VornActivation/activation.h"
#include "tests/support/harness/harness.h"

namespace VornActivation {
namespace {

/// Shows by switching its node; ends its hide at once, or only when told.
class Panel : public ActivationControllerBase {
public:
    bool endsAtOnce = true;
    void EndHide() { NotifyRuntimeDeactivationEnd(); }

protected:
    void OnActiveChange() override {
        if (Active()) {
            node().SetActive(true);
        } else if (endsAtOnce) {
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
    activator.activationGroups = {ActivationGroup{.corvels = {a, shared}}, ActivationGroup{.corvels = {b, shared}},
                                  ActivationGroup{.corvels = {c}}};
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
        first->endsAtOnce = second->endsAtOnce = false;
        hub = &root.Add<ActivationControllerHub>();
        hub->active = true;
        hub->controllers = {*first, *second};
    }
    app.RunFrames();
    hub->SetActive(false);
    first->EndHide();
    EXPECT_TRUE(hub->node().Active());
    second->EndHide();
    EXPECT_FALSE(hub->node().Active());
}

}  // namespace
}  // namespace VornActivation
