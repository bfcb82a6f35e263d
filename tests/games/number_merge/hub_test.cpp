#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "games/number_merge/Kvesta/events.h"
#include "tests/support/harness/harness.h"

namespace {

using Kvesta::EventController;
using Kvesta::EventParam;

std::vector<std::string> heard;

/// A controller that says when it is found, listens, wakes and starts.
class Recorder final : public Kvesta::ControllerBase, public Kvesta::IEventAwake, public Kvesta::IEventStart {
public:
    std::string name;

    void LocateController() override { heard.push_back("locate " + name); }
    void SetListenEvents(EventController& hub, Kvesta::EventsList& events) override {
        hub.ListenEvent(events.GAME_INIT, [this](const EventParam&) { heard.push_back("init " + name); });
        hub.ListenEvent(events.GAME_INIT, [this](const EventParam&) { heard.push_back("init again " + name); });
    }
    void BehaviourAwake() override { heard.push_back("wake " + name); }
    void BehaviourStart() override { heard.push_back("start " + name); }
};

Recorder& AddRecorder(Node& parent, const std::string& name) {
    auto& recorder = parent.AddChild(name).Add<Recorder>();
    recorder.name = name;
    return recorder;
}

/// Loads a scene of one hub over the children that `build` gives it, so that every node is there before anything wakes.
EventController& LoadHub(Harness& harness, Kvesta::EventsList& list, const std::function<void(Node&)>& build) {
    EventController* hub = nullptr;
    Scenes::Register("HubTest", [&] {
        Node& hubNode = Node::Create("Hub");
        build(hubNode);
        hub = &hubNode.Add<EventController>();
        hub->m_EventsList = &list;
    });
    Scenes::Load("HubTest");
    harness.WaitForScene("HubTest");
    return *hub;
}

// Children and grandchildren of the hub that are on at its wake are its controllers, in scene order; nothing else is.
TEST(NumberMergeHub, OnlyControllersOnAtTheWakeAndAtMostTwoLevelsDownTakePart) {
    Harness harness;
    harness.Boot();
    heard.clear();
    Kvesta::EventsList list;
    Kvesta::EventObject init;
    Kvesta::EventObject over;
    list.GAME_INIT = &init;
    list.GAME_OVER = &over;

    Recorder* off = nullptr;
    EventController& hub = LoadHub(harness, list, [&off](Node& hubNode) {
        Recorder& first = AddRecorder(hubNode, "first");
        Recorder& grandchild = AddRecorder(first.node(), "grandchild");
        AddRecorder(grandchild.node(), "great-grandchild");
        off = &AddRecorder(hubNode, "off");
        off->node().SetActive(false);
        AddRecorder(hubNode, "last");
    });

    EXPECT_THAT(
        heard, testing::ElementsAre("locate first", "locate grandchild", "locate last", "wake first", "wake grandchild",
                                    "wake last", "start first", "start grandchild", "start last"));
    EXPECT_EQ(Kvesta::Controllers::Get<EventController>(), &hub);

    // Switched on later, it stays out; two handlers of one controller run in the order they were added.
    off->node().SetActive(true);
    heard.clear();
    hub.RaiseEvent(&init, EventParam());
    EXPECT_THAT(heard, testing::ElementsAre("init first", "init again first", "init grandchild",
                                            "init again grandchild", "init last", "init again last"));
}

// A handler that raises another event runs that whole dispatch first; one added during a dispatch runs in it.
TEST(NumberMergeHub, DispatchIsReentrantAndTakesHandlersAddedOnTheWay) {
    Harness harness;
    harness.Boot();
    Kvesta::EventsList list;
    Kvesta::EventObject first;
    Kvesta::EventObject second;
    EventController& hub = LoadHub(harness, list, [](Node&) {});

    std::vector<std::string> order;
    hub.ListenEvent(&first, [&](const EventParam&) {
        order.push_back("first a");
        hub.RaiseEvent(&second, EventParam());
        hub.ListenEvent(&first, [&](const EventParam&) { order.push_back("first added"); });
    });
    hub.ListenEvent(&first, [&](const EventParam&) { order.push_back("first b"); });
    hub.ListenEvent(&second, [&](const EventParam&) { order.push_back("second"); });
    hub.RaiseEvent(&first, EventParam());
    EXPECT_THAT(order, testing::ElementsAre("first a", "second", "first b", "first added"));

    // Nothing listens: nothing happens. The registry forgets a controller whose scene has gone.
    Kvesta::EventObject silent;
    hub.RaiseEvent(&silent, EventParam());
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    harness.WaitForScene("Empty");
    EXPECT_EQ(Kvesta::Controllers::Get<EventController>(), nullptr);
}

}  // namespace
