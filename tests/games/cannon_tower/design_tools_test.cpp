/*
 * Fills in the input fields of the two design scenes, calls the tools' methods directly, and
 * checks the rings, patterns and error lines that come out. Each test builds its own TestApp and
 * calls Open before it fetches the tool's static instance. Text is set in a field first, and the
 * method that reads it is called afterwards. The rings on the screen are reached as children of
 * RingParent, while RingList points at the data behind them, and several checks compare the two.
 * LoggedErrors gathers the errors of the last test, which empties it after each operation.
 */
#include "games/cannon_tower/tools/design_tools.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/services/store.h"
#include "engine/ui/frame.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rotate_ring.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

/// Loads a design scene, which nothing in the app opens, from the hub's menu.
void Open(TestApp& app, const std::string& scene) {
    app.GoToMenu();
    Scenes::Load(scene);
    app.WaitForScene(scene);
}

/// The error lines logged while it lives.
struct LoggedErrors {
    LoggedErrors() {
        Log::SetEnabled(true);
        // The handler writes to lines through this. The destructor's body unsubscribes before the
        // members are destroyed, so no log line can reach a list that is gone.
        Log::OnLine().Subscribe(owner, [this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) lines.emplace_back(line);
        });
    }
    ~LoggedErrors() { Log::OnLine().Unsubscribe(owner); }
    // Hands over the lines and leaves the list empty, so the next count covers just what was
    // logged since this call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    // Ties the subscription to this object: Unsubscribe has to be given the same owner that
    // Subscribe got.
    const Object owner;
};

TEST(PatternDesigner, RingsAreMadeClickedNamedAndLoaded) {
    TestApp app;
    Open(app, "PatternDesigner");
    CircleGenerator_Editor& designer = *CircleGenerator_Editor::instance;

    designer.RingInputField->SetText("3");
    designer.GenerateRings();
    app.RunFrames(2);
    ASSERT_EQ(designer.RingParent->ChildCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(designer.RingParent->Child(r).Name(), std::to_string(r));
        // Ring 0 has scale 1, ring 1 has 1.2 and ring 2 has 1.4, so the rings nest without
        // covering one another.
        EXPECT_FLOAT_EQ(designer.RingParent->Child(r).LocalScale().x, 1 + 0.2f * static_cast<float>(r));
    }
    // The designer's own arrays take the clicks.
    designer.RingParent->Child(1).Child(7).Child(0).Need<PartElement_Editor>().ClickOnMe();
    // RingList holds pointers, hence the dereference before the index. Ring 1 and part 7 are also
    // the child positions clicked above, so the child order has to match the data.
    EXPECT_EQ((*designer.RingList[1])[7], 1);

    struct Case {
        const char* rings;
        std::string first, second;
    };
    // The names looked for run from 0 to 3 over the four calls: the count carries on when the ring
    // count changes, and the prefix alone turns from Double_ to Single.
    for (const Case& c : {Case{"2", "Double_0", "Double_1"}, {"4", "Single2", "Single3"}}) {
        designer.RingInputField->SetText(c.rings);
        designer.GenerateRings();
        designer.GenerateDesignPresets();
        designer.GenerateDesignPresets();
        EXPECT_TRUE(Node::Find(c.first)) << c.first;
        EXPECT_TRUE(Node::Find(c.second)) << c.second;
    }

    // Loading a pattern lets a click free one of its barriers; a bad number changes nothing.
    designer.LoadPatternInput->SetText("0");
    designer.LoadRing();
    app.RunFrames(2);
    PresetPattern& first = *designer.presetsDesignArray[0];
    // The click below can free a barrier only if there is one, so entry 0 has to start at 1.
    ASSERT_EQ(first.RingList[0].partArray[0], 1);
    // Loading adds its ring behind those already under RingParent, so the last child is the one
    // tied to the loaded pattern.
    designer.RingParent->Child(designer.RingParent->ChildCount() - 1)
        .Child(0)
        .Child(0)
        .Need<PartElement_Editor>()
        .ClickOnMe();
    EXPECT_EQ(first.RingList[0].partArray[0], 0);
    designer.LoadPatternInput->SetText("many");
    designer.LoadRing();
    // This compares addresses, not contents: RingList still points into pattern 0 after the bad
    // number, and clicks edit the pattern's own array, not a copy.
    EXPECT_EQ(designer.RingList[0], &first.RingList[0].partArray);
}

