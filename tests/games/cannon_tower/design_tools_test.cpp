#include "games/cannon_tower/tools/design_tools.h"
#include "engine/core/scenes.h"
#include "engine/services/store.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rotate_ring.h"
#include "tests/support/test_app.h"

namespace {

using namespace cannon_tower;

TEST(PatternDesigner, RingsAreMadeClickedNamedAndLoaded) {
    TestApp app;
    app.GoToMenu();
    Scenes::Load("PatternDesigner");
    app.WaitForScene("PatternDesigner");
    CircleGenerator_Editor& designer = *CircleGenerator_Editor::instance;

    designer.RingInputField->SetText("3");
    designer.GenerateRings();
    app.RunFrames(2);
    ASSERT_EQ(designer.RingParent->ChildCount(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(designer.RingParent->Child(r).Name(), std::to_string(r));
        EXPECT_FLOAT_EQ(designer.RingParent->Child(r).LocalScale().x, 1 + 0.2f * static_cast<float>(r));
    }
    // The designer's own arrays take the clicks.
    designer.RingParent->Child(1).Child(7).Child(0).Need<PartElement_Editor>().ClickOnMe();
    EXPECT_EQ((*designer.RingList[1])[7], 1);

    struct Case {
        const char* rings;
        std::string first, second;
    };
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
    ASSERT_EQ(first.RingList[0].partArray[0], 1);
    designer.RingParent->Child(designer.RingParent->ChildCount() - 1)
        .Child(0)
        .Child(0)
        .Need<PartElement_Editor>()
        .ClickOnMe();
    EXPECT_EQ(first.RingList[0].partArray[0], 0);
    designer.LoadPatternInput->SetText("many");
    designer.LoadRing();
    EXPECT_EQ(designer.RingList[0], &first.RingList[0].partArray);
}

TEST(RotationTester, TypedTiersSpinTheRingsAndGoIntoANewPattern) {
    TestApp app;
    app.GoToMenu();
    Scenes::Load("RotationTester");
    app.WaitForScene("RotationTester");
    CircleRotatetor_Editor& tester = *CircleRotatetor_Editor::instance;
    tester.Rotate();  // nothing loaded: logged, and nothing happens
    tester.SaveToPreset();

    Saved().SetInt("CurrentLevel", 12);
    tester.LoadPatternInput->SetText("30");
    tester.LoadRing();
    app.RunFrames(2);
    ASSERT_EQ(tester.InputList.size(), tester.presetPattern->RingList.size());
    tester.InputList[0]->rotationTypeInput->SetText("4");
    tester.InputList[0]->SetRotationType();
    tester.InputList[0]->durationInput->SetText("400");
    tester.InputList[0]->SetDuration();
    tester.Rotate();
    EXPECT_EQ(tester.presetPattern->RingList[0].rotationType, 4);
    EXPECT_EQ(tester.presetPattern->RingList[0].rotationDuration, 400);
    EXPECT_NE(tester.RingParent->Child(0).Need<RotateRing_Editor>().myRotationType, 0);
    tester.SaveToPreset();
    app.RunFrames(1);
    const auto made = Node::FindComponents<PresetPattern>();
    const auto saved = std::find_if(made.begin(), made.end(), [](PresetPattern* p) { return p->node().Name() == "0"; });
    ASSERT_NE(saved, made.end());
    EXPECT_EQ((*saved)->RingList[0].rotationDuration, 400);
}

}  // namespace
