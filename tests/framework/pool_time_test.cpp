/*
 * Exercises the instance pool, the stack of named pause requests, the angle and shuffle helpers,
 * and the utilities that copy, remove, replace and build components on nodes. Tests that need
 * nodes first start a Harness, build a small scene, and then run frames wherever the result
 * depends on the frame loop. The pause test drives static functions that share one stack, so its
 * steps only make sense in the order written. Weak references and event counters show what was
 * destroyed or called.
 */
#include <gtest/gtest.h>

#include "framework/ReplaceBy/replace_by.h"
#include "framework/VornButton/multi_value_dictionary.h"
#include "framework/VornEditor/component_builder.h"
#include "framework/VornPool/pool.h"
#include "framework/VornTime/vorn_time.h"
#include "framework/VornUtilities/utilities.h"
#include "tests/support/harness/harness.h"

namespace {

using VornPool::Pool;
using VornPool::PoolInstance;

class Piece : public PoolInstance {};
class PiecePool : public Pool<Piece> {};

PiecePool& MakePool(int size) {
    // The model and the size are set before the scope closes, ahead of the frames after which the
    // tests expect the pool to be filled.
    BuildScope scope;
    auto& pool = Node::Create("Pool").Add<PiecePool>();
    // The model lives under the pool's own node and starts inactive; the first test checks that it
    // is still inactive at the end.
    Node& model = pool.node().AddChild("Piece").SetActive(false);
    pool.model = model.Add<Piece>();
    pool.size = size;
    return pool;
}

TEST(Pool, ItClonesOnlyWhenEmptyAndHandsOutLastInFirstOut) {
    Harness app;
    PiecePool& pool = MakePool(3);
    app.RunFrames();
    EXPECT_EQ(pool.WaitingCount(), 3);
    std::vector<Piece*> out;
    out.reserve(4);
    for (int i = 0; i < 4; ++i) out.push_back(&pool.CreatePoolInstance());
    // Three waiting instances serve the first three calls. The fourth finds none left, so one is
    // cloned and size grows from 3 to 4.
    EXPECT_EQ(pool.size, 4);
    EXPECT_TRUE(out[3]->node().Active());
    // Returned in the order 1, 2, so the next two calls must give 2 and then 1. Both come from the
    // waiting ones, which is why size stays at 4.
    out[1]->DestroyPoolInstance();
    out[2]->DestroyPoolInstance();
    EXPECT_EQ(&pool.CreatePoolInstance(), out[2]);
    EXPECT_EQ(&pool.CreatePoolInstance(), out[1]);
    EXPECT_EQ(pool.size, 4);
    // The model is never handed out nor given back.
    pool.model->DestroyPoolInstance();
    EXPECT_FALSE(pool.model->node().Active());
}

// Three listeners remove themselves while the event is being raised. A total of 3 shows that no
// removal made the loop skip a neighbour or call one twice.
TEST(Pool, ListenersThatLeaveDuringTheReturnEventAreCalledOnceAndNeverAgain) {
    Harness app;
    PiecePool& pool = MakePool(1);
    app.RunFrames();
    Piece& piece = pool.CreatePoolInstance();
    Node& holders = Node::Create("Holders");
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        Node& holder = holders.AddChild("Holder");
        // Capturing holder by reference reaches the node itself, not the loop's local name, so the
        // lambda stays usable after the iteration while that node lives.
        piece.onDestroyPoolInstance.Subscribe(holder, [&calls, &piece, &holder] {
            ++calls;
            piece.onDestroyPoolInstance.Unsubscribe(holder);
        });
    }
    Node& gone = holders.AddChild("Gone");
    // Adds 100 instead of 1, so a call to the listener of a destroyed node would show up as 103
    // and not be mistaken for a repeat.
    piece.onDestroyPoolInstance.Subscribe(gone, [&calls] { calls += 100; });
    gone.DestroyNow();
    piece.DestroyPoolInstance();
    EXPECT_EQ(calls, 3);
    // The pool holds one instance, so this takes the same piece again and raises the same event,
    // now with no listener left.
    pool.CreatePoolInstance().DestroyPoolInstance();
    EXPECT_EQ(calls, 3);
}

