/*
 * Drives two design tools for ring patterns, where a pattern is a list of rings of 36 on/off
 * parts. In the first tool a typed ring count or preset number fills RingList with pointers to
 * part arrays and builds matching clickable rings. A click finds its array slot through the names
 * of the nodes above it, so node names are part of the data path. The second tool loads a preset,
 * turns its rings by the values typed in its input rows, and copies the result to a new pattern.
 */
#include "games/cannon_tower/tools/design_tools.h"

#include <charconv>
#include <cmath>

#include "engine/services/store.h"
#include "engine/ui/build.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/rotate_ring.h"
#include "games/cannon_tower/ui/hud.h"
#include "kit/kit.h"

namespace cannon_tower {
namespace {

constexpr float kRingRadius = 300;  // canvas units of ring 0
constexpr float kPartSize = 44;

}  // namespace

// Part names 0 to 35 double as array indices: ReadNumbers parses them back, while the loaders
// reach a part as Child(j), so names and child order must stay in step. Part 0 is centred at 10
// degrees, about (295, 52), and part 35 at 360 degrees, (300, 0).
Node& FlatRingTemplate(Node& parent) {
    Node& ring = ui::AddPanel(parent, "Ring", {0, 0}, {2 * kRingRadius, 2 * kRingRadius});
    for (int j = 0; j < 36; ++j) {
        // Part j spans 5 + 10 j to 15 + 10 j degrees from +x towards +z; on screen +z is up.
        const float angle = (10.0f + 10.0f * static_cast<float>(j)) * kDegToRad;
        Node& part =
            ui::AddPanel(ring, std::to_string(j), {std::cos(angle) * kRingRadius, std::sin(angle) * kRingRadius},
                         {kPartSize, kPartSize});
        // The loaders look for PartElement_Editor at Child(0) of the part, and ReadNumbers climbs
        // two levels from here to the ring, so this depth must not change.
        Node& face = ui::AddPanel(part, "Face");
        auto& image = ui::Paint(face, Sprite::RoundedRect(8));
        image.TakePointers();
        auto& element = face.Add<PartElement_Editor>();
        element.image = image;
        face.Add<ui::Button>().OnClick("ClickOnMe", element, &PartElement_Editor::ClickOnMe);
    }
    return ring;
}

// Reuses the flat layout and moves each part's y into z: part 8, at 90 degrees, goes from straight
// up to the same distance along z.
Node& TurningRingTemplate(Node& parent) {
    Node& ring = FlatRingTemplate(parent);
    for (int j = 0; j < ring.ChildCount(); ++j) {
        Node& part = ring.Child(j);
        const Vec2 at = ui::FrameOf(part).AnchoredPosition();
        part.SetLocalPosition({at.x, 0, at.y});
        part.SetLocalEuler({90, 0, 0});
    }
    return ring;
}

Node& InputRowTemplate(Node& parent) {
    Node& row = ui::AddPanel(parent, "Row", {0, 0}, {250, 420});
    auto& data = row.Add<RotateInputData>();
    const auto field = [&](std::string name, std::string_view caption, float y) -> ui::InputField& {
        kit::Small(row, caption, {0, y + 70}, kit::kSlate);
        Node& box = ui::AddPanel(row, std::move(name), {0, y}, {240, 90});
        ui::Paint(box, Sprite::RoundedRect(16), kit::kPaper).TakePointers();
        auto& input = box.Add<ui::InputField>();
        input.label = ui::AddText(box, "Text", "", {0, 0}, 42, kit::kInk);
        return input;
    };
    data.ringInput = field("Ring", "RING", 120);
    data.rotationTypeInput = field("Type", "TIER", -20);
    data.durationInput = field("Duration", "DURATION", -160);
    // The setters run when an edit ends, so a half-typed number does not reach the data.
    data.ringInput->onEndEdit.Subscribe(data, [&data](const std::string&) { data.SetRingNumber(); });
    data.rotationTypeInput->onEndEdit.Subscribe(data, [&data](const std::string&) { data.SetRotationType(); });
    data.durationInput->onEndEdit.Subscribe(data, [&data](const std::string&) { data.SetDuration(); });
    return row;
}

// A leading space or plus sign is refused but a minus is taken, so "-3" gives -3 and callers need
// their own range check. "12a" stops before the end and gives none, as does a number too large for
// int.
std::optional<int> ParseWhole(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The first instance to start keeps the shared reference, through which SetColor finds RingList. A
// template assigned beforehand is kept.
void CircleGenerator_Editor::Start() {
    if (!instance) instance = this;
    if (!RingKastel) RingKastel = FlatRingTemplate;
}

// The name set here is what ReadNumbers parses as the index into RingList. Ring 0 has scale 1 and
// ring 2 has 1.4, which turns the radius of 300 into 420.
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

// A count of 0 or less passes the parse and leaves an empty design, while text that is not a
// number leaves the current one untouched.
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
        // Each array has its own heap block, so the raw pointers in RingList stay valid when
        // ownRings grows. The 36 values start at 0, matching parts that start unlit.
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
        // The array is copied by value, so later clicks on the design do not change the pattern
        // made here.
        parts.partArray = *ring;
        pattern.RingList.push_back(parts);
    }
    const int count = static_cast<int>(RingList.size());
    const char* prefix = count == 1 ? "Single_" : count == 2 ? "Double_" : count == 3 ? "Tripple_" : "Single";
    // The stored counter goes into the name before it is raised: with two rings and a stored 7 the
    // node is called Double_7, and 8 is kept for the next one.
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
    // Rings made earlier stay until cleared; a click on one that is no longer listed is logged and changes nothing.
    RingList.clear();
    for (int r = 0; r < std::ssize(pattern.RingList); ++r) {
        // This points at the preset's own array, so clicks edit the loaded preset directly. The
        // pointer holds only while the preset lives and its RingList does not reallocate.
        RingList.push_back(&pattern.RingList[r].partArray);
        Node& ring = MakeRing(r);
        for (int j = 0; j < 36; ++j) {
            if (auto* part = ring.Child(j).Child(0).Get<PartElement_Editor>())
                part->LoadColor(pattern.RingList[r].partArray[j]);
        }
    }
}

