/*
 * Checks the event hub through a component that records the integers it hears: doubled and
 * self-removing subscriptions, a destroyed listener, a switched-off hub and no hub at all. Listen,
 * Raise and StopListening work on the shared EventDispatcher::Instance, so each test sets that
 * pointer before its first subscription.
 */
#include <gmock/gmock.h>

#include "games/water_line/base/event_dispatcher.h"
#include "tests/support/test_app.h"

namespace water_line {
namespace {

using ::testing::ElementsAre;

struct Listener : Component {
    std::vector<int> heard;

    void Hear(const Payload& value) { heard.push_back(std::any_cast<int>(value)); }
    void HearOnce(const Payload& value) {
        Hear(value);
        // Unsubscribes while the hub is still calling it, so the raise has to survive a change to
        // its own list.
        StopListening("Once", {*this, &Listener::HearOnce});
    }
};

TEST(EventHub, RaisesInOrderOverASnapshotAndSkipsWhatIsGone) {
    TestApp app;
    app.Boot();
    EventDispatcher::Instance = std::make_shared<EventDispatcher>();
    auto& first = Node::Create("First").Add<Listener>();
    auto& second = Node::Create("Second").Add<Listener>();

    Listen("Twice", {first, &Listener::Hear});
    Listen("Twice", {first, &Listener::Hear});
    Raise("Twice", 1);
    // Removes one of the two equal subscriptions, so 1 is heard twice but 2 once.
    StopListening("Twice", {first, &Listener::Hear});
    Raise("Twice", 2);
    EXPECT_THAT(first.heard, ElementsAre(1, 1, 2));

    Listen("Once", {second, &Listener::HearOnce});
    Raise("Once", 3);
    Raise("Once", 4);
    EXPECT_THAT(second.heard, ElementsAre(3));
    EXPECT_FALSE(EventDispatcher::Instance->InvokeTrigger("Once", 5));

    Listen("Gone", {second, &Listener::Hear});
    second.node().DestroyNow();
    // The subscription outlives its component, so the trigger still returns true; second dangles
    // from here on and must not be read.
    EXPECT_TRUE(EventDispatcher::Instance->InvokeTrigger("Gone", 6));

    EventDispatcher::Instance->EnableEventTrigger = false;
    EXPECT_FALSE(EventDispatcher::Instance->InvokeTrigger("Twice", 7));
    EXPECT_THAT(first.heard, ElementsAre(1, 1, 2));
}

// After the return to the menu there is no hub: the views that close then neither subscribe nor unsubscribe.
TEST(EventHub, WithoutAHubNothingHappens) {
    TestApp app;
    app.Boot();
    EventDispatcher::Instance.reset();
    auto& listener = Node::Create("Listener").Add<Listener>();
    Listen("Any", {listener, &Listener::Hear});
    Raise("Any", 1);
    StopListening("Any", {listener, &Listener::Hear});
    EXPECT_TRUE(listener.heard.empty());
}

}  // namespace
}  // namespace water_line