TEST(PauseStack, NamedRequestsNestAndTheRealDeltaRunsOnWhilePaused) {
    Harness app;
    app.RunFrames();
    std::vector<bool> events;
    Node& listener = Node::Create("Listener");
    VornTime::VornTime::onPause.Subscribe(listener, [&events](bool paused) { events.push_back(paused); });
    using T = VornTime::VornTime;

    struct Step {
        const char* name;
        bool pause;
        // With false, a name already on the stack is not added again, though the event is still
        // raised. With true it is added once more and then needs one more lift.
        bool stackUp;
        bool pausedAfter;
        // The whole history so far, not just what this step adds, so a step that raises nothing
        // repeats the list of the step before.
        std::vector<bool> eventsAfter;
    };
    // The stack runs [A], [A], [A A], [A A B], [A B], unchanged for C, [A], and then empty.
    // Lifting a name removes one entry of it wherever it stands, and the event carries whether
    // anything is still paused afterwards.
    const Step steps[] = {
        {"A", false, false, false, {}},               // nothing to lift: no event, time untouched
        {"A", true, false, true, {true}},             //
        {"A", true, false, true, {true, true}},       // once on the stack, an event again
        {"A", true, true, true, {true, true, true}},  // stacked: twice on the stack
        {"B", true, false, true, {true, true, true, true}},
        {"A", false, false, true, {true, true, true, true, true}},  // B stays on top
        {"C", false, false, true, {true, true, true, true, true}},  // not there: nothing
        {"B", false, false, true, {true, true, true, true, true, true}},
        {"A", false, false, false, {true, true, true, true, true, true, false}},
    };
    for (const Step& step : steps) {
        T::Pause(step.name, step.pause, step.stackUp);
        EXPECT_EQ(T::Paused(), step.pausedAfter) << step.name << step.pause;
        EXPECT_EQ(events, step.eventsAfter) << step.name << step.pause;
    }
    T::Pause("P", true, false);
    EXPECT_TRUE(T::IsTheCurrentPauseName("P"));
    EXPECT_EQ(Time::Scale(), 0);
    app.SetFrameLength(2);
    app.RunFrames(2);
    // A frame of two seconds is reported as 0.1, so the delta is capped. It comes from real time,
    // because the scale is 0 here.
    EXPECT_FLOAT_EQ(T::DeltaTime(), 0.1f);
    app.SetFrameLength(0.05f);
    app.RunFrames(2);
    // A frame shorter than the cap comes through at its own length.
    EXPECT_NEAR(T::DeltaTime(), 0.05f, 1e-4f);
    T::Pause("P", false, false);
    EXPECT_EQ(Time::Scale(), 1);

    // The top name answers; a stack that goes with its object lets time run, unannounced, and the next call starts
    // afresh.
    T::Pause("Q", true, false);
    T::Pause("P", true, false);
    // Asks whether the name on top is in the list. With P above Q, a list holding only Q fails
    // although Q is still on the stack.
    EXPECT_TRUE(T::ContainsTheCurrentPauseName({"Q", "P"}));
    EXPECT_FALSE(T::ContainsTheCurrentPauseName({"Q"}));
    EXPECT_FALSE(T::IsTheCurrentPauseName("Q"));
    // Kept so that an event raised by the destruction itself would show as a longer list.
    const size_t announced = events.size();
    T::ms_oInstance->node().Destroy();
    app.RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(events.size(), announced);
    EXPECT_FALSE(T::Paused());
    // Checked after the call to Paused, the first one since the old instance went: by then there
    // is an instance again.
    EXPECT_NE(T::ms_oInstance.Get(), nullptr);
}