TEST(RotationTester, TypedTiersSpinTheRingsAndGoIntoANewPattern) {
    TestApp app;
    Open(app, "RotationTester");
    CircleRotatetor_Editor& tester = *CircleRotatetor_Editor::instance;
    tester.Rotate();  // nothing loaded: logged, and nothing happens
    tester.SaveToPreset();

    Saved().SetInt("CurrentLevel", 12);
    tester.LoadPatternInput->SetText("30");
    tester.LoadRing();
    app.RunFrames(2);
    ASSERT_EQ(tester.InputList.size(), tester.presetPattern->RingList.size());
    // The text goes into the field first, then the row's setter takes it up as a value for Rotate
    // to use.
    tester.InputList[0]->rotationTypeInput->SetText("4");
    tester.InputList[0]->SetRotationType();
    tester.InputList[0]->durationInput->SetText("400");
    tester.InputList[0]->SetDuration();
    // Rotate carries the rows' values into the pattern's rings and gives the rings on the screen
    // their rotation type.
    tester.Rotate();
    EXPECT_EQ(tester.presetPattern->RingList[0].rotationType, 4);
    EXPECT_EQ(tester.presetPattern->RingList[0].rotationDuration, 400);
    EXPECT_NE(tester.RingParent->Child(0).Need<RotateRing_Editor>().myRotationType, 0);
    tester.SaveToPreset();
    app.RunFrames(1);
    const auto made = Node::FindComponents<PresetPattern>();
    // The save makes a new pattern on a node named "0". Other patterns may exist beside it, so it
    // is picked by name, and the result is checked against end before it is used.
    const auto saved = std::find_if(made.begin(), made.end(), [](PresetPattern* p) { return p->node().Name() == "0"; });
    ASSERT_NE(saved, made.end());
    EXPECT_EQ((*saved)->RingList[0].rotationDuration, 400);
}

