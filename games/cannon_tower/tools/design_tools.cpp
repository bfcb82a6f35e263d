#include "games/cannon_tower/tools/design_tools.h"

#include <charconv>
#include <cmath>

#include "engine/services/store.h"
#include "engine/ui/build.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rotate_ring.h"

namespace cannon_tower {
namespace {

constexpr float kRingRadius = 300;  // canvas units of ring 0
constexpr float kPartSize = 44;

/// The ring template: 36 parts round a circle, each with its clickable image.
Node& RingTemplate(Node& parent) {
    Node& ring = ui::AddPanel(parent, "Ring", {0, 0}, {2 * kRingRadius, 2 * kRingRadius});
    for (int j = 0; j < 36; ++j) {
        // Part j spans 5 + 10 j to 15 + 10 j degrees from +x towards +z; on screen +z is up.
        const float angle = (10.0f + 10.0f * static_cast<float>(j)) * kDegToRad;
        Node& part =
            ui::AddPanel(ring, std::to_string(j), {std::cos(angle) * kRingRadius, std::sin(angle) * kRingRadius},
                         {kPartSize, kPartSize});
        Node& face = ui::AddPanel(part, "Face");
        auto& image = ui::Paint(face, Sprite::RoundedRect(8));
        image.TakePointers();
        auto& element = face.Add<PartElement_Editor>();
        element.image = image;
        face.Add<ui::Button>().OnClick("ClickOnMe", element, &PartElement_Editor::ClickOnMe);
    }
    return ring;
}

}  // namespace

std::optional<int> ParseWhole(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

void CircleGenerator_Editor::Start() {
    if (!instance) instance = this;
    if (!RingKastel) RingKastel = RingTemplate;
}

Node& CircleGenerator_Editor::MakeRing(int r) {
    Node& ring = RingKastel(*RingParent);
    ring.SetName(std::to_string(r));
    ring.SetLocalPosition({});
    const float scale = 1 + 0.2f * static_cast<float>(r);
    ring.SetLocalScale({scale, scale, 1});
    return ring;
}

void CircleGenerator_Editor::ClearRings() {
    if (RingParent) RingParent->DestroyChildren();
}

void CircleGenerator_Editor::ClearAll() {
    ClearRings();
    if (RingInputField) RingInputField->SetText("");
    if (LoadPatternInput) LoadPatternInput->SetText("");
}

void CircleGenerator_Editor::GenerateRings() {
    const auto count = ParseWhole(RingInputField ? RingInputField->Text() : std::string());
    if (!count) {
        Log::Error("The ring count is not a whole number");
        return;
    }
    ClearRings();
    RingList.clear();
    ownRings->clear();
    for (int r = 0; r < *count; ++r) {
        ownRings->push_back(std::make_unique<std::array<int, 36>>());
        RingList.push_back(ownRings->back().get());
        MakeRing(r);
    }
}

void CircleGenerator_Editor::GenerateDesignPresets() {
    Node& made = Node::Create("Pattern");
    auto& pattern = made.Add<PresetPattern>();
    for (const auto* ring : RingList) {
        Parts parts;
        parts.partArray = *ring;
        pattern.RingList.push_back(parts);
    }
    const int count = static_cast<int>(RingList.size());
    const char* prefix = count == 1 ? "Single_" : count == 2 ? "Double_" : count == 3 ? "Tripple_" : "Single";
    made.SetName(prefix + std::to_string(Saved().GetInt("Number")));
    Saved().SetInt("Number", Saved().GetInt("Number") + 1);
}

void CircleGenerator_Editor::LoadRing() {
    const auto index = ParseWhole(LoadPatternInput ? LoadPatternInput->Text() : std::string());
    if (!index || *index < 0 || *index >= std::ssize(presetsDesignArray) || !presetsDesignArray[*index]) {
        Log::Error("No pattern of that number");
        return;
    }
    PresetPattern& pattern = *presetsDesignArray[*index];
    Log::Info(std::to_string(pattern.RingList.size()));
    // The old rings go, so no click reaches a ring that is no longer listed.
    ClearRings();
    RingList.clear();
    for (int r = 0; r < std::ssize(pattern.RingList); ++r) {
        RingList.push_back(&pattern.RingList[r].partArray);
        Node& ring = MakeRing(r);
        for (int j = 0; j < 36; ++j) {
            if (auto* part = ring.Child(j).Child(0).Get<PartElement_Editor>())
                part->LoadColor(pattern.RingList[r].partArray[j]);
        }
    }
}

void PartElement_Editor::ReadNumbers() {
    if (!image) image = node().Get<ui::Image>();
    Node* part = node().Parent();
    Node* ring = part ? part->Parent() : nullptr;
    myNumber = part ? ParseWhole(part->Name()).value_or(0) : 0;
    myParentNumber = ring ? ParseWhole(ring->Name()).value_or(0) : 0;
}

void PartElement_Editor::ClickOnMe() {
    Log::Info("Clicl me " + (node().Parent() ? node().Parent()->Name() : std::string()));
    isHighLight = !isHighLight;
    SetColor(isHighLight);
}

void PartElement_Editor::SetColor(bool _isHighLight) {
    if (image) image->SetTint(_isHighLight ? highLightColor : dimColor);
    auto* designer = CircleGenerator_Editor::instance.Get();
    if (!designer || myParentNumber < 0 || myParentNumber >= std::ssize(designer->RingList) || myNumber < 0 ||
        myNumber >= 36) {
        Log::Error("This part belongs to no ring being designed");
        return;
    }
    (*designer->RingList[myParentNumber])[myNumber] = _isHighLight ? 1 : 0;
}

void PartElement_Editor::LoadColor(int _number) {
    if (!image) ReadNumbers();
    if (image) image->SetTint(_number == 1 ? highLightColor : dimColor);
    isHighLight = _number == 1;
}

void RotateInputData::SetRingNumber() {
    if (auto value = ParseWhole(ringInput ? ringInput->Text() : std::string())) ringNumber = *value;
}

void RotateInputData::SetRotationType() {
    if (auto value = ParseWhole(rotationTypeInput ? rotationTypeInput->Text() : std::string())) rotationType = *value;
}

void RotateInputData::SetDuration() {
    if (auto value = ParseWhole(durationInput ? durationInput->Text() : std::string())) duration = *value;
}

void CircleRotatetor_Editor::Start() {
    if (!instance) instance = this;
}

void CircleRotatetor_Editor::ClearRings() {
    if (RingParent) RingParent->DestroyChildren();
}

void CircleRotatetor_Editor::ClearInputs() {
    if (RotateInputParent) RotateInputParent->DestroyChildren();
    InputList.clear();
}

void CircleRotatetor_Editor::ClearAll() {
    ClearRings();
    if (LoadPatternInput) LoadPatternInput->SetText("");
    ClearInputs();
    presetPattern = nullptr;
}

Node& CircleRotatetor_Editor::MakeInputRow(int r) {
    Node& row = ui::AddPanel(*RotateInputParent, "Row", {-270 + 270.0f * static_cast<float>(r), 0}, {250, 330});
    auto& data = row.Add<RotateInputData>();
    const auto field = [&](std::string name, float y) -> ui::InputField& {
        Node& box = ui::AddPanel(row, std::move(name), {0, y}, {240, 90});
        ui::Paint(box, Sprite::RoundedRect(16), Color::Hex(0xFFF8EE)).TakePointers();
        auto& input = box.Add<ui::InputField>();
        input.label = ui::AddText(box, "Text", "", {0, 0}, 42, Color::Hex(0x1F2544));
        return input;
    };
    data.ringInput = field("Ring", 110);
    data.rotationTypeInput = field("Type", 0);
    data.durationInput = field("Duration", -110);
    data.ringInput->SetText(std::to_string(r));
    data.ringNumber = r;
    data.ringInput->onEndEdit.Subscribe(data, [&data](const std::string&) { data.SetRingNumber(); });
    data.rotationTypeInput->onEndEdit.Subscribe(data, [&data](const std::string&) { data.SetRotationType(); });
    data.durationInput->onEndEdit.Subscribe(data, [&data](const std::string&) { data.SetDuration(); });
    return row;
}

void CircleRotatetor_Editor::LoadRing() {
    const auto index = ParseWhole(LoadPatternInput ? LoadPatternInput->Text() : std::string());
    if (!index || *index < 0 || *index >= std::ssize(presetsDesignArray) || !presetsDesignArray[*index]) {
        Log::Error("No pattern of that number");
        return;
    }
    presetPattern = presetsDesignArray[*index];
    ClearRings();
    for (int r = 0; r < std::ssize(presetPattern->RingList); ++r) {
        Node& ring = RingTemplate(*RingParent);
        ring.SetName(std::to_string(r));
        const float scale = 1 + 0.2f * static_cast<float>(r);
        ring.SetLocalScale({scale, scale, 1});
        ring.Add<RotateRing_Editor>();
        for (int j = 0; j < 36; ++j) {
            if (auto* part = ring.Child(j).Child(0).Get<PartElement_Editor>()) {
                part->LoadColor(presetPattern->RingList[r].partArray[j]);
            }
        }
    }
    ClearInputs();
    for (int r = 0; r < std::ssize(presetPattern->RingList); ++r) {
        InputList.push_back(MakeInputRow(r).Need<RotateInputData>());
    }
}

void CircleRotatetor_Editor::Rotate() {
    if (!presetPattern || !RingParent) {
        Log::Error("Load a pattern before rotating it");
        return;
    }
    for (int i = 0; i < std::ssize(InputList); ++i) {
        if (!InputList[i]) continue;
        if (i >= RingParent->ChildCount() || i >= std::ssize(presetPattern->RingList)) {
            Log::Error("More input rows than rings");
            return;
        }
        auto* rotation = RingParent->Child(i).Get<RotateRing_Editor>();
        if (!rotation) continue;
        rotation->StopRotation();
        rotation->StartRotatation(InputList[i]->rotationType, InputList[i]->duration);
        presetPattern->RingList[i].rotationType = InputList[i]->rotationType;
        presetPattern->RingList[i].rotationDuration = InputList[i]->duration;
    }
}

void CircleRotatetor_Editor::SaveToPreset() {
    if (!presetPattern) {
        Log::Error("Load a pattern before saving it");
        return;
    }
    Node& made = Node::Create("0");
    auto& pattern = made.Add<PresetPattern>();
    for (const Parts& ring : presetPattern->RingList) {
        Parts copy = ring;
        pattern.RingList.push_back(copy);
    }
}

void CreativeTestApp::Start() {
    if (!instance) instance = this;
    node().SetActive(false);
}

}  // namespace cannon_tower