TEST(Utilities, AnglesAxesShufflesAndStrippedCopies) {
    using VornUtilities::Angle2DUtility;
    // Results lie above -180 and up to 180 inclusive: 190 - 360 gives -170, and 540 - 360 gives
    // 180, which is not turned into -180.
    const std::pair<float, float> folded[] = {{190, -170}, {-190, 170}, {540, 180}, {0, 0}, {-90, -90}};
    for (const auto [angle, expected] : folded) {
        EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(angle), expected) << angle;
    }
    // Gives the same direction measured the other way round: -90 + 360 is 270, and 270 - 360 is
    // -90.
    EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween0AndMinus360(-90), 270);
    EXPECT_FLOAT_EQ(Angle2DUtility::ExpressAngleBetween0AndMinus360(270), -90);
    // The second angle minus the first, -170 - 170, without folding the result to the shorter way
    // of 20.
    EXPECT_FLOAT_EQ(Angle2DUtility::DistanceBetweenAngleSigned(170, -170), -340);
    // An axis index of 2 or -1, outside the two axes, gives 0.
    EXPECT_EQ(VornUtilities::_2DSpaceUtility::GetAxisValue(Vec2{3, 4}, 2), 0);
    EXPECT_EQ(VornUtilities::_2DSpaceUtility::GetComplementaryAxisTypeIndex(-1), 0);

    std::vector<int> items{1, 2, 3};
    int index = 0;
    std::vector<int> dealt;
    dealt.reserve(3);
    for (int i = 0; i < 3; ++i) dealt.push_back(VornUtilities::RandomUtility::NextShuffled(items, index));
    // The deal is random, so only the set of values can be compared. One full round deals each
    // item once and brings index back to 0.
    std::ranges::sort(dealt);
    EXPECT_EQ(dealt, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(index, 0);

    Harness app;
    Node& original = Node::Create("Original");
    original.Add<VornEditor::Debug_OnEnable>();
    original.Add<VornEditor::Debug_OnDisable>();
    using Builder = VornEditor::ComponentBuilderUtility;
    // The template arguments name the kinds to copy, so the other component of the original stays
    // behind.
    Node& copy = Builder::CopyComponents<VornEditor::Debug_OnEnable>("Copy", original);
    EXPECT_TRUE(copy.Get<VornEditor::Debug_OnEnable>());
    EXPECT_FALSE(copy.Get<VornEditor::Debug_OnDisable>());
    // Listed by a kind they derive from, or not listed at all.
    Builder::DestroyComponents(original, {}, false, true);
    EXPECT_EQ(original.Components().size(), 2u) << "removing only the listed kinds of none removes nothing";
    // The last argument asks for removal at once, so the count can be read without running a
    // frame. With false, as for the copy below, a frame must pass first.
    Builder::DestroyComponents(original, {Builder::KindOf<VornEditor::Debug_OnEnable>()}, false, true);
    EXPECT_EQ(original.Components().size(), 1u);
    Builder::DestroyComponents(copy, {Builder::KindOf<Component>()}, false, false);
    app.RunFrames();
    EXPECT_TRUE(copy.Components().empty()) << "at the end of the frame, by a kind they all derive from";
    // The third argument turns the list into the kinds to keep. With an empty list nothing is
    // kept, the reverse of the first call.
    Builder::DestroyComponents(original, {}, true, true);
    EXPECT_TRUE(original.Components().empty());
    EXPECT_EQ(Builder::BuildComponent<VornEditor::Debug_OnEnable>().node().Name(), "Debug_OnEnable");
}