TEST(DesignTools, AnOperationWithoutWhatItNeedsLogsAnErrorAndChangesNothing) {
    TestApp app;
    Open(app, "PatternDesigner");
    CircleGenerator_Editor& designer = *CircleGenerator_Editor::instance;
    LoggedErrors errors;

    // Three rings made, then a one-ring pattern loaded over them: rings 1 and 2 stay on the screen, unlisted.
    designer.RingInputField->SetText("3");
    designer.GenerateRings();
    designer.LoadPatternInput->SetText("0");
    designer.LoadRing();
    app.RunFrames(2);
    ASSERT_EQ(designer.RingParent->ChildCount(), 4);
    ASSERT_EQ(designer.RingList.size(), 1u);
    // A copy by value, so a later write through RingList[0] shows up as a difference.
    const std::array<int, 36> loaded = *designer.RingList[0];
    const auto designerCase = [&](const std::function<void()>& action) {
        action();
        EXPECT_EQ(designer.RingList.size(), 1u);
        EXPECT_EQ(*designer.RingList[0], loaded);
    };
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    // Child 2 is the last of the three rings made first, but RingList has one entry, so index 2
    // has no data behind it. The numbers -1 and 40 can be read but lie outside the pattern list,
    // while "many" and "2.5" are not whole numbers.
    const Case designerCases[] = {
        {"a click on a ring that is no longer listed",
         [&] { designer.RingParent->Child(2).Child(4).Child(0).Need<PartElement_Editor>().ClickOnMe(); }},
        {"a pattern number that is not a number",
         [&] { designer.LoadPatternInput->SetText("many"), designer.LoadRing(); }},
        {"a pattern number below the list", [&] { designer.LoadPatternInput->SetText("-1"), designer.LoadRing(); }},
        {"a pattern number beyond the list", [&] { designer.LoadPatternInput->SetText("40"), designer.LoadRing(); }},
        {"a ring count that is not a whole number",
         [&] { designer.RingInputField->SetText("2.5"), designer.GenerateRings(); }},
    };
    for (const Case& c : designerCases) {
        SCOPED_TRACE(c.what);
        designerCase(c.action);
        EXPECT_EQ(errors.Take().size(), 1u);
    }
    EXPECT_EQ(designer.RingParent->ChildCount(), 4);

    // Straight on from the designer.
    Scenes::Load("RotationTester");
    app.WaitForScene("RotationTester");
    CircleRotatetor_Editor& tester = *CircleRotatetor_Editor::instance;
    const auto patterns = [] { return Node::FindComponents<PresetPattern>().size(); };
    const size_t before = patterns();
    tester.Rotate();
    EXPECT_EQ(errors.Take().size(), 1u) << "rotating with nothing loaded";
    tester.SaveToPreset();
    EXPECT_EQ(errors.Take().size(), 1u) << "saving with nothing loaded";
    app.RunFrames(1);
    EXPECT_EQ(patterns(), before);

    // A row more than the pattern has rings: the rows before it are applied, then it stops.
    tester.LoadPatternInput->SetText("22");
    tester.LoadRing();
    app.RunFrames(2);
    ASSERT_EQ(tester.presetPattern->RingList.size(), 2u);
    // Two rings now face three rows, so the row at index 2 has no ring to go to.
    tester.InputList.push_back(tester.RotateInputKastel(*tester.RotateInputParent).Need<RotateInputData>());
    for (auto& row : tester.InputList) row->duration = 450;
    tester.Rotate();
    EXPECT_EQ(errors.Take().size(), 1u) << "more rows than rings";
    // Ring 1 belongs to the last row that fits. Its new duration shows that the extra row did not
    // hold back those before it.
    EXPECT_EQ(tester.presetPattern->RingList[1].rotationDuration, 450);
}

TEST(RotationTester, TheRingsSpinInThePlaneOfTheScreen) {
    TestApp app;
    Open(app, "RotationTester");
    CircleRotatetor_Editor& tester = *CircleRotatetor_Editor::instance;
    Saved().SetInt("CurrentLevel", 12);
    tester.LoadPatternInput->SetText("32");
    tester.LoadRing();
    app.RunFrames(2);
    ASSERT_EQ(tester.RingParent->ChildCount(), 3);
    const auto sizeOf = [&](int ring, int part) {
        return ui::FrameOf(tester.RingParent->Child(ring).Child(part).Child(0)).ScreenRect().Size();
    };
    const auto centreOf = [&](int ring, int part) {
        return ui::FrameOf(tester.RingParent->Child(ring).Child(part).Child(0)).ScreenRect().Center();
    };
    const Vec2 start = centreOf(2, 0);
    for (auto& row : tester.InputList) row->rotationType = 4, row->duration = 400;
    tester.Rotate();
    app.Wait(0.7f);
    // Every part keeps its full face towards the player, however far its ring has turned.
    for (int ring = 0; ring < 3; ++ring) {
        // Steps of five sample parts 0, 5, 10 and on to 35, which covers the whole circle of 36.
        for (int part = 0; part < 36; part += 5) {
            const Vec2 size = sizeOf(ring, part);
            // A square turned within the screen's plane keeps a bounding box with equal sides at
            // any angle, while a turn out of the plane would squeeze one side.
            EXPECT_NEAR(size.x, size.y, 1) << ring << " " << part;
            EXPECT_GT(size.x, 10) << ring << " " << part;
        }
    }
    // A ring that stood still would pass the size checks too, so the movement is checked
    // separately.
    EXPECT_GT(glm::length(centreOf(2, 0) - start), 5) << "the outer ring has not turned";
}

}  // namespace
