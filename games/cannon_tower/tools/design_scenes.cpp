#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/scenes/scenes.h"
#include "games/cannon_tower/tools/design_tools.h"
#include "kit/kit.h"

namespace cannon_tower {
namespace {

/// Every preset of the data file, easy ones first, under one root.
std::vector<Ref<PresetPattern>> LoadAllPresets() {
    Node& holder = Node::Create("Presets");
    Node& levelNode = holder.AddChild("Levels");
    auto& levels = levelNode.Add<LevelManager>();
    if (auto text = Resources::Read("cannon_tower/patterns.json")) LevelManager::LoadPresets(holder, levels, *text);
    std::vector<Ref<PresetPattern>> all;
    for (auto* list : {&levels.EasyPatterns, &levels.MediumPatterns, &levels.HardPatterns, &levels.ExpertPatterns}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

Node& Screen(std::string name) {
    Camera::Orthographic("Main Camera", 5, kit::kCloud).node().SetTag("MainCamera");
    Node& canvas = kit::Canvas(std::move(name));
    kit::Backdrop(canvas, kit::kPaper, kit::kCloud);
    return canvas;
}

}  // namespace

void BuildPatternDesigner() {
    Node& canvas = Screen("PatternDesigner");
    auto& designer = canvas.Add<CircleGenerator_Editor>();
    designer.RingParent = ui::AddPanel(canvas, "Rings", {0, 250}, {600, 600});
    designer.RingInputField = kit::InputField(canvas, "RINGS", kit::At(300, 1350), {360, 110});
    designer.LoadPatternInput = kit::InputField(canvas, "PATTERN", kit::At(780, 1350), {360, 110});
    designer.presetsDesignArray = LoadAllPresets();
    kit::QuietButton(canvas, "MAKE RINGS", kit::At(300, 1500), {400, 130})
        .OnClick("GenerateRings", designer, &CircleGenerator_Editor::GenerateRings);
    kit::QuietButton(canvas, "LOAD", kit::At(780, 1500), {400, 130})
        .OnClick("LoadRing", designer, &CircleGenerator_Editor::LoadRing);
    kit::PrimaryButton(canvas, "SAVE PATTERN", kit::At(540, 1650), {600, 130})
        .OnClick("GenerateDesignPresets", designer, &CircleGenerator_Editor::GenerateDesignPresets);
    kit::TextButton(canvas, "CLEAR", kit::At(300, 1780))
        .OnClick("ClearAll", designer, &CircleGenerator_Editor::ClearAll);
    kit::TextButton(canvas, "CLEAR RINGS", kit::At(780, 1780))
        .OnClick("ClearRings", designer, &CircleGenerator_Editor::ClearRings);
    ui::AddPanel(canvas, "CreativeTestApp").Add<CreativeTestApp>();
}

void BuildRotationTester() {
    Node& canvas = Screen("RotationTester");
    auto& tester = canvas.Add<CircleRotatetor_Editor>();
    tester.RingParent = ui::AddPanel(canvas, "Rings", {0, 350}, {600, 600});
    tester.RotateInputParent = ui::AddPanel(canvas, "Inputs", {0, -330}, {900, 360});
    tester.LoadPatternInput = kit::InputField(canvas, "PATTERN", kit::At(300, 1560), {360, 110});
    tester.presetsDesignArray = LoadAllPresets();
    kit::QuietButton(canvas, "LOAD", kit::At(780, 1560), {400, 130})
        .OnClick("LoadRing", tester, &CircleRotatetor_Editor::LoadRing);
    kit::PrimaryButton(canvas, "ROTATE", kit::At(300, 1710), {400, 130})
        .OnClick("Rotate", tester, &CircleRotatetor_Editor::Rotate);
    kit::QuietButton(canvas, "SAVE", kit::At(780, 1710), {400, 130})
        .OnClick("SaveToPreset", tester, &CircleRotatetor_Editor::SaveToPreset);
    kit::TextButton(canvas, "CLEAR", kit::At(540, 1830)).OnClick("ClearAll", tester, &CircleRotatetor_Editor::ClearAll);
}

}  // namespace cannon_tower