// Climbs from the face to the part and then the ring, reading both names as numbers. A missing
// parent or a name that is not a number gives 0.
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
    // The tint comes before the lookup, so a part with no matching ring still changes colour
    // although nothing is stored.
    if (image) image->SetTint(_isHighLight ? highLightColor : dimColor);
    auto* designer = CircleGenerator_Editor::instance.Get();
    if (!designer || myParentNumber < 0 || myParentNumber >= std::ssize(designer->RingList) || myNumber < 0 ||
        myNumber >= 36) {
        Log::Error("This part belongs to no ring being designed");
        return;
    }
    (*designer->RingList[myParentNumber])[myNumber] = _isHighLight ? 1 : 0;
}

// Shows a stored value without writing to RingList. Only 1 counts as lit, and isHighLight is set
// to match so that the next click flips what is shown.
void PartElement_Editor::LoadColor(int _number) {
    if (!image) ReadNumbers();
    if (image) image->SetTint(_number == 1 ? highLightColor : dimColor);
    isHighLight = _number == 1;
}

// Text that is not a whole number leaves the last good value in place, as in the two setters
// below.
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
    if (!RingKastel) RingKastel = TurningRingTemplate;
    if (!RotateInputKastel) RotateInputKastel = InputRowTemplate;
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
    // Rotate and SaveToPreset refuse to work from here until LoadRing picks a pattern again.
    presetPattern = nullptr;
}

void CircleRotatetor_Editor::LoadRing() {
    const auto index = ParseWhole(LoadPatternInput ? LoadPatternInput->Text() : std::string());
    if (!index || *index < 0 || *index >= std::ssize(presetsDesignArray) || !presetsDesignArray[*index]) {
        Log::Error("No pattern of that number");
        return;
    }
    presetPattern = presetsDesignArray[*index];
    for (int r = 0; r < std::ssize(presetPattern->RingList); ++r) {
        Node& ring = RingKastel(*RingParent);
        ring.SetName(std::to_string(r));
        ring.SetLocalPosition({});
        // The ring's own x and z lie in the screen, since its holder is turned to face it.
        const float scale = 1 + 0.2f * static_cast<float>(r);
        ring.SetLocalScale({scale, 1, scale});
        ring.Add<RotateRing_Editor>();
        for (int j = 0; j < 36; ++j) {
            if (auto* part = ring.Child(j).Child(0).Get<PartElement_Editor>()) {
                part->LoadColor(presetPattern->RingList[r].partArray[j]);
            }
        }
    }
    InputList.clear();
    for (int r = 0; r < std::ssize(presetPattern->RingList); ++r) {
        Node& row = RotateInputKastel(*RotateInputParent);
        row.SetLocalScale(1);
        // Rows sit 90 apart, so three rings give -90, 0 and 90 before kUiScale.
        ui::FrameOf(row).SetAnchoredPosition({(-90 + 90 * static_cast<float>(r)) * kUiScale, 0});
        // Rows are listed in ring order, because Rotate pairs row i with ring i by index alone.
        InputList.push_back(row.Need<RotateInputData>());
    }
}

void CircleRotatetor_Editor::Rotate() {
    if (!presetPattern || !RingParent) {
        Log::Error("Load a pattern before rotating it");
        return;
    }
    for (int i = 0; i < std::ssize(InputList); ++i) {
        if (!InputList[i]) continue;
        // The check runs per row, so rows before a mismatch have already been started and written
        // to the pattern.
        if (i >= RingParent->ChildCount() || i >= std::ssize(presetPattern->RingList)) {
            Log::Error("More input rows than rings");
            return;
        }
        auto* rotation = RingParent->Child(i).Get<RotateRing_Editor>();
        if (!rotation) continue;
        rotation->StopRotation();
        rotation->StartRotatation(InputList[i]->rotationType, InputList[i]->duration);
        // This is the step that carries typed values into the loaded pattern, so it has to run
        // before SaveToPreset for them to be copied.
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
    // Registers before hiding, so the reference is set although the node goes inactive.
    if (!instance) instance = this;
    node().SetActive(false);
}

}  // namespace cannon_tower