TEST(Utilities, DictionariesReplacementsAndBuildsInPlace) {
    VornButton::MultiValueDictionary<int, int> users;
    users.Add(1, 5);
    users.Add(1, 5);
    users.Add(1, 6);
    EXPECT_EQ(users.GetValues(1)->size(), 2u) << "a value stays once";
    users.RemoveWhere(1, [](int value) { return value == 6; });
    EXPECT_TRUE(users.ContainsValue(1, 5));
    users.Remove(1, 5);
    EXPECT_FALSE(users.contains(1)) << "a key whose last value goes goes with it";
    EXPECT_EQ(users.GetValues(1), nullptr);
    // With the second argument true, a missing key gives an empty set in place of null.
    ASSERT_NE(users.GetValues(1, true), nullptr);
    EXPECT_TRUE(users.GetValues(1, true)->empty());
    EXPECT_TRUE(users.empty()) << "the fresh empty set is not kept";
    VornButton::MultiValueDictionary<int, int> other;
    other.Add(2, 7);
    other.Add(1, 8);
    users.Merge(&other);
    // Merging null is accepted and leaves the contents as they are.
    users.Merge(nullptr);
    EXPECT_TRUE(users.ContainsValue(2, 7));
    EXPECT_TRUE(users.ContainsValue(1, 8));

    Harness app;
    using VornEditor::Debug_OnDisable;
    using VornEditor::Debug_OnEnable;
    using Replace = ReplaceBy::ReplaceByUtility;
    Node& parent = Node::Create("Parent");
    parent.AddChild("First");
    Node& old = parent.AddChild("Old", {1, 2, 3});
    old.SetLocalScale({2, 2, 2});
    old.SetActive(false);
    parent.AddChild("Last");
    Node& model = Node::Create("Model");
    model.SetLocalScale({3, 3, 3});
    model.Add<Debug_OnEnable>();
    // Becomes empty when the node goes. After the replacement the plain reference old must not be
    // used, so the check goes through this one.
    const Ref<Node> replaced = old;

    // The copy takes the place, name, state and pose of what it replaces, which goes at once.
    Node* made = Replace::ReplaceBy(&old, &model, false);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(made->Name(), "Old");
    EXPECT_EQ(made->Parent(), &parent);
    // First stays at 0 and Last at 2: the copy is put in the old slot, not appended.
    EXPECT_EQ(made->SiblingIndex(), 1);
    EXPECT_EQ(parent.ChildCount(), 3);
    EXPECT_EQ(made->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(made->LocalScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(made->Active());
    EXPECT_NE(made->Get<Debug_OnEnable>(), nullptr);
    // Null on either side gives null, and made stays in place: the later count of 5 still includes
    // it.
    EXPECT_EQ(Replace::ReplaceBy(nullptr, &model, false), nullptr);
    EXPECT_EQ(Replace::ReplaceBy(made, nullptr, false), nullptr);

    // A list of them, keeping the model's scale, reports each copy made.
    const std::vector<Ref<Node>> targets{parent.AddChild("A"), parent.AddChild("B")};
    std::vector<Ref<Node>> created;
    Replace::ReplaceBy(&targets, &model, &created, true);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1]->Name(), "B");
    EXPECT_EQ(created[1]->LocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(parent.ChildCount(), 5);

    Node& place = parent.AddChild("Place", {4, 5, 6});
    // The result shares the parent and local position of the given component's node, but is named
    // after the type that was built.
    auto& built = VornEditor::ComponentBuilderUtility::BuildAtSamePlace<Debug_OnEnable>(place.Add<Debug_OnDisable>());
    EXPECT_EQ(built.node().Parent(), &parent);
    EXPECT_EQ(built.node().LocalPosition(), Vec3(4, 5, 6));
    EXPECT_EQ(built.node().Name(), "Debug_OnEnable");

    // A reference that owns what it holds takes it along when it goes; one that does not leaves it.
    Node& owned = Node::Create("Owned");
    Node& lent = Node::Create("Lent");
    const Ref<Node> ownedRef = owned;
    const Ref<Node> lentRef = lent;
    {
        VornEditor::Reference_OneOwner_Object owning;
        // Takes the held node, its owner, and whether the held node goes when this object does.
        // Only the last argument differs between the two.
        owning.Create(&owned, &model, true);
        VornEditor::Reference_OneOwner_Object borrowing;
        borrowing.Create(&lent, &model, false);
        EXPECT_EQ(owning.Reference(), &owned);
        EXPECT_EQ(owning.Owner(), &model);
    }
    EXPECT_FALSE(ownedRef);
    EXPECT_TRUE(lentRef);
}

}  // namespace
